/*
 * Specialises the shared profile plot for the excess pore pressure Ue of one construction stage.
 * Value reads the stage's row of m_dStageUe, and the readouts format Ue. The base scales by
 * m_dUeMax, which it receives by reference. Five buttons open the strength plot (visible only when
 * strengths were requested), the time-rate table in mode 1 for this stage, the creep results, the
 * time-rate equation, and a capture of the plot under tag 'F'.
 */
#include "staged/gui/CStagedResultsDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CShowEquation3Dlg.h"
#include "app/gui/kit/PrintScreen.h"
#include "results/gui/CCreepResultsDlg.h"
#include "results/gui/CResultsTimeRateTableDlg.h"
#include "staged/gui/CShearResultsDlg.h"

#include <QGridLayout>
#include <QPushButton>

#include <algorithm>
#include <span>

namespace {
constexpr int kTabulatedResults = 1157;
constexpr int kShearResults = 1201;
constexpr int kCreepResults = 1247;
constexpr int kPrintScreen = 1387;
constexpr int kTimeRateEquation = 1389;
} // namespace

CStagedResultsDlg::CStagedResultsDlg(QWidget* pParent)
    : CProfileResultsDlg("IDD_STAGED_RESULTS", "::/Results_STaged_Construction.htm", m_dUeMax,
                         pParent) {
    setWindowTitle("Consolidation Results for Stage # ");
    auto* pButtons = new QGridLayout;
    pButtons->addWidget(AddControl<QPushButton>(kShearResults, "Undrained Shear Strength"), 0, 0);
    pButtons->addWidget(
        AddControl<QPushButton>(kTabulatedResults, "Consolidation:\nTabulated Results"), 1, 0);
    pButtons->addWidget(AddControl<QPushButton>(kCreepResults, "Secondary (creep)\nsettlement"), 2,
                        0);
    pButtons->addWidget(AddControl<QPushButton>(kTimeRateEquation, "Time Rate Equation"), 3, 0);
    pButtons->addWidget(AddControl<QPushButton>(kPrintScreen, "PRINT SCREEN"), 4, 0);
    LayOut("Excess Pore Water Pressure,  Ue", pButtons);
    OnClicked(kShearResults, &CStagedResultsDlg::OnShearResults);
    OnClicked(kTabulatedResults, &CStagedResultsDlg::OnTabulatedResults);
    OnClicked(kCreepResults, &CStagedResultsDlg::OnCreepResults);
    OnClicked(kTimeRateEquation, &CStagedResultsDlg::OnTimeRateEquation);
    OnClicked(kPrintScreen, &CStagedResultsDlg::OnPrintScreen);
}

// The title gains the stage number. The strength button is hidden unless m_bCalcShearStrength is
// 1, and this visibility is set after the base initialisation has run.
bool CStagedResultsDlg::OnInitDialog() {
    setWindowTitle(
        QString::fromStdString("Consolidation Results for Stage # " + IntText(m_nResultStage)));
    CProfileResultsDlg::OnInitDialog();
    GetDlgItem(kShearResults)->setVisible(theApp.m_bCalcShearStrength == 1);
    return true;
}

// The stage is clamped into 1..kStagedResults and made 0-based: stage 2 reads row 1, and -1 or 0
// fall back to row 0.
std::size_t CStagedResultsDlg::StageRow() const {
    return static_cast<std::size_t>(std::clamp(m_nResultStage, 1, kStagedResults) - 1);
}

double CStagedResultsDlg::Value(int j, int k, int p) const {
    return theApp.m_dStageUe[StageRow()][j][k][p];
}

std::string CStagedResultsDlg::ValueReadout(double dShown) const {
    // Ue shows one decimal, e.g. 12.36 reads "12.4", followed by a unit ending that honours the
    // caret-label setting.
    return "Excess Pore Water Pressure,\nUe = " + FixedText(dShown, 1) +
           StressReadoutEnd(theApp.m_nUnits, theApp.m_bCaretUnitLabels, false);
}

std::string CStagedResultsDlg::NoValueReadout() const {
    return "Excess Pore Water Pressure,\nUe = N/A";
}

// Only the section position, the stage and the strength scale are handed on; m_dUMin and
// m_dUCombined keep their defaults of 0 and all zeros.
void CStagedResultsDlg::OnShearResults() {
    CShearResultsDlg dlg(this);
    dlg.m_dResultX = m_dResultX;
    dlg.m_nResultStage = m_nResultStage;
    dlg.m_dSuMax = m_dSuMax;
    dlg.DoModal();
}

void CStagedResultsDlg::OnTabulatedResults() {
    CResultsTimeRateTableDlg dlg(this);
    // Table mode 1 with the stage number; the time-rate dialog uses mode 0.
    dlg.m_nTableMode = 1;
    dlg.m_nStage = m_nResultStage;
    dlg.DoModal();
}

void CStagedResultsDlg::OnCreepResults() {
    // Shown only: the project's creep is that of the time rate, which the report prints.
    OpenCreepResults(m_dResultX / m_factors.m_dLengthFactor,
                     std::span(m_dLayerTop).first(static_cast<std::size_t>(LayerCount())), false,
                     this);
}

void CStagedResultsDlg::OnTimeRateEquation() {
    CShowEquation3Dlg dlg(this);
    dlg.DoModal();
}

void CStagedResultsDlg::OnPrintScreen() {
    PrintScreen(*this, 'F', m_nClientWidth, m_nClientHeight);
}
