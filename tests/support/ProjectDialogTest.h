#pragma once
// The fixture of the tests of the program's dialogs: scripted modals, service doubles, and a
// fresh project in theApp.

#include "app/core/VeldoApp.h"
#include "support/ScriptedDialogTest.h"

class CProjectDialogTest : public CScriptedDialogTest {
protected:
    void SetUp() override {
        CScriptedDialogTest::SetUp();
        theApp.ResetProjectData();
    }
};
