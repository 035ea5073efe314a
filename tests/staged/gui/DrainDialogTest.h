#pragma once
// What the tests of the drain dialogs share: the value an edit shows and the numbered messages
// shown.

#include "support/ProjectDialogTest.h"

#include <string>
#include <vector>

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
