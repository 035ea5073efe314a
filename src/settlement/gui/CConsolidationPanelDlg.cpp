/*
 * Gives the consolidation dialogs a shared base holding the e0 choice, the preconsolidation panel
 * (OCR or top and bottom (Pc-Po) values), the finite difference scheme with its notice buttons,
 * and OK/Cancel. A derived dialog calls the Add functions in its constructor, passing references
 * to fields of its own input. The base keeps pointers to those fields, and DoDataExchange
 * exchanges only the parts that were added. The panel's values belong to whatever soil the virtual
 * PanelSoil returns: LoadPanelValues scales them for display, and StorePanelValues writes them
 * back, using factors that SetUnits must set first.
 */
#include "settlement/gui/CConsolidationPanelDlg.h"

#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CShowEquation2Dlg.h"
#include "app/gui/kit/CShowEquation3Dlg.h"
#include "settlement/core/ConsolidationData.h"
#include "settlement/gui/CImportantConsolDataDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Control ids of the shared parts; the derived dialog also compares kPopTop and kPopBottom with
// the focused control.
constexpr int kCvUnit = 1021;
constexpr int kTopUnit = 1022;
constexpr int kBottomUnit = 1025;
constexpr int kBoundariesNote = 1079;
constexpr int kCurrent = 1080;
constexpr int kImportant = 1129;
constexpr int kSchemeHalf = 1153;
constexpr int kSchemeSixth = 1155;
constexpr int kUltimateSettlement = 1388;
constexpr int kTimeRateEquation = 1389;
constexpr int kByOcr = 1395;
constexpr int kByPop = 1396;
constexpr int kPopTop = 1397;
constexpr int kPopBottom = 1398;
constexpr int kOcr = 1399;
constexpr int kDescription = 1425;
constexpr int kE0Given = 1441;
constexpr int kE0NotGiven = 1442;

// The formula pictures: each stands twice, drawn normally for its own mode and greyed for the
// other, in the same place.
struct CFormula {
    int nNormal;
    int nGreyed;
    bool bOfPopMode;
    const char* sText;
};
// The first two formulas go in the OCR row and the third in the (Pc-Po) row, sorted by bOfPopMode.
constexpr CFormula kFormulas[] = {
    {1120, 1086, false, "O C R = &sigma;'<sub>p</sub> / &sigma;'<sub>o</sub>"},
    {1053, 1402, false, "= p<sub>c</sub> / p<sub>o</sub>"},
    {1055, 1401, true,
     "(&sigma;'<sub>p</sub> - &sigma;'<sub>o</sub>) or (p<sub>c</sub> - "
     "p<sub>o</sub>)"},
};

// A grey rich-text copy of a formula, with the text put in through %1.
QString Greyed(const char* sText) {
    return QString("<span style=\"color:#808080\">%1</span>").arg(sText);
}
} // namespace

// Cv unit text for the application's unit system and label style. It is used in the Cv heading
// and, bracketed, in the unit label.
std::string CvUnitLabel() {
    return UnitText(EUnit::ConsolidationPanel, theApp.m_nUnits, theApp.m_bCaretUnitLabels);
}

CConsolidationPanelDlg::CConsolidationPanelDlg(std::string sTemplateName, std::string sHelpTopic,
                                               QWidget* pParent)
    : CDialog(std::move(sTemplateName), std::move(sHelpTopic), pParent) {
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
}

QLayout* CConsolidationPanelDlg::AddSchemeAndNotices(int& nFdScheme) {
    // The int referred to must stay valid while the dialog runs. DoDataExchange exchanges the
    // scheme and the soil description only once this pointer is set.
    m_pFdScheme = &nFdScheme;
    auto* pSchemes = new QWidget(this);
    auto* pSchemeRow = new QHBoxLayout(pSchemes);
    pSchemeRow->setContentsMargins(0, 0, 0, 0);
    pSchemeRow->addWidget(new QLabel("\u03b1 =", pSchemes));
    const std::pair<int, const char*> schemes[] = {{kSchemeHalf, "1 / 2"}, {kSchemeSixth, "1 / 6"}};
    const char* const notes[] = {"(common in practice)", "(more \"accurate\" scheme)"};
    for (int k = 0; k < 2; ++k) {
        auto* pRadio = AddControl<QRadioButton>(schemes[k].first, schemes[k].second);
        // Parenting each radio to its own widget keeps its group separate from the dialog's other
        // radios.
        pRadio->setParent(pSchemes); // a radio group of its own
        pSchemeRow->addWidget(pRadio);
        pSchemeRow->addWidget(new QLabel(notes[k], pSchemes));
    }
    pSchemeRow->addStretch(1);

    auto* pNote = new QLabel("For calculation of Time/Rate consolidation, select a numerical "
                             "parameter controlling the finite difference scheme :",
                             this);
    pNote->setWordWrap(true);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddControl<QPushButton>(kImportant, "IMPORTANT"));
    pButtons->addWidget(AddControl<QPushButton>(kUltimateSettlement, "Ultimate Settlement"));
    pButtons->addWidget(AddControl<QPushButton>(kTimeRateEquation, "Time Rate Equation"));
    pButtons->addStretch(1);
    OnClicked(kImportant, &CConsolidationPanelDlg::OnImportant);
    OnClicked(kUltimateSettlement, &CConsolidationPanelDlg::OnUltimateSettlementEquation);
    OnClicked(kTimeRateEquation, &CConsolidationPanelDlg::OnTimeRateEquation);

    auto* pLayout = new QVBoxLayout;
    // The description label is exchanged together with the scheme, from m_sDescription as filled
    // by ShowSoilDescription.
    pLayout->addWidget(AddControl<QLabel>(kDescription));
    pLayout->addWidget(pNote);
    pLayout->addWidget(pSchemes);
    pLayout->addLayout(pButtons);
    return pLayout;
}

QLayout* CConsolidationPanelDlg::AddOkCancel() {
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch(1);
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));
    return pButtons;
}

QWidget* CConsolidationPanelDlg::AddE0Choice(int& bE0NotGiven) {
    m_pE0NotGiven = &bE0NotGiven;
    auto* pChoice = new QWidget(this);
    auto* pRow = new QHBoxLayout(pChoice);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->addWidget(new QLabel("e\u2080 :", pChoice));
    for (auto [nId, sText] : {std::pair{kE0Given, "Given"}, std::pair{kE0NotGiven, "Not given"}}) {
        auto* pRadio = AddControl<QRadioButton>(nId, sText);
        pRadio->setParent(pChoice);
        pRow->addWidget(pRadio);
    }
    pRow->addStretch(1);
    // The Cv unit label is made here but not laid out; the caller places m_pCvUnit after this
    // call.
    m_pCvUnit = AddControl<QLabel>(kCvUnit);
    OnClicked(kE0Given, &CConsolidationPanelDlg::OnE0Given);
    OnClicked(kE0NotGiven, &CConsolidationPanelDlg::OnE0NotGiven);
    return pChoice;
}

QLayout* CConsolidationPanelDlg::AddPreconsolidationPanel(const char* sCurrentNote,
                                                          const char* sDefinedBy,
                                                          int& bPreconsolidationByPop) {
    m_pPreconsolidationByPop = &bPreconsolidationByPop;
    auto* pPanel = new QGridLayout;
    // Grid rows: the current-layer label, the note, the heading, then the mode radios in column 0
    // spanning rows 3 and 4 beside the OCR row and the (Pc-Po) row, and the top and bottom edits
    // in row 5.
    pPanel->addWidget(AddControl<QLabel>(kCurrent), 0, 0, 1, 3);
    pPanel->addWidget(new QLabel(sCurrentNote, this), 1, 0, 1, 3);
    pPanel->addWidget(new QLabel(sDefinedBy, this), 2, 0, 1, 3);

    auto* pModes = new QWidget(this);
    auto* pModeColumn = new QVBoxLayout(pModes);
    pModeColumn->setContentsMargins(0, 0, 0, 0);
    // kByOcr comes first, so value 0 means OCR and 1 means (Pc-Po), as the two click handlers set.
    for (int nId : {kByOcr, kByPop}) {
        auto* pRadio = AddControl<QRadioButton>(nId);
        pRadio->setParent(pModes);
        pModeColumn->addWidget(pRadio);
    }
    pPanel->addWidget(pModes, 3, 0, 2, 1);

    auto picture = [this](int nId, const QString& sText) {
        auto* pLabel = AddControl<QLabel>(nId, sText);
        pLabel->setTextFormat(Qt::RichText);
        return pLabel;
    };
    auto* pOcrRow = new QHBoxLayout;
    auto* pPopRow = new QHBoxLayout;
    // The normal and greyed pictures of each formula sit side by side, and
    // ShowPreconsolidationMode keeps only one of them visible.
    for (const CFormula& formula : kFormulas) {
        QHBoxLayout* pRow = formula.bOfPopMode ? pPopRow : pOcrRow;
        pRow->addWidget(picture(formula.nNormal, formula.sText));
        pRow->addWidget(picture(formula.nGreyed, Greyed(formula.sText)));
    }
    auto* pOcr = AddControl<QLineEdit>(kOcr);
    pOcr->setFixedWidth(70);
    pOcrRow->addWidget(pOcr);
    pOcrRow->addStretch(1);
    pPanel->addLayout(pOcrRow, 3, 1, 1, 2);

    pPopRow->addWidget(AddControl<QLabel>(kBoundariesNote, "is given at the layer's boundaries :"));
    pPopRow->addStretch(1);
    pPanel->addLayout(pPopRow, 4, 1, 1, 2);
    auto* pBoundaries = new QGridLayout;
    int nColumn = 0;
    for (auto [nUnit, nEdit] : {std::pair{kTopUnit, kPopTop}, std::pair{kBottomUnit, kPopBottom}}) {
        pBoundaries->addWidget(AddControl<QLabel>(nUnit), 0, nColumn);
        auto* pEdit = AddControl<QLineEdit>(nEdit);
        pEdit->setFixedWidth(90);
        pBoundaries->addWidget(pEdit, 1, nColumn++);
    }
    pBoundaries->setColumnStretch(2, 1);
    pPanel->addLayout(pBoundaries, 5, 1, 1, 2);
    pPanel->setColumnStretch(2, 1);

    OnClicked(kByOcr, &CConsolidationPanelDlg::OnPreconsolidationByOcr);
    OnClicked(kByPop, &CConsolidationPanelDlg::OnPreconsolidationByPop);
    // Leaving any of the three edits stores the panel to its layer at once, if the read succeeds.
    for (int nId : {kOcr, kPopTop, kPopBottom})
        OnKillFocus(nId, &CConsolidationPanelDlg::OnPanelKillFocus);
    return pPanel;
}

void CConsolidationPanelDlg::DoDataExchange(CDataExchange& dx) {
    // Each part is exchanged only if its Add function ran, so a dialog without that part leaves
    // those ids alone.
    if (m_pFdScheme) {
        DDX_Radio(dx, kSchemeHalf, *m_pFdScheme);
        DDX_Text(dx, kDescription, m_sDescription);
    }
    if (m_pE0NotGiven) {
        DDX_Radio(dx, kE0Given, *m_pE0NotGiven);
    }
    if (m_pCvUnit)
        DDX_Text(dx, kCvUnit, m_sCvUnit);
    if (m_pPreconsolidationByPop) {
        DDX_Radio(dx, kByOcr, *m_pPreconsolidationByPop);
        DDX_Text(dx, kTopUnit, m_sTopUnit);
        DDX_Text(dx, kBottomUnit, m_sBottomUnit);
        ExchangePanelValues(dx);
    }
}

void CConsolidationPanelDlg::ExchangePanelValues(CDataExchange& dx) {
    DDX_Text(dx, kCurrent, m_sCurrent);
    DDX_Text(dx, kOcr, m_dPanelOcr);
    DDX_Text(dx, kPopTop, m_dPanelTop);
    DDX_Text(dx, kPopBottom, m_dPanelBottom);
}

bool CConsolidationPanelDlg::ExchangePanel(bool bSaveAndValidate) {
    // Exchanges only the current-layer label and the three panel numbers; the result is false when
    // any of them failed to read.
    CDataExchange dx(*this, bSaveAndValidate);
    ExchangePanelValues(dx);
    return !dx.Failed();
}

void CConsolidationPanelDlg::SetUnits() {
    // m_factors must be set before LoadPanelValues or StorePanelValues scale with it.
    SetUnitFactors(m_factors, theApp.m_nUnits);
    m_sCvUnit = Bracketed(CvUnitLabel(), false);
    const std::string sStress = UnitText(EUnit::Stress, theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    m_sTopUnit = "Top [" + sStress + "]";
    m_sBottomUnit = "Bottom [" + sStress + "]";
}

void CConsolidationPanelDlg::ShowPreconsolidationMode() {
    // This dereferences the pointer, so AddPreconsolidationPanel must have run first.
    const bool bByPop = *m_pPreconsolidationByPop == 1;
    for (int nId : {kBoundariesNote, kTopUnit, kBottomUnit, kPopTop, kPopBottom})
        GetDlgItem(nId)->setEnabled(bByPop);
    GetDlgItem(kOcr)->setEnabled(!bByPop);
    for (const CFormula& formula : kFormulas) {
        // For example, in (Pc-Po) mode the third formula shows normally and the first two show
        // greyed.
        const bool bNormal = formula.bOfPopMode == bByPop;
        GetDlgItem(formula.nNormal)->setVisible(bNormal);
        GetDlgItem(formula.nGreyed)->setVisible(!bNormal);
    }
}

void CConsolidationPanelDlg::ShowPanelEdits(bool bShown) {
    // Hides or shows the OCR and both (Pc-Po) edits together; the derived dialog hides them for a
    // layer that does not consolidate.
    for (int nId : {kOcr, kPopTop, kPopBottom})
        GetDlgItem(nId)->setVisible(bShown);
}

void CConsolidationPanelDlg::ShowSoilDescription(int nLayer) {
    // Clamped, so nLayer 0 or below reads description 1 and anything past kMaxFoundLayers reads
    // the last one; an empty description shows "---".
    const int j = std::clamp(nLayer, 1, kMaxFoundLayers) - 1;
    const std::string& sText = theApp.m_sFoundDescription[j];
    m_sDescription = "Soil description:  " + (sText.empty() ? std::string("---") : sText);
}

void CConsolidationPanelDlg::LoadPanelValues() {
    const CSoilState* pSoil = PanelSoil();
    if (!pSoil)
        return;
    m_dPanelOcr = pSoil->dOcr;
    // Pc-Po is held in SI and shown times the stress factor; OCR has no unit and passes through as
    // it is.
    m_dPanelTop = pSoil->dPopTop * m_factors.m_dStressFactor;
    m_dPanelBottom = pSoil->dPopBottom * m_factors.m_dStressFactor;
}

void CConsolidationPanelDlg::StorePanelValues() {
    CSoilState* pSoil = PanelSoil();
    if (!pSoil)
        return;
    pSoil->dOcr = m_dPanelOcr;
    // Divides by the same factor LoadPanelValues multiplied by, back to SI.
    pSoil->dPopTop = m_dPanelTop / m_factors.m_dStressFactor;
    pSoil->dPopBottom = m_dPanelBottom / m_factors.m_dStressFactor;
}

bool CConsolidationPanelDlg::StorePanelEdits() {
    constexpr int edits[] = {kOcr, kPopTop, kPopBottom};
    // The three edits are checked for numbers before the exchange; on false nothing is stored and
    // the layer keeps its values.
    if (!EditsHoldNumbers(*this, edits) || !ExchangePanel(true))
        return false;
    StorePanelValues();
    return true;
}

void CConsolidationPanelDlg::OnPreconsolidationByOcr() {
    if (!UpdateData(true))
        return;
    *m_pPreconsolidationByPop = 0;
    ShowPreconsolidationMode();
    // Pushes the values back to the controls after the mode has changed which edits are enabled.
    UpdateData(false);
}

void CConsolidationPanelDlg::OnPreconsolidationByPop() {
    if (!UpdateData(true))
        return;
    *m_pPreconsolidationByPop = 1;
    ShowPreconsolidationMode();
    UpdateData(false);
}

void CConsolidationPanelDlg::OnE0Given() {
    if (!UpdateData(true))
        return;
    *m_pE0NotGiven = 0;
    // The derived dialog decides what a new e0 mode redraws.
    OnE0ModeChanged();
}

void CConsolidationPanelDlg::OnE0NotGiven() {
    if (!UpdateData(true))
        return;
    *m_pE0NotGiven = 1;
    OnE0ModeChanged();
}

void CConsolidationPanelDlg::OnPanelKillFocus() {
    if (!UpdateData(true))
        return;
    // Runs only after a successful read, so an edit holding no number stores nothing.
    StorePanelValues();
}

void CConsolidationPanelDlg::OnImportant() {
    // The notice, equation and important-data buttons each open a modal dialog and change no data
    // here.
    CImportantConsolDataDlg dlg(this);
    dlg.DoModal();
}

void CConsolidationPanelDlg::OnUltimateSettlementEquation() {
    CShowEquation2Dlg dlg(this);
    dlg.DoModal();
}

void CConsolidationPanelDlg::OnTimeRateEquation() {
    CShowEquation3Dlg dlg(this);
    dlg.DoModal();
}
