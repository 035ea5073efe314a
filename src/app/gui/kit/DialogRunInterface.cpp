#include "app/gui/kit/DialogRunInterface.h"

#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/CWarningDlg.h"
#include "platform/CDialog.h"

#include <QCoreApplication>

CDialogRunInterface::CDialogRunInterface(CDialog& dialog, int nProgressId)
    : m_dialog(dialog), m_nProgressId(nProgressId) {}

void CDialogRunInterface::SetProgressText(const std::string& sText) {
    SetControlText(m_dialog.GetDlgItem(m_nProgressId), QString::fromStdString(sText));
    // The run holds the event loop: let the new text be painted, but take no input meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool CDialogRunInterface::ContinueAfterWarning(const std::string& sNumber,
                                               const std::string& sText) {
    CWarningDlg dlg(&m_dialog);
    dlg.m_sErrorNo = sNumber;
    dlg.m_sWhatIsWrong = sText;
    dlg.DoModal();
    return dlg.m_bReturnToChange == 0;
}

void CDialogRunInterface::ShowPolicingMessage(const std::string& sText, const std::string& sNumber,
                                              int nCaptionCode) {
    ::ShowPolicingMessage(sText, sNumber, nCaptionCode, &m_dialog);
}
