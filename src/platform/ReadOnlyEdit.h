#pragma once
// Read-only edits as a dialog box shows them: on the dialog's own colour rather than the white of
// an edit that takes typing, so that a box that only shows a value does not invite the user to
// type into it.

class QLineEdit;

void SetReadOnly(QLineEdit* pEdit, bool bReadOnly = true);
