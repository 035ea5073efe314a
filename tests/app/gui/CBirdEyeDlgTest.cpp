// The birdseye view: what it draws for each kind of load, the nodes, the readout and the scale
// buttons.
#include "app/gui/kit/CBirdEyeDlg.h"
#include "support/ProjectBuilder.h"

#include "app/core/VeldoApp.h"
#include "platform/CDC.h"
#include "support/ProjectDialogTest.h"
#include "support/RecordedDrawing.h"

#include <QImage>
#include <algorithm>

namespace {

class BirdEyeView : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        // theApp is shared, so a reference X left by an earlier test must not shift this test's
        // plan.
        theApp.m_dRefX = 0.0;
    }

    // Draws the plan of dlg into a 600 x 400 image and returns what was drawn.
    static CDCRecorder Draw(CBirdEyeDlg& dlg) {
        // The image is only a surface to draw on. The recorder, attached before DrawPlan, keeps
        // every drawing call with its logical points.
        QImage image(600, 400, QImage::Format_RGB32);
        CDCRecorder recorder;
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        dlg.DrawPlan(dc, 600, 400);
        return recorder;
    }
};

TEST_F(BirdEyeView, NodeSquaresSitAtTheirPlanPoints) {
    // 600 x 400 at scale 0.05: 1 px per metre, the reference point at (330, 180); the node
    // (RefX + 10, 5) is at (340, 175).
    theApp.m_dRefX = 3.0;
    theApp.m_nGeometryType = -1;
    CBirdEyeDlg dlg;
    dlg.m_dScale = 0.05;
    // Three nodes from X 13 to 23 are 5 m apart, at 10, 15 and 20 m from RefX. Their centres are
    // therefore at 340, 345 and 350 px, and each square reaches 3 px to either side.
    dlg.m_dNodeXFrom = 13.0;
    dlg.m_dNodeXTo = 23.0;
    dlg.m_dNodeYFrom = 5.0;
    dlg.m_nNodesX = 3;
    const auto fills = Ops(Draw(dlg), CDCOp::FillRect);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].m_logical, (std::vector<CPoint>{{337, 172}, {343, 178}}));
    EXPECT_EQ(fills[2].m_logical, (std::vector<CPoint>{{347, 172}, {353, 178}}));
    EXPECT_EQ(fills[0].m_brush.m_crColor, RGB(255, 0, 0));
}

TEST_F(BirdEyeView, FootingsAreNumberedInBlackAndColouredBySlot) {
    theApp.m_nGeometryType = 0;
    theApp.m_nFootings = 11;
    for (int i = 0; i < 11; ++i) {
        theApp.m_dFootingL[i] = 4.0;
        theApp.m_dFootingB[i] = 2.0;
        theApp.m_dFootingX[i] = 10.0 * i;
        theApp.m_dFootingY[i] = 0.0;
    }
    // Colour slot 0 holds code 33, and footing 11 wraps back to that slot.
    theApp.m_nEmbankColor[0] = 33;
    CBirdEyeDlg dlg;
    dlg.m_dScale = 0.05;
    const CDCRecorder recorder = Draw(dlg);
    const auto rects = Ops(recorder, CDCOp::Rectangle);
    ASSERT_EQ(rects.size(), 11u);
    // Footing 1: X -2..2, Y -1..1 around the reference point at (330, 180).
    EXPECT_EQ(rects[0].m_logical, (std::vector<CPoint>{{328, 179}, {332, 181}}));
    EXPECT_EQ(rects[10].m_brush.m_crColor, RGB(205, 39, 64)); // Red4, slot 0 again
    const auto texts = recorder.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].m_sText, "1");
    // Once a footing is drawn, the axis labels are black too.
    EXPECT_EQ(texts.back().m_sText, "Y");
    EXPECT_EQ(texts.back().m_crText, RGB(0, 0, 0));
}

TEST_F(BirdEyeView, FootingCountBeyondTheTableDrawsOnlyTheTable) {
    theApp.m_nGeometryType = 0;
    // The count runs past the footing arrays, and drawing stops at kMaxFootings rectangles.
    theApp.m_nFootings = kMaxFootings + 50;
    CBirdEyeDlg dlg;
    EXPECT_EQ(Ops(Draw(dlg), CDCOp::Rectangle).size(), static_cast<std::size_t>(kMaxFootings));
}

TEST_F(BirdEyeView, FootprintWithoutMergedPointsIsTheCrestRectangle) {
    CProjectBuilder(theApp).Geometry(kGeometry3D).EmbankmentLayers(1);
    theApp.m_dEmbX1[0] = -10.0;
    theApp.m_dEmbX2[0] = 10.0;
    theApp.m_dEmbCrestLengthY = 40.0;
    theApp.m_nEmbMergedX = 0;
    CBirdEyeDlg dlg;
    dlg.m_dScale = 0.05;
    const auto polygons = Ops(Draw(dlg), CDCOp::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // X -10 to 10 gives 320 to 340 px, and the 40 m crest spans Y 20 to -20, which is 160 to 200
    // px. The outline starts at the middle of its left edge.
    EXPECT_EQ(polygons[0].m_logical,
              (std::vector<CPoint>{{320, 180}, {320, 160}, {340, 160}, {340, 200}, {320, 200}}));
}

TEST_F(BirdEyeView, ReadoutGivesPlanCoordinatesAwayFromTheEdge) {
    theApp.m_nUnits = 1;
    theApp.m_dBirdEyeScale = 0.05;
    CModalRunner::Expect("IDD_BIRD_EYE", [](QDialog& dialog) {
        auto& dlg = static_cast<CBirdEyeDlg&>(dialog);
        dlg.resize(600, 400);
        dlg.repaint();
        // With units 1 the readout is in feet. (340, 175) is 10 m and 5 m from the reference
        // point: 10 x 3.28084 = 32.81 and 5 x 3.28084 = 16.40.
        dlg.OnMouseMove(340, 175);
        EXPECT_EQ(dlg.m_sMouseX, "X = 32.81 ft.");
        EXPECT_EQ(dlg.m_sMouseY, "Y = 16.40 ft.");
        // At 3 px from the left edge the readout is blanked to a single space.
        dlg.OnMouseMove(3, 175);
        EXPECT_EQ(dlg.m_sMouseX, " ");
        Click(dlg, 1180);
        EXPECT_DOUBLE_EQ(dlg.m_dScale, 0.055);
        // Clicking 1023 and then 1205 restores 0.05, and 1024 brings back the 0.055 reached
        // before.
        Click(dlg, 1023);
        Click(dlg, 1205);
        EXPECT_DOUBLE_EQ(dlg.m_dScale, 0.05);
        Click(dlg, 1024);
        EXPECT_DOUBLE_EQ(dlg.m_dScale, 0.055);
        dlg.m_dScale = 1e-10;
        // Button 1181 leaves a scale this small unchanged.
        Click(dlg, 1181);
        EXPECT_EQ(dlg.m_dScale, 1e-10);
        Click(dlg, IDOK);
    });
    CBirdEyeDlg dlg;
    dlg.DoModal();
    // OK writes the dialog's last scale back to theApp.m_dBirdEyeScale, the value the dialog
    // started from.
    EXPECT_DOUBLE_EQ(theApp.m_dBirdEyeScale, 0.055);
}

} // namespace
