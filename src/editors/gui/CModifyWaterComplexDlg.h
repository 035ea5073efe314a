#pragma once
// IDD_MODIFY_WATER_COMPLEX, "Phreatic Surface": whether the section has a phreatic surface, the
// points of its line (X, Z) and the unit weight of water, over the section with the water below
// the line. OK stores the points by ascending X with the water flag and the unit weight; the
// points stay stored with "No" water, for a later "Yes".

#include "editors/gui/CWaterDlg.h"

class CModifyWaterComplexDlg : public CWaterDlg {
public:
    explicit CModifyWaterComplexDlg(QWidget* pParent = nullptr);

    int m_nWaterRadio; // 0 "No", 1 "Yes"

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    std::pair<QString, QString> Headings() const override;
    CWaterRow RowAt(double dX, double dZ) const override;
    int PickRow(const CSectionMapping& map, std::span<const CWaterRow> rows, int x,
                int y) const override;
    std::vector<CWaterRow> InitialRows() const override;
    std::vector<CWaterRow> DefaultRows() const override;
    std::optional<CCheckMessage> Commit(std::vector<CWaterRow> rows) override;
    void DrawBehind(CSectionScene& scene, std::span<const CWaterRow> rows) override;
    void DrawFront(CDC& dc, CSectionScene& scene, std::span<const CWaterRow> rows) override;
    void OnWaterYes();
    void OnWaterNo();
    void ShowWaterControls();
};
