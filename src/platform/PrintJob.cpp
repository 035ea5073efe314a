/*
 * Prepares printers for the print dialog, the preview and printing without a dialog, and wraps a
 * confirmed printer in a job that owns it along with a CDC drawing on it. MakePrinter combines a
 * setup printer's name and colour mode with the caller's page layout. Ask and Preview start from
 * MakePrinter; Direct starts from the printer service instead.
 */
#include "platform/PrintJob.h"

#include "platform/ModalRunner.h"
#include "platform/Services.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

namespace {

std::unique_ptr<QPrinter> MakePrinter(const QPageLayout& layout, const QPrinter* pSetup) {
    auto pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The name carries over only from a native printer that has a name. A setup printer that
    // writes to a file leaves the fresh printer's destination as it is.
    if (pSetup != nullptr && pSetup->outputFormat() == QPrinter::NativeFormat &&
        !pSetup->printerName().isEmpty()) {
        pPrinter->setPrinterName(pSetup->printerName());
    }
    if (pSetup != nullptr) {
        pPrinter->setColorMode(pSetup->colorMode());
    }
    // A default-constructed layout is invalid, so the printer keeps its own paper and margins.
    if (layout.isValid()) {
        pPrinter->setPageLayout(layout);
    }
    return pPrinter;
}

} // namespace

// m_pPrinter is declared before m_pDC, so the printer already exists when the CDC is made on it.
CPrintJob::CPrintJob(std::unique_ptr<QPrinter> pPrinter)
    : m_pPrinter(std::move(pPrinter)), m_pDC(std::make_unique<CDC>(m_pPrinter.get())) {}

std::unique_ptr<CPrintJob> CPrintJob::Ask(QWidget* pParent, const CPrintPageRange& range,
                                          const QPageLayout& layout, const QPrinter* pSetup) {
    std::unique_ptr<QPrinter> pPrinter = MakePrinter(layout, pSetup);
    pPrinter->setFromTo(range.m_nFromPage, range.m_nToPage);
    QPrintDialog dialog(pPrinter.get(), pParent);
    dialog.setMinMax(range.m_nMinPage, range.m_nMaxPage);
    dialog.setFromTo(range.m_nFromPage, range.m_nToPage);
    // A one-page range leaves the page-range option off, so the dialog offers no range to choose.
    if (range.m_nMinPage != range.m_nMaxPage) {
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    }
    if (CModalRunner::Run(dialog, "PrintDialog") != QDialog::Accepted) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<CPrintJob>(new CPrintJob(std::move(pPrinter)));
}

std::unique_ptr<CPrintJob> CPrintJob::Direct(const std::string& sPrinterName,
                                             const QPageLayout& layout) {
    auto pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!Services().m_pPrinters->SelectPrinter(*pPrinter, sPrinterName)) {
        return nullptr;
    }
    // The layout after the printer: choosing a printer brings its own defaults.
    if (layout.isValid()) {
        pPrinter->setPageLayout(layout);
    }
    return std::unique_ptr<CPrintJob>(new CPrintJob(std::move(pPrinter)));
}

void CPrintJob::Preview(QWidget* pParent, const std::function<void(CDC& dc)>& paint,
                        const QPageLayout& layout, const QPrinter* pSetup) {
    std::unique_ptr<QPrinter> pPrinter = MakePrinter(layout, pSetup);
    QPrintPreviewDialog dialog(pPrinter.get(), pParent);
    // The page was laid out by the caller: the preview's own orientation and page-setup buttons
    // would show, and print, pages cut to another shape.
    for (QAction* pAction : dialog.findChildren<QAction*>()) {
        // Actions are matched by their shown text with '&' removed, so "&Portrait" matches too.
        const QString sText = pAction->text().remove('&');
        if (sText == "Portrait" || sText == "Landscape" || sText == "Page setup") {
            pAction->setVisible(false);
        }
    }
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&paint](QPrinter* pPreviewPrinter) {
                         // A fresh CDC is made for each paint request, on the printer the preview
                         // hands over.
                         CDC dc(pPreviewPrinter);
                         paint(dc);
                     });
    // The result is not used, because the preview returns nothing to the caller.
    CModalRunner::Run(dialog, "PrintPreview");
}
