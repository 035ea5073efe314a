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

constexpr int kHorizontalRadio = 1047; // the radios in the order of the node modes
constexpr int kVerticalRadio = 1048;
constexpr int kPointRadio = 1049;
constexpr int kGridRadio = 1050;
constexpr int kHorizontalCount = 1052;
constexpr int kVerticalCountLabel = 1053;
constexpr int kVerticalCount = 1054;
constexpr int kPointLabel = 1055;
constexpr int kGridXCountLabel = 1056;
constexpr int kGridZCountLabel = 1057;
constexpr int kGridXCount = 1058;
constexpr int kGridZCount = 1059;
constexpr int kHorizontalCountLabel = 1120;

constexpr int kModeRadios[4] = {kHorizontalRadio, kVerticalRadio, kPointRadio, kGridRadio};
constexpr int kCountEdits[4] = {kHorizontalCount, kVerticalCount, kGridXCount, kGridZCount};
constexpr int kMinCount = 2;
constexpr int kMaxCount = 50;

// The labels and edits that belong to each mode; only the chosen mode's are enabled.
struct CModeControls {
    const char* sRadio;
    std::array<int, 4> ids; // 0 ends the list
};
constexpr CModeControls kModes[4] = {
    {"Points along horizontal section", {kHorizontalCountLabel, kHorizontalCount, 0, 0}},
    {"Points along vertical section", {kVerticalCountLabel, kVerticalCount, 0, 0}},
    {"Single point", {kPointLabel, 0, 0, 0}},
    {"Nodes defined by given grid", {kGridXCountLabel, kGridZCountLabel, kGridXCount, kGridZCount}},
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
    pGrid->addWidget(AddControl<QLabel>(kHorizontalCountLabel, "Number of points = "), 1, 0);
    pGrid->addWidget(AddControl<QLineEdit>(kHorizontalCount), 1, 1);
    pGrid->addWidget(AddControl<QLabel>(kVerticalCountLabel, "Number of points = "), 3, 0);
    pGrid->addWidget(AddControl<QLineEdit>(kVerticalCount), 3, 1);
    pGrid->addWidget(AddControl<QLabel>(kPointLabel, "Just one point"), 5, 0);
    pGrid->addWidget(AddControl<QLabel>(kGridXCountLabel, "Number of horiz. points ="), 7, 0);
    pGrid->addWidget(AddControl<QLineEdit>(kGridXCount), 7, 1);
    pGrid->addWidget(AddControl<QLabel>(kGridZCountLabel, "Number of vert. points ="), 8, 0);
    pGrid->addWidget(AddControl<QLineEdit>(kGridZCount), 8, 1);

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
