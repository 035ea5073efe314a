// The frame the stress, settlement and staged-construction dialogs share: a dialog box that
// keeps its size, whose drawing fills the client area under the menu bar whatever the user asks
// of the window.
#include "app/gui/kit/CSectionRunDlg.h"

#include "settlement/gui/CDefineSettlementComplexDlg.h"
#include "staged/gui/CDefineStagedConstrDlg.h"
#include "stress/gui/CDefineStressComplexDlg.h"
#include "support/ProjectDialogTest.h"
#include "support/TimeRateFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <vector>

namespace {

class SectionRunDlg : public CProjectDialogTest {};

// The three dialogs by their template names, each opened on a 2D embankment of Clay-4.
struct CSectionDialog {
    const char* sTemplate;
    std::function<std::unique_ptr<CDialog>()> make;
};
const CSectionDialog kDialogs[] = {
    {"IDD_DEFINE_STRESS_COMPLEX", [] { return std::make_unique<CDefineStressComplexDlg>(); }},
    {"IDD_DEFINE_SETTLEMENT_COMPLEX",
     [] { return std::make_unique<CDefineSettlementComplexDlg>(); }},
    {"IDD_DEFINE_STAGED_CONSTR", [] { return std::make_unique<CDefineStagedConstrDlg>(); }},
};

// The lines a word-wrapped label shows its text on, at its width in its font.
std::vector<QString> ShownLines(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<QString> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        lines.push_back(label.text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

TEST_F(SectionRunDlg, TheDialogKeepsItsSizeAndTheDrawingFillsItsClientArea) {
    for (const CSectionDialog& c : kDialogs) {
        SCOPED_TRACE(c.sTemplate);
        theApp.ResetProjectData();
        SetClay4Project(theApp); // a 2D embankment that each of the three opens on
        CModalRunner::Expect(c.sTemplate, [](QDialog& dialog) {
            const QSize opened = dialog.size();
            EXPECT_EQ(dialog.minimumSize(), opened);
            EXPECT_EQ(dialog.maximumSize(), opened);
            EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            // A resize asked of the window (a frame dragged, a window manager's maximise) is
            // refused: the drawing keeps filling what is under the menu bar.
            dialog.resize(opened.width() + 400, opened.height() + 300);
            QApplication::processEvents();
            EXPECT_EQ(dialog.size(), opened);
            const QWidget* pMenuBar = dialog.findChild<QMenuBar*>();
            ASSERT_NE(pMenuBar, nullptr);
            const QWidget* pDrawing = GetDlgItem(dialog, 1180)->parentWidget();
            while (pDrawing->parentWidget() != &dialog)
                pDrawing = pDrawing->parentWidget();
            EXPECT_EQ(pDrawing->geometry(), QRect(0, pMenuBar->height(), opened.width(),
                                                  opened.height() - pMenuBar->height()));
            Click(dialog, IDCANCEL);
        });
        c.make()->DoModal();
    }
}

// The texts of several lines on the panels ("at the following number of equally spaced
// nodes :", "Move analyzed vertical section to ... :") show whole in their places, and a closing
// colon stays on the line of the word before it, in both unit systems.
TEST_F(SectionRunDlg, WrappedPanelTextsShowWholeWithTheirColonOnTheLastWordsLine) {
    for (const CSectionDialog& c : kDialogs) {
        for (int nUnits : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.sTemplate << " units " << nUnits);
            theApp.ResetProjectData();
            SetClay4Project(theApp);
            theApp.m_nUnits = nUnits;
            int nWrapped = 0;
            CModalRunner::Expect(c.sTemplate, [&nWrapped](QDialog& dialog) {
                for (const QLabel* pLabel : dialog.findChildren<QLabel*>()) {
                    if (!pLabel->wordWrap() || pLabel->text().isEmpty())
                        continue;
                    ++nWrapped;
                    const std::vector<QString> lines = ShownLines(*pLabel);
                    const QRect needed =
                        QFontMetrics(pLabel->font())
                            .boundingRect(pLabel->contentsRect(), Qt::TextWordWrap, pLabel->text());
                    EXPECT_LE(needed.height(), pLabel->contentsRect().height())
                        << pLabel->text().toStdString();
                    for (const QString& sLine : lines)
                        EXPECT_NE(sLine, ":") << pLabel->text().toStdString();
                }
                Click(dialog, IDCANCEL);
            });
            c.make()->DoModal();
            EXPECT_GT(nWrapped, 0); // the check looked at a text
        }
    }
}

} // namespace
