#pragma once
// A run interface for engine tests: answers the warning box as told and records every
// progress text and message.

#include "app/core/NumberedMessage.h"
#include "app/core/RunInterface.h"

#include <string>
#include <vector>

struct CRecordedMessage {
    std::string sText;
    std::string sNumber;
    int nCaptionCode = -1;

    // The message as its box showed it, to compare with the one its name gives.
    CCheckMessage Message() const { return {sNumber, sText, nCaptionCode}; }
};

class CRecordingRunInterface : public CRunInterface {
public:
    bool m_bContinue = true; // the answer to warning boxes
    std::vector<std::string> m_progress;
    std::vector<CRecordedMessage> m_warnings;
    std::vector<CRecordedMessage> m_messages;

    void SetProgressText(const std::string& sText) override { m_progress.push_back(sText); }
    bool ContinueAfterWarning(const std::string& sNumber, const std::string& sText) override {
        m_warnings.push_back({sText, sNumber, 0});
        return m_bContinue;
    }
    void ShowPolicingMessage(const std::string& sText, const std::string& sNumber,
                             int nCaptionCode) override {
        m_messages.push_back({sText, sNumber, nCaptionCode});
    }
};
