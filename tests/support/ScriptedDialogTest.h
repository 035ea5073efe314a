#pragma once
// Shared by the GUI tests of dialogs: a fixture that answers modals through the scripted
// runner, reports a modal without a script as a test failure, checks that every queued script
// was used and puts fresh service doubles in place.

#include "platform/CDialog.h"
#include "platform/ModalRunner.h"
#include "platform/Services.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

class CScriptedDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CModalRunner::Reset();
        CModalRunner::SetFailureHandler(
            [](const std::string& sMessage) { ADD_FAILURE() << sMessage; });
    }
    void TearDown() override {
        EXPECT_THAT(CModalRunner::UnusedScripts(), ::testing::IsEmpty());
        CModalRunner::SetFailureHandler({});
        CModalRunner::Reset();
    }

    CServiceDoubles m_services;
};

// Presses a control with the mouse, which also gives it the focus as a real click does.
inline void Click(const QDialog& dialog, int nId) {
    QWidget* pControl = GetDlgItem(dialog, nId);
    ASSERT_NE(pControl, nullptr) << "no control " << nId;
    QTest::mouseClick(pControl, Qt::LeftButton);
}

// Chooses menu command nId, as a click on its item does.
inline void Command(const QDialog& dialog, int nId) {
    auto* pAction = dialog.findChild<QAction*>(QString::number(nId));
    ASSERT_NE(pAction, nullptr) << "no command " << nId;
    pAction->trigger();
}

// The text control nId shows.
inline QString Text(const QDialog& dialog, int nId) {
    return GetControlText(GetDlgItem(dialog, nId));
}

// Presses a key where the keyboard focus is.
inline void Press(QDialog& dialog, Qt::Key key) {
    QWidget* pTarget = GetFocus();
    QTest::keyClick(pTarget ? pTarget : &dialog, key);
}

// Presses Alt and a letter where the keyboard focus is, and waits as long as a button it took
// shows itself pressed: it clicks once released, so that what the button does has been done.
inline void PressAltKey(QDialog& dialog, Qt::Key letter) {
    QWidget* pTarget = GetFocus();
    QTest::keyClick(pTarget ? pTarget : &dialog, letter, Qt::AltModifier);
    const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
    EXPECT_TRUE(QTest::qWaitFor([&buttons] {
        return std::none_of(buttons.begin(), buttons.end(),
                            [](const QAbstractButton* p) { return p->isDown(); });
    }));
    QCoreApplication::processEvents();
}

// Replaces the text of edit nId by typing sText into it, key by key, as a user does: the edit
// takes the focus and reports each key as an edit.
inline void TypeInto(QDialog& dialog, int nId, const QString& sText) {
    auto* pEdit = GetDlgItem<QLineEdit>(dialog, nId);
    ASSERT_NE(pEdit, nullptr) << "no edit " << nId;
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClicks(pEdit, sText);
}

// Types sText into edit nId (nullptr: only gives it the focus, as Tab does) and leaves it by key,
// or, for Qt::Key_unknown, by a click on control nClickId; then lets the dialog handle the loss of
// the focus, which it does queued.
inline void EditAndLeave(QDialog& dialog, int nId, const char* sText, Qt::Key key, int nClickId) {
    if (sText)
        TypeInto(dialog, nId, sText);
    else
        GetDlgItem(dialog, nId)->setFocus(Qt::TabFocusReason);
    if (key == Qt::Key_unknown)
        Click(dialog, nClickId);
    else
        Press(dialog, key);
    QCoreApplication::processEvents();
}

// Scripts for the common answers.
inline CModalScript ClickScript(int nId) {
    return [nId](QDialog& dialog) { Click(dialog, nId); };
}
inline CModalScript KeyScript(Qt::Key key) {
    return [key](QDialog& dialog) { Press(dialog, key); };
}
