/*
 * Builds and runs the dialog for a layer's Cv: eleven edits for t0..t10 with Default and TRUNCATE
 * beside them, and a one-column table of the Cv for each loading stage. OnInitDialog multiplies
 * the stored values by the project's area factor to show them in display units. OK divides them
 * back before checking and storing. The caller sets m_nLayer and m_dLayerCv before the dialog is
 * shown, since OnInitDialog and Default read them.
 */
#include "settlement/gui/CCvVaryDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/Datatbl5.h"
#include "settlement/core/ConsolidationData.h"
#include "settlement/gui/CConsolidationPanelDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kDefault = 1004;
constexpr int kGrid = 1016;
constexpr int kCvUnit = 1021;
constexpr int kTruncate = 1058;
// The edits of Cv at t0, t1, ..., t10.
constexpr int kTimeEdits[kTimes] = {1416, 1406, 1407, 1408, 1409, 1410,
                                    1411, 1412, 1413, 1414, 1415};
} // namespace

CCvVaryDlg::CCvVaryDlg(QWidget* pParent) : CDialog("IDD_CV_VARY", "::/Cv_vary.htm", pParent) {
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pTimes = new QGridLayout;
    auto* pTitle = new QLabel("<b>For Single Stage Construction</b>", this);
    pTimes->addWidget(pTitle, 0, 0, 1, 2);
    pTimes->addWidget(new QLabel("Coefficient of Consolidation, Cv", this), 1, 0);
    pTimes->addWidget(AddControl<QLabel>(kCvUnit), 1, 1);
    // Rows start at 2, below the title row and the Cv units row, so time k sits in row k + 2 and
    // the buttons in row kTimes + 2.
    for (int k = 0; k < kTimes; ++k) {
        pTimes->addWidget(new QLabel(QString::fromStdString("Cv at time " + IntText(k)), this),
                          k + 2, 0);
        auto* pEdit = AddControl<QLineEdit>(kTimeEdits[k]);
        pEdit->setFixedWidth(90);
        pTimes->addWidget(pEdit, k + 2, 1);
    }
    pTimes->addWidget(AddControl<QPushButton>(kDefault, "&Default"), kTimes + 2, 0);
    pTimes->addWidget(AddControl<QPushButton>(kTruncate, "TRUNCATE"), kTimes + 2, 1);
    // The stretch row after the buttons keeps the edits packed at the top when the dialog grows.
    pTimes->setRowStretch(kTimes + 3, 1);

    auto* pStages = new QVBoxLayout;
    pStages->addWidget(new QLabel("<b>For Stagged Construction</b>", this));
    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(1);
    CDatatblColumn column = m_pGrid->GetColumns().GetColumn(0);
    column.SetFormat("0.0000");
    column.SetHeading("Cv for\r\nStage #");
    m_pGrid->setMinimumWidth(180);
    pStages->addWidget(m_pGrid, 1);

    auto* pPanels = new QHBoxLayout;
    pPanels->addLayout(pTimes);
    pPanels->addSpacing(30);
    pPanels->addLayout(pStages);

    auto* pNote = new QLabel("Note:  The actual times (isochrones) are determined by Veldo based "
                             "on your terget time (t10) divided by 10",
                             this);
    pNote->setWordWrap(true);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch(1);
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pPanels, 1);
    pLayout->addWidget(pNote);
    pLayout->addLayout(pButtons);
    resize(460, 520);

    OnClicked(kDefault, &CCvVaryDlg::OnDefaultCv);
    OnClicked(kTruncate, &CCvVaryDlg::OnTruncateCv);
}

void CCvVaryDlg::DoDataExchange(CDataExchange& dx) {
    for (int k = 0; k < kTimes; ++k)
        DDX_Text(dx, kTimeEdits[k], m_dCv[k]);
}

bool CCvVaryDlg::OnInitDialog() {
    // The area factor of the project's units converts stored Cv to display units and back.
    CUnitFactors f;
    SetUnitFactors(f, theApp.m_nUnits);
    m_dAreaFactor = f.m_dAreaFactor;
    setWindowTitle(QString::fromStdString("Variation of CV for 10 different times for layer #" +
                                          IntText(m_nLayer)));
    GetDlgItem<QLabel>(kCvUnit)->setText(QString::fromStdString("[" + CvUnitLabel() + "]"));
    // A layer number outside 1..kMaxFoundLayers is clamped before use as an index: m_nLayer 0
    // reads row 0, as layer 1 does.
    const int j = std::clamp(m_nLayer, 1, kMaxFoundLayers) - 1;
    // The stored times are taken as present only when the t0 value is above zero; otherwise every
    // edit gets the default for the unit system (0.02 when m_nUnits is 0, else 0.2153).
    const bool bStored = theApp.m_dCvAtTime[j][0] > 0.0;
    for (int k = 0; k < kTimes; ++k) {
        const double dDefault = theApp.m_nUnits == 0 ? 0.02 : 0.2153;
        m_dCv[k] = bStored ? theApp.m_dCvAtTime[j][k] * m_dAreaFactor : dDefault;
    }
    // The stage table is always filled from the stored stage values, converted to display units,
    // whatever bStored says.
    CDatatblRows rows = BeginGridFill(*m_pGrid);
    for (int s = 0; s < kHistoryStages; ++s)
        rows.InsertRow(-2, {theApp.m_dCvStageTable[j][s] * m_dAreaFactor});
    m_pGrid->SetRedraw(true);
    // The base initialisation runs after m_dCv is filled so that its exchange writes the values
    // into the edits.
    CDialog::OnInitDialog();
    return true;
}

void CCvVaryDlg::OnDefaultCv() {
    // Every time edit gets the layer's Cv rounded to 4 decimals, for example 0.123456 becomes
    // 0.1235. The stage cells get the unrounded value, which their "0.0000" format shows to 4
    // decimals.
    m_dCv.fill(CVeldoApp::RoundToDecimals(m_dLayerCv, 4));
    for (int s = 0; s < kHistoryStages; ++s)
        m_pGrid->GetCells().GetCell(s, 0).SetValue(m_dLayerCv);
    UpdateData(false);
}

void CCvVaryDlg::OnTruncateCv() {
    // The edits are read first so that typed values are rounded; text that is not a number stops
    // here. Only the time edits are rounded, not the stage table.
    if (!UpdateData(true))
        return;
    for (double& dCv : m_dCv)
        dCv = CVeldoApp::RoundToDecimals(dCv, 4);
    UpdateData(false);
}

void CCvVaryDlg::OnOK() {
    CheckCvVariation();
}

void CCvVaryDlg::CheckCvVariation() {
    if (!UpdateData(true))
        return;
    CCvVariation cv;
    if (!ReadGridNumbers(*m_pGrid, 0, cv.atStage))
        return;
    // Back to stored units: with an area factor f, a displayed 0.2153 is stored as 0.2153 / f.
    for (double& dCv : cv.atStage)
        dCv /= m_dAreaFactor;
    for (int k = 0; k < kTimes; ++k)
        cv.atTime[k] = m_dCv[k] / m_dAreaFactor;

    // Enter arrives here as OK. The edits and table have already been read, so a bad entry is
    // refused even when Enter only moves on. From a time edit, focus moves to the next one and
    // wraps: t10 (k = 10) goes to (10 + 1) % 11 = 0, which is t0.
    const int nFocus = GetDlgCtrlID(GetFocus());
    const int* pTime = std::find(std::begin(kTimeEdits), std::end(kTimeEdits), nFocus);
    if (pTime != std::end(kTimeEdits)) {
        const auto k = pTime - std::begin(kTimeEdits);
        GotoDlgCtrl(kTimeEdits[(k + 1) % kTimes]);
        return;
    }
    // With focus anywhere other than a time edit or the OK button, such as in the table, Enter
    // does nothing.
    if (nFocus != IDOK)
        return;
    if (const auto message = ::CheckCvVariation(cv)) {
        ShowPolicingMessage(*message, this);
        return;
    }
    // Stored only when every value passed the check; Cancel never gets here, so it leaves theApp
    // untouched.
    StoreCvVariation(theApp, m_nLayer, cv);
    EndDialog(IDOK);
}
