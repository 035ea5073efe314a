/*
 * A numbered warning with two buttons, both of which accept the dialog. Each button's handler
 * first records the user's choice in m_bReturnToChange.
 */
#include "app/gui/kit/CWarningDlg.h"

namespace {
// The control id of the "Return to Change" button; it only has to differ from IDOK.
constexpr int kReturnToChange = 1139;
} // namespace

CWarningDlg::CWarningDlg(QWidget* pParent)
    : CNumberedMessageDlg("IDD_WARNING", "Warning . . .", 8,
                          {{kReturnToChange, "&Return to Change"}, {IDOK, "&OK, Continue"}},
                          pParent) {
    OnClicked(kReturnToChange, &CWarningDlg::OnReturnToChange);
    // The default button has the focus, so Enter continues.
    GetDlgItem(IDOK)->setFocus();
}

void CWarningDlg::OnOK() {
    // Cleared before accepting, so a caller sees 0 only after "OK, Continue".
    m_bReturnToChange = 0;
    CDialog::OnOK();
}

void CWarningDlg::OnReturnToChange() {
    // Set before accepting, because the dialog result is IDOK either way.
    m_bReturnToChange = 1;
    CDialog::OnOK();
}
