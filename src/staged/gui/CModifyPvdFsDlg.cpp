/*
 * Runs the Fs dialog. The constructor loads the smear data from the project. OnInitDialog converts
 * rm to display units and computes ds and Fs from the smear zone. Each keystroke in a smear edit
 * recomputes both, and OnOK writes the data back. m_dSizeFactor converts between the project's
 * units and the display size unit: rm crosses it in both directions, while kh/ks and ds/rm are
 * ratios and pass unchanged. The method radio decides which edits are enabled, and CheckSmearInput
 * decides whether OK may close the dialog.
 */
#include "staged/gui/CModifyPvdFsDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/ReadOnlyEdit.h"
#include "staged/core/DrainFactors.h"
#include "staged/core/DrainInputChecks.h"
#include "staged/gui/DrainDialogParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The radio group's index follows the order of these two ids: 0 for a typed Fs and 1 for Fs from
// the smear zone, which is what EnableMethodControls tests.
constexpr int kTyped = 1218; // the radio group: Fs typed, Fs from the smear zone
constexpr int kFromSmear = 1219;
constexpr int kFsEntered = 1221;
constexpr int kKhOverKs = 1220;
constexpr int kDsOverRm = 1222;
constexpr int kSmearDiameter = 1223;
constexpr int kMandrelRadius = 1225;
constexpr int kFsSmear = 1224;
constexpr int kDwShown = 1226;
// Both unit labels, the one beside rm and the one beside ds, show the same text, m_sSizeUnit.
constexpr int kUnitLabels[] = {1021, 1022};
// The edits that feed ds and Fs: each keystroke in any of them recomputes both, and they are
// enabled only for the smear-zone method.
constexpr int kSmearEdits[] = {kKhOverKs, kMandrelRadius, kDsOverRm};
// ds and Fs as computed show, and are rounded by TRUNCATE, to this many decimals. A negative Fs
// (kh/ks below 1) shows as it is while the smear data are typed; OK refuses that kh/ks.
constexpr int kComputedDecimals = 3;

// Hands back the same edit it sized, so it can wrap AddControl inline.
QLineEdit* SizedEdit(QLineEdit* pEdit) {
    pEdit->setFixedWidth(80);
    return pEdit;
}
} // namespace

CModifyPvdFsDlg::CModifyPvdFsDlg(QWidget* pParent)
    : CDrainFactorDlg("IDD_MODIFY_PVD_FS", "::/PVD_Fs.htm", "Fs", pParent),
      m_dDrainDiameter(theApp.m_dDw), m_nFsMethod(theApp.m_nFsMethod),
      m_dFsEntered(theApp.m_dFsEntered), m_dKhOverKs(theApp.m_dKhOverKs),
      m_dDsOverRm(theApp.m_dDsOverDm), m_dMandrelRadius(theApp.m_dMandrelDiameter) {
    const std::vector<CLegendTerm> legend = {
        {"F<sub>s</sub>", "= factor for soil disturbance = (k<sub>h</sub>/k<sub>s</sub> &minus; "
                          "1) &times; ln(d<sub>s</sub>/d<sub>w</sub>)"},
        {"where :", ""},
        {"k<sub>h</sub>", "= the coefficient of permeability in the horizontal direction in the "
                          "undisturbed soil."},
        {"k<sub>s</sub>", "= the coefficient of permeability in the horizontal direction in the "
                          "disturbed soil."},
        {"r<sub>m</sub>", "= radius of circle with an area equal to mandrel's greatest cross "
                          "section, or cross sectional area<br>of the anchor tip, whichever is "
                          "greater"},
        {"d<sub>s</sub>", "= diameter of disturbed soil zone caused by drain installation"}};
    QGridLayout* pLegend = FormulaLegend(this, nullptr, legend);
    auto* pDw = new QHBoxLayout;
    pDw->addWidget(FormulaLabel("( d<sub>w</sub> was defined in the F(n) dialog as =", this));
    pDw->addWidget(AddControl<QLabel>(kDwShown));
    pDw->addStretch(1);
    // The dw line goes into a new row of the legend grid and spans both of its columns.
    pLegend->addLayout(pDw, pLegend->rowCount(), 0, 1, 2);

    auto* pData = new QGridLayout;
    pData->addWidget(AddControl<QRadioButton>(kTyped, ""), 0, 0);
    pData->addWidget(FormulaLabel("F<sub>s</sub> =", this), 0, 1, Qt::AlignRight);
    pData->addWidget(SizedEdit(AddControl<QLineEdit>(kFsEntered)), 0, 2);
    pData->addWidget(AddControl<QRadioButton>(kFromSmear, ""), 1, 0);
    pData->addWidget(FormulaLabel("k<sub>h</sub>/k<sub>s</sub> =", this), 1, 1, Qt::AlignRight);
    pData->addWidget(SizedEdit(AddControl<QLineEdit>(kKhOverKs)), 1, 2);
    pData->addWidget(FormulaLabel("r<sub>m</sub> =", this), 2, 1, Qt::AlignRight);
    pData->addWidget(SizedEdit(AddControl<QLineEdit>(kMandrelRadius)), 2, 2);
    pData->addWidget(AddControl<QLabel>(kUnitLabels[0]), 2, 3);
    pData->addWidget(FormulaLabel("d<sub>s</sub> =", this), 3, 1, Qt::AlignRight);
    pData->addWidget(SizedEdit(AddControl<QLineEdit>(kDsOverRm)), 3, 2);
    pData->addWidget(FormulaLabel("x &nbsp; r<sub>m</sub> =", this), 3, 3);
    pData->addWidget(SizedEdit(AddControl<QLineEdit>(kSmearDiameter)), 3, 4);
    pData->addWidget(AddControl<QLabel>(kUnitLabels[1]), 3, 5);
    pData->addWidget(FormulaLabel("--&gt; &nbsp; F<sub>s</sub> =", this), 4, 3);
    pData->addWidget(SizedEdit(AddControl<QLineEdit>(kFsSmear)), 4, 4);
    pData->setColumnStretch(6, 1);
    // ds and Fs are computed, never typed, so they stay read-only under both methods.
    for (int nId : {kSmearDiameter, kFsSmear})
        SetReadOnly(GetDlgItem<QLineEdit>(nId));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pLegend);
    pLayout->addLayout(pData);
    pLayout->addLayout(ButtonRow());

    BindMethodRadios({kTyped, kFromSmear});
    for (int nId : kSmearEdits)
        connect(GetDlgItem<QLineEdit>(nId), &QLineEdit::textEdited, this,
                [this] { OnSmearDataChanged(); });
}

void CModifyPvdFsDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kTyped, m_nFsMethod);
    DDX_Text(dx, kFsEntered, m_dFsEntered);
    DDX_Text(dx, kKhOverKs, m_dKhOverKs);
    DDX_Text(dx, kMandrelRadius, m_dMandrelRadius);
    DDX_Text(dx, kDsOverRm, m_dDsOverRm);
    DDX_Text(dx, kSmearDiameter, m_dSmearDiameter, kComputedDecimals);
    DDX_Text(dx, kFsSmear, m_dFsSmear, kComputedDecimals);
    DDX_Text(dx, kDwShown, m_sDwShown);
    for (int nId : kUnitLabels)
        DDX_Text(dx, nId, m_sSizeUnit);
}

// The order matters. rm is scaled to display units before ds is formed, and the Fs call divides it
// back, so SmearFactor sees rm in the same units as dw. Method 1 is passed so Fs from the smear
// zone is shown even while the typed method is selected. Example with the legend's formula: kh/ks
// = 3 and ds/dw = 2 give Fs = 2 × ln 2 ≈ 1.386.
bool CModifyPvdFsDlg::OnInitDialog() {
    SetSizeUnits();
    m_dMandrelRadius *= m_dSizeFactor;
    m_dSmearDiameter =
        CVeldoApp::RoundToDecimals(m_dMandrelRadius * m_dDsOverRm, kComputedDecimals);
    const CDrainValue fs =
        SmearFactor(1, m_dFsEntered, m_dKhOverKs, m_dMandrelRadius / m_dSizeFactor, m_dDsOverRm,
                    m_dDrainDiameter);
    m_dFsSmear = CVeldoApp::RoundToDecimals(fs.m_dValue, kComputedDecimals);
    m_sDwShown = FixedText(m_dDrainDiameter * m_dSizeFactor, 2) + " " +
                 std::string(UnitWord(EUnit::Millimetre, theApp.m_nUnits)) + " )";
    // Pushes the members into the controls, then enables the edits of the chosen method.
    CDialog::OnInitDialog();
    EnableMethodControls();
    return true;
}

void CModifyPvdFsDlg::EnableMethodControls() {
    const bool bTyped = m_nFsMethod == 0;
    GetDlgItem(kFsEntered)->setEnabled(bTyped);
    for (int nId : kSmearEdits)
        GetDlgItem(nId)->setEnabled(!bTyped);
}

// Runs on each edit of a smear field. ds is kept unrounded here; only its display is cut to
// kComputedDecimals. A message from SmearFactor is shown at once, and m_dFsSmear still takes the
// value returned with it.
void CModifyPvdFsDlg::OnSmearDataChanged() {
    // A value that is not yet a number is refused once, at OK.
    if (!EditsHoldNumbers(*this, kSmearEdits) || !UpdateData(true))
        return;
    m_dSmearDiameter = m_dDsOverRm * m_dMandrelRadius;
    const CDrainValue fs =
        SmearFactor(1, m_dFsEntered, m_dKhOverKs, m_dMandrelRadius / m_dSizeFactor, m_dDsOverRm,
                    m_dDrainDiameter);
    if (fs.m_message)
        ShowPolicingMessage(*fs.m_message, this);
    m_dFsSmear = fs.m_dValue;
    ShowComputedValue(*this, kSmearDiameter, m_dSmearDiameter, kComputedDecimals);
    ShowComputedValue(*this, kFsSmear, m_dFsSmear, kComputedDecimals);
}

// Rounds rm, ds/rm, ds and Fs each on its own. ds is not recomputed from the rounded rm and ratio,
// so it can differ in its last decimal from their product.
void CModifyPvdFsDlg::OnTruncate() {
    if (!UpdateData(true))
        return;
    for (double* pValue : {&m_dMandrelRadius, &m_dDsOverRm, &m_dSmearDiameter, &m_dFsSmear})
        *pValue = CVeldoApp::RoundToDecimals(*pValue, kComputedDecimals);
    UpdateData(false);
}

// Nothing reaches the project while CheckSmearInput returns a message, and the dialog stays open.
// rm is stored back in project units, and ds and Fs are stored as shown, to three decimals. The Fs
// in use is not set here: OnModifyFs of the PVD input dialog recomputes it from these fields after
// this dialog closes.
void CModifyPvdFsDlg::OnOK() {
    if (!UpdateData(true))
        return;
    if (auto message =
            CheckSmearInput(m_nFsMethod, m_dFsEntered, m_dKhOverKs,
                            m_dMandrelRadius / m_dSizeFactor, m_dDsOverRm, m_dDrainDiameter)) {
        ShowPolicingMessage(*message, this);
        return;
    }
    theApp.m_nFsMethod = m_nFsMethod;
    theApp.m_dFsEntered = m_dFsEntered;
    theApp.m_dKhOverKs = m_dKhOverKs;
    theApp.m_dMandrelDiameter = m_dMandrelRadius / m_dSizeFactor;
    theApp.m_dDsOverDm = m_dDsOverRm;
    theApp.m_dSmearDiameterShown = CVeldoApp::RoundToDecimals(m_dSmearDiameter, kComputedDecimals);
    theApp.m_dFsSmearShown = CVeldoApp::RoundToDecimals(m_dFsSmear, kComputedDecimals);
    // The document is flagged as changed only after every field is written.
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}
