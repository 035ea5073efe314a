// The immediate settlement results as the user steps through the nodes and exports one. Two
// layers: E 5000 and 12000 kPa; node 2 settles 0.0123 m and 0.0045 m under a ground at 10.00 m,
// so the total shows 0.02 m and the final ground 10.00 - 0.0168 = 9.98 m.
#include "settlement/gui/CElasticResultsDlg.h"

#include "platform/Datatbl5.h"
#include "results/core/SettlementResultTables.h"
#include "support/ResultDialogTest.h"

#include <QCoreApplication>
#include <QTableWidget>

namespace {

// Control IDs of the "<" and ">" buttons that step back and forward through the nodes.
constexpr int kPrev = 1160;
constexpr int kNext = 1161;

// Three nodes at X 100, 110 and 120 m, each with a ground of 10 m and an Hi of 12.5 m, so node 2's
// section line reads X = 110.00; only node 2 (index 1) is given layer settlements here.
class ElasticResultsDlg : public CResultDialogTest {
protected:
    void SetUp() override {
        CResultDialogTest::SetUp();
        theApp.m_nFoundLayers = 2;
        theApp.m_dYoungModulus[0] = 5000.0;
        theApp.m_dYoungModulus[1] = 12000.0;
        theApp.m_dFoundPoisson[0] = 0.3;
        theApp.m_dFoundPoisson[1] = 0.35;
        for (int k = 0; k < 3; ++k) {
            theApp.m_dElasticNodeX[k] = 100.0 + 10.0 * k;
            theApp.m_dElasticNodeGroundZ[k] = 10.0;
            theApp.m_dElasticNodeHi[k] = 12.5;
        }
        theApp.m_dElasticLayerSettlement[1][0] = 0.0123;
        theApp.m_dElasticLayerSettlement[1][1] = 0.0045;
    }
    static bool Enabled(QDialog& dialog, int nId) { return GetDlgItem(dialog, nId)->isEnabled(); }
};

// With three nodes both buttons are enabled at node 1. At node 3 ">" is disabled, and stepping
// back to node 2 enables it again. In node 2's table, row 0, column 2 holds layer 1's 0.0123.
TEST_F(ElasticResultsDlg, StepsThroughTheNodesAndShowsEachOnesTotals) {
    CModalRunner::Expect("IDD_ELASTIC_RESULTS", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Immediate Settlement Si -- Node # 1");
        EXPECT_TRUE(Enabled(dialog, kPrev));
        EXPECT_TRUE(Enabled(dialog, kNext));
        Click(dialog, kNext);
        EXPECT_EQ(dialog.windowTitle(), "Immediate Settlement Si -- Node # 2");
        EXPECT_EQ(Text(dialog, 1120),
                  "Settlement is calculated along section (Z-axis) for  X = 110.00  and  Y = "
                  "0.00 m.");
        EXPECT_EQ(Text(dialog, 1053), "Hi = 12.50 m.");
        EXPECT_EQ(Text(dialog, 1055), "Total settlement at ground surface ( Si )k :  0.02 m.");
        EXPECT_EQ(Text(dialog, 1264), "Inial = 10.00 m.");
        EXPECT_EQ(Text(dialog, 1265), "Final = 9.98 m.");
        EXPECT_EQ(GetDlgItem<CDatatbl5>(dialog, 1200)->GetCells().GetCell(0, 2).GetValue(),
                  CDatatblVariant(0.0123));
        Click(dialog, kNext);
        EXPECT_EQ(dialog.windowTitle(), "Immediate Settlement Si -- Node # 3");
        EXPECT_FALSE(Enabled(dialog, kNext));
        Click(dialog, kPrev);
        EXPECT_TRUE(Enabled(dialog, kNext));
        EXPECT_TRUE(Enabled(dialog, kPrev));
        Click(dialog, IDOK);
    });
    CElasticResultsDlg dlg;
    dlg.m_nNodes = 3;
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// m_nNodes is left at the dialog's own value, one node: ">" keeps node 1 and disables itself, and
// "<" does the same, so the single node is a bound at both ends.
TEST_F(ElasticResultsDlg, WithOneNodeBothButtonsKeepNodeOne) {
    CModalRunner::Expect("IDD_ELASTIC_RESULTS", [](QDialog& dialog) {
        Click(dialog, kNext);
        EXPECT_EQ(dialog.windowTitle(), "Immediate Settlement Si -- Node # 1");
        EXPECT_FALSE(Enabled(dialog, kNext));
        Click(dialog, kPrev);
        EXPECT_EQ(dialog.windowTitle(), "Immediate Settlement Si -- Node # 1");
        EXPECT_FALSE(Enabled(dialog, kPrev));
        Click(dialog, IDOK);
    });
    CElasticResultsDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The table filled anew for the next node keeps its current cell, but draws it selected only
// while the table has the focus: with the focus on ">" the E of row 1 is not drawn as selected.
TEST_F(ElasticResultsDlg, TheNextNodeShownDrawsNoCellSelectedWhileAButtonHasTheFocus) {
    CModalRunner::Expect("IDD_ELASTIC_RESULTS", [](QDialog& dialog) {
        QTableWidget* pTable = GetDlgItem<CDatatbl5>(dialog, 1200)->TableWidget();
        pTable->setFocus(Qt::TabFocusReason); // the user walked through the table
        ASSERT_EQ(pTable->currentColumn(), 0);
        Click(dialog, kNext);
        // The clicked button keeps the focus, which is the condition under which the current cell
        // must not be drawn selected.
        ASSERT_EQ(GetFocusedDlgCtrlID(dialog), kNext);
        ASSERT_EQ(pTable->currentRow(), 0);
        ASSERT_EQ(pTable->currentColumn(), 0);
        // Lets the repaint after the refill run before the viewport is grabbed, so the pixel read
        // belongs to the new node's table.
        QCoreApplication::processEvents();
        const QRect cell = pTable->visualRect(pTable->currentIndex());
        // The pixel is taken 3 pixels inside the cell's left edge, on its middle row, and must not
        // be the palette's highlight colour.
        EXPECT_NE(
            pTable->viewport()->grab().toImage().pixelColor(cell.left() + 3, cell.center().y()),
            pTable->palette().color(QPalette::Highlight));
        Click(dialog, IDOK);
    });
    CElasticResultsDlg dlg;
    dlg.m_nNodes = 3;
    dlg.DoModal();
}

// Node 2 is shown before both export buttons are clicked, so both files must equal the exports
// built for index 1. The shell is asked to open the text file first and then the spreadsheet.
TEST_F(ElasticResultsDlg, ExportsTheNodeShownAndOpensIt) {
    const std::string sText = m_folder.File("TemporaryTextD.txt");
    const std::string sSheet = m_folder.File("TemporaryExcelD.xls");
    CModalRunner::Expect("IDD_ELASTIC_RESULTS", [](QDialog& dialog) {
        Click(dialog, kNext);
        Click(dialog, 1004);
        Click(dialog, 1005);
        Click(dialog, IDOK);
    });
    CElasticResultsDlg dlg;
    dlg.m_nNodes = 2;
    dlg.DoModal();
    const std::string sBytes = ExportFile("TemporaryTextD.txt");
    // The text file's first line, up to its first carriage return, is node 2's title indented by
    // four spaces.
    EXPECT_EQ(sBytes.substr(0, sBytes.find('\r')), "    Immediate Settlement Si -- Node # 2");
    EXPECT_EQ(sBytes, ExportBytes(ElasticExport(theApp, 1, CExportKind::Text)));
    EXPECT_EQ(ExportFile("TemporaryExcelD.xls"),
              ExportBytes(ElasticExport(theApp, 1, CExportKind::Spreadsheet)));
    EXPECT_EQ(m_services.m_shell.m_paths, (std::vector<std::string>{sText, sSheet}));
}

} // namespace
