// The twin run histories, CHistorySettleDlg and CHistoryStageDlg: saving the last run as a case,
// moving, deleting and clearing cases, remarks typed into the table, the Enter cycle, and OK and
// Cancel.
#include "app/gui/CVeldoDoc.h"
#include "platform/Datatbl5.h"
#include "results/gui/CHistorySettleDlg.h"
#include "results/gui/CHistoryStageDlg.h"
#include "support/GridTyping.h"
#include "support/ResultDialogTest.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace {

constexpr int kMoveFrom = 1318;
constexpr int kMoveTo = 1342;
constexpr int kDeleteCase = 1348;
constexpr int kSaveCase = 1363;
constexpr int kOkToSave = 1364;
constexpr int kClearAllData = 1381;
constexpr int kMove = 1382;
constexpr int kDelete = 1383;
constexpr int kGrid = 1164;

class RunHistoryDialogs : public CResultDialogTest {
protected:
    // The last runs: the settlement run's first node stood at X 30.48 m (100 ft), Y 0, where it
    // left Sc 0.25 m and layer settlements 0.1 and 0.15 m; the staged run's current stage settles
    // the layers by 0.3 and 0.2 m. The project's last time rate, of 365 days, is not the opener's
    // (SetCase).
    void SetUp() override {
        CResultDialogTest::SetUp();
        theApp.m_nFoundLayers = 2;
        theApp.m_dNodeX[0] = 30.48;
        theApp.m_dNodeY[0] = 0.0;
        theApp.m_dNodeSc[0] = 0.25;
        theApp.m_dLayerSc[0][0] = 0.1;
        theApp.m_dLayerSc[1][0] = 0.15;
        theApp.m_dTimeRateResultDays = 365.0;
        theApp.m_dStageLayerSc[0] = 0.3;
        theApp.m_dStageLayerSc[1] = 0.2;
    }
    // The opener's members: the section at X 100, Y 0, which a settlement case does not take;
    // U of 50 and 80 %, the lower 50, reached after 200 days.
    static void SetCase(CRunHistoryDlg& dlg, double dMinU) {
        dlg.m_dCaseX = 100.0;
        dlg.m_dCaseY = 0.0;
        dlg.m_dLayerU[0] = 50.0;
        dlg.m_dLayerU[1] = 80.0;
        dlg.m_dMinLayerU = dMinU;
        dlg.m_dCaseDays = 200.0;
    }
    static CDatatbl5* Grid(QDialog& dialog) { return GetDlgItem<CDatatbl5>(dialog, kGrid); }
    static QStringList Row(QDialog& dialog, int nRow) {
        QStringList cells;
        for (int c = 0; c < 7; ++c) {
            cells << Cell(dialog, kGrid, nRow, c);
        }
        return cells;
    }
    static void Type(QDialog& dialog, int nId, const char* sText) {
        GetDlgItem<QLineEdit>(dialog, nId)->setText(sText);
    }
};

TEST_F(RunHistoryDialogs, OkToSaveStoresTheLastRunOfEachTwin) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<CRunHistoryDlg>()> make;
        const char* sTemplate;
        const char* sCaption;
        double dMinU;
        QStringList row;
        const char* sSaveFieldAfter;
        const CFixedArray<double, kHistoryRows>& storedSc;
        double dStoredSc;
    } cases[] = {
        // At the run's first node; actual = (50 x 0.1 + 80 x 0.15) / 100 = 0.17 m.
        {"settlement",
         [] { return std::make_unique<CHistorySettleDlg>(); },
         "IDD_HISTORY_SETTLE",
         "History -- Settlement Analysis",
         50.0,
         {"30.48", "0.00", "0.250", "200.0", "0.170", "50.0", ""},
         "2",
         theApp.m_dSettleHistSc,
         0.25},
        // Sc = 0.3 + 0.2 = 0.5 m, actual (50 x 0.3 + 80 x 0.2) / 100 = 0.31 m, the opener's
        // 200 days, and a U above 100 is taken as 0.
        {"staged",
         [] { return std::make_unique<CHistoryStageDlg>(); },
         "IDD_HISTORY_STAGE",
         "History -- Stage Construction",
         100.5,
         {"100.00", "0.00", "0.500", "200.0", "0.310", "0.0", ""},
         "0",
         theApp.m_dStageHistSc,
         0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CRunHistoryDlg> pDlg = c.make();
        SetCase(*pDlg, c.dMinU);
        CModalRunner::Expect(c.sTemplate, [&c](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), c.sCaption);
            EXPECT_EQ(Row(dialog, 1), (QStringList{" ", " ", " ", " ", " ", " ", ""}))
                << "an empty case shows blank";
            EXPECT_EQ(Grid(dialog)->TableWidget()->horizontalHeaderItem(0)->text(),
                      "X\n\n\n\n[ m ]");
            Type(dialog, kSaveCase, "2");
            Click(dialog, kOkToSave);
            EXPECT_EQ(Row(dialog, 1), c.row);
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, kSaveCase)), c.sSaveFieldAfter);
            Click(dialog, IDOK);
        });
        EXPECT_EQ(pDlg->DoModal(), IDOK);
        EXPECT_EQ(c.storedSc[1], c.dStoredSc);
    }
}

TEST_F(RunHistoryDialogs, EnglishUnitsShowFeetAndStoreMetres) {
    theApp.m_nUnits = 1;
    CVeldoDoc doc(nullptr);
    CHistorySettleDlg dlg;
    SetCase(dlg, 50.0);
    CModalRunner::Expect("IDD_HISTORY_SETTLE", [](QDialog& dialog) {
        Type(dialog, kSaveCase, "2");
        Click(dialog, kOkToSave);
        // 0.25 m = 0.82021 ft, 0.17 m = 0.5577428 ft; the node's 30.48 m = 100 ft.
        EXPECT_EQ(Row(dialog, 1),
                  (QStringList{"100.00", "0.00", "0.820", "200.0", "0.558", "50.0", ""}));
        EXPECT_EQ(Grid(dialog)->TableWidget()->horizontalHeaderItem(0)->text(), "X\n\n\n\n[ ft ]");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NEAR(theApp.m_dSettleHistX[1], 30.48, 1e-4); // 100 ft
    EXPECT_NEAR(theApp.m_dSettleHistSc[1], 0.25, 1e-12);
    EXPECT_NEAR(theApp.m_dSettleHistActual[1], 0.17, 1e-12);
    EXPECT_EQ(theApp.m_dSettleHistDays[1], 200.0);
    EXPECT_TRUE(doc.IsModified()) << "OK asks for the project to be saved";
}

TEST_F(RunHistoryDialogs, RemarksTypedSurviveTheButtonsAndMoveWithTheirCase) {
    theApp.m_dSettleHistX[2] = 10.0;
    theApp.m_sSettleHistDesc[2] = "first fill";
    theApp.m_dSettleHistX[6] = 70.0;
    theApp.m_sSettleHistDesc[6] = "old";
    CHistorySettleDlg dlg;
    CModalRunner::Expect("IDD_HISTORY_SETTLE", [](QDialog& dialog) {
        TypeIntoCell(*Grid(dialog), 4, 6, "typed", Qt::Key_Return);
        TypeIntoCell(*Grid(dialog), 2, 6, "second fill", Qt::Key_Return);
        Type(dialog, kMoveFrom, "3");
        Type(dialog, kMoveTo, "7");
        Click(dialog, kMove);
        EXPECT_EQ(Cell(dialog, kGrid, 6, 0), "10.00");
        EXPECT_EQ(Cell(dialog, kGrid, 6, 6), "second fill");
        EXPECT_EQ(Row(dialog, 2), (QStringList{" ", " ", " ", " ", " ", " ", " "}));
        EXPECT_EQ(Cell(dialog, kGrid, 4, 6), "typed") << "a remark typed before Move stays";
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, kMoveFrom)), "0");

        // Moving a case onto its own number keeps it.
        Type(dialog, kMoveFrom, "7");
        Type(dialog, kMoveTo, "7");
        Click(dialog, kMove);
        EXPECT_EQ(Cell(dialog, kGrid, 6, 0), "10.00");

        Type(dialog, kDeleteCase, "7");
        Click(dialog, kDelete);
        EXPECT_EQ(Cell(dialog, kGrid, 6, 6), " ");
        EXPECT_EQ(Cell(dialog, kGrid, 4, 6), "typed");
        Click(dialog, IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(theApp.m_dSettleHistX[6], 0.0);
    EXPECT_EQ(theApp.m_sSettleHistDesc[4], "typed");
    EXPECT_EQ(theApp.m_sSettleHistDesc[2], " ");
}

TEST_F(RunHistoryDialogs, CancelLeavesTheHistoryAsItWas) {
    theApp.m_dStageHistX[0] = 5.0;
    theApp.m_sStageHistDesc[0] = "kept";
    CVeldoDoc doc(nullptr);
    CHistoryStageDlg dlg;
    CModalRunner::Expect("IDD_HISTORY_STAGE", [](QDialog& dialog) {
        Click(dialog, kClearAllData);
        EXPECT_EQ(Row(dialog, 0), (QStringList{" ", " ", " ", " ", " ", " ", " "}));
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(theApp.m_dStageHistX[0], 5.0);
    EXPECT_EQ(theApp.m_sStageHistDesc[0], "kept");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(RunHistoryDialogs, EnterWalksTheNumberFieldsAndACaseAbove15IsRefused) {
    CHistorySettleDlg dlg;
    SetCase(dlg, 50.0);
    CModalRunner::Expect("MessageBox", [](QDialog& box) { box.done(QMessageBox::Ok); });
    CModalRunner::Expect("IDD_HISTORY_SETTLE", [](QDialog& dialog) {
        GetDlgItem(dialog, kMoveFrom)->setFocus();
        for (int nNext : {kMoveTo, kDeleteCase, kSaveCase, kMoveFrom}) {
            Press(dialog, Qt::Key_Return);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, nNext));
            // The field reached is typed over, as one reached by Tab.
            QTest::keyClick(GetFocus(), Qt::Key_3);
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, nNext)), "3") << nNext;
        }
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, kSaveCase, "16");
        Click(dialog, kOkToSave); // the range message
        for (int r = 0; r < kHistoryRows; ++r) {
            EXPECT_EQ(Cell(dialog, kGrid, r, 0), " ") << r;
        }
        Type(dialog, kSaveCase, "15");
        GetDlgItem(dialog, IDOK)->setFocus();
        Press(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// An opener whose fields show no run of theirs greys the save; Enter passes over its number.
TEST_F(RunHistoryDialogs, WithoutALastRunOfItsNodesTheSaveIsGreyedAndPassedOver) {
    CHistorySettleDlg dlg;
    SetCase(dlg, 50.0);
    dlg.m_bCanSaveLastRun = 0;
    CModalRunner::Expect("IDD_HISTORY_SETTLE", [](QDialog& dialog) {
        EXPECT_FALSE(GetDlgItem(dialog, kOkToSave)->isEnabled());
        GetDlgItem(dialog, kDeleteCase)->setFocus();
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kMoveFrom));
        Press(dialog, Qt::Key_Escape);
    });
    dlg.DoModal();
}

} // namespace
