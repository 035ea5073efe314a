// The stress dialog paints its picture from its own state: the transform of its client area and
// the embankment surcharge profile it computes when a surcharge item is ticked.
#include "stress/gui/CDefineStressComplexDlg.h"

#include "app/core/ResultInput.h"
#include "platform/CDC.h"
#include "support/Clay4.h"
#include "support/ProjectDialogTest.h"
#include "support/RecordedDrawing.h"
#include "support/ShellTestSupport.h"
#include "support/StressTestModels.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>

namespace {

constexpr int kProportionate = 32782;
constexpr int kUniform = 32783;
constexpr int kCalcStress = 1036;
constexpr int kOverburdenBox = 1087;
constexpr int kWaterBox = 1088;

class StressDlgPicture : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        SetFlatModel(theApp);
        SetTrapezoid(theApp); // 2D, toes 85 and 115, crest 95-105 at 105, γ 20
        theApp.m_dRefX = 100.0;
        theApp.m_dRefZ = 100.0;
        theApp.m_nUnits = 0;
    }

    // What the open dialog paints, after the script has worked in it.
    void InDialog(const std::function<void(CDefineStressComplexDlg&)>& script) {
        CModalRunner::Expect("IDD_DEFINE_STRESS_COMPLEX", [&script](QDialog& dialog) {
            script(static_cast<CDefineStressComplexDlg&>(dialog));
            Click(dialog, IDCANCEL);
        });
        CDefineStressComplexDlg stress;
        stress.DoModal();
    }
};

std::vector<CDCRecord> Picture(CDefineStressComplexDlg& dialog) {
    QImage image(dialog.m_nClientWidth, dialog.m_nClientHeight, QImage::Format_RGB32);
    CDCRecorder recorder;
    {
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        dialog.DrawPicture(dc);
    }
    return recorder.m_records;
}

TEST_F(StressDlgPicture, AxesStandAtHalfTheWidthAndThreeTenthsOfTheHeight) {
    InDialog([](CDefineStressComplexDlg& dialog) {
        const std::vector<CDCRecord> r = Picture(dialog);
        const int x0 = dialog.m_nClientWidth / 2;
        const int y0 = static_cast<int>(dialog.m_nClientHeight * 0.3);
        const bool bZAxis = std::any_of(r.begin(), r.end(), [x0, y0](const CDCRecord& d) {
            return d.m_eOp == CDCOp::LineTo && d.m_pen == CPen(PS_SOLID, 2, RGB(0, 0, 0)) &&
                   d.m_logical == std::vector<CPoint>{{x0, y0}, {x0, y0 - 50}};
        });
        EXPECT_TRUE(bZAxis) << x0 << ", " << y0;
        // The From and To markers in red.
        EXPECT_EQ(std::count_if(r.begin(), r.end(),
                                [](const CDCRecord& d) {
                                    return d.m_eOp == CDCOp::Rectangle &&
                                           d.m_brush.m_crColor == RGB(255, 0, 0);
                                }),
                  2);
    });
}

TEST_F(StressDlgPicture, SurchargeOfTheTrapezoidIsShownAsItsMaximumOrItsUniformEquivalent) {
    // 5 m of fill at 20 kN/m3 on the crest: 100 kPa; the trapezoid's mean over its 30 m base:
    // (30 + 10) / 2 x 100 / 30 = 66.67 kPa.
    InDialog([](CDefineStressComplexDlg& dialog) {
        Command(dialog, kProportionate);
        // The profile steps along the base from toe 85 to toe 115 on the ground at 100 m, each
        // step 2.5 % of its start's distance from the focus (100, 95): 5 m below the reference
        // point, as a seventh of the 30 m base is less. Near the focus a step is 0.125 m; over
        // the base they add up to about 40 x 2 asinh(15 / 5) = 145.5 steps, and exactly to:
        int nHandSteps = 0;
        for (double x = 85.0; x < 115.0; ++nHandSteps)
            x += 0.025 * std::hypot(x - 100.0, 5.0);
        EXPECT_EQ(nHandSteps, 146);
        EXPECT_EQ(dialog.m_surcharge.nSteps, 146);
        EXPECT_TRUE(HasText(Picture(dialog), "Maximum Embankment Surcharge = 100.00 kPa"));

        Command(dialog, kProportionate);
        Command(dialog, kUniform);
        const std::vector<CDCRecord> r = Picture(dialog);
        EXPECT_TRUE(HasText(r, "Equivalent Uniform Surcharge = 66.67 kPa"));
        // Every arrow as long as the equivalent surcharge: 100 x 66.67 / 100 pixels.
        std::set<int> lengths;
        int nArrows = 0;
        for (const CDCRecord& d : r) {
            if (d.m_eOp == CDCOp::LineTo && d.m_pen == CPen(PS_SOLID, 1, RGB(255, 0, 0))) {
                lengths.insert(d.m_logical[0].y - d.m_logical[1].y);
                ++nArrows;
            }
        }
        // One at the axis, one on each of the 146 steps and one on the end of the base.
        EXPECT_EQ(nArrows, 1 + 146 + 1);
        ASSERT_EQ(lengths.size(), 1u);
        EXPECT_NEAR(*lengths.begin(), 66.67, 1.0); // both ends cut to whole pixels
    });
}

// The band boundaries written on the legend, top to bottom ("0" first).
std::vector<double> LegendValues(const std::vector<CDCRecord>& r) {
    std::vector<double> values;
    for (const CDCRecord& d : r) {
        const CPoint at = d.m_logical.empty() ? CPoint{} : d.m_logical.front();
        if (d.m_eOp == CDCOp::TextOut && at.x < 100 && at.y >= 37 && at.y <= 333 &&
            d.m_sText != "Units:  kPa") {
            values.push_back(d.m_sText.toDouble());
        }
    }
    return values;
}

TEST_F(StressDlgPicture, OverburdenAndWaterLegendsOfTheClay4GridReachTheirLargestValues) {
    // The Clay-4 ground under the trapezoid, a 10 x 10 grid from 1 m to 20 m below the ground:
    // at the bottom σo = 4 x 18 + 16 x 20 = 392 kPa and u = 20 x 9.81 = 196.2 kPa, four and two
    // times the 100 kPa of the fill, whose dσz sets the interval of a few kPa.
    SetClay4Ground(theApp);
    theApp.m_nNodeMode = 3;
    theApp.m_nNodeCount = {5, 5, 10, 10};
    theApp.m_dStressDomain = {80.0, 120.0, 99.0, 80.0, 0.0, 0.0};
    for (const int nUnits : {0, 1}) {
        theApp.m_nUnits = nUnits;
        InDialog([nUnits](CDefineStressComplexDlg& dialog) {
            Click(dialog, kCalcStress);
            ASSERT_TRUE(ResultsCurrent(theApp, CResultKind::Stress));
            const double f = dialog.m_units.m_dStressFactor;
            const auto& grid = theApp.m_dStressGrid;
            for (const auto& [nBox, nComponent, dLargest] :
                 {std::tuple{kOverburdenBox, 8, 392.0}, std::tuple{kWaterBox, 9, 196.2}}) {
                double dMax = 0.0;
                for (int r = 0; r < 10; ++r)
                    for (int c = 0; c < 10; ++c)
                        dMax = std::max(dMax, grid[nComponent][r][c]);
                EXPECT_NEAR(dMax, dLargest, 0.1) << nComponent;
                Click(dialog, nBox);
                const std::vector<double> legend = LegendValues(Picture(dialog));
                ASSERT_EQ(legend.size(), 9u) << nComponent;
                // The top boundary, 20 intervals, reaches the largest value and the bands are
                // not spread over a range twice as wide.
                EXPECT_GE(legend.back(), dMax * f) << "units " << nUnits << " box " << nBox;
                EXPECT_LT(legend.back(), 2 * dMax * f) << "units " << nUnits << " box " << nBox;
                // dσz's bands would have stopped short of it.
                EXPECT_LT(20 * dialog.m_dContourStep[0], dMax);
                Click(dialog, nBox);
            }
        });
    }
}

// The results of the run come back as the user left them when its node is typed away and back:
// the box ticked over them, with its contour bands and their legend. A new run starts with the
// boxes unticked.
TEST_F(StressDlgPicture, ANodeTypedAwayAndBackBringsBackTheTickedComponent) {
    constexpr int kFromZ = 1041;
    constexpr int kDSzBox = 1061;
    constexpr int kDSxBox = 1062;
    theApp.m_nNodeMode = 3;
    theApp.m_nNodeCount = {5, 5, 5, 5};
    theApp.m_dStressDomain = {80.0, 120.0, 99.0, 80.0, 0.0, 0.0};
    const auto polygons = [](CDefineStressComplexDlg& dialog) {
        const std::vector<CDCRecord> r = Picture(dialog);
        return std::count_if(r.begin(), r.end(),
                             [](const CDCRecord& d) { return d.m_eOp == CDCOp::Polygon; });
    };
    InDialog([&polygons](CDefineStressComplexDlg& dialog) {
        auto* pDSz = GetDlgItem<QAbstractButton>(dialog, kDSzBox);
        Click(dialog, kCalcStress);
        const auto nWithoutBands = polygons(dialog);
        Click(dialog, kDSzBox);
        const auto nWithBands = polygons(dialog);
        ASSERT_GT(nWithBands, nWithoutBands);

        EditAndLeave(dialog, kFromZ, "96.5", Qt::Key_Return, 0);
        EXPECT_FALSE(pDSz->isEnabled());
        EXPECT_FALSE(pDSz->isChecked());
        EXPECT_FALSE(HasText(Picture(dialog), "Units:  kPa"));

        EditAndLeave(dialog, kFromZ, "99", Qt::Key_Return, 0);
        EXPECT_TRUE(pDSz->isEnabled());
        EXPECT_TRUE(pDSz->isChecked());
        EXPECT_EQ(dialog.m_bShowDSz, 1);
        EXPECT_FALSE(GetDlgItem(dialog, kDSxBox)->isEnabled()); // one component at a time
        EXPECT_EQ(polygons(dialog), nWithBands);
        EXPECT_TRUE(HasText(Picture(dialog), "Units:  kPa"));

        Click(dialog, kCalcStress);
        EXPECT_FALSE(pDSz->isChecked());
        EXPECT_TRUE(GetDlgItem(dialog, kDSxBox)->isEnabled());
        EXPECT_EQ(polygons(dialog), nWithoutBands);
    });
}

} // namespace
