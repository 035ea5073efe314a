#pragma once
// The fixture of the tests of the program's dialogs: scripted modals, service doubles, and a
// fresh project in theApp.

#include "app/core/VeldoApp.h"
#include "support/NumberedMessages.h"
#include "support/ScriptedDialogTest.h"

#include <string>
#include <utility>
#include <vector>

class CProjectDialogTest : public CScriptedDialogTest {
protected:
    void SetUp() override {
        CScriptedDialogTest::SetUp();
        theApp.ResetProjectData();
    }
};

// The numbered messages shown so far, as (number line, text).
inline std::vector<std::pair<std::string, std::string>> NumberedMessages() {
    std::vector<std::pair<std::string, std::string>> messages;
    for (const CShownModal& shown : CModalRunner::Shown()) {
        // The message, then its number line; the box's id label may follow them.
        if (shown.sName == "IDD_POLICING" && shown.texts.size() >= 2)
            messages.emplace_back(shown.texts[1], shown.texts[0]);
    }
    return messages;
}

// The numbered messages shown so far, as "number line: text".
inline std::vector<std::string> ShownNumberedMessages() {
    std::vector<std::string> messages;
    for (const auto& [sNumber, sText] : NumberedMessages())
        messages.push_back(ShownLine(CCheckMessage{sNumber, sText}));
    return messages;
}

// The number lines of the numbered messages shown so far.
inline std::vector<std::string> ShownNumbers() {
    std::vector<std::string> numbers;
    for (const auto& message : NumberedMessages())
        numbers.push_back(message.first);
    return numbers;
}
