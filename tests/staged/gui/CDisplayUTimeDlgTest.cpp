// The settlement and degree of consolidation against time: the bars of the layer shown, the
// scales, the layer arrows and the settlement under user-defined pressures.
#include "staged/gui/CDisplayUTimeDlg.h"

#include "app/core/VeldoApp.h"
#include "platform/CDC.h"
#include "support/ProjectDialogTest.h"
#include "support/RecordedDrawing.h"

#include <QImage>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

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
    static CDCRecorder Draw(CDisplayUTimeDlg& dlg, int nWidth = 600, int nHeight = 500) {
        QImage image(nWidth, nHeight, QImage::Format_RGB32);
        CDCRecorder recorder;
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        dlg.DrawPlot(dc, nWidth, nHeight);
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
        // On the first layer there is none before it to go to.
        EXPECT_FALSE(GetDlgItem(dlg, kPrevious)->isEnabled());
        EXPECT_TRUE(GetDlgItem(dlg, kNext)->isEnabled());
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
        EXPECT_TRUE(GetDlgItem(dlg, kPrevious)->isEnabled());
        Click(dlg, kPrevious);
        EXPECT_EQ(dlg.m_nLayerShown, 0);
        EXPECT_FALSE(GetDlgItem(dlg, kPrevious)->isEnabled());
    });
}

TEST_F(DisplayUTimeDlg, DayLabelsStayASpaceApartFromEachOtherAndTheCaption) {
    const struct {
        double dPeriod;
        std::vector<std::string> usual; // none where the usual labels would run together
    } cases[] = {
        {103.0, {"10.3", "20.6", "30.9", "41.2", "51.5", "61.8", "72.1", "82.4", "92.7", "103.0"}},
        {1000000.0, {}}, // "100000.0200000.0..." and "1000000.0[days]" before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dPeriod);
        for (std::size_t k = 0; k < 10; ++k)
            theApp.m_dDeltaT[0][k] = c.dPeriod / 10.0 / 42;
        Open(0, [&c](CDisplayUTimeDlg& dlg) {
            const CDCRecorder picture = Draw(dlg, dlg.width(), dlg.height());
            // Each row of the time axis, under the degree graph and over the settlement graph:
            // "0", the ten labels and the caption, at the height of the caption.
            const std::vector<CDCRecord> texts = Ops(picture, CDCOp::TextOut);
            int nRows = 0;
            for (const CDCRecord& caption : texts) {
                if (caption.m_sText != "[days]")
                    continue;
                ++nRows;
                std::vector<CDCRecord> row;
                std::copy_if(
                    texts.begin(), texts.end(), std::back_inserter(row),
                    [&](const CDCRecord& r) { return r.m_logical[0].y == caption.m_logical[0].y; });
                std::sort(row.begin(), row.end(), [](const CDCRecord& a, const CDCRecord& b) {
                    return a.m_logical[0].x < b.m_logical[0].x;
                });
                ASSERT_EQ(row.size(), 12u);
                EXPECT_EQ(row.front().m_sText, "0");
                EXPECT_EQ(row.back().m_sText, "[days]");
                // Measured afresh in the font each text was drawn in.
                QImage probeImage(10, 10, QImage::Format_RGB32);
                CDC probe(&probeImage);
                std::vector<std::string> labels;
                for (std::size_t i = 0; i + 1 < row.size(); ++i) {
                    probe.SelectObject(row[i].m_font);
                    const int nEnd = row[i].m_logical[0].x + probe.GetTextExtent(row[i].m_sText).cx;
                    EXPECT_GE(row[i + 1].m_logical[0].x - nEnd, probe.GetTextExtent(" ").cx)
                        << row[i].m_sText.toStdString() << " " << row[i + 1].m_sText.toStdString();
                    if (i > 0)
                        labels.push_back(row[i].m_sText.toStdString());
                }
                if (!c.usual.empty()) {
                    EXPECT_EQ(labels, c.usual);
                }
            }
            EXPECT_EQ(nRows, 2);
        });
    }
}

TEST_F(DisplayUTimeDlg, UserDefinedPressuresTakeTheirOwnSettlement) {
    theApp.m_nUnits = 1;
    Open(1, [](CDisplayUTimeDlg& dlg) {
        EXPECT_EQ(dlg.m_sUltimateLine, "Sc-ultimate = 0.656 ft."); // 0.2 m
        EXPECT_DOUBLE_EQ(dlg.m_dScMax, 0.7);
    });
}

} // namespace
