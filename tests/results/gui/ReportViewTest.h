#pragma once
// The fixture of the report's tests: a view prepared for printing with the ticks the project
// holds, pages drawn into a recorder, and the texts read back by their place.

#include "app/core/VeldoApp.h"
#include "results/gui/report/CVeldoView.h"
#include "support/PrintToPdf.h"
#include "support/ProjectDialogTest.h"
#include "support/RecordedDrawing.h"

#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The texts drawn at (x, y), in drawing order.
inline std::vector<std::string> TextsAt(const CDCRecorder& recorder, int x, int y) {
    std::vector<std::string> found;
    for (const CDCRecord& record : recorder.Texts()) {
        if (record.m_logical[0] == CPoint{x, y}) {
            found.push_back(record.m_sText.toStdString());
        }
    }
    return found;
}
// The one text drawn at (x, y); "" when there is none, "<several>" when there are more.
inline std::string TextAt(const CDCRecorder& recorder, int x, int y) {
    const std::vector<std::string> found = TextsAt(recorder, x, y);
    return found.empty() ? "" : found.size() == 1 ? found[0] : "<several>";
}

// The records of the texts that start with sStart.
inline std::vector<CDCRecord> TextsStartingWith(const CDCRecorder& recorder,
                                                const std::string& sStart) {
    std::vector<CDCRecord> texts;
    for (const CDCRecord& record : recorder.Texts()) {
        if (record.m_sText.startsWith(QString::fromStdString(sStart))) {
            texts.push_back(record);
        }
    }
    return texts;
}

// The texts whose lines lie from yTop down to yBottom.
inline std::vector<CDCRecord> TextsOnLines(const CDCRecorder& recorder, int yTop, int yBottom) {
    std::vector<CDCRecord> texts;
    for (const CDCRecord& record : recorder.Texts()) {
        if (record.m_logical[0].y <= yTop && record.m_logical[0].y >= yBottom) {
            texts.push_back(record);
        }
    }
    return texts;
}

class CReportViewTest : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setPageLayout(ReportPageLayout());
        SetPdfOutput(*m_pPrinter, PdfPath(), 600);
    }

    // Fills the view's factors and plans the pages; the print selection is left with Escape,
    // which keeps the ticks the project holds.
    void Prepare() {
        CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", [](QDialog& dialog) { dialog.reject(); });
        m_view.OnPreparePrinting(m_info);
    }

    // Prints pages nFrom to nTo into the PDF file and returns what was drawn.
    CDCRecorder PrintPages(int nFrom, int nTo) {
        CDCRecorder recorder;
        CDC dc(m_pPrinter.get());
        dc.AttachRecorder(&recorder);
        m_view.PrintPages(dc, m_info, nFrom, nTo, "Report");
        return recorder;
    }

    // Draws one page routine alone, in twips, without printing anything.
    CDCRecorder DrawRoutine(const std::function<void(CDC&)>& draw) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(ReportPageLayout());
        printer.setResolution(600);
        CDCRecorder recorder;
        CDC dc(&printer);
        dc.AttachRecorder(&recorder);
        dc.SetMapMode(MM_TWIPS);
        draw(dc);
        return recorder;
    }

    // Width in twips of a text drawn with the record's font on the report's printer.
    int TextWidth(const CDCRecord& record) {
        CDC dc(m_pPrinter.get());
        dc.SetMapMode(MM_TWIPS);
        dc.SelectObject(record.m_font);
        return dc.GetTextExtent(record.m_sText).cx;
    }

    // No text among texts runs into the next one on its line, nor past the right rule at 11200.
    void ExpectTextsApart(std::vector<CDCRecord> texts, const std::string& sCase) {
        std::sort(texts.begin(), texts.end(), [](const CDCRecord& a, const CDCRecord& b) {
            return std::pair(a.m_logical[0].y, a.m_logical[0].x) <
                   std::pair(b.m_logical[0].y, b.m_logical[0].x);
        });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int xEnd = texts[i].m_logical[0].x + TextWidth(texts[i]);
            EXPECT_LE(xEnd, 11200) << sCase << ": " << texts[i].m_sText.toStdString();
            if (i + 1 < texts.size() && texts[i + 1].m_logical[0].y == texts[i].m_logical[0].y) {
                EXPECT_LT(xEnd, texts[i + 1].m_logical[0].x)
                    << sCase << ": \"" << texts[i].m_sText.toStdString() << "\" runs into \""
                    << texts[i + 1].m_sText.toStdString() << "\"";
            }
        }
    }

    QString PdfPath() const { return m_folder.filePath("report.pdf"); }

    QTemporaryDir m_folder;
    std::unique_ptr<QPrinter> m_pPrinter;
    CVeldoView m_view;
    CPrintInfo m_info;
};

// Every entry of m_bPrintSection off.
inline void UntickAll() {
    for (int& bTicked : theApp.m_bPrintSection) {
        bTicked = 0;
    }
}
