#pragma once
// What the tests of the drain dialogs share: the value an edit shows.

#include "support/ProjectDialogTest.h"

inline double ShownValue(QDialog& dialog, int nId) {
    return GetControlText(GetDlgItem(dialog, nId)).toDouble();
}
