#pragma once
// The fixture of the tests of the program's dialogs: scripted modals, service doubles, and a
// fresh project in theApp.

#include "app/core/VeldoApp.h"
#include "support/ScriptedDialogTest.h"

#include <string>
#include <vector>

class CProjectDialogTest : public CScriptedDialogTest {
protected:
    void SetUp() override {
        CScriptedDialogTest::SetUp();
        theApp.ResetProjectData();
    }
};

// The numbered messages shown so far, as "number: text".
inline std::vector<std::string> ShownNumberedMessages() {
    std::vector<std::string> messages;
    for (const CShownModal& shown : CModalRunner::Shown()) {
        if (shown.sName == "IDD_POLICING" && shown.texts.size() == 2)
            messages.push_back(shown.texts[1] + ": " + shown.texts[0]);
    }
    return messages;
}
