// The settlement and staged section drawings, recorded on a 500 x 400 client at zoom 1 around
// the reference point (100 m, 100 m): 20 pixels per metre, the reference point at (250, 120), so
// (X, Z) lies at (250 + 20 (X - 100), 120 - 20 (Z - 100)); in the Y-Z view Y = 0 lies at x 250.
#include "settlement/gui/SettlementSectionDrawing.h"
#include "support/ProjectBuilder.h"

#include "app/core/SurchargeDiagram.h"
#include "app/core/VeldoApp.h"
#include "platform/CDC.h"
#include "staged/gui/StagedSectionDrawing.h"

#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
const CPen kNodePen(PS_SOLID, 3, kRed);
const CPen kExaggeratedPen(PS_SOLID, 3, RGB(179, 89, 0));
const CPen kToScalePen(PS_SOLID, 1, kRed);

CSectionView ViewAround100(bool bRotated = false) {
    CSectionView view;
    view.m_nWidth = 500;
    view.m_nHeight = 400;
    view.m_dRefX = 100.0;
    view.m_dRefZ = 100.0;
    view.m_bRotated = bRotated;
    view.m_dSectionX = 100.0;
    return view;
}

// Level ground at 100 m over a second soil at 96 m, on merged abscissae 50, 100 and 150.
std::unique_ptr<CVeldoApp> LevelGround(int nGeometryType) {
    auto app = std::make_unique<CVeldoApp>();
    CProjectBuilder(*app).Geometry(nGeometryType).FoundationLayers(2).EmbankmentLayers(0);
    app->m_nFootings = 0;
    app->m_bWaterPresent = 0;
    app->m_nWaterMode = 0;
    app->m_nFoundMergedX = 3;
    app->m_dFoundMergedX[0] = -100000.0;
    for (int i = 1; i < kFoundSlots; ++i)
        app->m_dFoundMergedX[i] = i <= 3 ? 50.0 * i : 1.0e6 + i;
    app->m_dFoundZAtMergedX[0].fill(100.0);
    app->m_dFoundZAtMergedX[1].fill(96.0);
    return app;
}

// One approximate-3D embankment layer 4 m high with its crest from X 95 to 105, toes at 90 and
// 110, crest length 10 m along Y.
void AddEmbankment(CVeldoApp& app, double dEndSlopeAngle) {
    app.m_nEmbankLayers = 1;
    app.m_dEmbX1[0] = 90.0;
    app.m_dEmbX2[0] = 110.0;
    app.m_dEmbZ1[0] = 100.0;
    app.m_dEmbZ2[0] = 100.0;
    app.m_nEmbPtsWork[0] = 2;
    app.m_dEmbXWork[0][0] = 95.0;
    app.m_dEmbXWork[0][1] = 105.0;
    app.m_nEmbMergedX = 2;
    app.m_dEmbMergedX.fill(1.0e6);
    app.m_dEmbMergedX[0] = 95.0;
    app.m_dEmbMergedX[1] = 105.0;
    app.m_dEmbZAtMergedX[0].fill(104.0);
    app.m_nEmbGroundNodeIndex[0].fill(-1);
    app.m_dEmbCrestLengthY = 10.0;
    app.m_dEmbEndSlopeAngle = dEndSlopeAngle;
}

std::vector<CDCRecord> Record(const std::function<void(CDC&)>& draw) {
    QImage image(500, 400, QImage::Format_RGB32);
    CDCRecorder recorder;
    {
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        draw(dc);
    }
    return recorder.m_records;
}

std::vector<CDCRecord> WithPen(const std::vector<CDCRecord>& records, const CPen& pen) {
    std::vector<CDCRecord> found;
    std::copy_if(records.begin(), records.end(), std::back_inserter(found),
                 [&pen](const CDCRecord& r) { return r.m_pen == pen; });
    return found;
}

std::vector<CPoint> LogicalOf(const CDCRecord& r) {
    return r.m_logical;
}

TEST(SettlementSectionDrawing, MarksEachNodeOnTheGroundUntilAProfileIsShown) {
    const auto app = LevelGround(1);
    CSettlementPicture picture;
    picture.m_view = ViewAround100();
    picture.m_section.dFrom = 99.0;
    picture.m_section.dTo = 101.0;
    picture.m_section.nNodes = 3;
    const auto records = Record([&](CDC& dc) { DrawSettlementSection(dc, *app, picture); });
    const auto nodes = WithPen(records, kNodePen);
    ASSERT_EQ(nodes.size(), 3u);
    // X 99, 100, 101 over the ground at 100 m (y 120): red strokes one and two pixels above.
    const int xs[] = {230, 250, 270};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(LogicalOf(nodes[i]), (std::vector<CPoint>{{xs[i], 119}, {xs[i], 118}}));
}

TEST(SettlementSectionDrawing, ProfilesShowOnlyTheNodesOfTheLastRun) {
    // Five nodes on the line, but the last run computed two of them: 0.125 m and 0.0625 m
    // (2.5 and 1.25 pixels).
    const auto app = LevelGround(1);
    const std::array<double, 2> settlements{0.125, 0.0625};
    CSettlementPicture picture;
    picture.m_view = ViewAround100();
    picture.m_section.dFrom = 98.0;
    picture.m_section.dTo = 102.0;
    picture.m_section.nNodes = 5;
    picture.m_bShowExaggerated = true;
    picture.m_bShowToScale = true;
    picture.m_nodeSettlements = settlements;
    picture.m_dLargestSettlement = 0.125;
    const auto records = Record([&](CDC& dc) { DrawSettlementSection(dc, *app, picture); });

    EXPECT_TRUE(WithPen(records, kNodePen).empty());
    // The base line across the five nodes (X 98 to 102), then 200 and 100 pixel bars.
    const auto bars = WithPen(records, kExaggeratedPen);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(LogicalOf(bars[0]), (std::vector<CPoint>{{210, 120}, {290, 120}}));
    EXPECT_EQ(LogicalOf(bars[1]), (std::vector<CPoint>{{210, 120}, {210, 320}}));
    EXPECT_EQ(LogicalOf(bars[2]), (std::vector<CPoint>{{230, 120}, {230, 220}}));
    // To scale: the settled ground 2.5 and 1.25 pixels below the ground (cut to whole pixels),
    // and a drop at each node.
    const auto settled = WithPen(records, kToScalePen);
    ASSERT_EQ(settled.size(), 3u);
    EXPECT_EQ(settled[0].m_eOp, CDCOp::Polyline);
    EXPECT_EQ(LogicalOf(settled[0]), (std::vector<CPoint>{{210, 122}, {230, 121}}));
    EXPECT_EQ(LogicalOf(settled[1]), (std::vector<CPoint>{{210, 120}, {210, 122}}));
    EXPECT_EQ(LogicalOf(settled[2]), (std::vector<CPoint>{{230, 120}, {230, 121}}));
}

TEST(SettlementSectionDrawing, WritesTheSurchargeInTheProjectsUnitsAndDrawsItsArrows) {
    auto app = LevelGround(1);
    AddEmbankment(*app, 45.0);
    CSurchargeDiagram diagram;
    diagram.dPos.fill(1.0e6);
    diagram.dPos[0] = -1.0e6;
    diagram.dPos[1] = 95.0;
    diagram.dPos[2] = 100.0;
    diagram.dPos[3] = 105.0;
    diagram.dQ[1] = 18.0;
    diagram.dQ[2] = 36.0;
    diagram.dMax = 36.0;
    diagram.dEquiv = 20.0;
    // 36 kPa is 751.8456 lb/ft2; -1 asks for the superscript as 0 does.
    const struct {
        int nUnits;
        int nCaret;
        bool bUniform;
        const char* pszText;
    } cases[] = {
        {0, 0, false, "Maximum Embankment Surcharge = 36.00 kPa"},
        {1, 1, false, "Maximum Embankment Surcharge = 751.85 lb/ft^2"},
        {1, 0, false, "Maximum Embankment Surcharge = 751.85 lb/ft \u00b2"},
        {1, -1, false, "Maximum Embankment Surcharge = 751.85 lb/ft \u00b2"},
        {0, 0, true, "Equivalent Uniform Surcharge = 20.00 kPa"},
    };
    for (const auto& c : cases) {
        CProjectBuilder(*app).Units(c.nUnits).CaretLabels(c.nCaret);
        CSettlementPicture picture;
        picture.m_view = ViewAround100();
        picture.m_section.dFrom = picture.m_section.dTo = 100.0;
        picture.m_pSurcharge = &diagram;
        picture.m_bSurchargeProportionate = !c.bUniform;
        picture.m_bSurchargeUniform = c.bUniform;
        picture.m_dStressFactor = c.nUnits == 0 ? 1.0 : 20.8846;
        const auto records = Record([&](CDC& dc) { DrawSettlementSection(dc, *app, picture); });
        std::vector<QString> texts;
        for (const CDCRecord& r : records)
            if (r.m_eOp == CDCOp::TextOut)
                texts.push_back(r.m_sText);
        EXPECT_THAT(texts, ::testing::Contains(QString::fromUtf8(c.pszText))) << c.pszText;
        if (c.bUniform) {
            EXPECT_THAT(texts, ::testing::Contains(QString("is for information only.")));
            continue;
        }
        // The shafts: the start marker at the reference point has no length; the steps from
        // 95 to 100 m and from 100 to 105 m stand at their middles, 50 and 100 pixels long.
        std::vector<std::vector<CPoint>> shafts;
        for (const CDCRecord& r : WithPen(records, kToScalePen))
            if (r.m_eOp == CDCOp::LineTo)
                shafts.push_back(r.m_logical);
        EXPECT_THAT(shafts, ::testing::ElementsAre(std::vector<CPoint>{{250, 120}, {250, 120}},
                                                   std::vector<CPoint>{{200, 120}, {200, 70}},
                                                   std::vector<CPoint>{{300, 120}, {300, 20}}));
    }
}

TEST(SettlementSectionDrawing, RotatedEmbankmentIsATrapezoidWithAClampedEndSlope) {
    // Crest 10 m long at 104 m, 4 m above the reference level: at 45 degrees the base runs 4 m
    // (by the tangent of the angle in the program's radians) beyond each crest end; an angle of
    // 0 uses the tangent 0.0002 (a run of 20 km), 90 degrees is drawn as 89.999 (tangent 57300).
    const struct {
        double dAngle;
        double dTangent;
    } cases[] = {{45.0, std::tan(45.0 * 0.017453292519444445)}, {0.0, 0.0002}, {90.0, 57300.0}};
    for (const auto& c : cases) {
        auto app = LevelGround(2);
        AddEmbankment(*app, c.dAngle);
        CSettlementPicture picture;
        picture.m_view = ViewAround100(true);
        const auto records = Record([&](CDC& dc) { DrawSettlementSection(dc, *app, picture); });
        const auto layer = std::find_if(records.begin(), records.end(), [](const CDCRecord& r) {
            return r.m_eOp == CDCOp::Polygon && r.m_logical.size() == 6;
        });
        ASSERT_NE(layer, records.end()) << c.dAngle;
        const double dRun = 4.0 / c.dTangent;
        const int xFar = static_cast<int>(250 + 20 * (5.0 + dRun));
        const int xNear = static_cast<int>(250 - 20 * (5.0 + dRun));
        EXPECT_EQ(layer->m_logical,
                  (std::vector<CPoint>{
                      {250, 120}, {xFar, 120}, {350, 40}, {150, 40}, {xNear, 120}, {250, 120}}))
            << c.dAngle;
    }
}

TEST(SettlementSectionDrawing, RotatedFootingsShowTheirWidthAndAFlatBlockWithoutLoad) {
    // A footing 4 m wide at Y = 0 carrying half the largest load stands 50 pixels high; with no
    // load anywhere (largest load 0) it is flat.
    const struct {
        double dLoad;
        double dMaxLoad;
        int yTop;
    } cases[] = {{25.0, 50.0, 70}, {0.0, 0.0, 120}};
    for (const auto& c : cases) {
        auto app = LevelGround(0);
        app->m_nFootings = 1;
        app->m_dFootingX[0] = 100.0;
        app->m_dFootingY[0] = 0.0;
        app->m_dFootingL[0] = 2.0;
        app->m_dFootingB[0] = 4.0;
        app->m_dFootingQ[0] = c.dLoad;
        app->m_dMaxFootingLoad = c.dMaxLoad;
        app->m_nFootingOrderX[0] = 0;
        CSettlementPicture picture;
        picture.m_view = ViewAround100(true);
        const auto records = Record([&](CDC& dc) { DrawSettlementSection(dc, *app, picture); });
        const auto block = std::find_if(records.begin(), records.end(), [&](const CDCRecord& r) {
            return r.m_eOp == CDCOp::Polygon && r.m_logical.size() == 4 && r.m_logical[0].x == 290;
        });
        ASSERT_NE(block, records.end()) << c.dLoad;
        EXPECT_EQ(block->m_logical,
                  (std::vector<CPoint>{{290, c.yTop}, {210, c.yTop}, {210, 120}, {290, 120}}));
    }
}

TEST(StagedSectionDrawing, FillsTheLoadedLayersOutlinesTheOthersAndMarksTheSection) {
    auto app = LevelGround(1);
    AddEmbankment(*app, 45.0);
    // A second layer on top of the first, loaded only from stage 2 on.
    app->m_nEmbankLayers = 2;
    app->m_dEmbX1[1] = 92.0;
    app->m_dEmbX2[1] = 108.0;
    app->m_dEmbZ1[1] = 100.0;
    app->m_dEmbZ2[1] = 100.0;
    app->m_nEmbPtsWork[1] = 2;
    app->m_dEmbXWork[1][0] = 96.0;
    app->m_dEmbXWork[1][1] = 104.0;
    app->m_dEmbZAtMergedX[1].fill(106.0);
    app->m_nEmbGroundNodeIndex[1].fill(-1);
    const auto records = Record(
        [&](CDC& dc) { DrawStagedSection(dc, *app, ViewAround100(), /*nTopLoadLayer*/ 0, 102.0); });
    std::vector<CDCOp> layers;
    for (const CDCRecord& r : records)
        if (r.m_pen == CPen(PS_SOLID, 1, RGB(255, 255, 0)) && r.m_logical.front().x != 0)
            layers.push_back(r.m_eOp);
    // Not the soils, which start at the left edge: layer 2 first (outlined), then layer 1 over
    // it (filled).
    EXPECT_THAT(layers, ::testing::ElementsAre(CDCOp::Polyline, CDCOp::Polygon));
    // The analysed vertical at X 102 m (x 290) on the ground at 100 m.
    const auto marks = WithPen(records, kNodePen);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(LogicalOf(marks[0]), (std::vector<CPoint>{{290, 119}, {290, 118}}));
}

TEST(StagedSectionDrawing, OutlinesAnUnloadedLayerAllRoundInTheYzView) {
    // No layer loaded yet: the 4 m layer seen along Y is an open outline that still returns to
    // its first point, so the base of the trapezoid shows. At 0 degrees the ends run 4 / 0.0002 m.
    auto app = LevelGround(2);
    AddEmbankment(*app, 0.0);
    const auto records = Record([&](CDC& dc) {
        DrawStagedSection(dc, *app, ViewAround100(true), /*nTopLoadLayer*/ -1, 0.0);
    });
    const auto layer = std::find_if(records.begin(), records.end(), [](const CDCRecord& r) {
        return r.m_eOp == CDCOp::Polyline && r.m_pen == CPen(PS_SOLID, 1, RGB(255, 255, 0));
    });
    ASSERT_NE(layer, records.end());
    const int xFar = static_cast<int>(250 + 20 * (5.0 + 4.0 / 0.0002));
    const int xNear = static_cast<int>(250 - 20 * (5.0 + 4.0 / 0.0002));
    EXPECT_EQ(layer->m_logical,
              (std::vector<CPoint>{
                  {250, 120}, {xFar, 120}, {350, 40}, {150, 40}, {xNear, 120}, {250, 120}}));
}

} // namespace
