// The time-rate table of a layer (CResultsTimeRateTableDlg): caption and labels by mode and
// units, stepping through the layers that have results, the "N/A" picture and export I.
#include "results/core/TimeRateResultTable.h"
#include "results/gui/CResultsTimeRateTableDlg.h"
#include "results/gui/CTotalSettlementsDlg.h"
#include "support/ClippedCells.h"
#include "support/ResultDialogTest.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

namespace {

constexpr int kPrevious = 1160;
constexpr int kNext = 1161;
constexpr int kLayerTitle = 1162;
constexpr int kTimesGrid = 1163;
constexpr int kIsochronesGrid = 1164;
constexpr int kSettlementsGrid = 1171;
constexpr int kNotApplicable = 1384;
constexpr int kSummation = 1426;

class TimeRateTable : public CResultDialogTest {
protected:
    // Four layers; layer j (0-based) runs 2^k steps of (j + 1) days per interval, so t_10 = 1023
    // (j + 1) days; its area falls from 10 by 1 per time (U_k = 10 k %), it settles 0.1 (j + 1) m
    // and has j + 1 depth points. Layer 2 does not consolidate.
    void SetUp() override {
        CResultDialogTest::SetUp();
        theApp.m_nFoundLayers = 4;
        theApp.m_nFdScheme = 0;
        for (int j = 0; j < 4; ++j) {
            theApp.m_bLayerConsolidates[j] = j == 1 ? 0 : 1;
            theApp.m_dLayerSc[j][0] = 0.1 * (j + 1);
            theApp.m_nDepthPoints[j] = j + 1;
            for (int k = 0; k < kTimes; ++k) {
                theApp.m_nTimeIterations[j][k] = 1 << k;
                theApp.m_dDeltaT[j][k] = j + 1.0;
                theApp.m_dUeArea[j][k] = 10.0 - k;
            }
        }
    }
    static bool Enabled(QDialog& dialog, int nId) { return GetDlgItem(dialog, nId)->isEnabled(); }
    // Where a column of a table begins, in the dialog's coordinates.
    static int Left(const QDialog& dialog, int nGrid, int nColumn) {
        const QTableWidget* pTable = GetDlgItem<CDatatbl5>(dialog, nGrid)->TableWidget();
        const QPoint at(pTable->columnViewportPosition(nColumn), 0);
        return pTable->viewport()->mapTo(&dialog, at).x();
    }
    // Whether the time columns of the two small tables stand over those of the isochrones.
    static void ExpectTimeColumnsLinedUp(const QDialog& dialog) {
        for (int k = 0; k < kTimes; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(Left(dialog, kTimesGrid, k), Left(dialog, kIsochronesGrid, k + 1));
            EXPECT_EQ(Left(dialog, kSettlementsGrid, k), Left(dialog, kIsochronesGrid, k + 1));
        }
    }
};

TEST_F(TimeRateTable, StepsThroughEveryLayerButTheLowest) {
    CResultsTimeRateTableDlg dlg;
    CModalRunner::Expect("IDD_RESULTS_TIMERATE_TABLE", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Time-Rate: Tabulated Results");
        EXPECT_EQ(Text(dialog, kLayerTitle), "Display results for consolidating layer # 1");
        EXPECT_EQ(Text(dialog, 1056), "Sc-ultimate = 0.100 m.");
        EXPECT_FALSE(Enabled(dialog, kPrevious));
        EXPECT_TRUE(Enabled(dialog, kNext));
        EXPECT_TRUE(GetDlgItem(dialog, 1166)->isVisible()) << "alpha = 1/2";
        EXPECT_FALSE(GetDlgItem(dialog, 1167)->isVisible());
        EXPECT_FALSE(GetDlgItem(dialog, kNotApplicable)->isVisible());
        EXPECT_EQ(Cell(dialog, kTimesGrid, 0, 10), "1023.0");
        EXPECT_EQ(Cell(dialog, kTimesGrid, 1, 3), "30.0");
        EXPECT_EQ(Cell(dialog, kSettlementsGrid, 0, 3), "0.030");

        Click(dialog, kNext); // layer 2: does not consolidate
        EXPECT_EQ(Text(dialog, kLayerTitle), "Display results for consolidating layer # 2");
        EXPECT_TRUE(GetDlgItem(dialog, kNotApplicable)->isVisible());
        EXPECT_TRUE(Enabled(dialog, kPrevious));
        EXPECT_TRUE(Enabled(dialog, kNext));
        EXPECT_EQ(Cell(dialog, kTimesGrid, 0, 10), "2046.0");
        EXPECT_EQ(Rows(dialog, kIsochronesGrid), 2);

        Click(dialog, kNext); // layer 3, the last offered of four
        EXPECT_EQ(Text(dialog, 1056), "Sc-ultimate = 0.300 m.");
        EXPECT_FALSE(GetDlgItem(dialog, kNotApplicable)->isVisible());
        EXPECT_FALSE(Enabled(dialog, kNext));
        EXPECT_EQ(Rows(dialog, kIsochronesGrid), 3);

        Click(dialog, kPrevious);
        Click(dialog, kPrevious);
        EXPECT_EQ(Text(dialog, kLayerTitle), "Display results for consolidating layer # 1");
        EXPECT_FALSE(Enabled(dialog, kPrevious));
        EXPECT_TRUE(Enabled(dialog, kNext));
        Click(dialog, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(TimeRateTable, WithOneOrTwoLayersNeitherButtonLeadsAnywhere) {
    for (int nLayers : {1, 2}) {
        theApp.m_nFoundLayers = nLayers;
        CResultsTimeRateTableDlg dlg;
        CModalRunner::Expect("IDD_RESULTS_TIMERATE_TABLE", [nLayers](QDialog& dialog) {
            SCOPED_TRACE(nLayers);
            EXPECT_FALSE(Enabled(dialog, kPrevious));
            EXPECT_FALSE(Enabled(dialog, kNext));
            EXPECT_EQ(Text(dialog, kLayerTitle), "Display results for consolidating layer # 1");
            EXPECT_EQ(Cell(dialog, kTimesGrid, 0, 10), "1023.0");
            Click(dialog, IDOK);
        });
        dlg.DoModal();
    }
}

// The labels left of the two small tables are wider than the row numbers and the Z column
// together by default; the columns of the three tables still stand under each other, and no
// label runs into its table.
TEST_F(TimeRateTable, TheTimeColumnsOfTheThreeTablesLineUp) {
    CResultsTimeRateTableDlg dlg;
    CModalRunner::Expect("IDD_RESULTS_TIMERATE_TABLE", [](QDialog& dialog) {
        dialog.resize(dialog.sizeHint());
        QApplication::processEvents();
        ExpectTimeColumnsLinedUp(dialog);
        for (const QLabel* pLabel : dialog.findChildren<QLabel*>()) {
            if (!pLabel->text().startsWith("Average degree"))
                continue;
            const QPoint end(pLabel->fontMetrics().horizontalAdvance(pLabel->text()), 0);
            EXPECT_LT(pLabel->mapTo(&dialog, end).x(), Left(dialog, kTimesGrid, 0));
        }
        Click(dialog, IDOK);
    });
    dlg.DoModal();
}

// Numbers far larger than usual read whole as the dialog opens. A run of a million days in a layer
// that settles thousands of metres under pressures of a million kPa, at a Z of a hundred
// kilometres, widens the dialog; pressures of 10^15 kPa need more than the 1600 pixels of the
// screen, and the three tables scroll sideways together, their time columns under each other.
TEST_F(TimeRateTable, OpensWithEveryNumberWhole) {
    struct CCase {
        const char* name;
        double dUe;
        const char* sUe;
        bool bScrolls;
    };
    const CCase cases[] = {
        {"a million", 1.0e6, "1000000.0", false},
        {"beyond the screen", 1.0e15, "1000000000000000.0", true},
    };
    for (int k = 0; k < kTimes; ++k) {
        theApp.m_nTimeIterations[0][k] = 100000;
        theApp.m_dDeltaT[0][k] = 1.0;
    }
    theApp.m_dLayerSc[0][0] = 3727.4;
    theApp.m_dDepthZ[0][0] = 100000.0;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < kTimes; ++k)
            theApp.m_dUe[0][k][0] = c.dUe;
        CResultsTimeRateTableDlg dlg;
        CModalRunner::Expect("IDD_RESULTS_TIMERATE_TABLE", [&c](QDialog& dialog) {
            // t10 = 10 x 100000 x 1 day; Sc = U x Sc-ultimate, U_10 = 100 %.
            EXPECT_EQ(Cell(dialog, kTimesGrid, 0, 10), "1000000.0");
            EXPECT_EQ(Cell(dialog, kSettlementsGrid, 0, 10), "3727.400");
            EXPECT_EQ(Cell(dialog, kIsochronesGrid, 0, 0), "100000.00");
            EXPECT_EQ(Cell(dialog, kIsochronesGrid, 0, 11), c.sUe);
            for (int nGrid : {kTimesGrid, kSettlementsGrid, kIsochronesGrid})
                EXPECT_EQ(ClippedCells(*GetDlgItem<CDatatbl5>(dialog, nGrid)),
                          std::vector<std::string>{})
                    << nGrid;
            EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.geometry()));
            ExpectTimeColumnsLinedUp(dialog);
            QScrollBar* pScroll = GetDlgItem<CDatatbl5>(dialog, kIsochronesGrid)
                                      ->TableWidget()
                                      ->horizontalScrollBar();
            EXPECT_EQ(pScroll->maximum() > 0, c.bScrolls);
            pScroll->setValue(pScroll->maximum());
            ExpectTimeColumnsLinedUp(dialog);
            Click(dialog, IDOK);
        });
        dlg.DoModal();
    }
}

TEST_F(TimeRateTable, StagedResultsInEnglishUnits) {
    theApp.m_nUnits = 1;
    theApp.m_bCaretUnitLabels = 0;
    theApp.m_nFdScheme = 1;
    // Stage 3 began for layer 1 at day 100; reference area 20: U_3 = 100 - 100 x 7 / 20 = 65 %;
    // the layer settles 0.4 m = 1.312336 ft under the stage.
    theApp.m_dStageEndDays[2][0] = 100.0;
    theApp.m_dStageUeAreaRef[2][0] = 20.0;
    theApp.m_dStageLayerSc[0] = 0.4;
    theApp.m_dDepthZ[0][0] = 95.0;
    for (int k = 0; k < kTimes; ++k) {
        theApp.m_dStageUeArea[2][0][k] = 10.0 - k;
        theApp.m_dStageUe[2][0][k][0] = 10.0;
    }
    CResultsTimeRateTableDlg dlg;
    dlg.m_nTableMode = 1;
    dlg.m_nStage = 3;
    CModalRunner::Expect("IDD_RESULTS_TIMERATE_TABLE", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Staged Construction: Tabulated Results (Stage # 3)");
        EXPECT_EQ(Text(dialog, 1021), "[ ft ]");
        EXPECT_EQ(Text(dialog, 1025), "[ ft ]");
        EXPECT_EQ(Text(dialog, 1022), QString::fromUtf8("[ lb / ft \u00B2 ]"));
        EXPECT_FALSE(GetDlgItem(dialog, 1166)->isVisible());
        EXPECT_TRUE(GetDlgItem(dialog, 1167)->isVisible()) << "alpha = 1/6";
        EXPECT_EQ(Text(dialog, 1056), "Sc-ultimate = 1.312 ft.");
        EXPECT_EQ(Cell(dialog, kTimesGrid, 0, 3), "107.0");
        EXPECT_EQ(Cell(dialog, kTimesGrid, 1, 3), "65.0");
        EXPECT_EQ(Cell(dialog, kSettlementsGrid, 0, 3), "0.853"); // 0.65 x 1.312336
        EXPECT_EQ(Cell(dialog, kIsochronesGrid, 0, 0), "311.68"); // 95 m
        EXPECT_EQ(Cell(dialog, kIsochronesGrid, 0, 1), "208.8");  // 10 kPa
        // The totals of all layers at the same stage.
        CModalRunner::Expect("IDD_TOTAL_SETTLEMENTS", [](QDialog& totals) {
            const auto& dlgTotals = static_cast<CTotalSettlementsDlg&>(totals);
            EXPECT_EQ(dlgTotals.m_shown.m_bStaged, 1);
            EXPECT_EQ(dlgTotals.m_shown.m_nStage, 3);
            Click(totals, IDOK);
        });
        Click(dialog, kSummation);
        Click(dialog, IDOK);
    });
    dlg.DoModal();
}

TEST_F(TimeRateTable, ExportsTheLayerShown) {
    CResultsTimeRateTableDlg dlg;
    CModalRunner::Expect("IDD_RESULTS_TIMERATE_TABLE", [](QDialog& dialog) {
        Click(dialog, kNext);
        Click(dialog, kNext);
        Click(dialog, 1004);
        Click(dialog, 1005);
        Click(dialog, IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(m_services.m_shell.m_paths,
              (std::vector<std::string>{m_folder.File("TemporaryTextI.txt"),
                                        m_folder.File("TemporaryExcelI.xls")}));
    const std::string sBytes = ExportFile("TemporaryTextI.txt");
    EXPECT_EQ(sBytes, ExportBytes(TimeRateExport(theApp, {0, 1, 0}, 3, CExportKind::Text)));
    EXPECT_NE(sBytes.find("    Display results for consolidating layer # 3\r\n"),
              std::string::npos);
}

} // namespace
