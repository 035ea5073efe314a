#pragma once
// The undrained strength tables of the last time-rate or stage run, one foundation layer at a
// time ("<" and ">" step from layer 1 to the layer above the lowest): without drains the days of
// the eleven tabulated times and Su at each (export H); with drains Su at the start and at the
// end (export C), with a red note while the layer shown has not consolidated completely. A layer
// that does not consolidate shows a large "N/A" and no rows. The exports write the layer shown.

#include "app/core/UnitFactors.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CResultTableDlg.h"

#include <array>
#include <string>
#include <vector>

class CDC;
class CDatatbl5;
class QPaintEvent;

class CShearTableDlg : public CResultTableDlg {
public:
    int m_nResultStage = -1;                            // 1-based stage, -1 time-rate run
    std::array<double, kMaxFoundLayers> m_dUCombined{}; // % (with drains)

    // With drains, the red note over the table on a client area of nWidth x nHeight pixels,
    // while the layer shown has consolidated in part but not completely.
    void DrawNote(CDC& dc, int nWidth, int nHeight);

protected:
    CShearTableDlg(std::string sTemplateName, std::string sHelpTopic, bool bWithDrains,
                   QWidget* pParent);
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void paintEvent(QPaintEvent* pEvent) override;
    std::vector<std::string> ExportLines(CExportKind eKind) const override;

private:
    void OnPreviousLayer();
    void OnNextLayer();
    // Fills the grids with layer j (0-based).
    void ShowLayer(int j);
    // After "<" or ">": the grids, the selector's text and buttons, the "N/A" picture.
    void ShowSelectedLayer();

    const bool m_bWithDrains;
    int m_nShownLayer = 1;
    CDatatbl5* m_pDays = nullptr; // without drains only
    CDatatbl5* m_pStrengths;
    std::string m_sLayerLine;  // static 1162
    std::string m_sLengthUnit; // static 1021
    std::string m_sStressUnit; // static 1022
};
