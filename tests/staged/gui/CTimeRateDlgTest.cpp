// The time-rate dialog on the real engine: the Clay-4 case run from the dialog, refused days and
// targets, the radios, what RETURN stores, the isochrone plot and its readouts.
#include "staged/gui/CTimeRateDlg.h"
#include "staged/core/StagedMessages.h"

#include "results/gui/CResultsTimeRateTableDlg.h"
#include "staged/gui/CDisplayUTimeDlg.h"
#include "staged/gui/CPvdResultsTimeRateDlg.h"
#include "staged/gui/CShearResultsDlg.h"
#include "staged/gui/CUserUe0Dlg.h"

#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"
#include "platform/CDC.h"
#include "support/Clay4.h"
#include "support/EditorDialogTest.h"
#include "support/RecordedDrawing.h"
#include "support/TimeRateFixture.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kDays = 1156;
constexpr int kUTarget = 1170;
constexpr int kUe0Calculated = 1172;
constexpr int kUe0UserInput = 1173;
constexpr int kModifyUe0Input = 1179;
constexpr int kCalculate = 1155;
constexpr int kTabulatedResults = 1157;
constexpr int kShearResults = 1201;
constexpr int kCreepResults = 1247;
constexpr int kDisplayUTime = 1386;

// The settlement of the clay under a uniform 50 kPa, walked as the run walks it: three 1 m
// slices from 0.0015 m below the ground, σ'v0 taken at their middles, then the remaining
// 0.9985 m taken at its middle less 0.0015 m; Cc / (1 + e0) = 0.5 / 2.2, γ' = 18 - 9.81.
double Clay4UserSettlement() {
    const auto strain = [](double dDepth) {
        const double s0 = (18.0 - 9.81) * dDepth;
        return 0.5 / 2.2 * std::log10((s0 + 50.0) / s0);
    };
    const double dLastMiddle = 100.0 - ((96.0 + 96.9985) / 2.0 - 0.0015);
    return strain(0.5015) + strain(1.5015) + strain(2.5015) + 0.9985 * strain(dLastMiddle);
}

// The one-dimensional run of one node the dialog is opened from, as it leaves its results.
void KeepOneNodeRun() {
    theApp.m_nSettleRunNodes = 1;
    KeepResults(theApp, CResultKind::Ultimate);
}

class TimeRateDlg : public CEditorDialogTest {
protected:
    void SetUp() override {
        CEditorDialogTest::SetUp();
        SetClay4TimeRate(theApp);
        KeepOneNodeRun();
    }
    // Opens the dialog on the section point X 100 m, lets the script work and closes it with
    // Cancel unless the script closed it.
    template <class F> int Open(F script) {
        CModalRunner::Expect("IDD_TIME_RATE", [script](QDialog& dialog) {
            script(static_cast<CTimeRateDlg&>(dialog));
            if (dialog.isVisible())
                Click(dialog, IDCANCEL);
        });
        CTimeRateHandOver handOver;
        handOver.dFromX = 100.0;
        CTimeRateDlg dlg(handOver);
        return dlg.DoModal();
    }
};

bool Enabled(QDialog& dialog, int nId) {
    return GetDlgItem(dialog, nId)->isEnabled();
}

TEST_F(TimeRateDlg, Clay4CaseRunsOnAWorkerThreadAndFillsTheResults) {
    Open([](CTimeRateDlg& dlg) {
        EXPECT_EQ(Text(dlg, kTabulatedResults), "Not Tabulated, yet");
        EXPECT_FALSE(Enabled(dlg, kDisplayUTime));
        EXPECT_TRUE(Enabled(dlg, kModifyUe0Input)); // user pressures chosen
        Click(dlg, kCalculate);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // The explicit scheme at 103 days (an independent transcription, see the engine tests;
        // Terzaghi's series gives 77.2527 %).
        EXPECT_NEAR(dlg.m_run.m_dUMin, 77.2706, 5e-5);
        EXPECT_NEAR(dlg.m_run.m_dUCombined[0], 77.2706, 5e-5);
        EXPECT_NEAR(theApp.m_dLayerScUserUe[0], Clay4UserSettlement(), 1e-9);
        EXPECT_NEAR(theApp.m_dLayerScUserUe[0], 0.636041, 5e-7);
        EXPECT_NEAR(dlg.m_run.m_dScAtTime[0],
                    0.01 * dlg.m_run.m_dUCombined[0] * Clay4UserSettlement(), 1e-12);
        EXPECT_NEAR(dlg.m_run.m_dScAtTime[0], 0.491473, 5e-7);
        EXPECT_EQ(theApp.m_dTimeRateResultDays, 103.0);
        EXPECT_EQ(theApp.m_dTimeRateResultUave, 77.3);

        EXPECT_EQ(Text(dlg, kTabulatedResults), "Tabulated Results\nfor approximately\n103 days");
        EXPECT_TRUE(Enabled(dlg, kDisplayUTime));
        EXPECT_TRUE(Enabled(dlg, kTabulatedResults));
        // Neither strengths nor creep are asked for.
        EXPECT_FALSE(Enabled(dlg, kShearResults));
        EXPECT_FALSE(Enabled(dlg, kCreepResults));
    });
    EXPECT_TRUE(NumberedMessages().empty());
}

// Cα/Cc 0.04 and t2/t1 10 on the 4 m clay: Ss = 0.04 x 0.5 / 2.2 x 4 x log10(10) m. The creep is
// kept with the one-dimensional run at the point.
TEST_F(TimeRateDlg, CreepButtonShowsTheCreepOfTheLayersAtThePoint) {
    theApp.m_bCalcCreep = 1;
    theApp.m_dCalphaOverCc[0] = 0.04;
    theApp.m_dCreepT2T1 = 10.0;
    KeepOneNodeRun();
    ASSERT_EQ(ResultState(theApp, CResultKind::Creep), CResultState::NotRun);
    Open([](CTimeRateDlg& dlg) {
        ASSERT_TRUE(Enabled(dlg, kCreepResults));
        CModalRunner::Expect("IDD_CREEP_RESULTS", ClickScript(IDOK));
        Click(dlg, kCreepResults);
    });
    EXPECT_TRUE(ResultsCurrent(theApp, CResultKind::Creep));
    EXPECT_NEAR(theApp.m_dCreepH[0], 4.0, 1e-9);
    EXPECT_NEAR(theApp.m_dCreepTotal, 0.04 * 0.5 / 2.2 * 4.0, 1e-9);
    EXPECT_TRUE(NumberedMessages().empty());

    // Stored creep data the run refuses are named, and no results open.
    theApp.m_dCreepT2T1 = 0.5;
    Open([](CTimeRateDlg& dlg) {
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        Click(dlg, kCreepResults);
    });
    EXPECT_FALSE(ResultsCurrent(theApp, CResultKind::Creep));
    const auto messages = NumberedMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().first, "Error No.1332");
}

// Clicks button nId, expects the modal sName to open, lets check look at it as a TResult and
// closes it; false when it never opened.
template <class TResult, class F>
bool OpensResult(QDialog& dialog, int nId, const char* sName, F check) {
    bool bOpened = false;
    CModalRunner::Expect(sName, [&](QDialog& result) {
        check(static_cast<TResult&>(result));
        bOpened = true;
        Click(result, IDOK);
    });
    Click(dialog, nId);
    return bOpened;
}

// Without drains the isochrone tables of the run open, with them the degrees and settlements of
// each layer; either way they describe the run, not the radio clicked since.
TEST_F(TimeRateDlg, TabulatedResultsOpenTheTablesOfTheRun) {
    for (const int bDrains : {0, 1}) {
        SCOPED_TRACE(bDrains);
        if (bDrains == 1)
            AddClay4Drains(theApp, 1.13, 20.0, 2.0);
        Open([bDrains](CTimeRateDlg& dlg) {
            EXPECT_FALSE(Enabled(dlg, kTabulatedResults));
            Click(dlg, kCalculate);
            ASSERT_TRUE(Enabled(dlg, kTabulatedResults));
            Click(dlg, kUe0Calculated);
            if (bDrains == 0) {
                EXPECT_TRUE(OpensResult<CResultsTimeRateTableDlg>(
                    dlg, kTabulatedResults, "IDD_RESULTS_TIMERATE_TABLE", [](auto& table) {
                        EXPECT_EQ(table.m_nTableMode, 0);
                        EXPECT_EQ(table.m_bUserUe0, 1);
                    }));
                return;
            }
            EXPECT_TRUE(OpensResult<CPvdResultsTimeRateDlg>(
                dlg, kTabulatedResults, "IDD_PVD_RESULTS_TIME_RATE", [&dlg](auto& pvd) {
                    const CPvdResults& results = pvd.m_results;
                    EXPECT_EQ(results.m_shown.m_bStaged, 0);
                    EXPECT_EQ(results.m_shown.m_nUe0Radio, 1);
                    EXPECT_NEAR(results.m_dDays, 103.0, 1e-9);
                    EXPECT_EQ(results.m_dUh[0], dlg.m_run.m_dUh[0]);
                    EXPECT_GT(results.m_dUCombined[0], 0.0);
                    EXPECT_EQ(results.m_dUCombined[0], dlg.m_run.m_dUCombined[0]);
                    EXPECT_EQ(results.m_dScAtTime[0], dlg.m_run.m_dScAtTime[0]);
                }));
        });
    }
}

// The strengths are drawn at the analysed point, in display units, as no stage of a staged run.
TEST_F(TimeRateDlg, ShearButtonOpensTheStrengthsAtThePoint) {
    theApp.m_bCalcShearStrength = 1;
    theApp.m_dShearS[0] = 0.25;
    theApp.m_dShearM[0] = 0.8;
    for (const int nUnits : {0, 1}) {
        SCOPED_TRACE(nUnits);
        theApp.m_nUnits = nUnits;
        Open([nUnits](CTimeRateDlg& dlg) {
            EXPECT_TRUE(GetDlgItem(dlg, kShearResults)->isVisibleTo(&dlg));
            EXPECT_FALSE(Enabled(dlg, kShearResults));
            Click(dlg, kCalculate);
            ASSERT_TRUE(Enabled(dlg, kShearResults));
            EXPECT_EQ(Text(dlg, kShearResults), "Undrained Shear\nStrength Results");
            EXPECT_TRUE(OpensResult<CShearResultsDlg>(
                dlg, kShearResults, "IDD_SHEAR_RESULTS", [&](auto& shear) {
                    EXPECT_NEAR(shear.m_dResultX, nUnits == 0 ? 100.0 : 328.084, 1e-9);
                    EXPECT_EQ(shear.m_nResultStage, -1);
                    EXPECT_EQ(shear.windowTitle(), "Undrained Shear Strength Results");
                    EXPECT_EQ(shear.m_dSuMax, dlg.m_run.m_dSuMax);
                    EXPECT_EQ(shear.m_dUMin, dlg.m_run.m_dUMin);
                    EXPECT_EQ(shear.m_dUCombined[0], dlg.m_run.m_dUCombined[0]);
                }));
        });
    }
}

TEST_F(TimeRateDlg, RefusedDaysLeaveTheResultButtonsAsTheyWere) {
    Open([](CTimeRateDlg& dlg) {
        Click(dlg, kCalculate);
        TypeInto(dlg, kDays, "0");
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        Click(dlg, kCalculate);
        EXPECT_EQ(Text(dlg, kTabulatedResults), "Tabulated Results\nfor approximately\n103 days");
        EXPECT_TRUE(Enabled(dlg, kDisplayUTime));
        EXPECT_EQ(theApp.m_dTimeRateResultDays, 103.0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    const auto messages = NumberedMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], NumberAndText(NumberedMessage(CStagedMessage::Days)));
}

TEST_F(TimeRateDlg, TargetOutsideZeroToHundredIsRefusedByCalculateAndReturn) {
    const struct {
        const char* sTarget;
        bool bRefused;
    } cases[] = {{"-0.1", true}, {"100.1", true}, {"0", false}, {"100", false}};
    for (const auto& c : cases) {
        theApp.m_dTimeRateU = 50.0;
        if (c.bRefused) {
            CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
            CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        }
        const int nResult = Open([&c](CTimeRateDlg& dlg) {
            TypeInto(dlg, kUTarget, c.sTarget);
            if (c.bRefused) {
                Click(dlg, kCalculate);
                EXPECT_EQ(Text(dlg, kTabulatedResults), "Not Tabulated, yet");
            }
            Click(dlg, IDOK);
        });
        EXPECT_EQ(nResult, c.bRefused ? IDCANCEL : IDOK) << c.sTarget;
        EXPECT_EQ(theApp.m_dTimeRateU, c.bRefused ? 50.0 : std::stod(c.sTarget)) << c.sTarget;
    }
    const auto messages = NumberedMessages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], NumberAndText(NumberedMessage(CStagedMessage::UTarget)));
}

TEST_F(TimeRateDlg, ReturnStoresTheInputsAndDrainsHoldTheTargetAtZero) {
    theApp.m_dTimeRateU = 60.0;
    theApp.m_bCalcPvd = 1;
    Open([](CTimeRateDlg& dlg) {
        EXPECT_FALSE(Enabled(dlg, kUTarget));
        EXPECT_TRUE(GetDlgItem(dlg, 1241)->isVisible());
        TypeInto(dlg, kDays, "250");
        Click(dlg, kUe0Calculated);
        EXPECT_FALSE(Enabled(dlg, kModifyUe0Input));
        Click(dlg, IDOK);
    });
    EXPECT_EQ(theApp.m_dTimeRateDays, 250.0);
    EXPECT_EQ(theApp.m_dTimeRateU, 0.0);
    EXPECT_EQ(theApp.m_nUe0Source, 0);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(TimeRateDlg, ChangingThePressuresRebuildsTheProfile) {
    // The pressures of the load (there is none) leave the clay nothing to dissipate.
    Open([](CTimeRateDlg& dlg) {
        Click(dlg, kCalculate);
        EXPECT_EQ(theApp.m_dDepthDSz[0][20], 50.0);
        Click(dlg, kUe0Calculated);
        Click(dlg, kCalculate);
        EXPECT_EQ(theApp.m_dDepthDSz[0][20], 0.0);
        EXPECT_EQ(dlg.m_run.m_nUe0SourceUsed, 0);
        Click(dlg, kUe0UserInput);
        Click(dlg, kCalculate);
        EXPECT_EQ(theApp.m_dDepthDSz[0][20], 50.0);

        // New pressures from their dialog, which gets the point, are taken by the next run.
        CModalRunner::Expect("IDD_USER_Ue0", [](QDialog& ue0) {
            EXPECT_EQ(static_cast<CUserUe0Dlg&>(ue0).m_dPointX, 100.0);
            TypeIntoCell(*GetDlgItem<CDatatbl5>(ue0, 1180), 0, 1, "80");
            Click(ue0, IDOK);
        });
        Click(dlg, kModifyUe0Input);
        Click(dlg, kCalculate);
        EXPECT_EQ(theApp.m_dDepthDSz[0][20], 80.0);
        // The plot against time opens on the same choice of pressures.
        CModalRunner::Expect("IDD_DISPLAY_U_TIME", [](QDialog& plot) {
            EXPECT_EQ(static_cast<CDisplayUTimeDlg&>(plot).m_nUe0Choice, 1);
            Click(plot, IDOK);
        });
        Click(dlg, kDisplayUTime);
    });
}

// ---- The isochrone plot -----------------------------------------------------------------------

CDCRecorder Draw(CTimeRateDlg& dlg, int nWidth = 700, int nHeight = 520) {
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    CDCRecorder recorder;
    CDC dc(&image);
    dc.AttachRecorder(&recorder);
    dlg.DrawIsochrones(dc, nWidth, nHeight);
    return recorder;
}

TEST_F(TimeRateDlg, PlotBeforeAndAfterTheRun) {
    Open([](CTimeRateDlg& dlg) {
        // 700 x 520: x0 91, plot 350 wide; y0 78, 390 high for the 4 m from 100 to 96 m.
        CDCRecorder before = Draw(dlg);
        EXPECT_TRUE(Ops(before, CDCOp::Polyline).empty());
        EXPECT_TRUE(HasText(before, "2.0")); // one division, 0 to 2
        EXPECT_FALSE(HasText(before, "4.0"));
        EXPECT_TRUE(HasText(before, "Z = 100.00 m"));
        EXPECT_TRUE(HasText(before, "Z = 96.00 m"));
        const auto bands = Ops(before, CDCOp::FillRect);
        ASSERT_EQ(bands.size(), 2u); // the white plot, then the clay in light yellow
        EXPECT_EQ(bands[1].m_brush.m_crColor, RGB(255, 255, 204));
        EXPECT_EQ(bands[1].m_logical, (std::vector<CPoint>{{91, 78}, {441, 468}}));

        Click(dlg, kCalculate);
        const CDCRecorder after = Draw(dlg);
        const auto lines = Ops(after, CDCOp::Polyline);
        ASSERT_EQ(lines.size(), 11u); // t0 .. t10 of the clay
        // Ue 50 kPa on an axis of 20 kPa steps, 3 divisions of 116.67 px: t0 at x 91 + 291.67.
        EXPECT_EQ(lines[0].m_logical.front(), (CPoint{382, 78}));
        EXPECT_EQ(lines[0].m_pen, CPen(PS_SOLID, 3, RGB(255, 0, 0)));
        EXPECT_EQ(lines[10].m_pen, CPen(PS_SOLID, 1, RGB(128, 128, 128)));
        EXPECT_EQ(Ops(after, CDCOp::Ellipse).size(), 11u); // the peak of each
        EXPECT_TRUE(HasText(after, "60.0"));
        EXPECT_TRUE(HasText(after, "Results displayed for User Input Ue"));
    });
}

// Pressures changed in their dialog after a run take its results away: the tables, the plot
// against time, the strengths and the isochrones. Cancelled, left as they were or put back, they
// leave them.
TEST_F(TimeRateDlg, ChangedPressuresTakeAwayTheResultsOfTheRun) {
    // The first pressure typed in each visit of the pressures' dialog, and how it closes.
    struct CVisit {
        std::vector<const char*> typed;
        int nEnd;
    };
    const struct {
        const char* sName;
        std::vector<CVisit> visits;
        bool bKept;
    } cases[] = {
        {"changed", {{{"80"}, IDOK}}, false},
        {"cancelled", {{{"80"}, IDCANCEL}}, true},
        {"left as they were", {{{}, IDOK}}, true},
        {"put back", {{{"80", "50"}, IDOK}}, true},
        {"changed, then put back in another visit", {{{"80"}, IDOK}, {{"50"}, IDOK}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        theApp.ResetProjectData();
        SetClay4TimeRate(theApp);
        theApp.m_bCalcShearStrength = 1;
        theApp.m_dShearS[0] = 0.25;
        theApp.m_dShearM[0] = 0.8;
        KeepOneNodeRun();
        Open([&c](CTimeRateDlg& dlg) {
            Click(dlg, kCalculate);
            ASSERT_TRUE(Enabled(dlg, kShearResults));
            ASSERT_EQ(Ops(Draw(dlg), CDCOp::Polyline).size(), 11u);
            const QString sTabulated = Text(dlg, kTabulatedResults);
            for (const CVisit& visit : c.visits) {
                CModalRunner::Expect("IDD_USER_Ue0", [&visit](QDialog& ue0) {
                    for (const char* sTyped : visit.typed)
                        TypeIntoCell(*GetDlgItem<CDatatbl5>(ue0, 1180), 0, 1, sTyped);
                    Click(ue0, visit.nEnd);
                });
                Click(dlg, kModifyUe0Input);
            }
            for (const int nId : {kTabulatedResults, kDisplayUTime, kShearResults})
                EXPECT_EQ(Enabled(dlg, nId), c.bKept) << nId;
            const QString sNone = "Not Tabulated, yet";
            EXPECT_EQ(Text(dlg, kTabulatedResults), c.bKept ? sTabulated : sNone);
            EXPECT_EQ(Text(dlg, kShearResults) == sNone, !c.bKept);
            EXPECT_EQ(Ops(Draw(dlg), CDCOp::Polyline).size(), c.bKept ? 11u : 0u);
        });
    }
}

// The results keep the source of the pressures they started from: the dialog shows them whatever
// the radio says since, and the project holds them as current while it stores that source.
TEST_F(TimeRateDlg, TheResultsGoWithTheSourceOfThePressuresTheyStartedFrom) {
    KeepOneNodeRun();
    theApp.m_nUe0Source = 0;
    Open([](CTimeRateDlg& dlg) {
        Click(dlg, kCalculate);
        Click(dlg, kUe0UserInput);
        EXPECT_TRUE(Enabled(dlg, kTabulatedResults));
        const std::vector<std::string> texts = TextsOf(Draw(dlg));
        EXPECT_NE(
            std::find(texts.begin(), texts.end(), "Results displayed for Veldo calculated Ue"),
            texts.end());
        Click(dlg, IDOK);
    });
    EXPECT_EQ(theApp.m_nUe0Source, 1);
    EXPECT_EQ(ResultState(theApp, CResultKind::TimeRate), CResultState::Stale);
    theApp.m_nUe0Source = 0;
    EXPECT_EQ(ResultState(theApp, CResultKind::TimeRate), CResultState::Current);
}

TEST_F(TimeRateDlg, ASectionWithoutHeightDrawsAnEmptyFrame) {
    // One foundation layer: the plot would divide by the height from the ground to the ground.
    theApp.m_nFoundLayers = 1;
    theApp.m_bLayerConsolidates[0] = 0;
    Open([](CTimeRateDlg& dlg) {
        const CDCRecorder picture = Draw(dlg);
        for (const CDCRecord& r : picture.m_records)
            for (const QPoint& p : r.m_device)
                EXPECT_TRUE(std::abs(p.x()) < 10000 && std::abs(p.y()) < 10000);
        EXPECT_TRUE(Ops(picture, CDCOp::Polyline).empty());
        EXPECT_GE(Ops(picture, CDCOp::LineTo).size(), 4u); // top, bottom and the axis's two sides
        dlg.OnMouseMove(200, 200);
        EXPECT_EQ(dlg.m_sZUnderCursor, "Z = 100.00 m.");
    });
}

// Where a painted text lies on the dialog, measured in its own font on the dialog's device.
QRect PaintedTextRect(CTimeRateDlg& dlg, const CDCRecord& text) {
    QImage image(dlg.width(), dlg.height(), QImage::Format_RGB32);
    CDC dc(&image);
    dc.SelectObject(text.m_font);
    const CSize size = dc.GetTextExtent(text.m_sText);
    return {text.m_logical.front().x, text.m_logical.front().y, size.cx, size.cy};
}

// No text of the plot is drawn under a control the dialog shows, with and without drains (their
// note sits above the plot), before and after a run, in both unit systems.
TEST_F(TimeRateDlg, PlotTextsStayClearOfTheControls) {
    for (const int bDrains : {0, 1}) {
        for (const int nUnits : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "drains " << bDrains << " units " << nUnits);
            SetClay4TimeRate(theApp);
            theApp.m_nUnits = nUnits;
            if (bDrains == 1)
                AddClay4Drains(theApp, 1.13, 20.0, 2.0);
            Open([bDrains](CTimeRateDlg& dlg) {
                EXPECT_EQ(GetDlgItem(dlg, 1241)->isVisible(), bDrains == 1);
                for (const bool bRun : {false, true}) {
                    if (bRun)
                        Click(dlg, kCalculate);
                    const CDCRecorder picture = Draw(dlg, dlg.width(), dlg.height());
                    ASSERT_TRUE(HasText(picture, "Top of Section"));
                    for (const CDCRecord& text : Ops(picture, CDCOp::TextOut)) {
                        const QRect painted = PaintedTextRect(dlg, text);
                        for (const QWidget* pControl : dlg.findChildren<QWidget*>()) {
                            if (pControl->isVisible() && pControl->parentWidget() == &dlg) {
                                EXPECT_FALSE(painted.intersects(pControl->geometry()))
                                    << "\"" << text.m_sText.toStdString() << "\" under control "
                                    << pControl->objectName().toStdString();
                            }
                        }
                    }
                }
            });
        }
    }
}

TEST_F(TimeRateDlg, ReadoutsNameTheUeTheElevationAndTheIsochroneUnderTheMouse) {
    Open([](CTimeRateDlg& dlg) {
        Draw(dlg);
        dlg.OnMouseMove(200, 200);
        EXPECT_EQ(dlg.m_sUeUnderCursor, "Excess Ue = N/A"); // no run yet
        Click(dlg, kCalculate);
        Draw(dlg);
        // x 208 is 20.06 kPa on the axis of 20 kPa steps; y 273 is 2 m down (97.5 px/m).
        dlg.OnMouseMove(208, 273);
        EXPECT_EQ(dlg.m_sUeUnderCursor, "Excess Ue = 20.1 kPa.");
        EXPECT_EQ(dlg.m_sZUnderCursor, "Z = 98.00 m.");
        // The t0 isochrone at mid-depth stands at 50 kPa (x 382): t0 is 0 days.
        dlg.OnMouseMove(383, 273);
        EXPECT_EQ(dlg.m_sIsochrone, "0.0  days after load application\nof layer # 1");
        dlg.OnMouseMove(5, 5);
        EXPECT_EQ(dlg.m_sUeUnderCursor, " ");
        EXPECT_EQ(dlg.m_sIsochrone, "");
    });
}

} // namespace
