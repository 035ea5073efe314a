#include "app/gui/kit/DialogRunInterface.h"

#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/CWarningDlg.h"
#include "platform/CDialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace {

bool OnThreadOf(const QObject& object) {
    return QThread::currentThread() == object.thread();
}

// Calls fn on the thread of target and waits for it; at once when already there.
template <class F> void CallOnThreadOf(QObject& target, F fn) {
    if (OnThreadOf(target)) {
        fn();
    } else {
        QMetaObject::invokeMethod(&target, fn, Qt::BlockingQueuedConnection);
    }
}

} // namespace

CDialogRunInterface::CDialogRunInterface(CDialog& dialog, int nProgressId)
    : m_dialog(dialog), m_nProgressId(nProgressId) {}

void CDialogRunInterface::SetProgressText(const std::string& sText) {
    const QString sShown = QString::fromStdString(sText);
    if (!OnThreadOf(m_dialog)) {
        // The dialog's own event loop paints it; the run need not wait for that.
        QMetaObject::invokeMethod(
            &m_dialog,
            [pDialog = QPointer<CDialog>(&m_dialog), nId = m_nProgressId, sShown] {
                if (pDialog) {
                    SetControlText(pDialog->GetDlgItem(nId), sShown);
                }
            },
            Qt::QueuedConnection);
        return;
    }
    SetControlText(m_dialog.GetDlgItem(m_nProgressId), sShown);
    // The run holds the event loop: let the new text be painted, but take no input meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool CDialogRunInterface::ContinueAfterWarning(const std::string& sNumber,
                                               const std::string& sText) {
    bool bContinue = false;
    CallOnThreadOf(m_dialog, [&] {
        CWarningDlg dlg(&m_dialog);
        dlg.m_sErrorNo = sNumber;
        dlg.m_sWhatIsWrong = sText;
        dlg.DoModal();
        bContinue = dlg.m_bReturnToChange == 0;
    });
    return bContinue;
}

void CDialogRunInterface::ShowPolicingMessage(const std::string& sText, const std::string& sNumber,
                                              int nCaptionCode) {
    CallOnThreadOf(m_dialog,
                   [&] { ::ShowPolicingMessage(sText, sNumber, nCaptionCode, &m_dialog); });
}
