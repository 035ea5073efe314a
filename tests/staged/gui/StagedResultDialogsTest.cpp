// The result dialogs of a stage or a time-rate run: total settlements (K), the drain results (A)
// with the strength plot they open, and the staged results view's pore-pressure axis.
#include "results/gui/CTotalSettlementsDlg.h"
#include "staged/gui/CPvdResultsTimeRateDlg.h"
#include "staged/gui/CResultsShearStrengthPvdDlg.h"
#include "staged/gui/CShearResultsDlg.h"
#include "staged/gui/CStagedResultsDlg.h"

#include "app/core/NumberText.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"
#include "support/ResultDialogTest.h"

#include <QImage>
#include <QTableWidget>

#include <algorithm>

namespace {

// Two layers: a consolidating clay with drains and a sand. Stage 2 of a staged run: areas 120
// at t0 and 30 at t10 against the reference 160, so U(t0) = 25 % and Uv = U(t10) = 81.25 %;
// Sc-ult 0.4 m, so the clay has settled 0.1 m at t0 and 0.325 m at t10.
class StagedResultDialogs : public CResultDialogTest {
protected:
    void SetUp() override {
        CResultDialogTest::SetUp();
        theApp.m_nFoundLayers = 2;
        theApp.m_bLayerConsolidates[0] = 1;
        theApp.m_bPvdInstalled[0] = 1;
        theApp.m_dStageUeArea[1][0][0] = 120.0;
        theApp.m_dStageUeArea[1][0][10] = 30.0;
        theApp.m_dStageUeAreaRef[1][0] = 160.0;
        theApp.m_dStageLayerSc[0] = 0.4;
    }
};

TEST_F(StagedResultDialogs, TotalSettlementsShowTheSumsOverTheLayers) {
    CModalRunner::Expect("IDD_TOTAL_SETTLEMENTS", [](QDialog& dialog) {
        EXPECT_EQ(Text(dialog, 1021), "[ m ]");
        EXPECT_EQ(Text(dialog, 1427), "0.1000");
        EXPECT_EQ(Text(dialog, 1437), "0.3250");
        CDatatblCells cells = GetDlgItem<CDatatbl5>(dialog, 1164)->GetCells();
        EXPECT_EQ(cells.GetCell(0, 10).GetValue(), CDatatblVariant(0.325));
        EXPECT_EQ(cells.GetCell(1, 10).GetValue(), CDatatblVariant(0.0));
        Click(dialog, 1004);
        Click(dialog, IDOK);
    });
    CTotalSettlementsDlg dlg;
    dlg.m_shown = {1, 2, 0};
    dlg.DoModal();
    const CConsolidationShown stage2{1, 2, 0};
    EXPECT_EQ(ExportFile("TemporaryTextK.txt"),
              ExportBytes(TotalSettlementsExport(TotalSettlements(theApp, stage2), stage2,
                                                 CExportKind::Text)));
}

TEST_F(StagedResultDialogs, DrainResultsHandTheirDegreesToTheStrengthTable) {
    theApp.m_bCalcPvd = 1;
    theApp.m_bCalcShearStrength = 1;
    theApp.m_nDepthPoints[0] = 1;
    CModalRunner::Expect("IDD_PVD_RESULTS_TIME_RATE", [](QDialog& dialog) {
        EXPECT_EQ(Text(dialog, 1120),
                  "Results of consolidation after 700.0 days.  For loading stage # 2");
        QTableWidget* pTable = GetDlgItem<CDatatbl5>(dialog, 1243)->TableWidget();
        EXPECT_EQ(pTable->item(0, 3)->text(), "81.25");
        EXPECT_EQ(pTable->item(0, 6)->text(), "0.400");
        EXPECT_EQ(pTable->item(1, 3)->text(), "N/A");
        EXPECT_TRUE(GetDlgItem(dialog, 1266)->isVisible());
        Click(dialog, 1266);
        Click(dialog, 1005);
        Click(dialog, IDOK);
    });
    CModalRunner::Expect("IDD_SHEAR_RESULTS", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Undrained Shear Strength Results (Stage # 2)");
        // The lowest Uv over the layers (the sand counts 100).
        EXPECT_DOUBLE_EQ(dynamic_cast<CShearResultsDlg&>(dialog).m_dUMin, 81.25);
        Click(dialog, 1157);
        Click(dialog, IDOK);
    });
    CModalRunner::Expect("IDD_RESULTS_SHEAR_STRENGTH_PVD", [](QDialog& dialog) {
        auto& table = dynamic_cast<CResultsShearStrengthPvdDlg&>(dialog);
        // The clay's Uave.
        EXPECT_DOUBLE_EQ(table.m_dUCombined[0], 90.0);
        Click(dialog, IDOK);
    });
    CPvdResultsTimeRateDlg dlg;
    dlg.m_results.m_shown = {1, 2, 0};
    dlg.m_results.m_dDays = 700.0;
    dlg.m_results.m_dUh[0] = 46.67;
    dlg.m_results.m_dUCombined[0] = 90.0;
    dlg.m_results.m_dScAtTime[0] = 0.36;
    dlg.DoModal();
    EXPECT_NE(ExportFile("TemporaryExcelA.xls").find(" 1\tYES\tYES\t             81.25\t"),
              std::string::npos);
}

TEST_F(StagedResultDialogs, StagedResultsScaleThePressureAxisInTheUnitsShown) {
    struct Case {
        int nUnits;
        std::vector<const char*> labels; // the last is the axis end
    };
    // 12 kPa: step 4, four intervals; in English 250.6 lb/ft²: step 100, three intervals.
    const Case cases[] = {{0, {"0.0", "4.0", "8.0", "12.0", "16.0"}},
                          {1, {"0.0", "100.0", "200.0", "300.0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nUnits);
        theApp.m_nUnits = c.nUnits;
        CStagedResultsDlg dlg;
        dlg.m_nResultStage = 2;
        dlg.m_dUeMax = 12.0;
        CDCRecorder recorder;
        CModalRunner::Expect("IDD_STAGED_RESULTS", [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Consolidation Results for Stage # 2");
            EXPECT_FALSE(GetDlgItem(dialog, 1201)->isVisible());
            QImage image(760, 560, QImage::Format_RGB32);
            CDC dc(&image);
            dc.AttachRecorder(&recorder);
            dlg.DrawPlot(dc, 760, 560);
            Click(dialog, IDOK);
        });
        dlg.DoModal();
        std::vector<std::string> texts;
        for (const CDCRecord& r : recorder.Texts())
            texts.push_back(r.m_sText.toStdString());
        for (const char* sLabel : c.labels)
            EXPECT_NE(std::find(texts.begin(), texts.end(), sLabel), texts.end()) << sLabel;
        const double dBeyond = std::stod(c.labels.back()) + (c.nUnits == 0 ? 4.0 : 100.0);
        EXPECT_EQ(std::find(texts.begin(), texts.end(), FixedText(dBeyond, 1)), texts.end());
    }
}

// The creep at the stage's point is shown, and the project's creep, that of the time rate which
// the report prints, is left as it was.
TEST_F(StagedResultDialogs, StagedResultsOpenTheStageTableAndTheCreepAtTheirPoint) {
    // Cα/Cc 0.04 and t2/t1 10 on a 4 m clay over the sand: Ss = 0.04 x 0.5 / 2.2 x 4 m.
    theApp.m_dFoundZAtMergedX[0].fill(100.0);
    theApp.m_dFoundZAtMergedX[1].fill(96.0);
    theApp.m_nFoundMergedX = 1;
    theApp.m_dFoundMergedX[1] = 1000.0;
    theApp.m_dCc[0] = 0.5;
    theApp.m_dE0[0] = 1.2;
    theApp.m_dCalphaOverCc[0] = 0.04;
    theApp.m_dCreepT2T1 = 10.0;
    CStagedResultsDlg dlg;
    dlg.m_nResultStage = 2;
    dlg.m_dResultX = 100.0;
    CModalRunner::Expect("IDD_STAGED_RESULTS", [](QDialog& dialog) {
        CModalRunner::Expect("IDD_RESULTS_TIMERATE_TABLE", [](QDialog& table) {
            EXPECT_EQ(table.windowTitle(), "Staged Construction: Tabulated Results (Stage # 2)");
            Click(table, IDOK);
        });
        Click(dialog, 1157);
        CModalRunner::Expect("IDD_CREEP_RESULTS", [](QDialog& creep) {
            EXPECT_EQ(Cell(creep, 1243, 0, 5), "4.00");
            EXPECT_EQ(Cell(creep, 1243, 0, 7).toStdString(), FixedText(0.04 * 0.5 / 2.2 * 4.0, 3));
            Click(creep, IDOK);
        });
        Click(dialog, 1247);
        Click(dialog, IDOK);
    });
    theApp.m_dCreepH[0] = 7.0;
    theApp.m_dCreepTotal = 0.25;
    dlg.DoModal();
    EXPECT_EQ(theApp.m_dCreepH[0], 7.0);
    EXPECT_EQ(theApp.m_dCreepTotal, 0.25);
}

} // namespace
