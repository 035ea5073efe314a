#include "platform/PrintJob.h"

#include "platform/ModalRunner.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>

CPrintJob::CPrintJob(std::unique_ptr<QPrinter> pPrinter)
    : m_pPrinter(std::move(pPrinter)), m_pDC(std::make_unique<CDC>(m_pPrinter.get())) {}

std::unique_ptr<CPrintJob> CPrintJob::Ask(QWidget* pParent, const CPrintPageRange& range) {
    auto pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pPrinter->setFromTo(range.m_nFromPage, range.m_nToPage);
    QPrintDialog dialog(pPrinter.get(), pParent);
    dialog.setMinMax(range.m_nMinPage, range.m_nMaxPage);
    dialog.setFromTo(range.m_nFromPage, range.m_nToPage);
    if (range.m_nMinPage != range.m_nMaxPage) {
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    }
    if (CModalRunner::Run(dialog, "PrintDialog") != QDialog::Accepted) {
        return nullptr;
    }
    return std::unique_ptr<CPrintJob>(new CPrintJob(std::move(pPrinter)));
}

void CPrintJob::Preview(QWidget* pParent, const std::function<void(CDC& dc)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, pParent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&paint](QPrinter* pPrinter) {
        CDC dc(pPrinter);
        paint(dc);
    });
    CModalRunner::Run(dialog, "PrintPreview");
}
