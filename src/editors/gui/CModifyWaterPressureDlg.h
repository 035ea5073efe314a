#pragma once
// IDD_MODIFY_WATER_PRESSURE, "Water Pressure lines": the pore water pressure prescribed by
// elevation, one row (Zi, Ui) per horizontal line, and the unit weight of water, over the
// section with the lines across it and a diagram of U against Z at its right edge. A row added
// with the mouse gets the hydrostatic pressure under a water table at the reference point. OK
// refuses a negative pressure before anything else and stores the rows by ascending Z.

#include "editors/gui/CWaterDlg.h"

class CModifyWaterPressureDlg : public CWaterDlg {
public:
    explicit CModifyWaterPressureDlg(QWidget* pParent = nullptr);

private:
    std::pair<QString, QString> Headings() const override;
    CWaterRow RowAt(double dX, double dZ) const override;
    int PickRow(const CSectionMapping& map, std::span<const CWaterRow> rows, int x,
                int y) const override;
    std::vector<CWaterRow> InitialRows() const override;
    std::vector<CWaterRow> DefaultRows() const override;
    std::optional<CCheckMessage> RefuseAlways(std::span<const CWaterRow> rows) const override;
    std::optional<CCheckMessage> Commit(std::vector<CWaterRow> rows) override;
    void DrawFront(CDC& dc, CSectionScene& scene, std::span<const CWaterRow> rows) override;
    void DrawDiagram(CDC& dc, std::span<const CWaterRow> rows);
    void OnQuestion();
};
