// The settlement analysis dialog: the consolidation and immediate runs from the dialog (on a
// worker thread, with their boxes in front of the dialog), the time-rate restriction, the two
// views with their node lines, OK's store and focus cycle, the captions, the results shown only
// while their nodes and input stand, the history of runs, and the report a run makes printable.
#include "settlement/gui/CDefineSettlementComplexDlg.h"

#include "results/gui/CHistorySettleDlg.h"
#include "staged/gui/CTimeRateDlg.h"

#include "app/core/PrintSelection.h"
#include "app/core/ResultInput.h"
#include "app/gui/CStartDlg.h"
#include "app/gui/CVeldoDoc.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"
#include "settlement/core/ConsolidationRun.h"
#include "settlement/core/ImmediateSettlementRun.h"
#include "settlement/core/SettlementMessages.h"
#include "settlement/core/StressSource.h"
#include "support/Clay4.h"
#include "support/GridTyping.h"
#include "support/ProjectDialogTest.h"
#include "support/RecordedDrawing.h"
#include "support/RecordingRunInterface.h"
#include "support/ShellTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFrom = 1046;
constexpr int kTo = 1042;
constexpr int kNodeCount = 1124;
constexpr int kAtX = 1143;
constexpr int kAtY = 1142;
constexpr int kFromLabel = 1079;
constexpr int kPickFrom = 1044;
constexpr int kPickTo = 1045;
constexpr int kHidePanel = 1078;
constexpr int kPrintScreen = 32792;
constexpr int kCalcSettle = 1121;
constexpr int kCalcElastic = 1261;
constexpr int kCalcTimeRate = 1122;
constexpr int kStatus = 1060;
constexpr int kShowExaggerated = 1127;
constexpr int kShowToScale = 1128;
constexpr int kNodeStatus = 1263;
constexpr int kSaveScale = 1023;
constexpr int kRotate = 32800;
constexpr int kModifyInfo = 32799;
constexpr int kResultsElastic = 32795;
constexpr int kResults1D = 32798;
constexpr int kHistory = 32805;
constexpr int kReturnToChange = 1139;
constexpr int kSaveCase = 1363; // the history's "Save last run as case #"
constexpr int kOkToSave = 1364;
constexpr int kHistoryTable = 1164;
constexpr double kFeetPerMetre = 3.28084;

// Clay-4 under its large footing, the node line at its centre (X 100 m), a Y line of three
// nodes from -5 to 5 m, and the immediate settlement down to 94 m.
void SetClay4UnderFooting(CVeldoApp& a) {
    SetClay4Ground(a);
    SetClay4Footing(a);
    a.m_dMaxFootingLoad = 50.0;
    a.m_nFootingOrderX[0] = 0;
    a.m_nFootingOrderY[0] = 0;
    a.m_dRefX = 100.0;
    a.m_dRefZ = 100.0;
    a.m_bCalcConsolidation = 1;
    a.m_bCalcElastic = 1;
    a.m_dYoungModulus[0] = 5000.0;
    a.m_dYoungModulus[1] = 50000.0;
    a.m_dElasticHi = 94.0;
    a.m_dSettleFromX = a.m_dSettleToX = 100.0;
    a.m_nSettlePointsX = 1;
    a.m_dSettleFromY = -5.0;
    a.m_dSettleToY = 5.0;
    a.m_nSettlePointsY = 3;
    a.m_dSectionX = 100.0;
    a.m_dSectionY = 0.0;
}

class SettlementDlg : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        SetClay4UnderFooting(theApp);
        theApp.m_nUnits = 0;
    }
    // Opens the dialog, lets the script work in it, and closes it with Cancel unless the script
    // closed it.
    template <class F> int Open(F script) {
        CModalRunner::Expect("IDD_DEFINE_SETTLEMENT_COMPLEX", [script](QDialog& dialog) {
            script(static_cast<CDefineSettlementComplexDlg&>(dialog));
            if (dialog.isVisible()) {
                Click(dialog, IDCANCEL);
            }
        });
        CDefineSettlementComplexDlg settlement;
        return settlement.DoModal();
    }
};

// What a paint of the dialog's drawing area draws, at the size it has on screen.
CDCRecorder Paint(CDefineSettlementComplexDlg& dialog) {
    dialog.grab(); // lays the dialog out and paints it: the drawing area's size is known
    QImage image(dialog.m_nClientWidth, dialog.m_nClientHeight, QImage::Format_RGB32);
    CDCRecorder recorder;
    CDC dc(&image);
    dc.AttachRecorder(&recorder);
    dialog.OnPaint(dc);
    return recorder;
}

// The lines drawn with pen.
std::vector<CDCRecord> LinesWithPen(const CDCRecorder& recorder, const CPen& pen) {
    std::vector<CDCRecord> lines;
    for (const CDCRecord& r : Ops(recorder, CDCOp::LineTo)) {
        if (r.m_pen == pen)
            lines.push_back(r);
    }
    return lines;
}

const CPen kToScalePen(PS_SOLID, 1, RGB(255, 0, 0));
const CPen kExaggeratedPen(PS_SOLID, 3, RGB(179, 89, 0));
const CPen kNodeMarkPen(PS_SOLID, 3, RGB(255, 0, 0));

// Opens every popup of the menu bar, as a click on it does: the items are brought up to date.
void OpenMenus(QDialog& dialog) {
    for (QMenu* pMenu : dialog.findChildren<QMenu*>())
        emit pMenu->aboutToShow();
}

bool ItemEnabled(QDialog& dialog, int nId) {
    OpenMenus(dialog);
    return dialog.findChild<QAction*>(QString::number(nId))->isEnabled();
}

// Chooses menu item nId with the mouse: its popup opens and the item is clicked, and no control
// of the dialog loses the focus, so no field is read.
void ChooseWithMouse(QDialog& dialog, int nId) {
    OpenMenus(dialog);
    Command(dialog, nId);
}

// A visit to an input editor from the computations manager: the manager's button that opens it,
// the editor, its table, the cell typed into with the text, and the editor's button that closes
// it.
struct CEditorVisit {
    int nOpener;
    const char* pszEditor;
    int nTable;
    int nRow;
    int nColumn;
    const char* pszTyped;
    int nClose;
};
CEditorVisit CcOfLayer1(const char* pszTyped, int nClose = IDOK) {
    return {1111, "IDD_CONSOLIDATION_DATA", 1108, 0, 3, pszTyped, nClose};
}
CEditorVisit EOfLayer1(const char* pszTyped) {
    return {1206, "IDD_ELASTIC_INPUT_DATA", 1244, 0, 0, pszTyped, IDOK};
}

// Setting / "Modify Info for Settlement Calculations": the computations manager, closed with
// nClose after the visits to the editors it opens.
void ModifyInfo(QDialog& dialog, const std::vector<CEditorVisit>& visits, int nClose = IDOK) {
    CModalRunner::Expect("IDD_MODIFY_FOUND_SOILS", [visits, nClose](QDialog& manager) {
        for (const CEditorVisit& v : visits) {
            CModalRunner::Expect(v.pszEditor, [v](QDialog& editor) {
                TypeIntoCell(*GetDlgItem<CDatatbl5>(editor, v.nTable), v.nRow, v.nColumn,
                             v.pszTyped);
                Click(editor, v.nClose);
            });
            Click(manager, v.nOpener);
        }
        Click(manager, nClose);
    });
    Command(dialog, kModifyInfo);
}

TEST_F(SettlementDlg, ClayFourRunThroughTheDialogEqualsTheCoreRunInSiAndEnglishUnits) {
    auto core = std::make_unique<CVeldoApp>();
    SetClay4UnderFooting(*core);
    CRecordingRunInterface recorder;
    ASSERT_EQ(CConsolidationRun(*core, CEngineStressSource(*core), recorder)
                  .Run(Clay4SectionAt(*core, 100.0))
                  .eEnd,
              CRunEnd::Completed);
    const double dCore = core->m_dNodeSc[0];
    ASSERT_NEAR(dCore, 0.636, 0.005 * 0.636);

    const struct {
        int nUnits;
        const char* pszStatus;
    } cases[] = {{0, "      at  X = 100.00 m."}, {1, "      at  X = 328.08 ft."}};
    for (const auto& c : cases) {
        theApp.m_nUnits = c.nUnits;
        theApp.m_dNodeSc[0] = -1.0;
        Open([&c, dCore](CDefineSettlementComplexDlg& dialog) {
            EXPECT_FALSE(GetDlgItem(dialog, kShowToScale)->isEnabled());
            Click(dialog, kCalcSettle);
            EXPECT_EQ(Text(dialog, kStatus), c.pszStatus);
            EXPECT_EQ(dialog.m_sStatus, c.pszStatus);
            // In feet From is 328.084 ft, which gives X 100 m back within rounding.
            EXPECT_NEAR(theApp.m_dNodeSc[0], dCore, 1e-12);
            EXPECT_NEAR(dialog.m_dMaxNodeSc, dCore, 1e-12);
            EXPECT_TRUE(ResultsCurrent(theApp, CResultKind::Ultimate));
            EXPECT_TRUE(GetDlgItem(dialog, kShowExaggerated)->isEnabled());
            EXPECT_TRUE(GetDlgItem(dialog, kShowToScale)->isEnabled());
            // The dialog draws the profile of the run to scale: at the node, X 100 m under the
            // reference point and so half the width across, a drop from the ground by the
            // settlement, at zoom x H / 20 pixels per metre.
            Click(dialog, kShowToScale);
            const CDCRecorder picture = Paint(dialog);
            const std::vector<CDCRecord> drops = LinesWithPen(picture, kToScalePen);
            ASSERT_EQ(drops.size(), 1u);
            const std::vector<CPoint>& drop = drops[0].m_logical;
            ASSERT_EQ(drop.size(), 2u);
            EXPECT_NEAR(drop[0].x, dialog.m_nClientWidth / 2, 1); // feet round X to 100 m
            EXPECT_EQ(drop[1].x, drop[0].x);
            EXPECT_NEAR(drop[1].y - drop[0].y,
                        dCore * dialog.m_dScale * dialog.m_nClientHeight / 20.0, 1.0);
            EXPECT_TRUE(LinesWithPen(picture, kExaggeratedPen).empty());
        });
    }
}

TEST_F(SettlementDlg, WarningOfTheWorkerRunIsAnsweredInFrontOfTheDialog) {
    // The sand below the clay consolidates too: the run asks before walking 10 km down it.
    theApp.m_bLayerConsolidates[1] = 1;
    theApp.m_dCc[1] = 0.1;
    theApp.m_dCr[1] = 0.01;
    theApp.m_dE0[1] = 0.6;
    theApp.m_dOcr[1] = 1.0;
    theApp.m_dNodeSc[0] = -1.0;
    CModalRunner::Expect("IDD_WARNING", ClickScript(kReturnToChange));
    Open([](CDefineSettlementComplexDlg& dialog) {
        Click(dialog, kCalcSettle);
        // Returning to change leaves everything as it was.
        EXPECT_EQ(ResultState(theApp, CResultKind::Ultimate), CResultState::NotRun);
        EXPECT_EQ(Text(dialog, kStatus), " ");
        EXPECT_FALSE(GetDlgItem(dialog, kShowToScale)->isEnabled());
    });
    EXPECT_EQ(theApp.m_dNodeSc[0], -1.0);
    const auto& shown = CModalRunner::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_THAT(
        shown[1].texts,
        ::testing::ElementsAre(NumberedMessage(CSettlementMessage::LowestLayerDepth).m_sWhatIsWrong,
                               "Warning No.2001"));
}

TEST_F(SettlementDlg, ImmediateRunOnTheWorkerShowsItsResultsAndMarksTheRun) {
    auto core = std::make_unique<CVeldoApp>();
    SetClay4UnderFooting(*core);
    CRecordingRunInterface recorder;
    ASSERT_TRUE(CImmediateSettlementRun(*core, CEngineStressSource(*core), recorder)
                    .Run(Clay4SectionAt(*core, 100.0)));
    theApp.m_dElasticHi = core->m_dElasticHi;
    theApp.m_nElasticNodes = 4; // an earlier run's results, read for its four nodes
    CModalRunner::Expect("IDD_ELASTIC_INPUT", ClickScript(IDCANCEL)); // "&RETURN": no run
    CModalRunner::Expect("IDD_ELASTIC_INPUT", ClickScript(IDOK));
    CModalRunner::Expect("IDD_ELASTIC_RESULTS", ClickScript(IDOK));
    Open([&core](CDefineSettlementComplexDlg& dialog) {
        Click(dialog, kCalcElastic);
        EXPECT_EQ(dialog.m_bElasticResultsReady, 0);
        EXPECT_EQ(ResultState(theApp, CResultKind::Immediate), CResultState::NotRun);
        EXPECT_EQ(theApp.m_nElasticNodes, 4);
        Click(dialog, kCalcElastic);
        EXPECT_EQ(dialog.m_bElasticResultsReady, 1);
        EXPECT_TRUE(ResultsCurrent(theApp, CResultKind::Immediate));
        EXPECT_FALSE(GetDlgItem(dialog, kNodeStatus)->isVisible());
        EXPECT_EQ(dialog.m_sNodeStatus,
                  "\nCumulative Settlement is computed along Verical section through node # 1");
        EXPECT_EQ(theApp.m_nElasticNodes, 1);
        for (int b = 0; b < 2; ++b)
            EXPECT_EQ(theApp.m_dElasticLayerSettlement[0][b],
                      core->m_dElasticLayerSettlement[0][b]);
    });
}

TEST_F(SettlementDlg, ImmediatePromptGivesTheSectionsOwnYThatTheRunUses) {
    const struct {
        int nUnits;
        int nNodes;
        double dFrom, dTo; // m
        const char* where;
    } cases[] = {
        {0, 1, 100.0, 100.0,
         "Defined by:  X = 100.00 and Y = 1.00 (as specified in the previous window.)"},
        // 90 m = 295.28 ft, 110 m = 360.89 ft, 1 m = 3.28 ft
        {1, 3, 90.0, 110.0,
         "Defined from  X = 295.28 to  X = 360.89  and  Y = 3.28 ft. (as specified in the "
         "previous window.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        theApp.m_nUnits = c.nUnits;
        theApp.m_dSectionY = 1.0; // the X-Z section of the footing at Y = 1 m
        theApp.m_dSettleFromX = c.dFrom;
        theApp.m_dSettleToX = c.dTo;
        theApp.m_nSettlePointsX = c.nNodes;
        CModalRunner::Expect("IDD_ELASTIC_INPUT", [&c](QDialog& dialog) {
            EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1053)->text().toStdString(), c.where);
            Click(dialog, IDOK);
        });
        CModalRunner::Expect("IDD_ELASTIC_RESULTS", ClickScript(IDOK));
        Open([](CDefineSettlementComplexDlg& dialog) { Click(dialog, kCalcElastic); });
        ASSERT_EQ(theApp.m_nElasticNodes, c.nNodes);
        for (int i = 0; i < c.nNodes; ++i)
            EXPECT_EQ(theApp.m_dElasticNodeY[i], 1.0) << "node " << i + 1;
    }
}

TEST_F(SettlementDlg, TimeRateIsRestrictedToASingleVerticalSectionAndFocusesTheCount) {
    theApp.m_nSettlePointsX = 3;
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    Open([](CDefineSettlementComplexDlg& dialog) {
        // A run of the line offers the time rate, which then refuses the line's count.
        Click(dialog, kCalcSettle);
        ASSERT_TRUE(GetDlgItem(dialog, kCalcTimeRate)->isEnabled());
        Click(dialog, kCalcTimeRate);
        EXPECT_FALSE(GetDlgItem(dialog, kCalcTimeRate)->isEnabled());
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kNodeCount));
        EXPECT_EQ(GetDlgItem<QLineEdit>(dialog, kNodeCount)->selectedText(), "3");
    });
    const auto& shown = CModalRunner::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].sCaption, "Restriction . . .");
    EXPECT_THAT(shown[1].texts,
                ::testing::ElementsAre(
                    NumberedMessage(CSettlementMessage::TimeRateSingleSection).m_sWhatIsWrong,
                    "Restriction No.1201"));
}

// The node line's edits tabbed through as they stand keep the results of the run; a count typed
// anew makes them stale.
TEST_F(SettlementDlg, OnlyAMovedNodeLineMakesTheRunsResultsStale) {
    theApp.m_nSettlePointsX = 3;
    Open([](CDefineSettlementComplexDlg& dialog) {
        Click(dialog, kCalcSettle);
        ASSERT_TRUE(GetDlgItem(dialog, kCalcTimeRate)->isEnabled());
        for (const int nId : {kFrom, kTo, kNodeCount, IDOK}) {
            GetDlgItem(dialog, nId)->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(GetDlgItem(dialog, kCalcTimeRate)->isEnabled());
        GetDlgItem(dialog, kNodeCount)->setFocus(Qt::TabFocusReason);
        SetControlText(GetDlgItem(dialog, kNodeCount), "1");
        GetDlgItem(dialog, kFrom)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_FALSE(GetDlgItem(dialog, kCalcTimeRate)->isEnabled());
    });
}

// The 1D results stand while the fields show the section of the run, whichever way the focus
// then leaves From: Enter, Tab, or a click on Time Rate itself, which must never go on from the
// run at the old node. In feet 100 m shows as 328.084; typed back in other digits it is the same.
TEST_F(SettlementDlg, ResultsStandOnlyWhileTheFieldsShowTheNodesOfTheRun) {
    theApp.m_nUnits = 1;
    const struct {
        const char* what;
        int nNodes;
        const char* typed; // into From; nullptr: the field is only passed through
        Qt::Key leave;     // Qt::Key_unknown: a click on Time Rate
        bool bKept;
    } cases[] = {
        {"moved, Enter", 1, "320", Qt::Key_Return, false},
        {"moved, Enter, five nodes", 5, "320", Qt::Key_Return, false},
        {"moved, Tab", 1, "320", Qt::Key_Tab, false},
        {"moved, click on Time Rate", 1, "320", Qt::Key_unknown, false},
        {"typed back, Enter", 1, "328.084", Qt::Key_Return, true},
        {"typed back in other digits, click on Time Rate", 1, "328.0840", Qt::Key_unknown, true},
        {"passed through, Tab", 1, nullptr, Qt::Key_Tab, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        theApp.m_nSettlePointsX = c.nNodes;
        theApp.m_dSettleToX = c.nNodes > 1 ? 110.0 : 100.0;
        if (c.leave == Qt::Key_unknown && c.bKept) {
            CModalRunner::Expect("IDD_TIME_RATE", [](QDialog& dialog) {
                EXPECT_NEAR(static_cast<CTimeRateDlg&>(dialog).m_run.PointX(), 100.0, 1e-9);
                Click(dialog, IDCANCEL);
            });
        }
        Open([&c](CDefineSettlementComplexDlg& dialog) {
            Click(dialog, kCalcSettle);
            const QString sRunStatus = Text(dialog, kStatus);
            ASSERT_TRUE(GetDlgItem(dialog, kShowToScale)->isEnabled());
            EditAndLeave(dialog, kFrom, c.typed, c.leave, kCalcTimeRate);
            EXPECT_NE(GetFocus(), GetDlgItem(dialog, kFrom));
            EXPECT_EQ(GetDlgItem(dialog, kCalcTimeRate)->isEnabled(), c.bKept && c.nNodes == 1);
            EXPECT_EQ(GetDlgItem(dialog, kShowToScale)->isEnabled(), c.bKept);
            EXPECT_EQ(Text(dialog, kStatus), c.bKept ? sRunStatus : " ");
        });
    }
}

// The history saves the last run with the degrees and days of the time rate at its node, which
// stand while the run's results do, whatever node the fields show; a new run drops them.
TEST_F(SettlementDlg, HistoryTakesTheTimeRateAtTheRunsNodeUntilTheNextRun) {
    theApp.m_dTimeRateDays = 103.0;
    theApp.m_dTimeRateU = 0.0;
    theApp.m_nUe0Source = 0;
    theApp.m_dCv[0] = 0.02;
    theApp.m_nDrainage[0] = 0;
    CModalRunner::Expect("IDD_TIME_RATE", [](QDialog& dialog) {
        Click(dialog, 1155); // Calculate
        Click(dialog, IDCANCEL);
    });
    // Those of the time rate at the node, after its 103 days: after it, after From moved, in the
    // dialog opened again, and no longer after the run at the new From.
    for (const bool bDegrees : {true, true, true, false}) {
        CModalRunner::Expect("IDD_HISTORY_SETTLE", [bDegrees](QDialog& dialog) {
            auto& history = static_cast<CHistorySettleDlg&>(dialog);
            EXPECT_TRUE(GetDlgItem(dialog, kOkToSave)->isEnabled());
            EXPECT_EQ(history.m_dLayerU[0] > 0.0, bDegrees);
            EXPECT_EQ(history.m_dCaseDays, bDegrees ? 103.0 : 0.0);
            Click(dialog, IDCANCEL);
        });
    }
    Open([](CDefineSettlementComplexDlg& dialog) {
        Click(dialog, kCalcSettle);
        Click(dialog, kCalcTimeRate);
        Command(dialog, kHistory);
        EditAndLeave(dialog, kFrom, "97.5", Qt::Key_Return, 0);
        Command(dialog, kHistory);
    });
    Open([](CDefineSettlementComplexDlg& dialog) {
        Command(dialog, kHistory);
        EditAndLeave(dialog, kFrom, "97.5", Qt::Key_Return, 0);
        Click(dialog, kCalcSettle);
        Command(dialog, kHistory);
    });
}

// After a move the time rate waits for a run at the new node and then goes on from that one.
TEST_F(SettlementDlg, TimeRateAfterAMovedNodeComputesAtTheNewNode) {
    CModalRunner::Expect("IDD_TIME_RATE", [](QDialog& dialog) {
        EXPECT_DOUBLE_EQ(static_cast<CTimeRateDlg&>(dialog).m_run.PointX(), 97.5);
        Click(dialog, IDCANCEL);
    });
    Open([](CDefineSettlementComplexDlg& dialog) {
        Click(dialog, kCalcSettle);
        TypeInto(dialog, kFrom, "97.5");
        Press(dialog, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(GetDlgItem(dialog, kCalcTimeRate)->isEnabled());
        Click(dialog, kCalcSettle);
        EXPECT_EQ(Text(dialog, kStatus), "      at  X = 97.50 m.");
        Click(dialog, kCalcTimeRate);
    });
}

// Tab walks the panel as it reads: each pick button before its edit, the count, the runs, the
// settlement curve's boxes right under Time Rate, then the scale box.
TEST_F(SettlementDlg, TabWalksThePanelAsItReads) {
    Open([](CDefineSettlementComplexDlg& dialog) {
        Click(dialog, kCalcSettle); // enables Time Rate and the boxes
        GetDlgItem(dialog, kPickFrom)->setFocus(Qt::TabFocusReason);
        std::vector<int> walked;
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(GetFocus(), Qt::Key_Tab);
            walked.push_back(GetDlgCtrlID(GetFocus()));
        }
        EXPECT_THAT(walked, ::testing::ElementsAre(kFrom, kPickTo, kTo, kNodeCount, kCalcElastic,
                                                   kCalcSettle, kCalcTimeRate, kShowExaggerated,
                                                   kShowToScale, kSaveScale));
    });
}

TEST_F(SettlementDlg, TimeRateOpensAtTheSingleNodeOfEitherViewAndHandsItsDegreesBack) {
    // The time-rate dialog gets the node of the line shown: X 100 m at section Y 0 in the X-Z
    // view, Y -5 m at section X 100 m in the Y-Z view.
    const struct {
        int bRotated;
        double dPointX;
        double dPointY;
    } cases[] = {{0, 100.0, 0.0}, {1, 100.0, -5.0}};
    theApp.m_nSettlePointsY = 1;
    theApp.m_dTimeRateDays = 103.0;
    theApp.m_dTimeRateU = 0.0;
    theApp.m_nUe0Source = 0;
    theApp.m_dCv[0] = 0.02;
    theApp.m_nDrainage[0] = 0;
    for (const auto& c : cases) {
        double dCombined = -1.0;
        CModalRunner::Expect("IDD_TIME_RATE", [&c, &dCombined](QDialog& dialog) {
            auto& timeRate = static_cast<CTimeRateDlg&>(dialog);
            EXPECT_EQ(timeRate.m_run.m_bAlongY, c.bRotated);
            EXPECT_DOUBLE_EQ(timeRate.m_run.PointX(), c.dPointX);
            EXPECT_DOUBLE_EQ(timeRate.m_run.PointY(), c.dPointY);
            Click(dialog, 1155); // Calculate
            dCombined = timeRate.m_run.m_dUCombined[0];
            Click(dialog, IDCANCEL);
        });
        Open([&c, &dCombined](CDefineSettlementComplexDlg& dialog) {
            if (c.bRotated)
                Command(dialog, kRotate);
            EXPECT_FALSE(GetDlgItem(dialog, kCalcTimeRate)->isEnabled());
            Click(dialog, kCalcSettle);
            ASSERT_TRUE(GetDlgItem(dialog, kCalcTimeRate)->isEnabled());
            Click(dialog, kCalcTimeRate);
            // Under the 200 m footing the clay takes nearly the whole 50 kPa: about 77 % after
            // 103 days, as the uniform pressure of the time-rate tests gives.
            EXPECT_NEAR(dCombined, 77.27, 0.1);
            EXPECT_EQ(theApp.m_dTimeRateLayerU[0], dCombined);
        });
    }
}

TEST_F(SettlementDlg, AColourDialogKeepsWhatWasTypedAndTheDrawingTakesIt) {
    constexpr int kColorsFoundation = 32777;
    Open([](CDefineSettlementComplexDlg& dialog) {
        SetControlText(GetDlgItem(dialog, kTo), "120");
        CModalRunner::Expect("IDD_COLOR_SOILS_FOUND", ClickScript(IDCANCEL));
        Command(dialog, kColorsFoundation);
        EXPECT_EQ(Text(dialog, kTo), "120");
        EXPECT_EQ(dialog.m_view.m_line.dTo, 120.0);
        Click(dialog, IDCANCEL);
    });
}

TEST_F(SettlementDlg, RotationSwapsTheNodeLinesAndDropsTheProfilesOfTheOtherLine) {
    Open([](CDefineSettlementComplexDlg& dialog) {
        Click(dialog, kCalcSettle);
        Click(dialog, kShowExaggerated);
        ASSERT_EQ(dialog.m_bShowExaggerated, 1);

        Command(dialog, kRotate);
        EXPECT_EQ(Text(dialog, kFrom), "-5.000");
        EXPECT_EQ(Text(dialog, kTo), "5.000");
        EXPECT_EQ(Text(dialog, kNodeCount), "3");
        EXPECT_EQ(Text(dialog, kFromLabel), "Y=");
        EXPECT_TRUE(GetDlgItem(dialog, kAtX)->isVisible());
        EXPECT_FALSE(GetDlgItem(dialog, kAtY)->isVisible());
        // The X-Z run's settlements belong to the X line, not to the three nodes shown now.
        EXPECT_EQ(dialog.m_bShowExaggerated, 0);
        EXPECT_EQ(Text(dialog, kStatus), " ");
        EXPECT_FALSE(GetDlgItem(dialog, kShowExaggerated)->isEnabled());
        // No profile is drawn, only the marks of the three nodes on the ground.
        const CDCRecorder picture = Paint(dialog);
        EXPECT_TRUE(LinesWithPen(picture, kExaggeratedPen).empty());
        EXPECT_TRUE(LinesWithPen(picture, kToScalePen).empty());
        EXPECT_EQ(LinesWithPen(picture, kNodeMarkPen).size(), 3u);

        SetControlText(GetDlgItem(dialog, kTo), "7");
        Command(dialog, kRotate);
        EXPECT_EQ(Text(dialog, kFrom), "100.000");
        EXPECT_EQ(Text(dialog, kNodeCount), "1");
        Command(dialog, kRotate);
        EXPECT_EQ(Text(dialog, kTo), "7.000");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(theApp.m_dSettleFromX, 100.0);
    EXPECT_EQ(theApp.m_nSettlePointsX, 1);
    EXPECT_EQ(theApp.m_dSettleToY, 7.0);
    EXPECT_EQ(theApp.m_nSettlePointsY, 3);
}

TEST_F(SettlementDlg, PickingFromInTheYzViewMovesTheYLineOnly) {
    // The client is 825 x 487 pixels: 24.35 pixels per metre with Y = 0 at x 412.5, so x 461
    // reads Y 1.99 m, snapped to 2.0 m.
    Open([](CDefineSettlementComplexDlg& dialog) {
        Command(dialog, kRotate);
        Click(dialog, kPickFrom);
        EXPECT_EQ(dialog.m_nPickMode, 1);
        QWidget* pDrawing = GetDlgItem(dialog, kFrom)->parentWidget();
        QTest::mouseClick(pDrawing, Qt::LeftButton, {}, QPoint(461, 300));
        EXPECT_EQ(dialog.m_nPickMode, 0);
        EXPECT_EQ(Text(dialog, kFrom), "2.000");
        // A click without a pick armed changes nothing.
        QTest::mouseClick(pDrawing, Qt::LeftButton, {}, QPoint(600, 300));
        EXPECT_EQ(Text(dialog, kFrom), "2.000");
        Command(dialog, kRotate);
        EXPECT_EQ(Text(dialog, kFrom), "100.000");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(theApp.m_dSettleFromY, 2.0);
    EXPECT_EQ(theApp.m_dSettleFromX, 100.0);
}

TEST_F(SettlementDlg, OnOffHidesThePanelAndBringsBackTheSectionEditOfTheView) {
    Open([](CDefineSettlementComplexDlg& dialog) {
        Click(dialog, kHidePanel);
        for (const int nId : {kFrom, kCalcSettle, kAtY, kShowToScale, IDOK, IDCANCEL})
            EXPECT_FALSE(GetDlgItem(dialog, nId)->isVisible()) << nId;
        EXPECT_TRUE(GetDlgItem(dialog, kHidePanel)->isVisible());
        Click(dialog, kHidePanel);
        for (const int nId : {kFrom, kCalcSettle, kAtY, kShowToScale, IDOK, IDCANCEL})
            EXPECT_TRUE(GetDlgItem(dialog, nId)->isVisible()) << nId;
        EXPECT_FALSE(GetDlgItem(dialog, kAtX)->isVisible());
    });
}

TEST_F(SettlementDlg, OkStoresTheLinesInMetresAndEnterWalksTheEdits) {
    theApp.m_nUnits = 1;
    theApp.m_dSectionY = 2.5;
    Open([](CDefineSettlementComplexDlg& dialog) {
        EXPECT_EQ(ParseDouble(Text(dialog, kFrom).toStdString()), 100.0 * kFeetPerMetre);
        // Enter in an edit moves on: From, To, the count, the section edit of the view.
        const int cycle[][2] = {{kFrom, kTo}, {kTo, kNodeCount}, {kNodeCount, kAtY}, {kAtY, kFrom}};
        for (const auto& step : cycle) {
            GetDlgItem(dialog, step[0])->setFocus();
            Press(dialog, Qt::Key_Return);
            EXPECT_EQ(GetDlgCtrlID(GetFocus()), step[1]) << step[0];
        }
        EXPECT_TRUE(dialog.isVisible());
        SetControlText(GetDlgItem(dialog, kTo), "656.168");
        Click(dialog, IDOK);
    });
    EXPECT_NEAR(theApp.m_dSettleFromX, 100.0, 1e-12);
    EXPECT_NEAR(theApp.m_dSettleToX, 200.0, 1e-12);
    EXPECT_NEAR(theApp.m_dSectionY, 2.5, 1e-12);
    EXPECT_NEAR(theApp.m_dSettleFromY, -5.0, 1e-12);
}

// Tab (past the To pick) or Enter from From X to the node count: each box is typed over, though
// leaving the one before rewrites the boxes of the panel.
TEST_F(SettlementDlg, ABoxReachedByTabOrEnterIsTypedOver) {
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        Open([key](CDefineSettlementComplexDlg& dialog) {
            QTest::mouseClick(GetDlgItem(dialog, kFrom), Qt::LeftButton);
            const std::vector<int> walk = key == Qt::Key_Tab
                                              ? std::vector<int>{kPickTo, kTo, kNodeCount}
                                              : std::vector<int>{kTo, kNodeCount};
            for (const int nId : walk) {
                Press(dialog, key);
                QCoreApplication::processEvents(); // the box left is read and the panel rewritten
                ASSERT_EQ(GetDlgCtrlID(GetFocus()), nId);
            }
            QTest::keyClick(GetFocus(), Qt::Key_7);
            EXPECT_EQ(Text(dialog, kNodeCount), "7");
        });
    }
}

TEST_F(SettlementDlg, CaptionFollowsTheComputationChoices) {
    const struct {
        int bConsolidation;
        int bElastic;
        int bPvd;
        const char* pszCaption;
        bool bSettleEnabled;
    } cases[] = {
        {0, 1, 0, "Define Scope of Elastic Settlement Analysis and Run", false},
        {1, 0, 1, "Define Scope of Settlement Analysis and Run -- With PVD's", true},
        {1, 1, 0, "Define Scope of Settlement Analysis and Run -- No PVD's", true},
    };
    for (const auto& c : cases) {
        theApp.m_bCalcConsolidation = c.bConsolidation;
        theApp.m_bCalcElastic = c.bElastic;
        theApp.m_bCalcPvd = c.bPvd;
        Open([&c](CDefineSettlementComplexDlg& dialog) {
            EXPECT_EQ(dialog.windowTitle().toStdString(), c.pszCaption);
            EXPECT_EQ(GetDlgItem(dialog, kCalcSettle)->isEnabled(), c.bSettleEnabled);
            EXPECT_EQ(GetDlgItem(dialog, kCalcElastic)->isEnabled(), c.bElastic == 1);
        });
    }
    // After the computations manager the caption names the consolidating analysis, whatever
    // the mode, and the run buttons keep their states.
    theApp.m_bCalcConsolidation = 0;
    theApp.m_bCalcElastic = 1;
    theApp.m_bCalcPvd = 0;
    CModalRunner::Expect("IDD_MODIFY_FOUND_SOILS", ClickScript(IDCANCEL));
    Open([](CDefineSettlementComplexDlg& dialog) {
        Command(dialog, kModifyInfo);
        EXPECT_EQ(dialog.windowTitle().toStdString(),
                  "Define Scope of Consolidating Settlement Analysis and Run -- No PVD's");
        EXPECT_FALSE(GetDlgItem(dialog, kCalcSettle)->isEnabled());
    });
}

TEST_F(SettlementDlg, ElasticResultsOpenOnlyAfterAnImmediateRun) {
    CModalRunner::Expect("IDD_ELASTIC_INPUT", ClickScript(IDOK));
    CModalRunner::Expect("IDD_ELASTIC_RESULTS", ClickScript(IDOK));
    CModalRunner::Expect("IDD_ELASTIC_RESULTS", ClickScript(IDOK));
    Open([](CDefineSettlementComplexDlg& dialog) {
        auto* pItem = dialog.findChild<QAction*>(QString::number(kResultsElastic));
        ASSERT_NE(pItem, nullptr);
        OpenMenus(dialog);
        EXPECT_FALSE(pItem->isEnabled());
        Click(dialog, kCalcElastic);
        OpenMenus(dialog);
        EXPECT_TRUE(pItem->isEnabled());
        pItem->trigger();
    });
    EXPECT_EQ(CModalRunner::Shown().size(), 4u);
}

TEST_F(SettlementDlg, PrintScreenWritesTheDrawingToFileBAndOpensIt) {
    const CTestFolder folder;
    theApp.m_sAppDataDir = folder.File("");
    theApp.m_sAppDataDir.pop_back(); // no trailing separator
    theApp.m_sShowMsPaintNote = "NOSHOW";
    const std::string sFile = folder.File("TemporaryFileB.bmp");
    Open([](CDefineSettlementComplexDlg& dialog) { Command(dialog, kPrintScreen); });
    EXPECT_EQ(m_services.m_shell.m_paths, std::vector<std::string>{sFile});
    // The whole client area below the menu bar: 550 x 300 dialog units of 1.5 x 1.625 pixels.
    std::ifstream file(sFile, std::ios::binary);
    std::vector<unsigned char> header(26);
    file.read(reinterpret_cast<char*>(header.data()), 26);
    ASSERT_TRUE(file);
    auto le32 = [&header](int i) {
        return header[i] | header[i + 1] << 8 | header[i + 2] << 16 | header[i + 3] << 24;
    };
    EXPECT_EQ(le32(18), 825);
    EXPECT_EQ(le32(22), 487);
}

TEST_F(SettlementDlg, TheResultsMenuOpensTheTableOfTheRunAndTheHistoryOfRuns) {
    // A footing section off Y = 0: the case remembers where the section stood.
    theApp.m_dSectionY = 2.0;
    CModalRunner::Expect("IDD_RESULTS_SETTLEMENT_1D", [](QDialog& results) {
        auto* pGrid = GetDlgItem<CDatatbl5>(results, 1126);
        ASSERT_EQ(pGrid->GetRows().GetCount(), 1);
        EXPECT_EQ(pGrid->TableWidget()->item(0, 0)->text(), "100.000");
        EXPECT_EQ(pGrid->TableWidget()->item(0, 3)->text(),
                  QString::number(theApp.m_dNodeSc[0], 'f', 4));
        Click(results, IDOK);
    });
    CModalRunner::Expect("IDD_HISTORY_SETTLE", [](QDialog& history) {
        GetDlgItem<QLineEdit>(history, kSaveCase)->setText("1");
        Click(history, kOkToSave);
        QTableWidget* pTable = GetDlgItem<CDatatbl5>(history, kHistoryTable)->TableWidget();
        EXPECT_EQ(pTable->item(0, 0)->text(), "100.00");
        EXPECT_EQ(pTable->item(0, 1)->text(), "2.00");
        EXPECT_EQ(pTable->item(0, 2)->text(), QString::number(theApp.m_dNodeSc[0], 'f', 3));
        Click(history, IDOK);
    });
    Open([](CDefineSettlementComplexDlg& dialog) {
        auto* pResults = dialog.findChild<QAction*>(QString::number(kResults1D));
        auto* pHistory = dialog.findChild<QAction*>(QString::number(kHistory));
        ASSERT_TRUE(pResults && pHistory);
        OpenMenus(dialog);
        EXPECT_FALSE(pResults->isEnabled()) << "no run yet";
        EXPECT_TRUE(pHistory->isEnabled());
        Click(dialog, kCalcSettle);
        OpenMenus(dialog);
        ASSERT_TRUE(pResults->isEnabled());
        pResults->trigger();
        pHistory->trigger();
    });
    EXPECT_EQ(theApp.m_dSettleHistY[0], 2.0);
    EXPECT_NEAR(theApp.m_dSettleHistSc[0], theApp.m_dNodeSc[0], 1e-12);
}

// A run from the main menu keeps its settlements in the project, current however the dialog
// closes, and the report, which prints them, can be printed.
TEST_F(SettlementDlg, ARunFromTheMainMenuMakesTheReportPrintable) {
    QWidget mainWindow;
    auto pDoc = std::make_unique<CVeldoDoc>(&mainWindow);
    theApp.m_sShowHowToHelp = "NOSHOW";
    pDoc->OnNewDocument();
    for (const bool bRun : {false, true}) {
        SetClay4UnderFooting(theApp);
        CModalRunner::Expect("IDD_DEFINE_SETTLEMENT_COMPLEX", [bRun](QDialog& dialog) {
            if (bRun) {
                Click(dialog, kCalcSettle);
            }
            Click(dialog, IDCANCEL);
        });
        QMetaObject::invokeMethod(GetDlgItem<QAbstractButton>(*MainMenu(), 1001), "clicked");
        EXPECT_EQ(ResultsCurrent(theApp, CResultKind::Ultimate), bRun);
        EXPECT_EQ(ReportCanBePrinted(theApp), bRun);
    }
    pDoc->OnCloseDocument();
}

// The project a new document starts with, on a 2D section: feet, layer 1 consolidating with
// Cc 0.6, five nodes from X 95 m (311.680 ft) to 105 m.
void SetNewProject2D(CVeldoApp& a) {
    a.ResetProjectData();
    a.m_nGeometryType = kGeometry2D;
}

class SettlementDlgNewProject : public SettlementDlg {
protected:
    void SetUp() override {
        SettlementDlg::SetUp();
        SetNewProject2D(theApp);
    }
};

// The computations manager changes the input of the 1D run or leaves it as it was: Cc changed
// hides the run's results as the manager closes; nothing changed, a change cancelled or a change
// put back leaves them shown.
TEST_F(SettlementDlgNewProject, ModifyInfoHidesTheRunsResultsOnlyWhenItChangedTheirInput) {
    const struct {
        const char* what;
        std::vector<CEditorVisit> visits;
        int nClose; // the manager's
        bool bKept;
    } cases[] = {
        {"Cc changed", {CcOfLayer1("0.3")}, IDOK, false},
        {"nothing changed", {}, IDOK, true},
        {"manager cancelled", {}, IDCANCEL, true},
        {"Cc typed, its editor cancelled", {CcOfLayer1("0.3", IDCANCEL)}, IDOK, true},
        {"Cc changed and put back", {CcOfLayer1("0.3"), CcOfLayer1("0.6")}, IDOK, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetNewProject2D(theApp);
        Open([&c](CDefineSettlementComplexDlg& dialog) {
            Click(dialog, kCalcSettle);
            const QString sRunStatus = Text(dialog, kStatus);
            ASSERT_NE(sRunStatus, " ");
            ModifyInfo(dialog, c.visits, c.nClose);
            EXPECT_EQ(Text(dialog, kStatus), c.bKept ? sRunStatus : " ");
            EXPECT_EQ(GetDlgItem(dialog, kCalcTimeRate)->isEnabled(), c.bKept);
            EXPECT_EQ(GetDlgItem(dialog, kShowExaggerated)->isEnabled(), c.bKept);
            EXPECT_EQ(GetDlgItem(dialog, kShowToScale)->isEnabled(), c.bKept);
            EXPECT_EQ(ItemEnabled(dialog, kResults1D), c.bKept);
        });
    }
}

// E is input of the immediate run alone: changed in the computations manager after both runs, it
// greys the immediate results, Results / "Elastic Settlement" and the prompt's "View Previously
// Calculated Results", and leaves the 1D results shown; put back, both stand.
TEST_F(SettlementDlg, ModifyInfoChangingEGreysTheImmediateResultsAlone) {
    constexpr int kViewPrevious = 1252;
    const struct {
        const char* what;
        std::vector<CEditorVisit> visits;
        bool bImmediateKept;
    } cases[] = {
        {"E changed", {EOfLayer1("6000")}, false},
        {"E changed and put back", {EOfLayer1("6000"), EOfLayer1("5000")}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetClay4UnderFooting(theApp);
        CModalRunner::Expect("IDD_ELASTIC_INPUT", ClickScript(IDOK));
        CModalRunner::Expect("IDD_ELASTIC_RESULTS", ClickScript(IDOK));
        CModalRunner::Expect("IDD_ELASTIC_INPUT", [&c](QDialog& prompt) {
            EXPECT_EQ(GetDlgItem(prompt, kViewPrevious)->isEnabled(), c.bImmediateKept);
            Click(prompt, IDCANCEL);
        });
        Open([&c](CDefineSettlementComplexDlg& dialog) {
            Click(dialog, kCalcSettle);
            Click(dialog, kCalcElastic);
            ASSERT_TRUE(ItemEnabled(dialog, kResultsElastic));
            ModifyInfo(dialog, c.visits);
            EXPECT_EQ(ItemEnabled(dialog, kResultsElastic), c.bImmediateKept);
            EXPECT_TRUE(ItemEnabled(dialog, kResults1D));
            EXPECT_TRUE(GetDlgItem(dialog, kShowToScale)->isEnabled());
            Click(dialog, kCalcElastic);
        });
    }
}

// The immediate settlement asked for in the computations manager can be run at once, and one no
// longer asked for cannot.
TEST_F(SettlementDlg, ModifyInfoAskingForTheImmediateSettlementEnablesItsButton) {
    theApp.m_bCalcElastic = 0;
    Open([](CDefineSettlementComplexDlg& dialog) {
        ASSERT_FALSE(GetDlgItem(dialog, kCalcElastic)->isEnabled());
        const std::pair<int, bool> choices[] = {{1208, true}, {1207, false}}; // Yes, No
        for (const auto& [nChoice, bEnabled] : choices) {
            CModalRunner::Expect("IDD_MODIFY_FOUND_SOILS", [nChoice = nChoice](QDialog& manager) {
                Click(manager, nChoice);
                Click(manager, IDOK);
            });
            Command(dialog, kModifyInfo);
            EXPECT_EQ(GetDlgItem(dialog, kCalcElastic)->isEnabled(), bEnabled) << nChoice;
        }
    });
}

// The history saves the run's first node with its settlement, never a field: opened with the
// mouse, which reads none, after From was moved (320 ft, Enter) and typed back as the run's
// (311.68 ft) without leaving it, it saves the node of the run.
TEST_F(SettlementDlgNewProject, HistorySavesTheRunsNodeWhateverTheFieldsHold) {
    CModalRunner::Expect("IDD_HISTORY_SETTLE", [](QDialog& history) {
        ASSERT_TRUE(GetDlgItem(history, kOkToSave)->isEnabled());
        TypeInto(history, kSaveCase, "1");
        Click(history, kOkToSave);
        QTableWidget* pTable = GetDlgItem<CDatatbl5>(history, kHistoryTable)->TableWidget();
        EXPECT_EQ(pTable->item(0, 0)->text(), "311.68");
        EXPECT_EQ(pTable->item(0, 2)->text(),
                  QString::number(theApp.m_dNodeSc[0] * kFeetPerMetre, 'f', 3));
        Click(history, IDOK);
    });
    Open([](CDefineSettlementComplexDlg& dialog) {
        Click(dialog, kCalcSettle);
        EditAndLeave(dialog, kFrom, "320", Qt::Key_Return, 0);
        TypeInto(dialog, kFrom, "311.68");
        // Not read yet: the dialog's From is still the one Enter read.
        ASSERT_EQ(dialog.m_view.m_line.dFrom, 320.0);
        ChooseWithMouse(dialog, kHistory);
    });
    EXPECT_NEAR(theApp.m_dSettleHistX[0], 95.0, 1e-9);
    EXPECT_NEAR(theApp.m_dSettleHistSc[0], theApp.m_dNodeSc[0], 1e-12);
}

// The 1D results belong to the project, not to the dialog that ran them: reopened with nothing
// changed, the dialog's history saves the run's node and settlement; once Cc has changed, it
// cannot ("Save last run as case #" and "OK to Save" greyed).
TEST_F(SettlementDlgNewProject, AReopenedDialogsHistorySavesTheRunWhileItsInputStands) {
    for (const bool bCcChanged : {false, true}) {
        SCOPED_TRACE(bCcChanged ? "Cc changed" : "nothing changed");
        SetNewProject2D(theApp);
        Open([](CDefineSettlementComplexDlg& dialog) {
            Click(dialog, kCalcSettle);
            Click(dialog, IDOK);
        });
        const bool bCanSave = !bCcChanged;
        CModalRunner::Expect("IDD_HISTORY_SETTLE", [bCanSave](QDialog& history) {
            EXPECT_EQ(GetDlgItem(history, kSaveCase)->isEnabled(), bCanSave);
            EXPECT_EQ(GetDlgItem(history, kOkToSave)->isEnabled(), bCanSave);
            if (bCanSave) {
                TypeInto(history, kSaveCase, "1");
                Click(history, kOkToSave);
            }
            Click(history, IDOK);
        });
        Open([bCcChanged](CDefineSettlementComplexDlg& dialog) {
            if (bCcChanged)
                ModifyInfo(dialog, {CcOfLayer1("0.3")});
            ChooseWithMouse(dialog, kHistory);
        });
        EXPECT_NEAR(theApp.m_dSettleHistX[0], bCanSave ? 95.0 : 0.0, 1e-9);
        EXPECT_NEAR(theApp.m_dSettleHistSc[0], bCanSave ? theApp.m_dNodeSc[0] : 0.0, 1e-12);
    }
}

} // namespace
