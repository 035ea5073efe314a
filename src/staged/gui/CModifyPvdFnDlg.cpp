/*
 * Edits the width a, the thickness b and the typed dw of a band drain, in display size units. The
 * constructor copies the stored values from theApp. OnInitDialog scales them by m_dSizeFactor and
 * computes the two formula diameters, which are recomputed whenever a or b is edited. OK divides
 * by the same factor, checks the values, then writes the method, sizes and dw in use to theApp.
 * m_dInfluenceDiameter must be set by the opener before the final D over dw check.
 */
#include "staged/gui/CModifyPvdFnDlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/ReadOnlyEdit.h"
#include "staged/core/DrainFactors.h"
#include "staged/core/DrainInputChecks.h"
#include "staged/gui/DrainDialogParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kByPi = 1209; // the radio group: 2(a+b)/π, (a+b)/2, typed
constexpr int kByHalf = 1210;
constexpr int kTyped = 1211;
constexpr int kWidth = 1212;
constexpr int kThickness = 1213;
// The two edits whose edits recompute the formula diameters. Both must hold numbers before the
// recomputation runs.
constexpr int kBandSizes[] = {kWidth, kThickness};
constexpr int kDwByPi = 1227;
constexpr int kDwByHalf = 1176;
constexpr int kDwEntered = 1216;
// The units labels of a, b and the three dw.
constexpr int kUnitLabels[] = {1021, 1022, 1024, 1026, 1025};
// The dw by formula are computed, and a, b and the typed dw truncated, to this many decimals.
constexpr int kComputedDecimals = 3;
} // namespace

CModifyPvdFnDlg::CModifyPvdFnDlg(QWidget* pParent)
    : CDrainFactorDlg("IDD_MODIFY_PVD_FN", "::/PVD_Fn.htm", "F(n) -- Selecting dw", pParent),
      m_nDwMethod(theApp.m_nDwMethod), m_dDrainWidth(theApp.m_dDrainWidth),
      m_dDrainThickness(theApp.m_dDrainThickness), m_dDwEntered(theApp.m_dDwEntered) {
    auto* pSizes = new QGridLayout;
    // One grid row: an optional radio, the formula label, the edit and its unit label. The a and b
    // rows have no radio.
    auto addRow = [this, pSizes](int nRow, QWidget* pRadio, const char* sSymbol, int nEdit,
                                 int nUnit) {
        if (pRadio)
            pSizes->addWidget(pRadio, nRow, 0);
        pSizes->addWidget(FormulaLabel(sSymbol, this), nRow, 1, Qt::AlignRight);
        auto* pEdit = AddControl<QLineEdit>(nEdit);
        pEdit->setFixedWidth(90);
        pSizes->addWidget(pEdit, nRow, 2);
        pSizes->addWidget(AddControl<QLabel>(nUnit), nRow, 3);
    };
    addRow(0, nullptr, "a =", kWidth, kUnitLabels[0]);
    addRow(1, nullptr, "b =", kThickness, kUnitLabels[1]);
    addRow(2, AddControl<QRadioButton>(kByPi, ""), "d<sub>w</sub> = 2(a+b)/&pi; =", kDwByPi,
           kUnitLabels[2]);
    addRow(3, AddControl<QRadioButton>(kByHalf, ""), "d<sub>w</sub> = (a+b)/2 =", kDwByHalf,
           kUnitLabels[3]);
    addRow(4, AddControl<QRadioButton>(kTyped, ""), "d<sub>w</sub> =", kDwEntered, kUnitLabels[4]);
    pSizes->setColumnStretch(4, 1);
    // The formula results are for display only. DoDataExchange still writes them, rounded to three
    // decimals.
    for (int nId : {kDwByPi, kDwByHalf})
        SetReadOnly(GetDlgItem<QLineEdit>(nId));

    const std::vector<CLegendTerm> legend = {
        {"d<sub>w</sub>", "= equivalent diameter of drain"},
        {"a", "= width of band-shaped drain cross section"},
        {"b", "= thickness of band-shaped drain cross section"}};
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(FormulaLegend(this, nullptr, legend));
    pLayout->addLayout(pSizes);
    pLayout->addLayout(ButtonRow());

    BindMethodRadios({kByPi, kByHalf, kTyped});
    for (const int nId : kBandSizes)
        connect(GetDlgItem<QLineEdit>(nId), &QLineEdit::textEdited, this,
                [this] { OnBandSizeChanged(); });
}

// DDX_Radio maps the three radios in order to 0, 1 and 2, so 2 means typed. All five unit labels
// show the same m_sSizeUnit.
void CModifyPvdFnDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kByPi, m_nDwMethod);
    DDX_Text(dx, kWidth, m_dDrainWidth);
    DDX_Text(dx, kThickness, m_dDrainThickness);
    DDX_Text(dx, kDwEntered, m_dDwEntered);
    DDX_Text(dx, kDwByPi, m_dDwByPi, kComputedDecimals);
    DDX_Text(dx, kDwByHalf, m_dDwByHalf, kComputedDecimals);
    for (int nId : kUnitLabels)
        DDX_Text(dx, nId, m_sSizeUnit);
}

// SetSizeUnits comes first because the scaling right after uses m_dSizeFactor. The scaling happens
// once per opening, and OnOK undoes it with the same factor.
bool CModifyPvdFnDlg::OnInitDialog() {
    SetSizeUnits();
    m_dDrainWidth *= m_dSizeFactor;
    m_dDrainThickness *= m_dSizeFactor;
    m_dDwEntered *= m_dSizeFactor;
    ComputeDwByFormulas();
    CDialog::OnInitDialog();
    EnableMethodControls();
    return true;
}

// Method 0 is the radio labelled 2(a+b)/π and method 1 the one labelled (a+b)/2. With a = 100 and
// b = 4 they give about 66.21 and 52.000. The typed dw is passed along but only matters to method
// 2.
void CModifyPvdFnDlg::ComputeDwByFormulas() {
    m_dDwByPi = CVeldoApp::RoundToDecimals(
        EquivalentDrainDiameter(0, m_dDrainWidth, m_dDrainThickness, m_dDwEntered),
        kComputedDecimals);
    m_dDwByHalf = CVeldoApp::RoundToDecimals(
        EquivalentDrainDiameter(1, m_dDrainWidth, m_dDrainThickness, m_dDwEntered),
        kComputedDecimals);
}

// Typing dw disables a and b, and either formula disables the typed dw.
void CModifyPvdFnDlg::EnableMethodControls() {
    const bool bTyped = m_nDwMethod == 2;
    GetDlgItem(kWidth)->setEnabled(!bTyped);
    GetDlgItem(kThickness)->setEnabled(!bTyped);
    GetDlgItem(kDwEntered)->setEnabled(bTyped);
}

void CModifyPvdFnDlg::OnBandSizeChanged() {
    // A size that is not yet a number is refused once, at OK.
    if (!EditsHoldNumbers(*this, kBandSizes) || !UpdateData(true))
        return;
    // Only the two read-only edits are rewritten, so the edit being typed in keeps its text as
    // typed.
    ComputeDwByFormulas();
    ShowComputedValue(*this, kDwByPi, m_dDwByPi, kComputedDecimals);
    ShowComputedValue(*this, kDwByHalf, m_dDwByHalf, kComputedDecimals);
}

// Trims a, b and the typed dw in display units. The formula fields keep the values computed from
// the sizes before trimming.
void CModifyPvdFnDlg::OnTruncate() {
    if (!UpdateData(true))
        return;
    for (double* pValue : {&m_dDwEntered, &m_dDrainWidth, &m_dDrainThickness})
        *pValue = CVeldoApp::RoundToDecimals(*pValue, kComputedDecimals);
    UpdateData(false);
}

void CModifyPvdFnDlg::OnOK() {
    if (!UpdateData(true))
        return;
    // Back to stored units by the factor OnInitDialog multiplied by.
    const double dDwEntered = m_dDwEntered / m_dSizeFactor;
    const double dWidth = m_dDrainWidth / m_dSizeFactor;
    const double dThickness = m_dDrainThickness / m_dSizeFactor;
    if (auto message = CheckDrainDimensions(dWidth, dThickness, dDwEntered, theApp.m_nUnits)) {
        ShowPolicingMessage(*message, this);
        return;
    }
    // a and b up to 1,000 m each can still give a dw by 2(a+b)/π that the runs refuse.
    if (auto message = CheckDrainDiameterRange(
            EquivalentDrainDiameter(m_nDwMethod, dWidth, dThickness, dDwEntered),
            theApp.m_nUnits)) {
        // The focus goes to the typed dw when that method is chosen, otherwise to a.
        RefuseField(*message, m_nDwMethod == 2 ? kDwEntered : kWidth);
        return;
    }
    theApp.m_nDwMethod = m_nDwMethod;
    theApp.m_dDwEntered = dDwEntered;
    theApp.m_dDrainWidth = dWidth;
    theApp.m_dDrainThickness = dThickness;
    // From the sizes as typed, not as the rounded fields show them.
    theApp.m_dDw = EquivalentDrainDiameter(m_nDwMethod, theApp.m_dDrainWidth,
                                           theApp.m_dDrainThickness, theApp.m_dDwEntered);
    // The project is marked changed before the D over dw check, so a refusal there keeps the
    // dialog open with the new drain values already stored.
    MarkActiveDocumentChanged();
    if (auto message = CheckDiameterOverDw(m_dInfluenceDiameter, theApp.m_dDw)) {
        ShowPolicingMessage(*message, this);
        return;
    }
    EndDialog(IDOK);
}
