// The staged-construction dialog driven as the user drives it, on the "Clay-4" project with the
// stage loads injected as a uniform ΔσZ: two stages of 30 and 50 kPa, the refusals that leave
// the stage state and the controls as they were, the end after 50 stages, and what OK stores.
#include "staged/gui/CDefineStagedConstrDlg.h"

#include "app/core/PrintSelection.h"
#include "app/core/ResultInput.h"
#include "app/gui/CStartDlg.h"
#include "app/gui/CVeldoDoc.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"
#include "results/core/StagedResultTables.h"
#include "results/gui/CHistoryStageDlg.h"
#include "settlement/core/SettlementMessages.h"
#include "staged/core/StagedMessages.h"
#include "staged/gui/CStagedResultsDlg.h"
#include "staged/gui/CViewStagesDlg.h"
#include "staged/gui/StageStressSource.h"
#include "support/NumberedMessages.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"
#include "support/TimeRateFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kAddLayer = 1187;
constexpr int kRemoveLayer = 1188;
constexpr int kStart = 1189;
constexpr int kNextStep = 1186;
constexpr int kCalculate = 1190;
constexpr int kOnOff = 1078;
constexpr int kZoomIn = 1180;
constexpr int kResults = 1191;
constexpr int kDays = 1192;
constexpr int kGrid = 1233;

class DefineStagedConstrDlg : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        SetProject();
        SetLoad(30.0);
        m_pPrevious = SetStageStressSource(&m_clay.stress);
    }
    void TearDown() override {
        SetStageStressSource(m_pPrevious);
        CProjectDialogTest::TearDown();
    }
    // Clay-4 with three embankment layers and the section at X 100.
    static void SetProject() {
        theApp.ResetProjectData();
        SetClay4Project(theApp);
        theApp.m_nEmbankLayers = 3;
        theApp.m_dSettleFromX = 100.0;
        theApp.m_dUaveComplete = 99.0;
    }
    void SetLoad(double dDSz) {
        m_clay.stress.m_fnDSz = [dDSz](double, double, double) { return dDSz; };
    }
    static void TypeDays(QDialog& dialog, const char* sDays) {
        GetDlgItem<QLineEdit>(dialog, kDays)->setText(sDays);
    }
    static std::string Caption(QDialog& dialog, int nId) {
        return GetDlgItem<QPushButton>(dialog, nId)->text().toStdString();
    }
    // The state a refusal must leave alone: captions, enabled and shown controls, grid rows.
    static std::map<std::string, std::string> ControlState(QDialog& dialog) {
        std::map<std::string, std::string> state;
        for (int nId : {kAddLayer, kRemoveLayer, kStart, kNextStep, kCalculate, kResults}) {
            QWidget* p = GetDlgItem(dialog, nId);
            state[std::to_string(nId)] = Caption(dialog, nId) + (p->isEnabled() ? " on" : " off") +
                                         (p->isVisible() ? " shown" : " hidden");
        }
        state["rows"] = std::to_string(GetDlgItem<CDatatbl5>(dialog, kGrid)->GetRows().GetCount());
        return state;
    }
    static const CStagedSession& Session(QDialog& dialog) {
        return dynamic_cast<CDefineStagedConstrDlg&>(dialog).Session();
    }

    CClay4 m_clay;
    const CStressSource* m_pPrevious = nullptr;
};

TEST_F(DefineStagedConstrDlg, TwoStagesOfClay4ReachTheirSettlements) {
    // The settlements reached at the end of the stages, worked out independently (see the
    // stage engine's tests): 0.378961 m and 0.574146 m.
    CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [this](QDialog& dialog) {
        EXPECT_EQ(Caption(dialog, kResults), "No Results Yet");
        EXPECT_FALSE(GetDlgItem(dialog, kCalculate)->isEnabled());
        EXPECT_FALSE(GetDlgItem(dialog, kGrid)->isVisible());
        Click(dialog, kStart);
        EXPECT_TRUE(GetDlgItem(dialog, kGrid)->isVisible());
        EXPECT_FALSE(GetDlgItem(dialog, kRemoveLayer)->isEnabled()); // one layer recorded
        // Each step leaves the focus on the next, never on OK, which Enter would press.
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kAddLayer);
        EXPECT_FALSE(GetDlgItem(dialog, 1046)->isEnabled());
        TypeDays(dialog, "103");
        Click(dialog, kCalculate);
        EXPECT_EQ(Caption(dialog, kResults), "Results of Stage  # 1");
        EXPECT_EQ(Caption(dialog, kNextStep), "Next Stage ( # 2 )");
        EXPECT_FALSE(GetDlgItem(dialog, kCalculate)->isEnabled());
        EXPECT_TRUE(GetDlgItem(dialog, kResults)->isEnabled());
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kResults);
        EXPECT_NEAR(theApp.m_dStageSc[0][0], 0.378961, 5e-7);

        Click(dialog, kNextStep);
        EXPECT_TRUE(GetDlgItem(dialog, kCalculate)->isEnabled());
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kAddLayer);
        Click(dialog, kAddLayer);
        EXPECT_EQ(GetDlgItem<CDatatbl5>(dialog, kGrid)->GetRows().GetCount(), 2);
        TypeDays(dialog, "103");
        SetLoad(50.0);
        Click(dialog, kCalculate);
        EXPECT_EQ(Caption(dialog, kResults), "Results of Stage  # 2");
        EXPECT_EQ(Session(dialog).m_nStageCount, 2);
        EXPECT_NEAR(theApp.m_dStageSc[1][0], 0.574146, 5e-7);
        // What the "Summation of Settlements" of stage 2 would export.
        const CConsolidationShown stage2{1, 2, 0};
        const auto lines =
            TotalSettlementsExport(TotalSettlements(theApp, stage2), stage2, CExportKind::Text);
        EXPECT_EQ(lines[6].substr(100), "    0.5741");
        // The history's case: the section, the degrees reached and the days of both stages.
        CModalRunner::Expect("IDD_HISTORY_STAGE", [&dialog](QDialog& history) {
            const auto& dlgHistory = dynamic_cast<CHistoryStageDlg&>(history);
            EXPECT_EQ(dlgHistory.m_dCaseX, 100.0);
            EXPECT_EQ(dlgHistory.m_dCaseY, 0.0);
            EXPECT_EQ(dlgHistory.m_dCaseDays, 206.0);
            EXPECT_EQ(dlgHistory.m_dLayerU[0], Session(dialog).m_dUCombined[0]);
            EXPECT_EQ(dlgHistory.m_dMinLayerU, Session(dialog).m_dUCombined[0]);
            Click(history, IDCANCEL);
        });
        dialog.findChild<QAction*>("32805")->trigger();
        Click(dialog, IDOK);
    });
    CDefineStagedConstrDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // OK records the stages computed as the loading history, which leaves their results current.
    EXPECT_TRUE(ResultsCurrent(theApp, CResultKind::Staged));
    EXPECT_EQ(theApp.m_nStages, 2);
    EXPECT_EQ(theApp.m_nStageLayers[1], 1);
    EXPECT_EQ(theApp.m_dStageDays[1], 103.0);
    EXPECT_EQ(theApp.m_dSettleFromX, 100.0);
}

TEST_F(DefineStagedConstrDlg, RefusedStagesLeaveTheStateAndTheControlsAsTheyWere) {
    struct Case {
        const char* sName;
        std::function<void()> project;               // before the dialog opens
        std::function<void(QDialog&)> beforeRefusal; // after START
        CCheckMessage expected;
    };
    // Stage 2 takes the recorded history's one layer.
    const auto twoLayersThenOne = [](QDialog& dialog) {
        Click(dialog, kAddLayer);
        Click(dialog, kCalculate);
        Click(dialog, kNextStep);
    };
    const auto oneStageThenSame = [](QDialog& dialog) {
        Click(dialog, kCalculate);
        Click(dialog, kNextStep);
    };
    const Case cases[] = {
        {"more layers recorded than the embankment has", [] { theApp.m_nStageLayers[0] = 5; },
         [](QDialog&) {}, NumberedMessage(CStagedMessage::LoadingLayersBeyondEmbankment)},
        {"fewer layers than the previous stage", [] {}, twoLayersThenOne,
         NumberedMessage(CStagedMessage::FewerLayersThanPreviousStage)},
        {"the same layers with drains",
         [this] {
             // Fast drains: stage 1 ends above the 99 % of complete consolidation, no rerun.
             AddClay4Drains(theApp, 1.0, 2.0, 1.0);
         },
         oneStageThenSame, NumberedMessage(CStagedMessage::NoLayerAddedWithDrains)},
        {"a consolidating lowest layer", [] { theApp.m_bLayerConsolidates[1] = 1; },
         [](QDialog&) {}, NumberedMessage(CStagedMessage::LowestLayerConsolidates)},
        {"negative effective stress",
         [this] {
             m_clay.stress.m_fnPorePressure = [](double z) {
                 return z < 96.498 ? 1000.0 : 9.81 * (100 - z);
             };
         },
         [](QDialog&) {}, NumberedMessage(CSettlementMessage::NegativeEffectiveStress)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        SetProject();
        c.project();
        CModalRunner::Reset();
        CModalRunner::SetFailureHandler([](const std::string& s) { ADD_FAILURE() << s; });
        CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [&c](QDialog& dialog) {
            Click(dialog, kStart);
            TypeDays(dialog, "103");
            c.beforeRefusal(dialog);
            const CStagedSession& s = Session(dialog);
            const int nCount = s.m_nStageCount;
            const auto lists = s.m_nStageTopLayerList;
            const double dElapsed = s.m_dElapsedDays;
            const auto controls = ControlState(dialog);
            Click(dialog, kCalculate);
            EXPECT_EQ(s.m_nStageCount, nCount);
            EXPECT_EQ(s.m_nStageTopLayerList, lists);
            EXPECT_EQ(s.m_dElapsedDays, dElapsed);
            EXPECT_EQ(ControlState(dialog), controls);
            Click(dialog, IDCANCEL);
        });
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        CDefineStagedConstrDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        const auto messages = ShownNumberedMessages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), c.expected.m_sErrorNo + ": " + c.expected.m_sWhatIsWrong);
        m_clay.stress.m_fnPorePressure = {};
    }
}

// A stage goes on from the stages before only while they belong to the input as it stands. A new
// slice thickness takes their results away and brings them back when put back; Next Stage, or
// CALCULATE of a stage defined before the change, then starts the construction over and says
// why, with the controls as the dialog opened.
TEST_F(DefineStagedConstrDlg, AStageGoesOnOnlyFromStagesOfTheInputAsItStands) {
    const auto sliceThickness = [](QDialog& dialog, int nPosition) {
        CModalRunner::Expect("IDD_DEFINE_ACCURACY", [nPosition](QDialog& accuracy) {
            GetDlgItem<QSlider>(accuracy, 1075)->setValue(nPosition);
            Click(accuracy, IDOK);
        });
        dialog.findChild<QAction*>(QString::number(section_run::kDefineAccuracy))->trigger();
    };
    const CCheckMessage restarted = NumberedMessage(CStagedMessage::StagesOfChangedInput);
    const struct {
        const char* sName;
        bool bDefinedBefore; // stage 2 defined before the change, then calculated
    } cases[] = {{"Next Stage", false}, {"CALCULATE", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        SetProject();
        theApp.m_nAccuracy[3] = 91;
        CModalRunner::Reset();
        CModalRunner::SetFailureHandler([](const std::string& s) { ADD_FAILURE() << s; });
        CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [&](QDialog& dialog) {
            Click(dialog, kStart);
            Click(dialog, kCalculate);
            ASSERT_TRUE(GetDlgItem(dialog, kResults)->isEnabled());
            sliceThickness(dialog, 100);
            EXPECT_FALSE(GetDlgItem(dialog, kResults)->isEnabled());
            sliceThickness(dialog, 91);
            EXPECT_TRUE(GetDlgItem(dialog, kResults)->isEnabled());
            if (c.bDefinedBefore) {
                Click(dialog, kNextStep);
                Click(dialog, kAddLayer);
            }
            sliceThickness(dialog, 100);
            CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
            Click(dialog, c.bDefinedBefore ? kCalculate : kNextStep);
            EXPECT_EQ(Session(dialog).m_nStageCount, 0);
            EXPECT_EQ(ResultState(theApp, CResultKind::Staged), CResultState::NotRun);
            EXPECT_TRUE(GetDlgItem(dialog, kStart)->isEnabled());
            for (int nId : {kCalculate, kNextStep, kResults})
                EXPECT_FALSE(GetDlgItem(dialog, nId)->isEnabled()) << nId;
            EXPECT_FALSE(GetDlgItem(dialog, kGrid)->isVisible());
            EXPECT_EQ(GetDlgItem<CDatatbl5>(dialog, kGrid)->GetRows().GetCount(), 1);
            EXPECT_EQ(Caption(dialog, kResults), "No Results Yet");
            EXPECT_EQ(Caption(dialog, kNextStep), "Next Stage");
            // The construction starts over at the accuracy as it stands.
            Click(dialog, kStart);
            Click(dialog, kCalculate);
            EXPECT_EQ(Session(dialog).m_nStageCount, 1);
            EXPECT_TRUE(ResultsCurrent(theApp, CResultKind::Staged));
            Click(dialog, IDCANCEL);
        });
        CDefineStagedConstrDlg dlg;
        dlg.DoModal();
        const auto messages = ShownNumberedMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.back(), ShownLine(restarted));
    }
}

TEST_F(DefineStagedConstrDlg, NoFiftyFirstStage) {
    CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [](QDialog& dialog) {
        Click(dialog, kStart);
        for (int i = 0; i < 50; ++i) {
            TypeDays(dialog, "1");
            Click(dialog, kCalculate);
            if (i < 49)
                Click(dialog, kNextStep);
        }
        EXPECT_EQ(Session(dialog).m_nStageCount, 50);
        EXPECT_FALSE(GetDlgItem(dialog, kNextStep)->isEnabled());
        EXPECT_FALSE(GetDlgItem(dialog, kCalculate)->isEnabled());
        Click(dialog, IDCANCEL);
    });
    CDefineStagedConstrDlg dlg;
    dlg.DoModal();
    // Cancel keeps the loading history as it was.
    EXPECT_EQ(theApp.m_nStages, 0);
}

TEST_F(DefineStagedConstrDlg, OnOffHidesThePanelWhileTheControlsKeepTheirPlaces) {
    CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [](QDialog& dialog) {
        QWidget* pCalculate = GetDlgItem(dialog, kCalculate);
        QWidget* pPanel = pCalculate->parentWidget();
        const QRect calculateAt = pCalculate->geometry();
        const QRect startAt = GetDlgItem(dialog, kStart)->geometry();
        const QRect onOffAt = GetDlgItem(dialog, kOnOff)->geometry();
        // The stage controls appear in the places kept for them.
        Click(dialog, kStart);
        EXPECT_TRUE(GetDlgItem(dialog, kGrid)->isVisible());
        EXPECT_EQ(pCalculate->geometry(), calculateAt);
        EXPECT_EQ(GetDlgItem(dialog, kStart)->geometry(), startAt);

        Click(dialog, kOnOff);
        EXPECT_FALSE(pPanel->isVisible()); // no empty grey box over the section
        EXPECT_FALSE(GetDlgItem(dialog, kGrid)->isVisible());
        EXPECT_FALSE(GetDlgItem(dialog, kZoomIn)->isVisible());
        EXPECT_TRUE(GetDlgItem(dialog, kOnOff)->isVisible());
        EXPECT_EQ(GetDlgItem(dialog, kOnOff)->geometry(), onOffAt);

        Click(dialog, kOnOff);
        EXPECT_TRUE(pPanel->isVisible());
        EXPECT_TRUE(GetDlgItem(dialog, kGrid)->isVisible());
        EXPECT_TRUE(GetDlgItem(dialog, kZoomIn)->isVisible());
        EXPECT_EQ(pCalculate->geometry(), calculateAt);
        Click(dialog, IDCANCEL);
    });
    CDefineStagedConstrDlg dlg;
    dlg.DoModal();
}

// The section's coordinates show three decimals, as in the stress and settlement dialogs, in
// either unit system: 100 m is 328.084 ft.
TEST_F(DefineStagedConstrDlg, SectionCoordinatesShowThreeDecimals) {
    const struct {
        int nUnits;
        const char* sX;
    } cases[] = {{0, "100.000"}, {1, "328.084"}};
    for (const auto& c : cases) {
        theApp.m_nUnits = c.nUnits;
        CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [&c](QDialog& dialog) {
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1046)), c.sX);
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1142)), "0.000"); // @ Y of a 2D section
            Click(dialog, IDCANCEL);
        });
        CDefineStagedConstrDlg dlg;
        dlg.DoModal();
    }
}

TEST_F(DefineStagedConstrDlg, AddAndRemoveLayerStayWithinTheEmbankment) {
    // The recorded first stage loads two of the three layers.
    theApp.m_nStageLayers[0] = 1;
    CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [](QDialog& dialog) {
        EXPECT_EQ(GetDlgItem<CDatatbl5>(dialog, kGrid)->GetRows().GetCount(), 2);
        Click(dialog, kStart);
        Click(dialog, kAddLayer);
        Click(dialog, kAddLayer);
        EXPECT_EQ(GetDlgItem<CDatatbl5>(dialog, kGrid)->GetRows().GetCount(), 3);
        Click(dialog, kRemoveLayer);
        Click(dialog, kRemoveLayer);
        Click(dialog, kRemoveLayer);
        EXPECT_EQ(GetDlgItem<CDatatbl5>(dialog, kGrid)->GetRows().GetCount(), 1);
        EXPECT_EQ(Session(dialog).m_nTopLoadLayer, 0);
        Click(dialog, IDCANCEL);
    });
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CDefineStagedConstrDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(ShownNumberedMessages(),
              (std::vector<std::string>{
                  ShownLine(NumberedMessage(CStagedMessage::TooManyLoadingLayers, {})),
                  ShownLine(NumberedMessage(CStagedMessage::TooFewLoadingLayers, {}))}));
}

TEST_F(DefineStagedConstrDlg, RotatedViewRunsAndShowsTheVerticalAtItsX) {
    // Approximate 3D, the section along Y at X 120 m, its vertical at Y 5 m; in feet.
    theApp.m_nGeometryType = 2;
    theApp.m_nUnits = 1;
    theApp.m_dSectionX = 120.0;
    theApp.m_dSettleFromY = 5.0;
    const double f = 3.28084;
    CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [](QDialog& dialog) {
        dialog.findChild<QAction*>("32800")->trigger();
        EXPECT_TRUE(GetDlgItem(dialog, 1143)->isVisible());
        EXPECT_FALSE(GetDlgItem(dialog, 1142)->isVisible());
        Click(dialog, kStart);
        Click(dialog, kCalculate);
        Click(dialog, kResults);
        Click(dialog, IDOK);
    });
    CModalRunner::Expect("IDD_STAGED_RESULTS", [f](QDialog& dialog) {
        // The X of the vertical, not its Y, in the units shown.
        EXPECT_NEAR(dynamic_cast<CStagedResultsDlg&>(dialog).m_dResultX, 120.0 * f, 1e-9);
        Click(dialog, IDOK);
    });
    CDefineStagedConstrDlg dlg;
    dlg.DoModal();
    const auto points = m_clay.stress.Points();
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points.back().x, 120.0, 1e-9);
    EXPECT_NEAR(points.back().y, 5.0, 1e-9);
    EXPECT_EQ(m_clay.stress.m_nLastAlongY, 1);
    // OK stores the section: X from the Y-Z view's X, Y from its position.
    EXPECT_NEAR(theApp.m_dSettleFromY, 5.0, 1e-9);
}

TEST_F(DefineStagedConstrDlg, EachViewKeepsTheVerticalTypedInItAndOkStoresBoth) {
    // Approximate 3D in SI: the vertical at X 100 m in the X-Z view and at Y 5 m in the Y-Z view.
    // A value typed and not yet left is the view's own when the view turns.
    theApp.m_nGeometryType = 2;
    theApp.m_dSettleFromY = 5.0;
    constexpr int kSectionPos = 1046;
    CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [](QDialog& dialog) {
        QAction* pRotate = dialog.findChild<QAction*>("32800");
        auto* pEdit = GetDlgItem<QLineEdit>(dialog, kSectionPos);
        pEdit->setText("102.5");
        pRotate->trigger();
        EXPECT_EQ(pEdit->text().toDouble(), 5.0);
        pEdit->setText("7");
        pRotate->trigger();
        EXPECT_EQ(pEdit->text().toDouble(), 102.5);
        pRotate->trigger();
        EXPECT_EQ(pEdit->text().toDouble(), 7.0);
        Click(dialog, IDOK);
    });
    CDefineStagedConstrDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_dSettleFromX, 102.5);
    EXPECT_EQ(theApp.m_dSettleFromY, 7.0);
}

TEST_F(DefineStagedConstrDlg, DrawsTheLoadedLayersFilledAndTheOthersOutlined) {
    // Two embankment layers over the ground at 100 m: crests 95-105 at 104 m and 96-104 at 106 m.
    const auto addEmbankment = [] {
        theApp.m_nEmbankLayers = 2;
        theApp.m_nEmbMergedX = 2;
        theApp.m_dEmbMergedX.fill(1.0e6);
        theApp.m_dEmbMergedX[0] = 95.0;
        theApp.m_dEmbMergedX[1] = 105.0;
        for (int i = 0; i < 2; ++i) {
            theApp.m_dEmbX1[i] = 90.0 + 2 * i;
            theApp.m_dEmbX2[i] = 110.0 - 2 * i;
            theApp.m_dEmbZ1[i] = 100.0;
            theApp.m_dEmbZ2[i] = 100.0;
            theApp.m_nEmbPtsWork[i] = 2;
            theApp.m_dEmbXWork[i][0] = 95.0 + i;
            theApp.m_dEmbXWork[i][1] = 105.0 - i;
            theApp.m_dEmbZAtMergedX[i].fill(104.0 + 2 * i);
            theApp.m_nEmbGroundNodeIndex[i].fill(-1);
        }
    };
    // Polygons (filled) and polylines (outlined) of a drawing of the dialog's client area.
    const auto shapes = [](QDialog& dialog) {
        auto& dlg = dynamic_cast<CDefineStagedConstrDlg&>(dialog);
        dlg.grab(); // paints on screen and measures the client area
        QImage image(dlg.size(), QImage::Format_RGB32);
        CDCRecorder recorder;
        {
            CDC dc(&image);
            dc.AttachRecorder(&recorder);
            dlg.DrawSection(dc);
        }
        std::pair<int, int> counts;
        for (const CDCRecord& r : recorder.m_records) {
            counts.first += r.m_eOp == CDCOp::Polygon;
            counts.second += r.m_eOp == CDCOp::Polyline;
        }
        return counts;
    };
    for (const bool bEmbankment : {false, true}) {
        SCOPED_TRACE(bEmbankment ? "two layers" : "no embankment");
        SetProject();
        theApp.m_nEmbankLayers = 0;
        if (bEmbankment)
            addEmbankment();
        CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [&](QDialog& dialog) {
            const auto before = shapes(dialog);
            EXPECT_GT(before.first, 0); // the soils
            if (bEmbankment) {
                Click(dialog, kStart);
                Click(dialog, kAddLayer);
                // The second layer, outlined before, is now filled.
                const auto after = shapes(dialog);
                EXPECT_EQ(after.first, before.first + 1);
                EXPECT_EQ(after.second, before.second - 1);
            }
            Click(dialog, IDCANCEL);
        });
        CDefineStagedConstrDlg dlg;
        dlg.DoModal();
    }
}

TEST_F(DefineStagedConstrDlg, CompleteConsolidationBeforeARerunAndDeletingTheLoadingHistory) {
    // A recorded history the dialog's own stages must not be written over once it is deleted.
    theApp.m_nStages = 1;
    theApp.m_dStageDays[0] = 500.0;
    // Drains that leave stage 1 short of complete consolidation after one day.
    AddClay4Drains(theApp, 1.0, 2.0, 1.0);
    const auto setComplete = [](const char* sPercent) {
        return [sPercent](QDialog& dialog) {
            GetDlgItem<QLineEdit>(dialog, 1392)->setText(sPercent);
            Click(dialog, IDOK);
        };
    };
    CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [](QDialog& dialog) {
        Click(dialog, kStart);
        TypeDays(dialog, "1");
        Click(dialog, kCalculate);
        Click(dialog, kNextStep); // the rerun asks first
        EXPECT_EQ(Caption(dialog, kNextStep), "Rerun Stage ( # 1 )");
        EXPECT_EQ(theApp.m_dUaveComplete, 80.0);
        dialog.findChild<QAction*>("32806")->trigger();
        EXPECT_EQ(theApp.m_dUaveComplete, 70.0);
        dialog.findChild<QAction*>("32803")->trigger();
        EXPECT_FALSE(dialog.isVisible()); // closed with the history
    });
    CModalRunner::Expect("IDD_PVD_PROBLEM", setComplete("80"));
    CModalRunner::Expect("IDD_PVD_PROBLEM", setComplete("70"));
    CModalRunner::Expect("IDD_VIEW_STAGES", [](QDialog& dialog) {
        // The dialog's working lists: stage 1 of one day on the first layer.
        const auto& stages = dynamic_cast<CViewStagesDlg&>(dialog);
        EXPECT_EQ(stages.m_dStageDaysList[0], 1.0);
        EXPECT_EQ(stages.m_nStageTopLayerList[0], 0);
        Click(dialog, 1260);
    });
    CDefineStagedConstrDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_nStages, 0);
    EXPECT_EQ(theApp.m_dStageDays[0], 365.0);
}

// A stage computed keeps its results, and the report, which prints none of them, can be printed
// with the input pages and the histories.
TEST_F(DefineStagedConstrDlg, MainMenuOpensItAfterItsNoticeAndKeepsTheStagesComputed) {
    theApp.m_sShowHowToHelp = "NOSHOW";
    QWidget mainWindow;
    CVeldoDoc doc(&mainWindow);
    doc.OnNewDocument();
    SetProject();
    theApp.m_sShowStagedHelp = "SHOW";
    CModalRunner::Expect("IDD_HELP_STAGED_CONSTRUCTION", ClickScript(IDOK));
    CModalRunner::Expect("IDD_DEFINE_STAGED_CONSTR", [](QDialog& dialog) {
        Click(dialog, kStart);
        Click(dialog, kCalculate);
        Click(dialog, IDCANCEL);
    });
    // The button is enabled by the analysis type; its handler is what is tested here.
    QMetaObject::invokeMethod(GetDlgItem<QAbstractButton>(*MainMenu(), 1184), "clicked");
    EXPECT_TRUE(ResultsCurrent(theApp, CResultKind::Staged));
    EXPECT_TRUE(ReportCanBePrinted(theApp));
    doc.OnCloseDocument();
}

} // namespace
