// The settlement and degree of consolidation against time: the bars of the layer shown, the
// scales, the layer arrows and the settlement under user-defined pressures.
#include "staged/gui/CDisplayUTimeDlg.h"

#include "app/core/VeldoApp.h"
#include "platform/CDC.h"
#include "support/ProjectDialogTest.h"
#include "support/RecordedDrawing.h"

#include <QImage>
#include <algorithm>

namespace {

constexpr int kPrevious = 1160;
constexpr int kNext = 1161;
constexpr int kNotApplicable = 1384;

class DisplayUTimeDlg : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        // Layer 1 consolidates, 10 % more at each tenth of 103 days; layer 2 does not; layer 3
        // is the lowest.
        theApp.m_nUnits = 0;
        theApp.m_nFoundLayers = 3;
        theApp.m_bLayerConsolidates[0] = 1;
        for (std::size_t k = 0; k < 11; ++k)
            theApp.m_dUeArea[0][k] = 200.0 * (1.0 - 0.1 * static_cast<double>(k));
        for (std::size_t k = 0; k < 10; ++k) {
            theApp.m_nTimeIterations[0][k] = 42;
            theApp.m_dDeltaT[0][k] = 10.3 / 42;
        }
        theApp.m_dLayerSc[0][0] = 0.636041;
        theApp.m_dLayerScUserUe[0] = 0.2;
    }
    template <class F> void Open(int nUe0Choice, F script) {
        CModalRunner::Expect("IDD_DISPLAY_U_TIME", [script](QDialog& dialog) {
            script(static_cast<CDisplayUTimeDlg&>(dialog));
            Click(dialog, IDOK);
        });
        CDisplayUTimeDlg dlg;
        dlg.m_nUe0Choice = nUe0Choice;
        dlg.DoModal();
    }
    static CDCRecorder Draw(CDisplayUTimeDlg& dlg) {
        QImage image(600, 500, QImage::Format_RGB32);
        CDCRecorder recorder;
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        dlg.DrawPlot(dc, 600, 500);
        return recorder;
    }
    // The bars (3-px lines) of one colour, in drawing order.
    static std::vector<CDCRecord> Bars(const CDCRecorder& recorder, COLORREF color) {
        std::vector<CDCRecord> bars;
        std::copy_if(recorder.m_records.begin(), recorder.m_records.end(), std::back_inserter(bars),
                     [&](const CDCRecord& r) {
                         return r.m_eOp == CDCOp::LineTo && r.m_pen == CPen(PS_SOLID, 3, color);
                     });
        return bars;
    }
};

TEST_F(DisplayUTimeDlg, BarsOfTheLayerStayInsideTheirGraphs) {
    Open(0, [](CDisplayUTimeDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Display/Print Sc/U vs. Time for layer # 1");
        EXPECT_EQ(dlg.m_sUltimateLine, "Sc-ultimate = 0.636 m.");
        EXPECT_FALSE(GetDlgItem(dlg, kNotApplicable)->isVisible());
        // 0.636 m rounded up: rounded to the nearest tenth (0.6) the last bar would pass the
        // frame by 6 %.
        EXPECT_DOUBLE_EQ(dlg.m_dScMax, 0.7);
        const CDCRecorder picture = Draw(dlg);
        EXPECT_TRUE(HasText(picture, "0.70"));
        EXPECT_TRUE(HasText(picture, "10.3"));
        EXPECT_TRUE(HasText(picture, "103.0"));
        // 600 x 500: the settlement graph from y 50 down to 200, the degree graph up from 400.
        const auto sc = Bars(picture, RGB(0, 255, 0));
        ASSERT_EQ(sc.size(), 11u);
        EXPECT_EQ(sc[10].m_logical[1].y, 50 + static_cast<int>(150.0 * 0.636041 / 0.7));
        const auto u = Bars(picture, RGB(255, 0, 0));
        ASSERT_EQ(u.size(), 11u);
        EXPECT_EQ(u[0].m_logical[1].y, 400);  // U 0 at t0
        EXPECT_EQ(u[10].m_logical[1].y, 250); // U 100 at t10
    });
}

TEST_F(DisplayUTimeDlg, ArrowsStepThroughTheLayersAndMarkOneWithoutConsolidation) {
    Open(0, [](CDisplayUTimeDlg& dlg) {
        Click(dlg, kNext);
        EXPECT_EQ(dlg.windowTitle(), "Display/Print Sc/U vs. Time for layer # 2");
        EXPECT_EQ(dlg.m_sLayerLine, "Display results for consolidating layer # 2");
        EXPECT_TRUE(GetDlgItem(dlg, kNotApplicable)->isVisible());
        EXPECT_EQ(dlg.m_sUltimateLine, "Sc-ultimate = 0.000 m.");
        // A layer without consolidation: zero bars on a time axis of zeros.
        const CDCRecorder picture = Draw(dlg);
        for (const CDCRecord& bar : Bars(picture, RGB(255, 0, 0)))
            EXPECT_EQ(bar.m_logical[1].y, 400);
        EXPECT_FALSE(HasText(picture, "10.3"));
        EXPECT_TRUE(GetDlgItem(dlg, kNext)->isEnabled());
        Click(dlg, kNext);
        EXPECT_FALSE(GetDlgItem(dlg, kNext)->isEnabled());
        Click(dlg, kPrevious);
        Click(dlg, kPrevious);
        EXPECT_EQ(dlg.m_nLayerShown, 0);
        EXPECT_TRUE(GetDlgItem(dlg, kPrevious)->isEnabled());
        Click(dlg, kPrevious);
        EXPECT_EQ(dlg.m_nLayerShown, 0);
        EXPECT_FALSE(GetDlgItem(dlg, kPrevious)->isEnabled());
    });
}

TEST_F(DisplayUTimeDlg, UserDefinedPressuresTakeTheirOwnSettlement) {
    theApp.m_nUnits = 1;
    Open(1, [](CDisplayUTimeDlg& dlg) {
        EXPECT_EQ(dlg.m_sUltimateLine, "Sc-ultimate = 0.656 ft."); // 0.2 m
        EXPECT_DOUBLE_EQ(dlg.m_dScMax, 0.7);
    });
}

} // namespace
