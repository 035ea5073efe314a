// The two tables of the stress run along a line, CResultsStressSimpleMultiDlg and
// CResultsStressSimpleMulti2Dlg: the grid's values and marks, stepping through a grid's levels,
// Enter and the focus, the export buttons and a data folder that cannot take the file.
#include "app/gui/CVeldoDoc.h"
#include "platform/Datatbl5.h"
#include "results/core/StressResultTables.h"
#include "results/gui/CResultsStressSimpleMulti2Dlg.h"
#include "results/gui/CResultsStressSimpleMultiDlg.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>

#include <fstream>
#include <iterator>

namespace {

// Control ids of the ">>" button, the other stepping button, the line-number box and the title
// label, as the tests drive and read them.
constexpr int kNext = 1064;
constexpr int kPrevious = 1065;
constexpr int kLineNumber = 1066;
constexpr int kTitle = 1067;

// Every test starts from a 3-by-5 grid run in metric units, with the data folder set to the test's
// own folder so that exports land where FileBytes can read them.
class StressLineResults : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        theApp.m_nUnits = 0;
        // File("") yields the folder path ending in its separator; dropping the last character
        // leaves the bare folder, under which the exports are later expected.
        theApp.m_sAppDataDir = m_folder.File("");
        theApp.m_sAppDataDir.pop_back(); // no trailing separator
        // A grid of 3 nodes along X (95, 100, 105) on 5 levels from Z 98 down to 90.
        theApp.m_nNodeCount = {5, 5, 3, 5};
        // Mode 3 is the grid, the only mode the stepping controls serve; the test of modes 0 to 2
        // below finds them hidden.
        m_run.nNodeMode = 3;
        m_run.nNodeCount = theApp.m_nNodeCount;
        m_run.dNodeFromX = 95.0;
        m_run.dNodeToX = 105.0;
        m_run.dNodeFromZ = 98.0;
        m_run.dNodeToZ = 90.0;
        // At level j, node i, the value at index 0 is 10j + i, so level 5, node 3 reads 42; index
        // 8 holds the total 20 + 10j, the same at every node of a level.
        for (int j = 0; j < 5; ++j) {
            for (int i = 0; i < 3; ++i) {
                theApp.m_dStressGrid[0][j][i] = 10.0 * j + i; // dσz tells its node
                theApp.m_dStressGrid[8][j][i] = 20.0 + 10.0 * j;
            }
        }
    }
    // Reads the results grid (control 1062); a missing item gives "(no cell)" so a failing check
    // prints something readable instead of dereferencing null.
    static QString Cell(QDialog& dialog, int nRow, int nColumn) {
        QTableWidgetItem* pItem =
            GetDlgItem<CDatatbl5>(dialog, 1062)->TableWidget()->item(nRow, nColumn);
        return pItem ? pItem->text() : QString("(no cell)");
    }
    // The row count the grid keeps, which is the number of nodes on the line shown.
    static int Rows(QDialog& dialog) {
        return GetDlgItem<CDatatbl5>(dialog, 1062)->GetRows().GetCount();
    }
    static QString Text(QDialog& dialog, int nId) {
        return GetControlText(GetDlgItem(dialog, nId));
    }
    // Reads the whole file in binary so the "\r\n" line ends stay as written; a missing file gives
    // an empty string.
    static std::string FileBytes(const std::string& sPath) {
        std::ifstream in(sPath, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Every export path a test checks is built from this folder with File().
    CTestFolder m_folder;
    CStressRunInput m_run;
};

// Walks the grid down all five levels and back, checking which stepping button is enabled at each
// end.
TEST_F(StressLineResults, SteppingThroughAGridOfFiveLevels) {
    CResultsStressSimpleMultiDlg dlg;
    FillStressResultNodes(dlg, m_run, 1);
    CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "View Computed Stresses");
        EXPECT_EQ(Text(dialog, kTitle), "View results for points at elevation 98.00 m.");
        EXPECT_EQ(Text(dialog, kLineNumber), "1");
        EXPECT_TRUE(GetDlgItem(dialog, kNext)->isEnabled());
        EXPECT_FALSE(GetDlgItem(dialog, kPrevious)->isEnabled());
        for (int nPress = 1; nPress <= 4; ++nPress) {
            Click(dialog, kNext);
            EXPECT_TRUE(GetDlgItem(dialog, kPrevious)->isEnabled());
        }
        EXPECT_FALSE(GetDlgItem(dialog, kNext)->isEnabled());
        EXPECT_EQ(Text(dialog, kLineNumber), "5");
        EXPECT_EQ(Text(dialog, kTitle), "View results for points at elevation 90.00 m.");
        ASSERT_EQ(Rows(dialog), 3);
        // Row 2 is node 3, at X 105; five levels from 98 to 90 step by 2, so level 5 lies at 90
        // and its value is 10 x 4 + 2 = 42.
        EXPECT_EQ(Cell(dialog, 2, 0), "90.00"); // Z
        EXPECT_EQ(Cell(dialog, 2, 1), "105.00");
        EXPECT_EQ(Cell(dialog, 2, 3), "42.00"); // dσz of level 5, node 3
        for (int nLine = 4; nLine >= 1; --nLine) {
            Click(dialog, kPrevious);
            EXPECT_EQ(GetDlgItem(dialog, kPrevious)->isEnabled(), nLine != 1) << nLine;
            EXPECT_TRUE(GetDlgItem(dialog, kNext)->isEnabled());
        }
        // Back on level 1, row 1 is node 2: 10 x 0 + 1 = 1.
        EXPECT_EQ(Cell(dialog, 1, 3), "1.00");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The document is created before the dialog opens; the check that Enter marks it modified reads
// its state from inside the script.
TEST_F(StressLineResults, EnterMovesBetweenTheSteppingButtonsAndMarksTheProjectChanged) {
    CVeldoDoc doc(nullptr);
    CResultsStressSimpleMulti2Dlg dlg;
    FillStressResultNodes(dlg, m_run, 1);
    CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI2", [&doc](QDialog& dialog) {
        Click(dialog, kNext); // line 2; ">>" has the focus
        // Enter on the focused ">>" moves the focus to the other stepping button instead of
        // pressing it.
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kPrevious));
        EXPECT_EQ(Text(dialog, kLineNumber), "2") << "Enter does not step";
        EXPECT_TRUE(doc.IsModified());
        // A second Enter sends the focus back, so Enter swaps the focus between the two buttons.
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kNext));
        // Anywhere else Enter does nothing more; the dialog stays open.
        GetDlgItem<CDatatbl5>(dialog, 1062)->TableWidget()->setFocus();
        Press(dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        GetDlgItem(dialog, IDOK)->setFocus();
        // Enter with OK focused closes the dialog, which is why DoModal returns IDOK.
        Press(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// With the fixture's counts {5, 5, 3, 5}, modes 0 and 1 list five nodes and mode 2 lists one; mode
// 0 titles by the From Z of 98, modes 1 and 2 by the From X of 95.
TEST_F(StressLineResults, LinesAndThePointShowNoSteppingControls) {
    const struct {
        int nMode;
        const char* sTitle;
        int nRows;
    } cases[] = {
        {0, "View results for points at elevation 98.00 m.", 5},
        {1, "View results for points at X = 95.00 m.", 5},
        {2, "View results for a point at X = 95.00 m.", 1},
    };
    for (const auto& c : cases) {
        m_run.nNodeMode = c.nMode;
        CResultsStressSimpleMulti2Dlg dlg;
        FillStressResultNodes(dlg, m_run, 1);
        CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI2", [&c](QDialog& dialog) {
            EXPECT_EQ(Text(dialog, kTitle), c.sTitle);
            EXPECT_EQ(Rows(dialog), c.nRows);
            // Each of these controls must be hidden in modes 0 to 2; only the grid of mode 3 steps
            // between lines.
            for (int nId : {kNext, kPrevious, kLineNumber, 1255, 1256}) {
                EXPECT_FALSE(GetDlgItem(dialog, nId)->isVisible()) << nId;
            }
            Click(dialog, IDOK);
        });
        // The return value is not checked; only the checks made inside the script count.
        dlg.DoModal();
    }
}

TEST_F(StressLineResults, WithoutWaterPorePressureAndEffectiveStressReadNotApplicable) {
    CResultsStressSimpleMulti2Dlg dlg;
    FillStressResultNodes(dlg, m_run, 1);
    // The project's water flag is left as the fixture set it, so this nonzero pore pressure at
    // level 1, node 1 must still not appear.
    theApp.m_dStressGrid[9][0][0] = 5.0; // a pore pressure the project has no water for
    CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI2", [](QDialog& dialog) {
        for (int nLine = 1; nLine <= 5; ++nLine) {
            for (int r = 0; r < 3; ++r) {
                EXPECT_EQ(Cell(dialog, r, 4), "N/A") << nLine;
                EXPECT_EQ(Cell(dialog, r, 5), "N/A") << nLine;
            }
            // Superimposed = total 20 + 10 (L - 1) + dσz 10 (L - 1) + 1, the pore pressure left
            // out.
            EXPECT_EQ(Cell(dialog, 1, 7), QString::number(21.0 + 20.0 * (nLine - 1), 'f', 2));
            Click(dialog, kNext);
        }
        Click(dialog, IDOK);
    });
    dlg.DoModal();
}

// With water present, level 1 has an overburden of 20: a pore pressure of 30 leaves -10, and one
// of 5 leaves 15.
TEST_F(StressLineResults, NegativeEffectiveStressIsColouredLightRed) {
    theApp.m_bWaterPresent = 1;
    theApp.m_dStressGrid[9][0][1] = 30.0; // more than the 20 of overburden
    theApp.m_dStressGrid[9][0][2] = 5.0;
    CResultsStressSimpleMulti2Dlg dlg;
    FillStressResultNodes(dlg, m_run, 1);
    CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI2", [](QDialog& dialog) {
        QTableWidget* pTable = GetDlgItem<CDatatbl5>(dialog, 1062)->TableWidget();
        EXPECT_EQ(Cell(dialog, 1, 4), "30.00");
        EXPECT_EQ(Cell(dialog, 1, 5), "-10.00");
        EXPECT_EQ(Cell(dialog, 1, 7), "-9.00"); // -10 + dσz 1
        // Only the negative cell gets the light red background; the positive one below it does
        // not.
        EXPECT_EQ(pTable->item(1, 5)->background().color(), QColor(255, 100, 100));
        EXPECT_EQ(Cell(dialog, 2, 5), "15.00");
        EXPECT_NE(pTable->item(2, 5)->background().color(), QColor(255, 100, 100));
        Click(dialog, IDOK);
    });
    dlg.DoModal();
}

TEST_F(StressLineResults, LabelsAndValuesInEnglishUnits) {
    theApp.m_nUnits = 1;
    theApp.m_bCaretUnitLabels = -1;
    CResultsStressSimpleMultiDlg dlg;
    FillStressResultNodes(dlg, m_run, 1);
    CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI", [](QDialog& dialog) {
        // Controls 1021 and 1032 carry the length and stress unit labels in the bracketed form.
        EXPECT_EQ(Text(dialog, 1021), "[ ft ]");
        EXPECT_EQ(Text(dialog, 1032), QString::fromUtf8("[ lb/ft \u00B2 ]"));
        EXPECT_EQ(Text(dialog, kTitle), "View results for points at elevation 98.00 ft.");
        EXPECT_EQ(Cell(dialog, 2, 0), "98.00"); // coordinates as the opener gave them
        EXPECT_EQ(Cell(dialog, 2, 3), "41.77"); // 2 kPa x 20.8846 = 41.7692
        Click(dialog, IDOK);
    });
    dlg.DoModal();
}

// Exports the third level twice as text and once as a spreadsheet, then compares the files with
// the core export and with the paths the shell was asked to open.
TEST_F(StressLineResults, ExportsWriteTheLineOnScreenAndOpenIt) {
    CResultsStressSimpleMultiDlg dlg;
    FillStressResultNodes(dlg, m_run, 1);
    const std::string sText = m_folder.File("TemporaryTextF.txt");
    const std::string sSheet = m_folder.File("TemporaryExcelF.xls");
    std::string sFirst;
    CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI", [&](QDialog& dialog) {
        Click(dialog, kNext);
        Click(dialog, kNext); // level 3, Z 94
        Click(dialog, 1004);
        // Captured between the two text exports, so the check after the dialog shows that the
        // second export overwrote the file rather than appending to it.
        sFirst = FileBytes(sText);
        Click(dialog, 1004);
        // Control 1005 writes TemporaryExcelF.xls, tab-separated with the same values.
        Click(dialog, 1005);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(FileBytes(sText), sFirst) << "the second export replaces the first";
    // The 2 is the zero-based index of the line on screen, which ties the dialog's file to the
    // core table builder.
    EXPECT_EQ(sFirst, ExportBytes(StressIncreaseExport(dlg, 2, theApp, CExportKind::Text)));
    EXPECT_EQ(sFirst.substr(0, sFirst.find('\r')),
              "    View computed stresses for points at elevation 94.00 m.");
    // Node 3 of level 3: Z 94, X 105, then 0.00, then 10 x 2 + 2 = 22.
    EXPECT_NE(sFirst.find("\r\n      3     94.00    105.00      0.00     22.00"),
              std::string::npos);
    const std::string sSheetBytes = FileBytes(sSheet);
    EXPECT_NE(sSheetBytes.find("\r\n 3\t     94.00\t    105.00\t      0.00\t     22.00\t"),
              std::string::npos);
    // The shell received one open request per click, in click order.
    EXPECT_EQ(m_services.m_shell.m_paths, (std::vector<std::string>{sText, sText, sSheet}));
}

// A shear stress of -0.001 kPa is no stress to two decimals: the table and both exports show it
// as "0.00", as every number of the program is shown, never "-0.00".
TEST_F(StressLineResults, AStressThatRoundsToZeroHasNoSign) {
    theApp.m_dStressGrid[5][0][1] = -0.001; // τzx at node 2 of level 1
    theApp.m_dStressGrid[5][0][2] = -0.006; // rounds to -0.01: the sign stays
    CResultsStressSimpleMultiDlg dlg;
    FillStressResultNodes(dlg, m_run, 1);
    const std::string sText = m_folder.File("TemporaryTextF.txt");
    const std::string sSheet = m_folder.File("TemporaryExcelF.xls");
    CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI", [](QDialog& dialog) {
        // Column 8 holds τzx; row 1 is node 2 and row 2 is node 3 of level 1.
        EXPECT_EQ(Cell(dialog, 1, 8), "0.00");
        EXPECT_EQ(Cell(dialog, 2, 8), "-0.01");
        Click(dialog, 1004);
        Click(dialog, 1005);
        Click(dialog, IDOK);
    });
    dlg.DoModal();
    // Both export files must follow the same rule as the table.
    for (const std::string& sBytes : {FileBytes(sText), FileBytes(sSheet)}) {
        EXPECT_EQ(sBytes.find("-0.00"), std::string::npos);
        EXPECT_NE(sBytes.find("-0.01"), std::string::npos);
    }
}

// A file that no program opens is named with its full path in one box, whether the desktop
// refuses at once or tells afterwards; the file stays written.
TEST_F(StressLineResults, AnExportNoProgramOpensIsNamedInOneBox) {
    struct {
        bool bRefusedAtOnce;
        int nButton;
        const char* sFile;
        const char* sWhat;
    } const cases[] = {
        {true, 1004, "TemporaryTextF.txt", "the text file\n"},
        {false, 1004, "TemporaryTextF.txt", "the text file\n"},
        {true, 1005, "TemporaryExcelF.xls", "the spreadsheet file (tab-separated text)\n"},
        {false, 1005, "TemporaryExcelF.xls", "the spreadsheet file (tab-separated text)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sFile << (c.bRefusedAtOnce ? " at once" : " later"));
        // The stub shell's two flags select the way of failing the case names: m_bResult false
        // refuses the open at once, while true with m_bOpened false lets the open be accepted and
        // then reported as not done.
        m_services.m_shell.m_bResult = !c.bRefusedAtOnce;
        m_services.m_shell.m_bOpened = false;
        // Removing the file first means the existence check at the end proves this run wrote it.
        std::filesystem::remove(m_folder.File(c.sFile));
        CResultsStressSimpleMultiDlg dlg;
        FillStressResultNodes(dlg, m_run, 1);
        std::vector<std::string> messages;
        CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI", [&](QDialog& dialog) {
            // Registered before the click so the box raised during the export is scripted; each
            // text is kept and the box is closed with Ok.
            CModalRunner::Expect("MessageBox", [&messages](QDialog& box) {
                messages.push_back(static_cast<QMessageBox&>(box).text().toStdString());
                box.done(QMessageBox::Ok);
            });
            Click(dialog, c.nButton);
            EXPECT_TRUE(dialog.isVisible());
            Click(dialog, IDOK);
        });
        dlg.DoModal();
        // Whichever way the open fails, exactly one box appears.
        ASSERT_EQ(messages.size(), 1u);
        const std::string sPath = m_folder.File(c.sFile);
        EXPECT_EQ(messages[0],
                  std::string("The table was written to ") + c.sWhat + sPath +
                      "\nbut no program on this computer is set to open " +
                      (c.nButton == 1004 ? "text files (.txt)." : "spreadsheet files (.xls)."));
        EXPECT_TRUE(std::filesystem::exists(sPath));
    }
}

TEST_F(StressLineResults, AFolderThatCannotTakeTheFileIsReportedAndNothingIsOpened) {
    // A folder that does not exist, so writing the spreadsheet fails before any open is tried.
    theApp.m_sAppDataDir = m_folder.File("missing");
    CResultsStressSimpleMulti2Dlg dlg;
    FillStressResultNodes(dlg, m_run, 1);
    std::string sMessage;
    // Registered ahead of the dialog's script because the box is raised by the export click inside
    // the dialog.
    CModalRunner::Expect("MessageBox", [&sMessage](QDialog& box) {
        sMessage = static_cast<QMessageBox&>(box).text().toStdString();
        box.done(QMessageBox::Ok);
    });
    CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI2", [](QDialog& dialog) {
        Click(dialog, 1005);
        Click(dialog, IDOK);
    });
    dlg.DoModal();
    // The message names the full path and ends with the system's reason.
    EXPECT_EQ(sMessage, "The file " + m_folder.File("missing/TemporaryExcelG.xls") +
                            " could not be written: No such file or directory");
    // After a failed write, the shell is never asked to open anything.
    EXPECT_TRUE(m_services.m_shell.m_paths.empty());
}

} // namespace
