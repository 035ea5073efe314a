#include "app/gui/kit/CWarningDlg.h"

CWarningDlg::CWarningDlg(QWidget* pParent)
    : CNumberedMessageDlg("IDD_WARNING", "Warning . . .", 8,
                          {{1139, "&Return to Change"}, {IDOK, "&OK, Continue"}}, pParent) {
    OnClicked(1139, &CWarningDlg::OnReturnToChange);
    // The default button has the focus, so Enter continues.
    GetDlgItem(IDOK)->setFocus();
}

void CWarningDlg::OnOK() {
    m_bReturnToChange = 0;
    CDialog::OnOK();
}

void CWarningDlg::OnReturnToChange() {
    m_bReturnToChange = 1;
    CDialog::OnOK();
}
