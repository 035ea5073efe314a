/*
 * Specialises the shared profile plot for undrained shear strength. Value reads the application's
 * Su results. DrawsTime cuts the drawn times to the first and last when drains were computed, and
 * DrawsSubLayers follows the consolidation layer model. The readouts format Su, and with drains
 * DrawNote paints a red boxed warning while m_dUMin reads short of complete. The tabulated-results
 * button opens either the drain or the no-drain table dialog and hands on the stage and, for
 * drains, the combined degrees. The print button captures the client area under tag 'G'.
 */
#include "staged/gui/CShearResultsDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/PrintScreen.h"
#include "staged/core/StrengthGain.h"
#include "staged/gui/CResultsShearStrengthPvdDlg.h"
#include "staged/gui/CResultsShearStrengthTableDlg.h"
#include "staged/gui/PlotDrawing.h"

#include <QGridLayout>
#include <QPushButton>

namespace {
constexpr int kTabulatedResults = 1157;
constexpr int kPrintScreen = 1387;
} // namespace

CShearResultsDlg::CShearResultsDlg(QWidget* pParent)
    : CProfileResultsDlg("IDD_SHEAR_RESULTS", "::/Results_Shear.htm", m_dSuMax, pParent) {
    setWindowTitle("Undrained Shear Strength Results");
    auto* pButtons = new QGridLayout;
    pButtons->addWidget(AddControl<QPushButton>(kTabulatedResults,
                                                "Undrained Shear Strength :\n\nTabulated Results"),
                        0, 0);
    pButtons->addWidget(AddControl<QPushButton>(kPrintScreen, "PRINT SCREEN"), 1, 0);
    // The axis caption and the button column go to the base layout before the click handlers are
    // bound.
    LayOut("Undrained Shear Strength,  Su", pButtons);
    OnClicked(kTabulatedResults, &CShearResultsDlg::OnTabulatedResults);
    OnClicked(kPrintScreen, &CShearResultsDlg::OnPrintScreen);
}

bool CShearResultsDlg::OnInitDialog() {
    std::string sCaption = "Undrained Shear Strength Results";
    // A stage of -1 leaves the plain title; stage 3 gives "Undrained Shear Strength Results (Stage
    // # 3)". The title is set before the base initialisation runs.
    if (m_nResultStage > -1) {
        sCaption += " (Stage # " + IntText(m_nResultStage) + ")";
    }
    setWindowTitle(QString::fromStdString(sCaption));
    return CProfileResultsDlg::OnInitDialog();
}

// Su of layer j at tabulated time k and depth point p, read directly from the application's
// results each time the base plot asks for it.
double CShearResultsDlg::Value(int j, int k, int p) const {
    return theApp.m_dSu[j][k][p];
}

bool CShearResultsDlg::DrawsTime(int k) const {
    // Without drains every time is drawn; with drains only k == 0 and k == kTimes - 1, the start
    // and the end of the period.
    return theApp.m_bCalcPvd != 1 || k == 0 || k == kTimes - 1;
}

bool CShearResultsDlg::DrawsSubLayers() const {
    // Sub-layer boundaries are drawn only under consolidation layer model 1.
    return theApp.m_nConsolLayerModel == 1;
}

std::string CShearResultsDlg::ValueReadout(double dShown) const {
    // This readout has no caret form.
    return "Undrained Shear Strength,\nSu = " + FixedText(dShown, 1) +
           StressReadoutEnd(theApp.m_nUnits, 0, true);
}

std::string CShearResultsDlg::NoValueReadout() const {
    return "Undrained Shear Strength,\nSu = N/A";
}

void CShearResultsDlg::DrawNote(CDC& dc) {
    // The note sends the user to the tables for the degrees: it is drawn only while the lowest
    // of them reads below 100.00 there.
    if (theApp.m_bCalcPvd != 1 || !DegreeReadsShortOfComplete(m_dUMin)) {
        return;
    }
    // The box and text scale with the client area. For 800 x 600 the white box spans x 542–742 and
    // y 50–248, and the eight lines start at y 55 and step 0.04·H = 24 px, so the last line sits
    // at y 223.
    const double W = m_nClientWidth;
    const double H = m_nClientHeight;
    dc.FillSolidRect(CRect{static_cast<int>(0.69 * W - 10), static_cast<int>(0.1 * H - 10),
                           static_cast<int>(0.69 * W + 190), static_cast<int>(0.38 * H + 20)},
                     RGB(255, 255, 255));
    const CFont font = PlotFont(dc, 10);
    // The previous font and text colour are kept and put back at the end, so drawing done on dc
    // after the note keeps its own settings.
    const CFont oldFont = dc.SelectObject(font);
    const COLORREF oldColor = dc.SetTextColor(RGB(255, 0, 0));
    const char* const lines[] = {
        "Undrained shear strength is for ",  "Uave.=100%  (consolidation is ",
        "complete); however, the actual ",   "Uave. Might be less than 100% ",
        "(see Tabulated Results for  ",      "respective Uave.)  Hence, the  ",
        "displayed strength has not been  ", "gained, yet. "};
    for (int i = 0; i < 8; ++i) {
        dc.TextOut(static_cast<int>(0.69 * W), static_cast<int>(0.1 * H - 5 + i * 0.04 * H),
                   lines[i]);
    }
    dc.SetTextColor(oldColor);
    dc.SelectObject(oldFont);
}

void CShearResultsDlg::OnTabulatedResults() {
    // Only the drain table receives m_dUCombined, because its note quotes the shown layer's
    // degree; both tables get the stage so they can title themselves.
    if (theApp.m_bCalcPvd == 1) {
        CResultsShearStrengthPvdDlg dlg(this);
        dlg.m_nResultStage = m_nResultStage;
        dlg.m_dUCombined = m_dUCombined;
        dlg.DoModal();
    } else {
        CResultsShearStrengthTableDlg dlg(this);
        dlg.m_nResultStage = m_nResultStage;
        dlg.DoModal();
    }
}

void CShearResultsDlg::OnPrintScreen() {
    PrintScreen(*this, 'G', m_nClientWidth, m_nClientHeight);
}
