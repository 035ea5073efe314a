/*
 * Builds a form dialog with the caller's papers in a combo, a fixed orientation label and OK and
 * Cancel buttons. It runs the dialog through the modal runner and maps the chosen row back to the
 * papers vector.
 */
#include "platform/PageSetup.h"

#include "platform/ModalRunner.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

std::optional<QPageSize> AskPaperSize(QWidget* pParent, const std::vector<QPageSize>& papers,
                                      const QPageSize& current) {
    QDialog dialog(pParent);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    auto* pLayout = new QFormLayout(&dialog);
    auto* pPaper = new QComboBox(&dialog);
    pPaper->setObjectName(QStringLiteral("paperSize"));
    for (const QPageSize& paper : papers) {
        pPaper->addItem(paper.name());
        // Each match moves the selection, so if several papers are equivalent to current, the last
        // one wins. With no match, the combo stays on the first row it was given.
        if (paper.isEquivalentTo(current)) {
            pPaper->setCurrentIndex(pPaper->count() - 1);
        }
    }
    pLayout->addRow(QStringLiteral("&Paper size:"), pPaper);
    pLayout->addRow(QStringLiteral("Orientation:"),
                    new QLabel(QStringLiteral("Portrait"), &dialog));
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(pButtons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    pLayout->addRow(pButtons);
    // An empty papers list leaves the combo at index -1, so even OK returns nothing.
    if (CModalRunner::Run(dialog, "PrintSetupDialog") != QDialog::Accepted ||
        pPaper->currentIndex() < 0) {
        return std::nullopt;
    }
    // Rows were added in the order of papers, so the row index is the vector index.
    return papers[static_cast<std::size_t>(pPaper->currentIndex())];
}
