#pragma once
// IDD_MODIFY_GEOMETRY_EMBANK_SIMPLE, "Geometry of Embankment Soils -- Simple": the embankment of
// the simple 2D geometry. The crest of each layer in the grid, the footprint width and the side
// slope; on OK the values are stored and the simple-section tables rebuilt. The opener sets
// m_nLayerCount to the menu's number of embankment layers.

#include "editors/gui/CSimpleSectionDlg.h"

#include "app/core/VeldoApp.h"

#include <array>

class CModifyGeometryEmbankSimpleDlg : public CSimpleSectionDlg {
public:
    explicit CModifyGeometryEmbankSimpleDlg(QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    std::span<double> GridValues() override;
    CSimpleSection EditedSection() const override;
    double DefaultGridValue(int i) const override;
    double& TruncatedField() override { return m_dWidth; }
    void OpenLayerProperties() override;
    void OnKillFocusWidth();
    void OnKillFocusSlope();
    // Error No.1013, the focus back on the slope.
    void RefuseSlope();

    std::array<double, kMaxEmbankLayers> m_dCrest{}; // display units
    double m_dWidth;                                 // display units
    double m_dSlope;                                 // degrees
};
