// The stress analysis dialog: runs from the dialog (lines in SI and English units, a 50 x 50
// grid on a worker thread), the view switch and the node edits, TRUNCATE, the accuracy command,
// the component boxes, and the results a run keeps in the project.
#include "stress/gui/CDefineStressComplexDlg.h"

#include "app/core/AppMessages.h"
#include "app/core/PrintSelection.h"
#include "app/core/ResultInput.h"
#include "app/gui/CStartDlg.h"
#include "app/gui/CVeldoDoc.h"
#include "app/gui/kit/CBirdEyeDlg.h"
#include "stress/core/StressEngine.h"
#include "stress/core/StressMessages.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"
#include "support/StressTestModels.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kFromX = 1046;
constexpr int kFromZ = 1041;
constexpr int kToX = 1042;
constexpr int kToZ = 1043;
constexpr int kSectionX = 1143;
constexpr int kCalcStress = 1036;
constexpr int kRunStatus = 1060;
constexpr int kTruncate = 1058;
constexpr int kWaterBox = 1088;
constexpr int kRotate = 32800;
constexpr int kDefineAccuracy = 32779;
constexpr int kCaptureToBitmapFile = 32791;
constexpr int kPrintScreen = 32792;
constexpr double kFeetPerMetre = 3.28084;

class StressDlg : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        SetFlatModel(theApp);
        SetTrapezoid(theApp); // 2D, toes 85 and 115, crest 95-105 at 105
        theApp.m_nUnits = 0;
    }
    // Opens the dialog, lets the script work in it, and closes it with Cancel unless the script
    // closed it.
    template <class F> int Open(F script) {
        CModalRunner::Expect("IDD_DEFINE_STRESS_COMPLEX", [script](QDialog& dialog) {
            script(static_cast<CDefineStressComplexDlg&>(dialog));
            if (dialog.isVisible()) {
                Click(dialog, IDCANCEL);
            }
        });
        CDefineStressComplexDlg stress;
        return stress.DoModal();
    }
};

// Counts the paint events of one widget.
class CPaintCounter : public QObject {
public:
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override {
        m_nPaints += pEvent->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Calls fnAfter after each call posted to the dialog has been carried out, such as the run's
// progress reports.
class CPostedCallWatcher : public QObject {
public:
    CPostedCallWatcher(QDialog& dialog, std::function<void()> fnAfter)
        : m_dialog(dialog), m_fnAfter(std::move(fnAfter)) {
        m_dialog.installEventFilter(this);
    }
    ~CPostedCallWatcher() override { m_dialog.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pWatched != &m_dialog || pEvent->type() != QEvent::MetaCall) {
            return false;
        }
        static_cast<QObject&>(m_dialog).event(pEvent);
        m_fnAfter();
        return true;
    }

private:
    QDialog& m_dialog;
    std::function<void()> m_fnAfter;
};

// Whether the dialog shows the results of its run: the plane labels are enabled exactly while it
// does, whichever component box is ticked.
bool ResultsShown(const QDialog& dialog) {
    return GetDlgItem(dialog, 1054)->isEnabled();
}

// Types into an edit and leaves it for the next one, as the Tab key would.
void TypeAndLeave(QDialog& dialog, int nId, const QString& sText, int nNextId) {
    GetDlgItem(dialog, nId)->setFocus();
    SetControlText(GetDlgItem(dialog, nId), sText);
    GetDlgItem(dialog, nNextId)->setFocus();
    QCoreApplication::processEvents(); // the dialog handles the edit's loss of focus queued
}

// The engine's own answer at one point, with the integration of the default sliders.
CStressValues EngineAt(double x, double z) {
    CStressSettings settings;
    settings.nMode = 0;
    settings.nIncX = 20;
    settings.nIncY = 20;
    settings.dTolerance = 1.0e-6;
    return EmbankmentStress(theApp, x, 0.0, z, settings);
}

TEST_F(StressDlg, LineRunFillsRowZeroWithTheEngineValuesInSiAndEnglishUnits) {
    // Five nodes from X 95 to 105 m at From Z 98 m; the run puts them 0.0015 display units
    // below From Z.
    struct {
        int nUnits;
        double dNodeZ;
    } const cases[] = {{0, 98.0 - 0.0015}, {1, 98.0 - 0.0015 / kFeetPerMetre}};
    for (const auto& c : cases) {
        theApp.m_nUnits = c.nUnits;
        theApp.m_nNodeMode = 0;
        theApp.m_nNodeCount = {5, 5, 5, 5};
        theApp.m_dStressDomain = {95.0, 105.0, 98.0, 92.0, 90.0, 110.0};
        theApp.m_dStressGrid[0][0][4] = -1.0;
        Open([&c](CDefineStressComplexDlg& dialog) {
            if (c.nUnits == 1) {
                // Shown to three decimals like every coordinate, used as converted.
                EXPECT_EQ(Text(dialog, kFromX), "311.680");
                EXPECT_EQ(dialog.m_view.m_line.dFrom, 95.0 * kFeetPerMetre);
            }
            EXPECT_FALSE(GetDlgItem(dialog, 1061)->isEnabled());
            Click(dialog, kCalcStress);
            EXPECT_TRUE(ResultsCurrent(theApp, CResultKind::Stress));
            EXPECT_TRUE(ResultsShown(dialog));
            EXPECT_TRUE(GetDlgItem(dialog, 1061)->isEnabled());
            EXPECT_FALSE(GetDlgItem(dialog, kWaterBox)->isEnabled()); // no water in the project
            EXPECT_EQ(Text(dialog, kRunStatus), "");
            // The last node's values, τzx and τyz exchanged.
            const CStressValues last = EngineAt(105.0, c.dNodeZ);
            EXPECT_NEAR(dialog.m_dNodeResult[0], last[0], 1e-9);
            EXPECT_NEAR(dialog.m_dNodeResult[4], last[5], 1e-9);
            EXPECT_NEAR(dialog.m_dNodeResult[5], last[4], 1e-9);
        });
        for (int i = 0; i < 5; ++i) {
            const CStressValues expected = EngineAt(95.0 + 2.5 * i, c.dNodeZ);
            for (int k = 0; k < kStressComponents; ++k) {
                EXPECT_NEAR(theApp.m_dStressGrid[k][0][i], expected[k],
                            1e-9 * (1.0 + std::fabs(expected[k])))
                    << "units " << c.nUnits << " node " << i << " component " << k;
            }
        }
        EXPECT_GT(theApp.m_dStressGrid[0][0][2], 50.0); // under the crest: a real load
    }
}

TEST_F(StressDlg, GridRunTurnsTheEventLoopAndEqualsTheCoreRun) {
    theApp.m_nNodeMode = 3;
    theApp.m_nNodeCount = {5, 5, 50, 50};
    theApp.m_dStressDomain = {80.0, 120.0, 99.0, 80.0, 0.0, 0.0};
    std::vector<QString> texts;
    int nTicks = 0;
    CStressRunInput run;
    Open([&](CDefineStressComplexDlg& dialog) {
        CPostedCallWatcher progress(dialog, [&texts, &dialog] {
            const QString sText = Text(dialog, kRunStatus);
            if (sText == (texts.empty() ? QString() : texts.back())) {
                return;
            }
            if (texts.empty()) {
                // Under way: the wait cursor, and a click on Cancel is lost.
                ASSERT_NE(QApplication::overrideCursor(), nullptr);
                EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
                Click(dialog, IDCANCEL);
            }
            texts.push_back(sText);
        });
        CPaintCounter paints;
        GetDlgItem(dialog, kRunStatus)->installEventFilter(&paints);
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&nTicks] { ++nTicks; });
        ticker.start(0);
        Click(dialog, kCalcStress);
        ticker.stop();
        texts.push_back(Text(dialog, kRunStatus));
        EXPECT_GT(paints.m_nPaints, 0); // the progress text was painted while the run went on
        run = dialog.MakeRunInput();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(ResultsShown(dialog));
        EXPECT_GT(dialog.m_dComponentMax[0], 0.0);
    });
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "Running  2500 out of 2500");
    EXPECT_EQ(texts.back(), "");
    int nLast = 0;
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        int nDone = 0;
        int nTotal = 0;
        ASSERT_EQ(
            std::sscanf(texts[i].toStdString().c_str(), "Running  %d out of %d", &nDone, &nTotal),
            2)
            << texts[i].toStdString();
        EXPECT_EQ(nTotal, 2500);
        EXPECT_GE(nDone, nLast);
        nLast = nDone;
    }
    EXPECT_GT(nTicks, 0); // the dialog's thread kept turning while the nodes were computed

    std::vector<double> fromDialog(&theApp.m_dStressGrid[0][0][0],
                                   &theApp.m_dStressGrid[0][0][0] + 12 * 50 * 50);
    theApp.m_dStressGrid[0][0][0] = 12345.0;
    RunStressAnalysis(theApp, run, {});
    EXPECT_EQ(fromDialog, std::vector<double>(&theApp.m_dStressGrid[0][0][0],
                                              &theApp.m_dStressGrid[0][0][0] + 12 * 50 * 50));
}

TEST_F(StressDlg, ACountOnlyADamagedFileHoldsIsRefusedWithoutChangingAnything) {
    theApp.m_nNodeMode = 0;
    theApp.m_nNodeCount = {0, 5, 5, 5};
    theApp.m_dStressGrid[0][0][0] = 7.0;
    Open([](CDefineStressComplexDlg& dialog) {
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        Click(dialog, kCalcStress);
        EXPECT_THAT(
            CModalRunner::Shown().back().texts,
            ::testing::Contains(NumberedMessage(CStressMessage::NodeCount, {0}).m_sWhatIsWrong));
        EXPECT_EQ(ResultState(theApp, CResultKind::Stress), CResultState::NotRun);
        EXPECT_FALSE(ResultsShown(dialog));
    });
    EXPECT_EQ(theApp.m_dStressGrid[0][0][0], 7.0);
}

TEST_F(StressDlg, RotatingTwiceRestoresTheXzValues) {
    // From/To X 95/105 and From/To Y 90/110 in the project. A vertical line ties To to From in
    // both views, so its To X comes back as the From X.
    SetApproximate3D(theApp);
    struct {
        int nMode;
        const char* sToY;
        const char* sToX;
    } const cases[] = {
        {0, "110.000", "105.000"}, {3, "110.000", "105.000"}, {1, "90.000", "95.000"}};
    for (const auto& c : cases) {
        theApp.m_nNodeMode = c.nMode;
        theApp.m_dStressDomain = {95.0, 105.0, 98.0, 92.0, 90.0, 110.0};
        Open([&c](CDefineStressComplexDlg& dialog) {
            Command(dialog, kRotate);
            EXPECT_EQ(Text(dialog, 1079), "Y =");
            EXPECT_EQ(Text(dialog, kFromX), "90.000");
            EXPECT_EQ(Text(dialog, kToX), c.sToY);
            EXPECT_TRUE(GetDlgItem(dialog, kSectionX)->isVisible());
            Command(dialog, kRotate);
            EXPECT_EQ(Text(dialog, 1079), "X =");
            EXPECT_EQ(Text(dialog, kFromX), "95.000");
            EXPECT_EQ(Text(dialog, kToX), c.sToX) << "mode " << c.nMode;
            EXPECT_FALSE(GetDlgItem(dialog, kSectionX)->isVisible());
        });
    }
}

TEST_F(StressDlg, LeavingANodeEditInTheYzViewKeepsTheXzValuesThatOkStores) {
    SetApproximate3D(theApp);
    theApp.m_nNodeMode = 1;
    theApp.m_dStressDomain = {95.0, 105.0, 98.0, 92.0, 90.0, 110.0};
    const int nResult = Open([](CDefineStressComplexDlg& dialog) {
        Command(dialog, kRotate);
        TypeAndLeave(dialog, kFromX, "92", kFromZ);
        EXPECT_EQ(Text(dialog, kToX), "92.000"); // To Y follows From Y
        Click(dialog, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(theApp.m_dStressDomain, (CFixedArray<double, 6>{95.0, 95.0, 98.0, 92.0, 92.0, 92.0}));
}

// Node edits tabbed through as they stand keep the results; one that moves the nodes clears them.
TEST_F(StressDlg, LeavingANodeEditThatMovedTheNodesClearsTheResultsAndTiesToToFrom) {
    theApp.m_nNodeMode = 0;
    Open([](CDefineStressComplexDlg& dialog) {
        Click(dialog, kCalcStress);
        ASSERT_TRUE(ResultsShown(dialog));
        for (const int nId : {kFromX, kFromZ, kToX, IDOK}) {
            GetDlgItem(dialog, nId)->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(ResultsShown(dialog));
        EXPECT_TRUE(GetDlgItem(dialog, 1061)->isEnabled());
        TypeAndLeave(dialog, kFromZ, "96.5", kFromX);
        EXPECT_FALSE(ResultsShown(dialog));
        EXPECT_FALSE(GetDlgItem(dialog, 1061)->isEnabled());
        EXPECT_EQ(Text(dialog, kToZ), "96.500"); // a horizontal line: To Z = From Z
        EXPECT_EQ(dialog.m_dNodeToZ, 96.5);
    });
}

// The stresses stand while the fields show the nodes of the run, whichever way the focus then
// leaves From Z: Enter, Tab, or a click on a component box, which must not draw the run's
// stresses over nodes that moved. 98 m shows as 98.000; typed back in other digits it is the same.
TEST_F(StressDlg, ResultsStandOnlyWhileTheFieldsShowTheNodesOfTheRun) {
    theApp.m_nNodeMode = 0;
    constexpr int kDSzBox = 1061;
    const struct {
        const char* what;
        const char* typed; // into From Z; nullptr: the field is only passed through
        Qt::Key leave;     // Qt::Key_unknown: a click on the first component box
        bool bKept;
    } cases[] = {
        {"moved, Enter", "96.5", Qt::Key_Return, false},
        {"moved, Tab", "96.5", Qt::Key_Tab, false},
        {"moved, click on a component", "96.5", Qt::Key_unknown, false},
        {"typed back, Enter", "98.0", Qt::Key_Return, true},
        {"typed back, click on a component", "98", Qt::Key_unknown, true},
        {"passed through, Tab", nullptr, Qt::Key_Tab, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open([&c](CDefineStressComplexDlg& dialog) {
            Click(dialog, kCalcStress);
            ASSERT_TRUE(ResultsShown(dialog));
            EditAndLeave(dialog, kFromZ, c.typed, c.leave, kDSzBox);
            EXPECT_EQ(ResultsShown(dialog), c.bKept);
            EXPECT_EQ(GetDlgItem(dialog, kDSzBox)->isEnabled(), c.bKept);
            // A click on the box shows its component only over the nodes of the run.
            EXPECT_EQ(dialog.m_bShowDSz, c.bKept && c.leave == Qt::Key_unknown ? 1 : 0);
        });
    }
}

// After a run Tab goes from CALCULATE STRESS down through the component boxes, where they stand,
// and from the overburden box, the last, on to the water box.
TEST_F(StressDlg, TabReachesTheComponentBoxesBelowCalculate) {
    theApp.m_bWaterPresent = 1;
    Open([](CDefineStressComplexDlg& dialog) {
        Click(dialog, kCalcStress);
        ASSERT_TRUE(ResultsShown(dialog));
        GetDlgItem(dialog, kCalcStress)->setFocus(Qt::TabFocusReason);
        std::vector<int> walked;
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(GetFocus(), Qt::Key_Tab);
            walked.push_back(GetDlgCtrlID(GetFocus()));
        }
        // Row by row: dSigma-z, tau-xy; dSigma-x, tau-yz; dSigma-y, tau-zx; the two tau-max;
        // the overburden.
        EXPECT_THAT(walked, ::testing::ElementsAre(1061, 1070, 1062, 1072, 1063, 1071, 1389, 1390,
                                                   1087, kWaterBox));
    });
}

void SendMouse(QWidget& drawing, QEvent::Type eType, double x, double y) {
    const Qt::MouseButton button = eType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(eType, QPointF(x, y), drawing.mapToGlobal(QPointF(x, y)), button,
                      eType == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&drawing, &event);
}

TEST_F(StressDlg, ReadoutsStayFivePixelsInsideAndAPickSnapsAndRounds) {
    theApp.m_nSnapMode = 1; // 0.1 m
    theApp.m_nNodeMode = 3;
    theApp.m_dRefX = 100.0;
    Open([](CDefineStressComplexDlg& dialog) {
        QWidget& drawing = *GetDlgItem(dialog, kRunStatus)->parentWidget();
        const int w = dialog.m_nClientWidth;
        const int h = dialog.m_nClientHeight;
        const double s = h / 20.0;
        const double y0 = 0.3 * h;
        // The section point under a pixel: s pixels per metre, the reference point at
        // (0.5 W, 0.3 H).
        auto readout = [&](const char* sAxis, double dValue) {
            char sText[64];
            std::snprintf(sText, sizeof sText, "%s = %.2f m.", sAxis, dValue);
            return QString(sText);
        };
        const int py = 100;
        const double dZ = (y0 - py) / s + 100.0;
        struct {
            int x, y;
            QString sX;
            QString sZ;
        } const cases[] = {
            {5, py, " ", " "},
            {w / 2, h - 5, " ", " "},
            {6, py, readout("X", (6 - 0.5 * w) / s + 100.0), readout("Z", dZ)},
            {w - 6, py, readout("X", (w - 6 - 0.5 * w) / s + 100.0), readout("Z", dZ)},
        };
        for (const auto& c : cases) {
            SendMouse(drawing, QEvent::MouseMove, c.x, c.y);
            EXPECT_EQ(Text(dialog, 1178), c.sX) << c.x << "," << c.y;
            EXPECT_EQ(Text(dialog, 1177), c.sZ) << c.x << "," << c.y;
        }
        Click(dialog, 1044);
        const double x = w / 2.0 + 1.23 * s;
        SendMouse(drawing, QEvent::MouseButtonPress, x, y0 + 2.04 * s);
        SendMouse(drawing, QEvent::MouseButtonRelease, x, y0 + 2.04 * s);
        EXPECT_DOUBLE_EQ(dialog.m_dNodeFromX, 101.2);
        EXPECT_DOUBLE_EQ(dialog.m_dNodeFromZ, 98.0);
        EXPECT_EQ(Text(dialog, kFromX), "101.200");
        EXPECT_EQ(dialog.m_nPickTarget, 0);
        // In the Y-Z view Y = 0 lies at the middle, whatever the reference X.
        SetApproximate3D(theApp);
        Command(dialog, kRotate);
        SendMouse(drawing, QEvent::MouseMove, 6, py);
        EXPECT_EQ(Text(dialog, 1178), readout("Y", (6 - 0.5 * w) / s));
    });
}

TEST_F(StressDlg, EnterMovesAlongTheNodeEditsAndOkStores) {
    struct {
        int nGeometry;
        int nMode;
        int nFocus;
        int nNext; // 0: the focus stays
    } const cases[] = {
        {1, 3, kFromX, kFromZ}, {1, 3, kFromZ, kToX}, {1, 1, kFromZ, kToZ},
        {1, 2, kFromZ, kFromX}, {1, 0, kToX, kFromX}, {1, 3, kToZ, kFromX},
        {0, 3, 1142, 0},        {0, 3, kToZ, kFromX}, // "@ X =" is hidden in the X-Z view
    };
    for (const auto& c : cases) {
        theApp.m_nGeometryType = c.nGeometry;
        theApp.m_nNodeMode = c.nMode;
        theApp.m_dStressDomain = {95.0, 105.0, 98.0, 92.0, 90.0, 110.0};
        const int nResult = Open([&c](CDefineStressComplexDlg& dialog) {
            GetDlgItem(dialog, c.nFocus)->setFocus();
            Press(dialog, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, c.nNext ? c.nNext : c.nFocus))
                << c.nGeometry << " " << c.nMode << " " << c.nFocus;
            if (c.nNext) { // the field reached is typed over, as one reached by Tab
                QCoreApplication::processEvents(); // the field left is read and written back
                QTest::keyClicks(GetFocus(), "96");
                EXPECT_EQ(Text(dialog, c.nNext), "96") << c.nFocus;
            }
            GetDlgItem(dialog, IDOK)->setFocus();
            Press(dialog, Qt::Key_Return);
        });
        EXPECT_EQ(nResult, IDOK);
    }
}

// Opens every popup of the menu bar, as a click on it would, and returns the item's state.
struct CItemState {
    bool bEnabled;
    bool bChecked;
    bool operator==(const CItemState&) const = default;
};
CItemState Item(QDialog& dialog, int nId) {
    for (QMenu* pMenu : dialog.findChildren<QMenu*>()) {
        emit pMenu->aboutToShow();
    }
    auto* pAction = dialog.findChild<QAction*>(QString::number(nId));
    return {pAction->isEnabled(), pAction->isChecked()};
}

TEST_F(StressDlg, MenuItemsFollowTheGeometryAndTheSurchargeTicksExcludeEachOther) {
    constexpr int kProportionate = 32782;
    constexpr int kUniform = 32783;
    for (int nGeometry : {0, 1, 2}) {
        theApp.m_nGeometryType = nGeometry;
        Open([nGeometry](CDefineStressComplexDlg& dialog) {
            EXPECT_EQ(Item(dialog, kRotate).bEnabled, nGeometry != 1) << nGeometry;
            EXPECT_EQ(Item(dialog, kProportionate), (CItemState{nGeometry != 0, false}));
            EXPECT_EQ(Item(dialog, kUniform), (CItemState{nGeometry != 0, false}));
        });
    }
    theApp.m_nGeometryType = 1;
    Open([](CDefineStressComplexDlg& dialog) {
        Command(dialog, kProportionate);
        EXPECT_NEAR(dialog.m_surcharge.dMax, 100.0, 0.5); // 5 m of fill at 20 kN/m3 on the crest
        EXPECT_EQ(Item(dialog, kProportionate), (CItemState{true, true}));
        EXPECT_EQ(Item(dialog, kUniform), (CItemState{false, false}));
        Command(dialog, kProportionate);
        EXPECT_EQ(Item(dialog, kUniform), (CItemState{true, false}));
    });
}

TEST_F(StressDlg, ASurchargeDiagramTheProjectCannotGiveIsRefusedAndNotShown) {
    constexpr int kProportionate = 32782;
    const struct {
        void (*damage)(CVeldoApp&);
        CCheckMessage message;
    } cases[] = {
        {[](CVeldoApp& a) { a.m_nFoundLayers = 0; },
         NumberedMessage(CAppMessage::FoundationLayerCount, {0})},
        // A new project is in English units: 2e7 m is 65,616,800 ft.
        {[](CVeldoApp& a) { a.m_dSectionX = 2.0e7; },
         NumberedMessage(CStressMessage::SectionPosition, {CMessageQuantity{65616800.0, "ft", 3},
                                                           CMessageQuantity{-32808400.0, "ft"},
                                                           CMessageQuantity{32808400.0, "ft"}})},
    };
    for (const auto& c : cases) {
        theApp.ResetProjectData();
        SetFlatModel(theApp);
        SetTrapezoid(theApp);
        c.damage(theApp);
        Open([&c](CDefineStressComplexDlg& dialog) {
            CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
            Command(dialog, kProportionate);
            const std::string& sText = c.message.m_sWhatIsWrong;
            EXPECT_THAT(CModalRunner::Shown().back().texts, ::testing::Contains(sText));
            EXPECT_EQ(dialog.m_bSurchargeProportionate, 0) << sText;
            EXPECT_EQ(dialog.m_surcharge.dMax, -1.0) << sText; // no diagram taken
            EXPECT_EQ(Item(dialog, kProportionate), (CItemState{true, false})) << sText;
        });
    }
}

TEST_F(StressDlg, ResultItemsOpenTheTablesOfTheLastRunWhileItsNodesStand) {
    constexpr int kStressIncrease = 32793;
    constexpr int kOverburden = 32796;
    theApp.m_nNodeMode = 0;
    Open([](CDefineStressComplexDlg& dialog) {
        EXPECT_FALSE(Item(dialog, kStressIncrease).bEnabled);
        Click(dialog, kCalcStress);
        EXPECT_TRUE(Item(dialog, kStressIncrease).bEnabled);
        EXPECT_TRUE(Item(dialog, kOverburden).bEnabled);
        CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI", ClickScript(IDOK));
        Command(dialog, kStressIncrease);
        CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI2", ClickScript(IDOK));
        Command(dialog, kOverburden);
        // Arming a pick moves no node; the pick in the drawing does, and drops the results.
        Click(dialog, 1044);
        EXPECT_TRUE(Item(dialog, kStressIncrease).bEnabled);
        QWidget& drawing = *GetDlgItem(dialog, kRunStatus)->parentWidget();
        SendMouse(drawing, QEvent::MouseButtonPress, dialog.m_nClientWidth * 0.6, 100);
        SendMouse(drawing, QEvent::MouseButtonRelease, dialog.m_nClientWidth * 0.6, 100);
        EXPECT_FALSE(Item(dialog, kStressIncrease).bEnabled);
        EXPECT_FALSE(Item(dialog, kOverburden).bEnabled);
    });
}

TEST_F(StressDlg, TruncateKeepsThreeDecimals) {
    Open([](CDefineStressComplexDlg& dialog) {
        SetControlText(GetDlgItem(dialog, kToX), "12.34567");
        SetControlText(GetDlgItem(dialog, kSectionX), "-0.00049");
        Click(dialog, kTruncate);
        EXPECT_EQ(Text(dialog, kToX), "12.346");
        EXPECT_EQ(Text(dialog, kSectionX), "0.000"); // a zero shown without a sign
    });
}

TEST_F(StressDlg, AccuracyCommandRecomputesTheIntegrationAfterCancelToo) {
    theApp.m_nAccuracy = {0, 0, 0, 91};
    Open([](CDefineStressComplexDlg& dialog) {
        EXPECT_EQ(dialog.m_accuracy.nIncX, 20);
        // The project's sliders changed behind the dialog; cancelling the accuracy dialog
        // still takes them.
        theApp.m_nAccuracy = {100, 50, 13, 91};
        CModalRunner::Expect("IDD_DEFINE_ACCURACY", ClickScript(IDCANCEL));
        Command(dialog, kDefineAccuracy);
        EXPECT_EQ(dialog.m_accuracy.nIncX, 100);
        EXPECT_EQ(dialog.m_accuracy.nIncY, 60);
        EXPECT_EQ(dialog.m_accuracy.dTolerance, 1.0e-7);
    });
}

TEST_F(StressDlg, ComponentBoxesAreExclusiveAndTheWaterBoxFollowsTheWaterRule) {
    // Water present with a phreatic surface, then none.
    for (int bWater : {1, 0}) {
        theApp.m_bWaterPresent = bWater;
        Open([bWater](CDefineStressComplexDlg& dialog) {
            Click(dialog, kCalcStress);
            EXPECT_EQ(GetDlgItem(dialog, kWaterBox)->isEnabled(), bWater == 1);
            Click(dialog, 1061);
            for (int nId : {1062, 1063, 1070, 1071, 1072, 1389, 1390, 1087, kWaterBox}) {
                EXPECT_FALSE(GetDlgItem(dialog, nId)->isEnabled()) << nId;
            }
            EXPECT_TRUE(GetDlgItem(dialog, 1119)->isVisible()); // grey overburden symbol
            Click(dialog, 1061);
            EXPECT_TRUE(GetDlgItem(dialog, 1087)->isEnabled());
            EXPECT_TRUE(GetDlgItem(dialog, 1118)->isVisible());
            EXPECT_EQ(GetDlgItem(dialog, kWaterBox)->isEnabled(), bWater == 1);
        });
    }
}

// The two panels hide the section under them in the dialog's grey, so that their texts read
// over any contour, and every component box shows its whole box, which its symbol leaves free.
TEST_F(StressDlg, ThePanelsAreSolidGreyAndEveryBoxShowsWhole) {
    Open([](CDefineStressComplexDlg& dialog) {
        Click(dialog, kCalcStress);
        QWidget* pDrawing = GetDlgItem(dialog, kRunStatus)->parentWidget();
        const QImage image = pDrawing->grab().toImage();
        const QList<QWidget*> controls =
            pDrawing->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (int nFrame : {1120, 1053}) {
            const QRect panel = GetDlgItem(dialog, nFrame)->geometry().adjusted(3, 3, -3, -3);
            int nFree = 0;
            for (int x = panel.left(); x <= panel.right(); x += 4) {
                for (int y = panel.top(); y <= panel.bottom(); y += 4) {
                    const bool bCovered =
                        std::any_of(controls.begin(), controls.end(), [&](const QWidget* pControl) {
                            return GetDlgCtrlID(pControl) != nFrame && pControl->isVisible() &&
                                   pControl->geometry().contains(x, y);
                        });
                    if (bCovered)
                        continue;
                    ++nFree;
                    ASSERT_EQ(image.pixelColor(x, y), QColor(192, 192, 192))
                        << nFrame << " at " << x << "," << y;
                }
            }
            EXPECT_GT(nFree, 20) << nFrame;
        }
        for (int nBox : {1061, 1062, 1063, 1070, 1072, 1071, 1389, 1390, 1087}) {
            auto* pBox = GetDlgItem<QCheckBox>(dialog, nBox);
            QStyleOptionButton option;
            option.initFrom(pBox);
            const QRect indicator =
                pBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, pBox);
            EXPECT_TRUE(pBox->rect().contains(indicator)) << nBox;
            const QRect shown = indicator.translated(pBox->pos());
            for (const QWidget* pControl : controls) {
                if (qobject_cast<const QLabel*>(pControl) && pControl->isVisible()) {
                    EXPECT_FALSE(pControl->geometry().intersects(shown))
                        << nBox << " under " << GetDlgCtrlID(pControl);
                }
            }
        }
    });
}

// A run from the main menu keeps its stresses in the project, current however the dialog closes,
// and makes the report printable with its input pages and histories, though it has no stress
// section; a dialog closed without a run does not.
TEST_F(StressDlg, ARunFromTheMainMenuKeepsItsResultsAndMakesTheReportPrintable) {
    QWidget mainWindow;
    auto pDoc = std::make_unique<CVeldoDoc>(&mainWindow);
    theApp.m_sShowHowToHelp = "NOSHOW";
    pDoc->OnNewDocument();
    SetFlatModel(theApp);
    SetTrapezoid(theApp);
    for (bool bRun : {false, true}) {
        CModalRunner::Expect("IDD_DEFINE_STRESS_COMPLEX", [bRun](QDialog& dialog) {
            if (bRun) {
                Click(dialog, kCalcStress);
            }
            Click(dialog, IDCANCEL);
        });
        QMetaObject::invokeMethod(GetDlgItem<QAbstractButton>(*MainMenu(), 1000), "clicked");
        EXPECT_EQ(ResultsCurrent(theApp, CResultKind::Stress), bRun);
        EXPECT_EQ(ReportCanBePrinted(theApp), bRun);
    }
    pDoc->OnCloseDocument();
}

TEST_F(StressDlg, BirdseyeViewGetsTheNodesOfTheViewInMetres) {
    // Footings, English units, a grid of 7 columns; the section lines at X 7 m and Y 3 m.
    theApp.m_nGeometryType = 0;
    theApp.m_nUnits = 1;
    theApp.m_nNodeMode = 3;
    theApp.m_nNodeCount = {5, 6, 7, 8};
    theApp.m_dStressDomain = {95.0, 105.0, 98.0, 92.0, 90.0, 110.0};
    theApp.m_dSectionX = 7.0;
    theApp.m_dSectionY = 3.0;
    struct CPlan {
        int nDir;
        double xFrom, xTo, yFrom, yTo;
        int nX, nY;
    };
    std::vector<CPlan> plans;
    const auto record = [&plans](QDialog& dialog) {
        const auto& plan = static_cast<CBirdEyeDlg&>(dialog);
        plans.push_back({plan.m_nNodeLineDir, plan.m_dNodeXFrom, plan.m_dNodeXTo, plan.m_dNodeYFrom,
                         plan.m_dNodeYTo, plan.m_nNodesX, plan.m_nNodesY});
        Press(dialog, Qt::Key_Escape);
    };
    constexpr int kBirdseye = 32780;
    Open([&record](CDefineStressComplexDlg& dialog) {
        CModalRunner::Expect("IDD_BIRD_EYE", record);
        Command(dialog, kBirdseye);
        Command(dialog, kRotate); // the Y-Z view: its horizontal axis is Y
        CModalRunner::Expect("IDD_BIRD_EYE", record);
        Command(dialog, kBirdseye);
    });
    // X-Z: the node line along X at the section's Y; Y-Z: along Y at the section's X.
    const CPlan expected[] = {{0, 95.0, 105.0, 3.0, 3.0, 7, 1}, {1, 7.0, 7.0, 90.0, 110.0, 1, 7}};
    ASSERT_EQ(plans.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const CPlan& got = plans[i];
        const CPlan& want = expected[i];
        EXPECT_EQ(got.nDir, want.nDir) << i;
        EXPECT_NEAR(got.xFrom, want.xFrom, 1e-9) << i;
        EXPECT_NEAR(got.xTo, want.xTo, 1e-9) << i;
        EXPECT_NEAR(got.yFrom, want.yFrom, 1e-9) << i;
        EXPECT_NEAR(got.yTo, want.yTo, 1e-9) << i;
        EXPECT_EQ(got.nX, want.nX) << i;
        EXPECT_EQ(got.nY, want.nY) << i;
    }
}

} // namespace

TEST_F(StressDlg, BothCapturesTakeTheDrawingBelowTheMenuBar) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "veldo_stress_capture";
    std::filesystem::create_directories(folder);
    theApp.m_sAppDataDir = folder.string();
    theApp.m_sShowMsPaintNote = "NOSHOW";
    const std::string sPrintScreenFile = theApp.m_sAppDataDir + "/TemporaryFileA.bmp";
    const std::string sChosenFile = theApp.m_sAppDataDir + "/chosen.bmp";
    for (const std::string& sFile : {sPrintScreenFile, sChosenFile}) {
        std::filesystem::remove(sFile);
    }
    CModalRunner::Expect("SaveFileDialog", [sChosenFile](QDialog& save) {
        save.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(sChosenFile));
        save.accept();
    });
    QImage drawing;
    Open([&drawing](CDefineStressComplexDlg& dialog) {
        Command(dialog, kPrintScreen);
        Command(dialog, kCaptureToBitmapFile);
        drawing = GetDlgItem(dialog, kRunStatus)->parentWidget()->grab().toImage();
    });
    EXPECT_EQ(m_services.m_shell.m_paths, std::vector<std::string>{sPrintScreenFile});
    // Pixel for pixel the drawing, from its top-left corner: no menu bar above it, no row of it
    // lost below.
    const QImage expected = drawing.convertToFormat(QImage::Format_RGB888);
    for (const std::string& sFile : {sPrintScreenFile, sChosenFile}) {
        const QImage written(QString::fromStdString(sFile));
        ASSERT_FALSE(written.isNull()) << sFile;
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB888), expected) << sFile;
    }
}
