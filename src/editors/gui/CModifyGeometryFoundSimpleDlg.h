#pragma once
// IDD_MODIFY_GEOMETRY_FOUND_SIMPLE, "Geometry of Foundation Soils -- Simple": the horizontal
// foundation layers of the simple 2D geometry, each by the elevation of its top along the centre
// line, and the X of the centre line. The embankment is drawn from the project. On OK the values
// are stored and the simple-section tables rebuilt.

#include "app/core/VeldoApp.h"
#include "editors/gui/CSimpleSectionDlg.h"

#include <array>

class CModifyGeometryFoundSimpleDlg : public CSimpleSectionDlg {
public:
    explicit CModifyGeometryFoundSimpleDlg(QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    std::span<double> GridValues() override;
    CSimpleSection EditedSection() const override;
    double DefaultGridValue(int i) const override;
    double& TruncatedField() override { return m_dCenterX; }
    void OpenLayerProperties() override;
    void OnKillFocusCenter();

    std::array<double, kMaxFoundLayers> m_dTop{}; // display units
    double m_dCenterX;                            // display units
};
