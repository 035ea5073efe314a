/*
 * Chooses how Fr' is given: as a fraction of F(n), or from kh and qw of the drain. The constructor
 * lays out the legend, the note on the layer average and the data rows, and copies the stored
 * values from theApp. OnInitDialog converts kh and qw to display units and builds their unit
 * labels. OK converts them back, derives the one-way and two-way coefficients, checks the chosen
 * method and stores everything in theApp.
 */
#include "staged/gui/CModifyPvdFrDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/ProjectChanged.h"
#include "staged/core/DrainFactors.h"
#include "staged/core/DrainInputChecks.h"
#include "staged/gui/DrainDialogParts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// DDX_Radio maps these in order: 0 for the fraction, 1 for kh and qw.
constexpr int kFraction = 1228; // the radio group: fraction of F(n), from kh and qw
constexpr int kFromDrain = 1229;
constexpr int kFractionEdit = 1231;
constexpr int kKh = 1232;
constexpr int kQw = 1233;
constexpr int kKhUnit = 1021;
constexpr int kQwUnit = 1022;
constexpr int kFnShown = 1226;

// kh shows nine decimals and qw six: a permeability of a clay, 0.0001 m/day, converted to ft/day
// keeps four significant digits ("0.000328084"), a discharge capacity its sense ("10.594401"),
// without the conversion's last digits; an unedited kh or qw keeps its stored value.
constexpr int kKhDecimals = 9;
constexpr int kQwDecimals = 6;
} // namespace

CModifyPvdFrDlg::CModifyPvdFrDlg(QWidget* pParent)
    : CDrainFactorDlg("IDD_MODIFY_PVD_FR", "::/PVD_Fr.htm", "Fr -- Factor for Drainage Resistance",
                      pParent),
      m_dFn(theApp.m_dFn), m_nFrMethod(theApp.m_nFrMethod), m_dFrFraction(theApp.m_dFrFraction),
      m_dKh(theApp.m_dKh), m_dQw(theApp.m_dQw) {
    const std::vector<CLegendTerm> legend = {
        {"F<sub>r</sub>", "= factor for drain resistance = &pi; z (L &minus; z) "
                          "k<sub>h</sub>/q<sub>w</sub>"},
        {"where :", ""},
        {"z", "= distance below top surface of compressible soil layer"},
        {"L", "= effective drain length: length of drain when drainage occurs at one end only; "
              "half length of<br>drain when drainage occurs at both ends"},
        {"q<sub>w</sub>", "= discharge capacity of drain (at gradient = 1.0)"}};
    QGridLayout* pLegend = FormulaLegend(this, nullptr, legend);
    auto* pFn = new QHBoxLayout;
    pFn->addWidget(new QLabel("( F(n) was defined in the F(n) dialog as =", this));
    pFn->addWidget(AddControl<QLabel>(kFnShown));
    pFn->addStretch(1);
    // The read-only F(n) line spans both columns of a new row under the legend.
    pLegend->addLayout(pFn, pLegend->rowCount(), 0, 1, 2);

    auto* pAverage = new QFrame(this);
    pAverage->setFrameShape(QFrame::Box);
    auto* pAverageText = new QVBoxLayout(pAverage);
    auto* pNote = new QLabel("Veldo is using the AVERAGE degree of consolidation (due to "
                             "horizontal drainage) for the ENTIRE layer.  Hence, the average for "
                             "the entire layer, Fr', replaces Fr :",
                             pAverage);
    pNote->setWordWrap(true);
    pAverageText->addWidget(pNote);
    pAverageText->addWidget(FormulaLabel("F<sub>r</sub>' = &pi;/6 &times; (L<sup>2</sup>) &times; "
                                         "k<sub>h</sub>/q<sub>w</sub> &nbsp; for two way drainage",
                                         pAverage));
    pAverageText->addWidget(FormulaLabel("F<sub>r</sub>' = 2&pi;/3 &times; (L<sup>2</sup>) "
                                         "&times; k<sub>h</sub>/q<sub>w</sub> &nbsp; for one way "
                                         "drainage",
                                         pAverage));

    auto* pData = new QGridLayout;
    pData->addWidget(AddControl<QRadioButton>(kFraction, ""), 0, 0);
    pData->addWidget(FormulaLabel("F<sub>r</sub>' =", this), 0, 1, Qt::AlignRight);
    auto* pFraction = AddControl<QLineEdit>(kFractionEdit);
    pFraction->setFixedWidth(80);
    pData->addWidget(pFraction, 0, 2);
    pData->addWidget(new QLabel("x  F(n)      Typically, Fr' is a small fraction of F(n).", this),
                     0, 3, 1, 2);
    pData->addWidget(AddControl<QRadioButton>(kFromDrain, ""), 1, 0);
    // The kh and qw rows differ only in edit, unit label and symbol.
    const struct {
        int nEdit;
        int nUnit;
        const char* sSymbol;
    } drain[] = {{kKh, kKhUnit, "k<sub>h</sub> ="}, {kQw, kQwUnit, "q<sub>w</sub> ="}};
    int nRow = 1;
    for (const auto& line : drain) {
        pData->addWidget(FormulaLabel(line.sSymbol, this), nRow, 1, Qt::AlignRight);
        auto* pEdit = AddControl<QLineEdit>(line.nEdit);
        pEdit->setFixedWidth(120);
        pData->addWidget(pEdit, nRow, 2);
        pData->addWidget(AddControl<QLabel>(line.nUnit), nRow++, 3);
    }
    pData->setColumnStretch(4, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pLegend);
    pLayout->addWidget(pAverage);
    pLayout->addLayout(pData);
    pLayout->addLayout(ButtonRow());

    BindMethodRadios({kFraction, kFromDrain});
}

void CModifyPvdFrDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kFraction, m_nFrMethod);
    DDX_Text(dx, kFractionEdit, m_dFrFraction);
    // kh and qw are shown to 9 and 6 decimals, the fraction as DDX_Text formats it.
    DDX_Text(dx, kKh, m_dKh, kKhDecimals);
    DDX_Text(dx, kQw, m_dQw, kQwDecimals);
    DDX_Text(dx, kKhUnit, m_sKhUnit);
    DDX_Text(dx, kQwUnit, m_sQwUnit);
    DDX_Text(dx, kFnShown, m_sFnShown);
}

bool CModifyPvdFrDlg::OnInitDialog() {
    CUnitFactors factors;
    SetUnitFactors(factors, theApp.m_nUnits);
    // Both factors come from one CUnitFactors. OnOK divides by the same two, so an unedited value
    // returns to its stored one.
    m_dKhFactor = factors.m_dAreaFactor / factors.m_dLengthFactor;
    m_dQwFactor = factors.m_dLengthFactor * factors.m_dAreaFactor;
    m_dKh *= m_dKhFactor;
    m_dQw *= m_dQwFactor;
    m_sKhUnit = Bracketed(SpacedSlashes(UnitWord(EUnit::Permeability, theApp.m_nUnits)), true);
    m_sQwUnit =
        Bracketed(UnitLabel(SpacedSlashes(UnitWord(EUnit::DischargeCapacity, theApp.m_nUnits)),
                            theApp.m_bCaretUnitLabels),
                  true);
    // F(n) is shown with three decimals, so 2.5 appears as "2.500 )". The parenthesis closes the
    // label before it.
    m_sFnShown = FixedText(m_dFn, 3) + " )";
    CDialog::OnInitDialog();
    EnableMethodControls();
    return true;
}

void CModifyPvdFrDlg::EnableMethodControls() {
    // The fraction edit is enabled only for method 0. The kh and qw edits and their units are
    // enabled only for method 1.
    const bool bFraction = m_nFrMethod == 0;
    GetDlgItem(kFractionEdit)->setEnabled(bFraction);
    for (int nId : {kKh, kKhUnit, kQw, kQwUnit})
        GetDlgItem(nId)->setEnabled(!bFraction);
}

// Four decimals in display units: kh 0.000328084 becomes 0.0003 and qw 10.594401 becomes 10.5944.
// The fraction is left as typed.
void CModifyPvdFrDlg::OnTruncate() {
    if (!UpdateData(true))
        return;
    m_dKh = CVeldoApp::RoundToDecimals(m_dKh, 4);
    m_dQw = CVeldoApp::RoundToDecimals(m_dQw, 4);
    UpdateData(false);
}

void CModifyPvdFrDlg::OnOK() {
    if (!UpdateData(true))
        return;
    const double dKh = m_dKh / m_dKhFactor;
    const double dQw = m_dQw / m_dQwFactor;
    // The coefficients are derived even when the fraction method is chosen, and both are stored.
    const CDrainResistanceCoefficients coefficients = DrainResistanceCoefficients(dKh, dQw);
    if (coefficients.m_message) {
        // When qw is above 0 the focus goes to kh, otherwise to qw.
        RefuseField(*coefficients.m_message, dQw > 0.0 ? kKh : kQw);
        return;
    }
    // What the runs take of the method chosen: the fraction, or a kh/qw too large, for which the
    // focus goes to kh when it lies more orders of magnitude above 1 than qw lies below 1.
    if (auto message = CheckDrainResistanceData(m_nFrMethod, m_dFrFraction, coefficients.m_dOneWay,
                                                coefficients.m_dTwoWay)) {
        // kh = 1000 with qw = 0.01 gives a product of 10, so the focus goes to kh. kh = 10 with qw
        // = 0.01 gives 0.1, so it goes to qw.
        RefuseField(*message, m_nFrMethod == 0 ? kFractionEdit : (dKh * dQw > 1.0 ? kKh : kQw));
        return;
    }
    // The fraction and kh and qw are stored whichever method is chosen, so switching back later
    // finds them.
    theApp.m_nFrMethod = m_nFrMethod;
    theApp.m_dFrFraction = m_dFrFraction;
    theApp.m_dKh = dKh;
    theApp.m_dQw = dQw;
    theApp.m_dFrCoefOneWay = coefficients.m_dOneWay;
    theApp.m_dFrCoefTwoWay = coefficients.m_dTwoWay;
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}
