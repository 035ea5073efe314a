#pragma once
// What a settlement run needs from the dialog that starts it: a place to show progress, the
// continue-or-return question of a warning box, and the numbered message box. The engines
// never show anything themselves; the dialog implements this and tests record it.
//
// All calls come from the thread that started the run, never from a worker thread.

#include "app/core/NumberedMessage.h"

#include <string>

class CRunInterface {
public:
    virtual ~CRunInterface() = default;

    // The status line of the run ("Running  3 out of 20").
    virtual void SetProgressText(const std::string& sText) = 0;
    // The warning box: sNumber is the number line ("Warning No.2001"), sText the message.
    // Returns true for "&OK, Continue", false for "&Return to Change" or a closed box.
    virtual bool ContinueAfterWarning(const std::string& sNumber, const std::string& sText) = 0;
    // The numbered message box: sText the message, sNumber the number line ("Restriction
    // No.1203"), nCaptionCode 0 or a caption code of NumberedMessage.h.
    virtual void ShowPolicingMessage(const std::string& sText, const std::string& sNumber,
                                     int nCaptionCode) = 0;

    // The same two boxes for a message value.
    bool ContinueAfter(const CCheckMessage& warning) {
        return ContinueAfterWarning(warning.m_sErrorNo, warning.m_sWhatIsWrong);
    }
    void Show(const CCheckMessage& message) {
        ShowPolicingMessage(message.m_sWhatIsWrong, message.m_sErrorNo, message.m_nCaptionCode);
    }
};
