#pragma once
// Test helpers for printing: answer the print dialog by printing into a PDF file, and read the
// PDF back with poppler's command-line tools.

#include "platform/CDC.h"
#include "platform/ModalRunner.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

// Standard output of a command line.
inline std::string CommandOutput(const std::string& sCommand) {
    std::string sOutput;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(sCommand.c_str(), "r"), pclose);
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr) {
        sOutput += buffer.data();
    }
    return sOutput;
}

inline int PdfPageCount(const QString& sPdf) {
    const std::string sInfo = CommandOutput("pdfinfo '" + sPdf.toStdString() + "'");
    const size_t nAt = sInfo.find("Pages:");
    return nAt == std::string::npos ? 0 : std::stoi(sInfo.substr(nAt + 6));
}

// The size of the first page in points, as pdfinfo reads it.
inline QSizeF PdfPageSize(const QString& sPdf) {
    const std::string sInfo = CommandOutput("pdfinfo '" + sPdf.toStdString() + "'");
    const size_t nAt = sInfo.find("Page size:");
    double dWidth = 0;
    double dHeight = 0;
    if (nAt != std::string::npos) {
        std::sscanf(sInfo.c_str() + nAt, "Page size: %lf x %lf", &dWidth, &dHeight);
    }
    return {dWidth, dHeight};
}

// Text of page nPage (1-based) as pdftotext reads it, in the order it was drawn.
inline std::string PdfPageText(const QString& sPdf, int nPage) {
    const std::string sPage = std::to_string(nPage);
    return CommandOutput("pdftotext -raw -f " + sPage + " -l " + sPage + " '" + sPdf.toStdString() +
                         "' -");
}

// A printer that writes a PDF file at nDpi dots per inch, as the dialog of a user would leave it.
inline void SetPdfOutput(QPrinter& printer, const QString& sPdf, int nDpi) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(sPdf);
    printer.setResolution(nDpi);
}

// Prints with print(CDC&) -> bool into a PDF file at nDpi and returns what was drawn; no
// records when print reports failure.
template <class F> CDCRecorder RecordPdfPrint(const QString& sPdf, int nDpi, F print) {
    QPrinter printer(QPrinter::HighResolution);
    SetPdfOutput(printer, sPdf, nDpi);
    CDCRecorder recorder;
    CDC dc(&printer);
    dc.AttachRecorder(&recorder);
    if (!print(dc)) {
        recorder.m_records.clear();
    }
    return recorder;
}

// Answers the next print dialog as a user who prints into a PDF file at nDpi dots per inch.
inline void ExpectPrintToPdf(const QString& sPdf, int nDpi = 600) {
    CModalRunner::Expect("PrintDialog", [sPdf, nDpi](QDialog& dialog) {
        SetPdfOutput(*static_cast<QPrintDialog&>(dialog).printer(), sPdf, nDpi);
        dialog.done(QDialog::Accepted);
    });
}
