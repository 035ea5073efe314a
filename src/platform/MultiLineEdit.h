#pragma once
// The multi-line text edit of the dialogs. It behaves as QPlainTextEdit but takes nothing from
// clipboard or drag data that carries no format at all: Qt up to at least 6.4 reads the first
// format of such data without checking there is one and crashes, and an X display whose
// clipboard (or primary selection) has no owner hands out exactly that on Ctrl+V, Shift+Insert
// or a middle click. The class can go once the oldest Qt the program builds with checks this
// itself.

#include <QPlainTextEdit>

class CMultiLineEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* pSource) const override;
    void insertFromMimeData(const QMimeData* pSource) override;
};
