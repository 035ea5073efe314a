// The ultimate settlement results of a section (CResultsSettlement1DDlg) and the layers of one of
// its nodes (CSettlSubLayersDlg), opened by a click on the node's number.
#include "results/core/SettlementResultTables.h"
#include "results/gui/CResultsSettlement1DDlg.h"
#include "results/gui/CSettlSubLayersDlg.h"
#include "support/ProjectBuilder.h"
#include "support/ResultDialogTest.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <string>

namespace {

constexpr int kResultsGrid = 1126;
constexpr int kLayersGrid = 1195;

class SettlementResults : public CResultDialogTest {
protected:
    // Three nodes at X 90, 100, 110 m on ground at 100 m settling 0.05, 0.1234 and 0 m; two
    // layers, the upper consolidating from 100 to 95 m, the deepest not.
    void SetUp() override {
        CResultDialogTest::SetUp();
        CProjectBuilder(theApp).FoundationLayers(2).Consolidates(0).Consolidates(1, false);
        const double sc[] = {0.05, 0.1234, 0.0};
        for (int i = 0; i < 3; ++i) {
            theApp.m_dNodeX[i] = 90.0 + 10.0 * i;
            theApp.m_dNodeZ[i] = 100.0;
            theApp.m_dNodeSc[i] = sc[i];
            theApp.m_dNodeLayerTopZ[i] = {100.0, 95.0, -1000000.0};
            theApp.m_dNodeLayerSc[i][0] = sc[i];
            theApp.m_dNodeLayerSigmaOTop[i][0] = 20.0 + i;
            theApp.m_dNodeLayerSigmaOTop[i][1] = 70.0;
        }
    }
    // Clicks the number of a row as the user does.
    static void ClickRowNumber(QDialog& dialog, int nGrid, int nRow) {
        QHeaderView* pNumbers =
            GetDlgItem<CDatatbl5>(dialog, nGrid)->TableWidget()->verticalHeader();
        QTest::mouseClick(pNumbers->viewport(), Qt::LeftButton, {},
                          QPoint(pNumbers->width() / 2, pNumbers->sectionViewportPosition(nRow) +
                                                            pNumbers->sectionSize(nRow) / 2));
    }
    // The lines a rich-text heading shows as last painted, each trimmed, its no-break spaces and
    // line breaks read as spaces; none for a label of plain text.
    static QStringList ShownLines(const QLabel& label) {
        QStringList lines;
        const auto* pDocument = label.findChild<QTextDocument*>();
        if (!pDocument)
            return lines;
        for (QTextBlock block = pDocument->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* pLayout = block.layout();
            for (int i = 0; i < pLayout->lineCount(); ++i) {
                const QTextLine line = pLayout->lineAt(i);
                QString sLine = block.text().mid(line.textStart(), line.textLength());
                sLine.replace(QChar::Nbsp, ' ').replace(QChar::LineSeparator, ' ');
                lines.append(sLine.trimmed());
            }
        }
        return lines;
    }
};

TEST_F(SettlementResults, ShowsEveryNodeInEitherUnitSystem) {
    const struct {
        int nUnits;
        const char* sUnit;
        const char* sX;
        const char* sSc;
        const char* sFinal;
    } cases[] = {
        {0, "[ m ]", "100.000", "0.1234", "99.8766"},
        // 100 m = 328.084 ft; 0.1234 m = 0.40486 ft; 328.084 - 0.40486 = 327.67914 ft.
        {1, "[ ft ]", "328.084", "0.4049", "327.6791"},
    };
    for (const auto& c : cases) {
        theApp.m_nUnits = c.nUnits;
        CResultsSettlement1DDlg dlg;
        dlg.m_nNodes = 3;
        CModalRunner::Expect("IDD_RESULTS_SETTLEMENT_1D", [&c](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Results of Ultimate Consolidation Settlements -- 1D");
            for (int nId : {1021, 1022, 1024, 1025, 1026}) {
                EXPECT_EQ(Text(dialog, nId), c.sUnit) << nId;
            }
            ASSERT_EQ(Rows(dialog, kResultsGrid), 3);
            EXPECT_EQ(Cell(dialog, kResultsGrid, 1, 0), c.sX);
            EXPECT_EQ(Cell(dialog, kResultsGrid, 1, 3), c.sSc);
            EXPECT_EQ(Cell(dialog, kResultsGrid, 1, 4), c.sFinal);
            // A node that does not settle ends where it began.
            EXPECT_EQ(Cell(dialog, kResultsGrid, 2, 4), Cell(dialog, kResultsGrid, 2, 2));
            Click(dialog, IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
}

TEST_F(SettlementResults, ClickingANodeNumberShowsTheLayersAtThatNode) {
    theApp.m_bCaretUnitLabels = 0;
    CResultsSettlement1DDlg dlg;
    dlg.m_nNodes = 3;
    CModalRunner::Expect("IDD_RESULTS_SETTLEMENT_1D", [](QDialog& dialog) {
        ClickRowNumber(dialog, kResultsGrid, 2);
        EXPECT_TRUE(dialog.isVisible()) << "the results stay open";
        EXPECT_EQ(Rows(dialog, kResultsGrid), 3);
        Click(dialog, IDOK);
    });
    CModalRunner::Expect("IDD_SETTL_SUB_LAYERS", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(),
                  "Ultimate Consolidation Settlement of Each Layers at Node # 3");
        EXPECT_EQ(Text(dialog, 1120),
                  "Cumulative (total) ultimate consolidation settlement :   0.0000 [m]");
        EXPECT_EQ(Text(dialog, 1021), "[ m ]");
        EXPECT_EQ(Text(dialog, 1030), "[kPa]");
        ASSERT_EQ(Rows(dialog, kLayersGrid), 2);
        EXPECT_EQ(Cell(dialog, kLayersGrid, 0, 3), "22.0"); // σ'o of node 3
        EXPECT_EQ(Cell(dialog, kLayersGrid, 1, 1), "-1000000.000");
        for (int c = 3; c < 9; ++c) {
            EXPECT_EQ(Cell(dialog, kLayersGrid, 1, c), "N/A") << c;
        }
        EXPECT_EQ(Cell(dialog, kLayersGrid, 1, 2), "0.0000") << "Sc is shown all the same";
        Click(dialog, IDOK);
    });
    dlg.DoModal();
}

TEST_F(SettlementResults, TheLayerTableInEnglishUnits) {
    CProjectBuilder(theApp).Units(1).CaretLabels(0);
    CSettlSubLayersDlg dlg;
    dlg.m_nNodeIndex = 1;
    dlg.m_nLayerCount = 2;
    CModalRunner::Expect("IDD_SETTL_SUB_LAYERS", [](QDialog& dialog) {
        EXPECT_EQ(Text(dialog, 1022), "[ ft ]");
        EXPECT_EQ(Text(dialog, 1024), QString::fromUtf8("[lb/ft \u00B2]"));
        // 0.1234 m = 0.40486 ft; 21 kPa x 20.8846 = 438.58 lb/ft²; -1,000,000 m = -3,280,840 ft.
        EXPECT_EQ(Text(dialog, 1120),
                  "Cumulative (total) ultimate consolidation settlement :   0.4049 [ft]");
        EXPECT_EQ(Cell(dialog, kLayersGrid, 0, 3), "438.6");
        EXPECT_EQ(Cell(dialog, kLayersGrid, 1, 1), "-3280840.000");
        Click(dialog, IDOK);
    });
    dlg.DoModal();
}

TEST_F(SettlementResults, TheLayerTableHeadingsShowWholeWithTheirBracketsOnTheirWords) {
    CSettlSubLayersDlg dlg;
    dlg.m_nLayerCount = 2;
    CModalRunner::Expect("IDD_SETTL_SUB_LAYERS", [](QDialog& dialog) {
        // As the table opens the bottom Z heading already wraps in its column; narrowed as far as
        // the user can drag it, both do; made as small as it goes, the band has the least height
        // for the most lines. A window is never made smaller than its minimum, so 0 asks for it.
        const QSize opening = dialog.size();
        for (const QSize asked : {opening, QSize(0, opening.height()), QSize(0, 0)}) {
            dialog.resize(asked);
            QCoreApplication::processEvents();
            dialog.grab();
            const std::string sSize =
                std::to_string(dialog.width()) + " x " + std::to_string(dialog.height());
            const QWidget* pBand = nullptr;
            for (const QString sHeading : {"Z ( top of Layer )", "Z ( bottom of Layer )"}) {
                const QLabel* pShown = nullptr;
                for (const QLabel* pLabel : dialog.findChildren<QLabel*>()) {
                    if (ShownLines(*pLabel).join(' ') == sHeading)
                        pShown = pLabel;
                }
                ASSERT_NE(pShown, nullptr) << sHeading.toStdString();
                pBand = pShown->parentWidget();
            }
            // Every word of every heading is in sight: no line runs past its column or below
            // the band, and no bracket stands apart from its words. (The units under the
            // headings are plain text, one line each.)
            for (const QLabel* pLabel : pBand->findChildren<QLabel*>()) {
                const auto* pDocument = pLabel->findChild<QTextDocument*>();
                if (!pDocument)
                    continue;
                const QStringList lines = ShownLines(*pLabel);
                SCOPED_TRACE(lines.join(" | ").toStdString() + " at " + sSize);
                for (const QString& sLine : lines) {
                    EXPECT_FALSE(sLine.startsWith(')'));
                    EXPECT_FALSE(sLine.endsWith('('));
                }
                EXPECT_LE(pDocument->idealWidth(), pLabel->contentsRect().width());
                EXPECT_LE(pDocument->size().height(), pLabel->contentsRect().height());
            }
        }
        Click(dialog, IDOK);
    });
    dlg.DoModal();
}

TEST_F(SettlementResults, ExportsWriteTheTablesShownAndOpenThem) {
    CResultsSettlement1DDlg dlg;
    dlg.m_nNodes = 3;
    CModalRunner::Expect("IDD_RESULTS_SETTLEMENT_1D", [](QDialog& dialog) {
        Click(dialog, 1004);
        Click(dialog, 1005);
        ClickRowNumber(dialog, kResultsGrid, 1);
        Click(dialog, IDOK);
    });
    CModalRunner::Expect("IDD_SETTL_SUB_LAYERS", [](QDialog& dialog) {
        Click(dialog, 1004);
        Click(dialog, IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(m_services.m_shell.m_paths,
              (std::vector<std::string>{m_folder.File("TemporaryTextB.txt"),
                                        m_folder.File("TemporaryExcelB.xls"),
                                        m_folder.File("TemporaryTextE.txt")}));
    const std::string sText = ExportFile("TemporaryTextB.txt");
    EXPECT_EQ(sText, ExportBytes(Settlement1DExport(theApp, 3, CExportKind::Text)));
    EXPECT_NE(
        sText.find("\r\n      2           100.000     0.000  100.0000    0.1234   99.8766\r\n"),
        std::string::npos);
    EXPECT_NE(ExportFile("TemporaryExcelB.xls")
                  .find("\r\n 2\t           100.000\t     0.000\t  100.0000\t    0.1234\t"),
              std::string::npos);
    const std::string sLayers = ExportFile("TemporaryTextE.txt");
    EXPECT_EQ(sLayers, ExportBytes(LayerSettlementsExport(theApp, 1, 2, CExportKind::Text)));
    EXPECT_NE(sLayers.find("Node # 2\r\n"), std::string::npos);
}

} // namespace
