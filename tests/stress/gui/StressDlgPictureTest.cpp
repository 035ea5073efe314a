// The stress dialog paints its picture from its own state: the transform of its client area and
// the embankment surcharge profile it computes when a surcharge item is ticked.
#include "stress/gui/CDefineStressComplexDlg.h"

#include "../core/StressTestModels.h"
#include "platform/CDC.h"
#include "support/ProjectDialogTest.h"
#include "support/RecordedDrawing.h"
#include "support/ShellTestSupport.h"

#include <QAction>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace {

constexpr int kProportionate = 32782;
constexpr int kUniform = 32783;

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

} // namespace
