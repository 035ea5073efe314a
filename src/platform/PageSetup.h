#pragma once
// File/Print Setup's dialog: the paper a document is printed on.
//
// The desktop's own page-setup dialog serves only the desktop's printers, not printing into a
// PDF file, which is all a computer without a printer has; this one serves both, since it
// chooses nothing but the paper. It offers the papers the caller lists, in portrait, which is
// the one orientation the documents are laid out for. It runs through the modal runner as
// "PrintSetupDialog"; its paper list has the object name "paperSize".

#include <QPageSize>

#include <optional>
#include <vector>

class QWidget;

// The paper chosen (one of papers), or nothing when the user cancelled. The list starts at
// current when current is one of papers.
std::optional<QPageSize> AskPaperSize(QWidget* pParent, const std::vector<QPageSize>& papers,
                                      const QPageSize& current);
