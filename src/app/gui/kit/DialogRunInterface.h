#pragma once
// The run interface of the program: a run started from a dialog shows its progress in one of
// the dialog's statics, asks its continue-or-return question with the warning box and shows its
// numbered messages with the numbered message box, each in front of that dialog.
//
// A run on a worker thread (WorkerRun.h) calls it from that thread: each call is carried out on
// the dialog's thread. A progress text is posted and the run goes on; a box is shown there and
// the run waits for the user's answer.
//
//   CDialogRunInterface ui(*this, kStatusText);
//   CConsolidationRun run(theApp, source, ui);

#include "app/core/RunInterface.h"

class CDialog;

class CDialogRunInterface : public CRunInterface {
public:
    // nProgressId names the static that shows the progress text.
    CDialogRunInterface(CDialog& dialog, int nProgressId);

    void SetProgressText(const std::string& sText) override;
    bool ContinueAfterWarning(const std::string& sNumber, const std::string& sText) override;
    void ShowPolicingMessage(const std::string& sText, const std::string& sNumber,
                             int nCaptionCode) override;

private:
    CDialog& m_dialog;
    int m_nProgressId;
};
