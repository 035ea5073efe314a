// The creep results at one vertical, computed when the dialog opens. Three layers with tops
// 100, 97 and 93 m; layers 2 and 3 consolidate with Cc 0.6, e0 0.7, Cα/Cc 0.05; t2/t1 = 10.
// By hand: layer 2 is 4 m thick, Cα = 0.03, Ss = 0.03 / 1.7 x 4 x log10(10) = 0.070588 m, or
// 0.03 x 4 = 0.120000 m when e0 is not given; layer 3 has no bottom: N/A, no creep.
#include "results/gui/CCreepResultsDlg.h"

#include "app/core/ResultInput.h"
#include "platform/Datatbl5.h"
#include "results/core/SettlementResultTables.h"
#include "support/ClippedCells.h"
#include "support/ResultDialogTest.h"

#include <QLabel>

namespace {

const double kTops[] = {100.0, 97.0, 93.0};

class CreepResultsDlg : public CResultDialogTest {
protected:
    void SetUp() override {
        CResultDialogTest::SetUp();
        theApp.m_nFoundLayers = 3;
        for (int j = 0; j < 3; ++j) {
            theApp.m_bLayerConsolidates[j] = j == 0 ? 0 : 1;
            theApp.m_dCc[j] = 0.6;
            theApp.m_dE0[j] = 0.7;
            theApp.m_dCalphaOverCc[j] = 0.05;
        }
        theApp.m_dCreepT2T1 = 10.0;
    }
};

TEST_F(CreepResultsDlg, ComputesShowsAndStoresTheCreepOfEachLayer) {
    struct CCase {
        const char* name;
        int bE0NotGiven;
        double dSs;
        const char *sSs, *sE0, *sTotal;
    };
    const CCase cases[] = {
        {"e0 given", 0, 0.03 / 1.7 * 4.0, "0.071", "0.7000",
         "Total Secondary Compression (Creep) = 0.071 m."},
        {"e0 not given", 1, 0.03 * 4.0, "0.120", "N/A",
         "Total Secondary Compression (Creep) = 0.120 m."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_bE0NotGiven = c.bE0NotGiven;
        CModalRunner::Reset();
        CModalRunner::Expect("IDD_CREEP_RESULTS", [&c](QDialog& dialog) {
            EXPECT_EQ(Cell(dialog, 1243, 1, 7), c.sSs);
            EXPECT_EQ(Cell(dialog, 1243, 1, 5), "4.00");
            EXPECT_EQ(Cell(dialog, 1243, 1, 4), c.sE0);
            EXPECT_EQ(Cell(dialog, 1243, 2, 5), "N/A"); // the lowest layer has no thickness
            EXPECT_EQ(Cell(dialog, 1243, 2, 7), "N/A");
            EXPECT_EQ(Cell(dialog, 1243, 0, 1), "N/A"); // layer 1 does not consolidate
            EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1120)->text(), c.sTotal);
            EXPECT_EQ(GetDlgItem(dialog, 1503)->isVisible(), c.bE0NotGiven == 1);
            Click(dialog, IDOK);
        });
        CCreepResultsDlg dlg(kTops, true);
        dlg.DoModal();
        EXPECT_NEAR(theApp.m_dCreepSs[1], c.dSs, 1e-12);
        EXPECT_EQ(theApp.m_dCreepH[1], 4.0);
        EXPECT_EQ(theApp.m_dCreepSs[2], 0.0);
        EXPECT_NEAR(theApp.m_dCreepTotal, c.dSs, 1e-12);
    }
}

// The staged construction's creep is shown as the time rate's is, and leaves the project's, which
// the report prints beside the one-dimensional run, as it was.
TEST_F(CreepResultsDlg, ACreepOnlyShownLeavesTheProjectsCreep) {
    theApp.m_nSettleRunNodes = 1;
    KeepResults(theApp, CResultKind::Ultimate);
    theApp.m_dCreepSs[1] = 0.25;
    theApp.m_dCreepH[1] = 6.0;
    theApp.m_dCreepTotal = 0.25;
    KeepResults(theApp, CResultKind::Creep);
    CModalRunner::Expect("IDD_CREEP_RESULTS", [](QDialog& dialog) {
        EXPECT_EQ(Cell(dialog, 1243, 1, 7), "0.071");
        EXPECT_EQ(Cell(dialog, 1243, 1, 5), "4.00");
        Click(dialog, IDOK);
    });
    CCreepResultsDlg dlg(kTops, false);
    dlg.DoModal();
    EXPECT_EQ(theApp.m_dCreepSs[1], 0.25);
    EXPECT_EQ(theApp.m_dCreepH[1], 6.0);
    EXPECT_EQ(theApp.m_dCreepTotal, 0.25);
    EXPECT_TRUE(ResultsCurrent(theApp, CResultKind::Creep));
}

// A creep period ratio of a billion reads whole as the dialog opens, and no column is narrower
// than it opens with the ratio of 10.
TEST_F(CreepResultsDlg, OpensWithEveryNumberWhole) {
    auto open = [](double dT2T1, const char* sT2T1) {
        theApp.m_dCreepT2T1 = dT2T1;
        CTableLook look;
        CModalRunner::Expect("IDD_CREEP_RESULTS", [&look, sT2T1](QDialog& dialog) {
            EXPECT_EQ(Cell(dialog, 1243, 1, 6), sT2T1);
            look = TableLook(*GetDlgItem<CDatatbl5>(dialog, 1243));
            Click(dialog, IDOK);
        });
        CCreepResultsDlg dlg(kTops, true);
        dlg.DoModal();
        return look;
    };
    const CTableLook usual = open(10.0, "10.0");
    ExpectWholeAndNoNarrower(usual, open(1.0e9, "1000000000.0"));
}

TEST_F(CreepResultsDlg, ExportsTheTableShownAndOpensIt) {
    CModalRunner::Expect("IDD_CREEP_RESULTS", [](QDialog& dialog) {
        Click(dialog, 1004);
        Click(dialog, 1005);
        Click(dialog, IDOK);
    });
    CCreepResultsDlg dlg(kTops, true);
    dlg.DoModal();
    std::array<double, kMaxFoundLayers + 1> tops{};
    std::copy(std::begin(kTops), std::end(kTops), tops.begin());
    const CCreepTable table =
        ComputeSecondaryCompression(theApp, tops, UnitFactorsOf(theApp.m_nUnits).m_dLengthFactor);
    const std::string sText = m_folder.File("TemporaryTextJ.txt");
    const std::string sSheet = m_folder.File("TemporaryExcelJ.xls");
    EXPECT_EQ(ExportFile("TemporaryTextJ.txt"),
              ExportBytes(CreepExport(theApp, table, CExportKind::Text)));
    EXPECT_EQ(ExportFile("TemporaryExcelJ.xls"),
              ExportBytes(CreepExport(theApp, table, CExportKind::Spreadsheet)));
    EXPECT_NE(ExportFile("TemporaryTextJ.txt")
                  .find("    3   YES        0.0500    0.6000    0.0300    0.7000     N/A"
                        "        10.0     N/A  "),
              std::string::npos);
    EXPECT_EQ(m_services.m_shell.m_paths, (std::vector<std::string>{sText, sSheet}));
}

} // namespace
