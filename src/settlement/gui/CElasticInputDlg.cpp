/*
 * Asks for Hi, the bottom elevation where the strain integration of an immediate settlement run
 * stops. The caller fills the public members (From and To, section Y, node count, along-Y flag,
 * results flag) before DoModal. The constructor takes Hi in metres from theApp. OnInitDialog
 * scales Hi to the display length unit and builds the sentences that say how many sections there
 * are and where they lie. Default puts -100 in the edit. OnOK reads the edit and stores Hi back in
 * metres; only OnOK writes to theApp. "View Previously Calculated Results" opens
 * CElasticResultsDlg on the stored run.
 */
#include "settlement/gui/CElasticInputDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "settlement/gui/CElasticResultsDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kUnit = 1021;
constexpr int kWhere = 1053;
constexpr int kSections = 1120;
constexpr int kViewPrevious = 1252;
constexpr int kHi = 1253;
constexpr int kDefault = 1254;
} // namespace

// m_dHi holds metres until OnInitDialog scales it. OnOK divides by the same factor, so an unedited
// Hi returns to theApp unchanged.
CElasticInputDlg::CElasticInputDlg(QWidget* pParent)
    : CDialog("IDD_ELASTIC_INPUT", "::/Elastic_Input.htm", pParent), m_dHi(theApp.m_dElasticHi) {
    setWindowTitle("Approximate Elastic (Immediate) Settlement");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pFormula = new QLabel("Settlement is calculated based on integration of vertical "
                                "strains along the specified section. &nbsp; "
                                "(S<sub>i</sub>)<sub>k</sub> = &Sigma; (S<sub>i</sub>)<sub>j</sub>",
                                this);
    pFormula->setTextFormat(Qt::RichText);
    auto* pPrompt = new QLabel("Please input bottom elevation  which serves as the limit of "
                               "integration of strains and settlements, Z<sub>final</sub>",
                               this);
    pPrompt->setTextFormat(Qt::RichText);
    pPrompt->setWordWrap(true);

    auto* pHiRow = new QHBoxLayout;
    // This edit is bound to m_dHi through DDX_Text. Text that is not a number makes
    // UpdateData(true) fail in OnOK, which keeps the dialog open.
    auto* pHi = AddControl<QLineEdit>(kHi);
    pHi->setFixedWidth(100);
    pHiRow->addWidget(pHi);
    pHiRow->addWidget(AddControl<QLabel>(kUnit));
    pHiRow->addWidget(AddControl<QPushButton>(kDefault, "&Default"));
    pHiRow->addStretch(1);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch(1);
    pButtons->addWidget(
        AddControl<QPushButton>(kViewPrevious, "&View Previouslyly Calculated Results"));
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&Continue and Calculate"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&RETURN"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(AddControl<QLabel>(kSections));
    pLayout->addWidget(AddControl<QLabel>(kWhere));
    pLayout->addWidget(pFormula);
    pLayout->addWidget(pPrompt);
    pLayout->addLayout(pHiRow);
    pLayout->addWidget(new QLabel(
        "  Note :   The deeper the section the more \"accurate\" the settlement.  However, the "
        "computational time \n                increases possibly rendering insignificant "
        "increase in accuracy.  You may try several depths to judge.",
        this));
    pLayout->addLayout(pButtons);

    OnClicked(kViewPrevious, &CElasticInputDlg::OnViewPreviousResults);
    OnClicked(kDefault, &CElasticInputDlg::OnDefaultHi);
}

void CElasticInputDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kSections, m_sSections);
    DDX_Text(dx, kWhere, m_sWhere);
    DDX_Text(dx, kUnit, m_sUnit);
    DDX_Text(dx, kHi, m_dHi);
}

bool CElasticInputDlg::OnInitDialog() {
    CUnitFactors f;
    SetUnitFactors(f, theApp.m_nUnits);
    m_dLengthFactor = f.m_dLengthFactor;
    // With length factor f, a stored Hi of -20 m is shown as -20·f.
    m_dHi *= m_dLengthFactor;
    // The unit word gets a trailing period and is passed to Bracketed for the label next to the
    // edit.
    m_sUnit = Bracketed(std::string(UnitWord(EUnit::Length, theApp.m_nUnits)) + ".", true);
    // m_nPoints is the count set by the caller. The sentence below picks a single-node form when
    // m_nPoints is at most 1.
    m_sSections = "Settlement is calculated along " + IntText(m_nPoints) + " vertical sections";
    // All coordinates arrive in metres and are shown in the display unit with two decimals.
    auto length = [this](double dMetres) { return FixedText(dMetres * m_dLengthFactor, 2); };
    const std::string sUnit = LengthSentenceEnd(theApp.m_nUnits);
    const std::string sPrevious = " (as specified in the previous window.)";
    // The node or line where the run computes: a line along Y lies at X = From X, one along X
    // at the section's own Y.
    if (m_nPoints <= 1 && m_bAlongY == 1)
        m_sWhere =
            "Defined by:  X = " + length(m_dFromX) + " and Y = " + length(m_dFromY) + sPrevious;
    else if (m_nPoints <= 1)
        m_sWhere =
            "Defined by:  X = " + length(m_dFromX) + " and Y = " + length(m_dSectionY) + sPrevious;
    else if (m_bAlongY == 1)
        m_sWhere = "Defined from  Y = " + length(m_dFromY) + " to  Y = " + length(m_dToY) +
                   "  and  X = " + length(m_dFromX) + sUnit + sPrevious;
    else
        m_sWhere = "Defined from  X = " + length(m_dFromX) + " to  X = " + length(m_dToX) +
                   "  and  Y = " + length(m_dSectionY) + sUnit + sPrevious;
    // The texts and the scaled Hi are ready before the base class initialises the dialog.
    CDialog::OnInitDialog();
    // The button stays disabled unless the caller says the last immediate run's results are
    // current.
    GetDlgItem(kViewPrevious)->setEnabled(m_bElasticResultsReady != 0);
    return true;
}

void CElasticInputDlg::OnViewPreviousResults() {
    CElasticResultsDlg dlg(this);
    // The nodes of the run that computed them: the line now asked for may have more.
    dlg.m_nNodes = theApp.m_nElasticNodes;
    dlg.DoModal();
}

void CElasticInputDlg::OnDefaultHi() {
    // -100 is written straight into the display-unit member, so its meaning depends on the unit
    // system. OnOK stores it as -100 / f metres, for example -100 itself when f is 1.
    m_dHi = -100.0;
    // This pushes every bound member back into its control, not only Hi.
    UpdateData(false);
}

void CElasticInputDlg::OnOK() {
    if (!UpdateData(true))
        return;
    // Only Hi is stored; the section members the caller set are inputs and are never written back.
    theApp.m_dElasticHi = m_dHi / m_dLengthFactor;
    EndDialog(IDOK);
}
