/*
 * Builds and runs the dialog that sets the Uave percentage counted as complete consolidation,
 * starting from the project's theApp.m_dUaveComplete. The constructor lays out the two fixed texts
 * around one edit and the Default and OK buttons. OnInitDialog adjusts the value for editing, and
 * Default only refills the edit. OK runs DoDataExchange, which checks the range 60 to 100, before
 * writing back to theApp and marking the active document changed.
 */
#include "staged/gui/CPvdProblemDlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/kit/ProjectChanged.h"
#include "staged/core/DrainFactors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kDefault = 1004;
constexpr int kUaveComplete = 1392;
constexpr COLORREF kLightGrey = RGB(220, 220, 220);

// The lines of the two texts, as the dialog breaks them.
const char* const kProblemLines[] = {
    "Some of the consolidating layers with installed PVD's are not yet fully consolidated",
    "(see results). In a strict mathematical sense, when staged construction is ",
    "combined with PVD's, the results are valid ONLY if the loading time at the previous ",
    "stage produced Uave=100% (this message will appear when Uave<99% meaning that ",
    "Veldo practically considers 99% as complete consolidation).  You may repeat ",
    "computations without adding a layer but with larger consolidation time to satisfy this ",
    "requirement.  Alternatively, you may relax the strict definition of complete consolidation ",
    "by specifying a value smaller than 99%."};
const char* const kExplanationLines[] = {
    "Explanation: Unlike the case without PVD's, the actual distribution of excess pore water ",
    "pressure at the end of each loading stage is unknown unless consolidation is complete ",
    "(i.e., the excess pore water pressure then is zero).  Consequently, the initial condition ",
    "needed to calculate Uv during the next loading stage is not defined thus making it ",
    "impossible to solve the problem. "};

// Joins the entries with newlines, so the label breaks exactly where each array entry ends. For
// example, the eight entries of kProblemLines become eight label lines, and each keeps its
// trailing space.
QLabel* Lines(const auto& lines, QWidget* pParent) {
    QStringList text;
    for (const char* sLine : lines)
        text << sLine;
    return new QLabel(text.join('\n'), pParent);
}
} // namespace

CPvdProblemDlg::CPvdProblemDlg(QWidget* pParent)
    : CDialog("IDD_PVD_PROBLEM", {}, pParent), m_dUaveComplete(theApp.m_dUaveComplete) {
    setWindowTitle("Define \"Complete Consolidation\"");
    SetDialogColors(kLightGrey);

    auto* pValue = new QHBoxLayout;
    pValue->addWidget(
        new QLabel("Input a practical value of Uave that signifies full consolidation :", this));
    auto* pEdit = AddControl<QLineEdit>(kUaveComplete);
    pEdit->setFixedWidth(70);
    pValue->addWidget(pEdit);
    pValue->addWidget(new QLabel("%", this));
    pValue->addStretch(1);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch(1);
    pButtons->addWidget(AddControl<QPushButton>(kDefault, "&Default"));
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(Lines(kProblemLines, this));
    pLayout->addSpacing(8);
    pLayout->addLayout(pValue);
    pLayout->addSpacing(8);
    pLayout->addWidget(Lines(kExplanationLines, this));
    pLayout->addLayout(pButtons);

    // Only Default needs a handler here; IDOK goes to the OnOK override.
    OnClicked(kDefault, &CPvdProblemDlg::OnDefault);
}

void CPvdProblemDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kUaveComplete, m_dUaveComplete);
    // A value outside 60 to 100 makes UpdateData(true) fail, so OnOK returns early and the dialog
    // stays open. The project value is left untouched.
    DDV_MinMaxDouble(dx, m_dUaveComplete, 60.0, 100.0);
}

bool CPvdProblemDlg::OnInitDialog() {
    // The value is adjusted before the base initialisation, so the edit starts from the adjusted
    // figure rather than the raw project value.
    m_dUaveComplete = CompleteConsolidationForEditing(m_dUaveComplete);
    CDialog::OnInitDialog();
    return true;
}

void CPvdProblemDlg::OnDefault() {
    m_dUaveComplete = kDefaultCompleteConsolidation;
    // This writes the default into the edit only. theApp keeps its old value unless OK then
    // succeeds.
    UpdateData(false);
}

void CPvdProblemDlg::OnOK() {
    // When the edit is empty, not a number or out of range, nothing is stored and the document is
    // not marked changed.
    if (!UpdateData(true))
        return;
    theApp.m_dUaveComplete = m_dUaveComplete;
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}
