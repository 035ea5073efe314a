/*
 * Guards both ways text enters the edit, paste and drop: data that is null or has no formats is
 * refused before QPlainTextEdit handles it.
 */
#include "platform/MultiLineEdit.h"

#include <QMimeData>

namespace {

bool HasFormats(const QMimeData* pSource) {
    return pSource != nullptr && !pSource->formats().isEmpty();
}

} // namespace

bool CMultiLineEdit::canInsertFromMimeData(const QMimeData* pSource) const {
    return HasFormats(pSource) && QPlainTextEdit::canInsertFromMimeData(pSource);
}

// Refused data is dropped silently and nothing is inserted.
void CMultiLineEdit::insertFromMimeData(const QMimeData* pSource) {
    if (HasFormats(pSource)) {
        QPlainTextEdit::insertFromMimeData(pSource);
    }
}
