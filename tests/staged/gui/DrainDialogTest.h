#pragma once
// What the tests of the drain dialogs share: typing into an edit as the user does, and the
// numbered messages shown.

#include "support/ProjectDialogTest.h"

#include <QLineEdit>

#include <string>
#include <vector>

// Replaces the text of edit nId by typing sText into it.
inline void TypeInto(QDialog& dialog, int nId, const QString& sText) {
    auto* pEdit = GetDlgItem<QLineEdit>(dialog, nId);
    ASSERT_NE(pEdit, nullptr) << "no edit " << nId;
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClicks(pEdit, sText);
}

inline double ShownValue(QDialog& dialog, int nId) {
    return GetControlText(GetDlgItem(dialog, nId)).toDouble();
}

// The numbered messages shown so far, as "number line: text".
inline std::vector<std::string> ShownMessages() {
    std::vector<std::string> messages;
    for (const CShownModal& shown : CModalRunner::Shown()) {
        if (shown.sName == "IDD_POLICING" && shown.texts.size() == 2)
            messages.push_back(shown.texts[1] + ": " + shown.texts[0]);
    }
    return messages;
}

// The number lines of the numbered messages shown so far.
inline std::vector<std::string> ShownNumbers() {
    std::vector<std::string> numbers;
    for (const std::string& sMessage : ShownMessages())
        numbers.push_back(sMessage.substr(0, sMessage.find(':')));
    return numbers;
}
