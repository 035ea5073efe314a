#pragma once
// CPrintJob: a printer chosen in the print dialog and the device context that draws on it.
//
// Ask() shows the print dialog (through the modal runner, as "PrintDialog") with a page range;
// when the user confirms, the job holds the printer as the dialog left it (paper or a PDF
// file) and a CDC on it. The caller then draws as on GDI:
//     dc.StartDoc(name); dc.StartPage(); ...draw...; dc.EndPage(); ... dc.EndDoc();
// Preview() shows the print preview (as "PrintPreview") and calls the page painter for it; its
// orientation and page-setup buttons are hidden, since the layout given is the one drawn for.
// Direct() asks nothing: the job prints every page on the default printer or a named one
// (Services' printers), as the command line's print switches want.
//
// Both start from a fresh high-resolution printer. When a setup printer is given (the one that
// File/Print Setup chose), its printer name and colour mode carry over; a valid page layout
// (paper, orientation, margins) is then set, since a document laid out for one paper would be
// cut on another.

#include "platform/CDC.h"

#include <QPageLayout>
#include <QPrinter>

#include <functional>
#include <memory>
#include <string>

class QWidget;

struct CPrintPageRange {
    int m_nFromPage = 1;
    int m_nToPage = 1;
    int m_nMinPage = 1;
    int m_nMaxPage = 1;
};

class CPrintJob {
public:
    // Nothing when the user cancelled the dialog.
    static std::unique_ptr<CPrintJob> Ask(QWidget* pParent, const CPrintPageRange& range,
                                          const QPageLayout& layout = {},
                                          const QPrinter* pSetup = nullptr);
    // A job on the printer named sPrinterName, or the default printer when it is empty, without
    // a dialog; nothing when there is no such printer.
    static std::unique_ptr<CPrintJob> Direct(const std::string& sPrinterName,
                                             const QPageLayout& layout = {});
    // Shows the preview; paint draws every page on the CDC it is given.
    static void Preview(QWidget* pParent, const std::function<void(CDC& dc)>& paint,
                        const QPageLayout& layout = {}, const QPrinter* pSetup = nullptr);

    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    QPrinter& Printer() { return *m_pPrinter; }
    CDC& DC() { return *m_pDC; }
    // The pages the user chose; both 0 when all pages are to be printed.
    int FromPage() const { return m_pPrinter->fromPage(); }
    int ToPage() const { return m_pPrinter->toPage(); }

private:
    explicit CPrintJob(std::unique_ptr<QPrinter> pPrinter);
    std::unique_ptr<QPrinter> m_pPrinter;
    std::unique_ptr<CDC> m_pDC;
};
