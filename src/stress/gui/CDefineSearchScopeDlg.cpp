#include "stress/gui/CDefineSearchScopeDlg.h"

#include "app/core/VeldoApp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kModeRadios[4] = {1047, 1048, 1049, 1050};
constexpr int kCountEdits[4] = {1052, 1054, 1058, 1059};
constexpr int kMinCount = 2;
constexpr int kMaxCount = 50;

// The labels and edits that belong to each mode; only the chosen mode's are enabled.
struct CModeControls {
    const char* sRadio;
    std::array<int, 4> ids; // 0 ends the list
};
constexpr CModeControls kModes[4] = {
    {"Points along horizontal section", {1120, 1052, 0, 0}},
    {"Points along vertical section", {1053, 1054, 0, 0}},
    {"Single point", {1055, 0, 0, 0}},
    {"Nodes defined by given grid", {1056, 1057, 1058, 1059}},
};

} // namespace

CDefineSearchScopeDlg::CDefineSearchScopeDlg(QWidget* pParent)
    : CDialog("IDD_DEFINE_SEARCH_SCOOP", "::/Search_Scope.htm", pParent),
      m_nMode(theApp.m_nNodeMode) {
    for (int i = 0; i < 4; ++i) {
        m_nCount[i] = theApp.m_nNodeCount[i];
    }
    setWindowTitle("Number of Nodes for Stress Computations");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pGroup = new QGroupBox("Compute stress at:  ", this);
    auto* pGrid = new QGridLayout(pGroup);
    for (int i = 0; i < 4; ++i) {
        pGrid->addWidget(AddControl<QRadioButton>(kModeRadios[i], kModes[i].sRadio), 2 * i, 0, 1,
                         2);
    }
    pGrid->addWidget(AddControl<QLabel>(1120, "Number of points = "), 1, 0);
    pGrid->addWidget(AddControl<QLineEdit>(1052), 1, 1);
    pGrid->addWidget(AddControl<QLabel>(1053, "Number of points = "), 3, 0);
    pGrid->addWidget(AddControl<QLineEdit>(1054), 3, 1);
    pGrid->addWidget(AddControl<QLabel>(1055, "Just one point"), 5, 0);
    pGrid->addWidget(AddControl<QLabel>(1056, "Number of horiz. points ="), 7, 0);
    pGrid->addWidget(AddControl<QLineEdit>(1058), 7, 1);
    pGrid->addWidget(AddControl<QLabel>(1057, "Number of vert. points ="), 8, 0);
    pGrid->addWidget(AddControl<QLineEdit>(1059), 8, 1);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pGroup);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(AddDialogIdLabel());

    for (int nId : kModeRadios) {
        OnClicked(nId, &CDefineSearchScopeDlg::OnModeClicked);
    }
}

void CDefineSearchScopeDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kModeRadios[0], m_nMode);
    for (int i = 0; i < 4; ++i) {
        DDX_Text(dx, kCountEdits[i], m_nCount[i]);
        DDV_MinMaxInt(dx, m_nCount[i], kMinCount, kMaxCount);
    }
}

bool CDefineSearchScopeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableForMode();
    return true;
}

void CDefineSearchScopeDlg::EnableForMode() {
    for (int i = 0; i < 4; ++i) {
        for (int nId : kModes[i].ids) {
            if (nId != 0) {
                GetDlgItem(nId)->setEnabled(i == m_nMode);
            }
        }
    }
}

bool CDefineSearchScopeDlg::ReadControls() {
    const bool bRead = UpdateData(true);
    EnableForMode();
    // The refused count may belong to a mode not chosen, whose edit is disabled: it is enabled
    // so that the focus can go there and the user can mend it.
    if (QWidget* pRefused = RefusedControl()) {
        pRefused->setEnabled(true);
        pRefused->setFocus();
    }
    return bRead;
}

void CDefineSearchScopeDlg::OnModeClicked() {
    // The radios are read before the counts, so the mode follows the click even when a count is
    // refused; the refused text then stays in its edit to be corrected.
    if (ReadControls()) {
        UpdateData(false);
    }
}

void CDefineSearchScopeDlg::OnOK() {
    if (!ReadControls()) {
        return;
    }
    theApp.m_nNodeMode = m_nMode;
    for (int i = 0; i < 4; ++i) {
        theApp.m_nNodeCount[i] = m_nCount[i];
    }
    EndDialog(IDOK);
}
