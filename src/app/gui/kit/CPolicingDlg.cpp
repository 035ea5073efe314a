/*
 * Shows numbered messages in the policing box. The two ShowPolicingMessage helpers fill in the
 * message, the number line and the caption code, then run the dialog modally; the second helper
 * takes all three from a core check message. OnInitDialog swaps the caption for the two special
 * codes.
 */
#include "app/gui/kit/CPolicingDlg.h"

CPolicingDlg::CPolicingDlg(QWidget* pParent)
    : CNumberedMessageDlg("IDD_POLICING", "Conflict . . . . ", 10, {{IDOK, "&RETURN"}}, pParent) {}

bool CPolicingDlg::OnInitDialog() {
    CNumberedMessageDlg::OnInitDialog();
    // Any other code keeps the caption given to the constructor.
    if (m_nCaptionCode == POLICING_CAPTION_CAPACITY) {
        setWindowTitle("Conflict with Veldo capacity . . .");
    } else if (m_nCaptionCode == POLICING_CAPTION_RESTRICTION) {
        setWindowTitle("Restriction . . .");
    }
    return true;
}

void ShowPolicingMessage(const std::string& sWhatIsWrong, const std::string& sErrorNo,
                         int nCaptionCode, QWidget* pParent) {
    CPolicingDlg dlg(pParent);
    dlg.m_sWhatIsWrong = sWhatIsWrong;
    dlg.m_sErrorNo = sErrorNo;
    dlg.m_nCaptionCode = nCaptionCode;
    dlg.DoModal();
}

void ShowPolicingMessage(const CCheckMessage& message, QWidget* pParent) {
    ShowPolicingMessage(message.m_sWhatIsWrong, message.m_sErrorNo, message.m_nCaptionCode,
                        pParent);
}
