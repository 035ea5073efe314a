// The section scene drawn into a recorder on the client area of SectionClient.h (origin, the
// reference point (100 m, 100 m), at (300, 184), 20 pixels per metre): what each step draws,
// with which pen and brush, in which order.
#include "app/gui/kit/CSectionScene.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "support/SectionClient.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr COLORREF kYellow = RGB(255, 255, 0);

std::vector<CPoint> Points(std::initializer_list<CPoint> points) {
    return points;
}

// A 2D embankment of one layer over two soils with a phreatic line, as the merges leave it:
// the ground level at 100 m and soil 2 at 97 m on the merged abscissae 95, 100, 105; the layer
// from X1 95 to X2 105 with its crest at 102 m between 98 and 102; the water at 99 m.
std::unique_ptr<CVeldoApp> EmbankmentOverTwoSoils() {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nGeometryType = 1;
    app->m_nFoundLayers = 2;
    app->m_nEmbankLayers = 1;
    app->m_nFoundMergedX = 3;
    const double x[] = {-100000.0, 95.0, 100.0, 105.0};
    for (std::size_t j = 0; j < 4; ++j) {
        app->m_dFoundMergedX[j] = x[j];
        app->m_dFoundZAtMergedX[0][j] = 100.0;
        app->m_dFoundZAtMergedX[1][j] = 97.0;
        app->m_dWaterZAtMergedX[j] = 99.0;
    }
    app->m_dEmbX1[0] = 95.0;
    app->m_dEmbX2[0] = 105.0;
    app->m_dEmbZ1[0] = 100.0;
    app->m_dEmbZ2[0] = 100.0;
    app->m_nEmbPtsWork[0] = 2;
    app->m_dEmbXWork[0][0] = 98.0;
    app->m_dEmbXWork[0][1] = 102.0;
    app->m_nEmbMergedX = 2;
    app->m_dEmbMergedX[0] = 98.0;
    app->m_dEmbMergedX[1] = 102.0;
    app->m_dEmbZAtMergedX[0][0] = 102.0;
    app->m_dEmbZAtMergedX[0][1] = 102.0;
    app->m_nEmbGroundNodeIndex[0].fill(-1);
    app->m_nEmbGroundNodeIndex[0][2] = 2;
    return app;
}

TEST(CSectionScene, DrawsWaterSoilsEmbankmentAndPhreaticLineInTheirOrder) {
    const auto app = EmbankmentOverTwoSoils();
    QImage image(500, 400, QImage::Format_RGB32);
    CDCRecorder recorder;
    {
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        CSectionScene scene(dc, *app, ClientSceneFrame(ClientAround100()));
        const auto xs = std::span(app->m_dFoundMergedX).subspan(1, 3);
        const auto zs = std::span(app->m_dWaterZAtMergedX).subspan(1, 3);
        scene.DrawWaterRegion(xs, zs);
        scene.DrawFoundationLayers();
        scene.DrawLoads();
        scene.DrawWaterLine(xs, zs);
    }
    const auto& r = recorder.m_records;
    ASSERT_EQ(r.size(), 5u);

    // The water region: hatched, outlined in blue, level at 99 m (y 204) across the width.
    EXPECT_EQ(r[0].m_eOp, CDCOp::Polygon);
    EXPECT_EQ(
        r[0].m_logical,
        Points({{0, 204}, {200, 204}, {300, 204}, {400, 204}, {500, 204}, {500, 400}, {0, 400}}));
    EXPECT_EQ(r[0].m_brush.m_eKind, CBrush::Kind::Hatched);
    EXPECT_EQ(r[0].m_brush.m_nHatch, HS_DIAGCROSS);
    EXPECT_EQ(r[0].m_pen, CPen(PS_SOLID, 1, RGB(0, 0, 255)));

    // The two soils in their slot colours with the yellow outline; soil 2 from y 244.
    for (std::size_t i = 1; i <= 2; ++i) {
        EXPECT_EQ(r[i].m_eOp, CDCOp::Polygon);
        EXPECT_EQ(r[i].m_pen, CPen(PS_SOLID, 1, kYellow));
        EXPECT_EQ(r[i].m_brush.m_crColor, PaletteColor(app->m_nFoundColor[i - 1]));
    }
    EXPECT_EQ(r[2].m_logical.front(), (CPoint{0, 244}));

    // The layer: X1 (200, 184), the crest 40 px up between 98 and 102 m, X2, the ground node.
    EXPECT_EQ(r[3].m_logical, Points({{200, 184}, {260, 144}, {340, 144}, {400, 184}, {300, 184}}));
    EXPECT_EQ(r[3].m_brush.m_crColor, PaletteColor(app->m_nEmbankColor[0]));

    // The phreatic line over everything, 3 px wide.
    EXPECT_EQ(r[4].m_eOp, CDCOp::Polyline);
    EXPECT_EQ(r[4].m_pen, CPen(PS_SOLID, 3, RGB(0, 0, 255)));
    EXPECT_EQ(r[4].m_logical.front(), (CPoint{0, 204}));
    EXPECT_EQ(r[4].m_logical.back(), (CPoint{500, 204}));
}

TEST(CSectionScene, FootingsWithoutLoadsAreFlatBlocks) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nGeometryType = 0;
    app->m_nFootings = 2;
    app->m_dFootingQ.fill(0.0);
    app->m_dMaxFootingLoad = 0.0;
    app->m_dFootingX[1] = 104.0;
    QImage image(500, 400, QImage::Format_RGB32);
    CDCRecorder recorder;
    {
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        CSectionScene(dc, *app, ClientSceneFrame(ClientAround100())).DrawLoads();
    }
    ASSERT_EQ(recorder.m_records.size(), 2u);
    // Footing 2: L 1 m centred on 104 m, from 370 to 390 px, flat on the origin level 184.
    EXPECT_EQ(recorder.m_records[1].m_logical,
              Points({{390, 184}, {370, 184}, {370, 184}, {390, 184}}));
    for (const CDCRecord& record : recorder.m_records) {
        for (const CPoint& p : record.m_logical)
            EXPECT_EQ(p.y, 184);
        EXPECT_EQ(record.m_pen, CPen(PS_SOLID, 1, kYellow));
    }
}

TEST(CSectionScene, PressureRowsAreTripleDashedLinesAcrossTheWidth) {
    auto app = std::make_unique<CVeldoApp>();
    const double zs[] = {99.0};
    QImage image(500, 400, QImage::Format_RGB32);
    CDCRecorder recorder;
    {
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        CSectionScene(dc, *app, ClientSceneFrame(ClientAround100())).DrawPressureRows(zs);
    }
    ASSERT_EQ(recorder.m_records.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const CDCRecord& line = recorder.m_records[static_cast<std::size_t>(i)];
        EXPECT_EQ(line.m_logical, Points({{0, 203 + i}, {500, 203 + i}}));
        EXPECT_EQ(line.m_pen, CPen(PS_DASH, 1, RGB(0, 0, 255)));
    }
}

} // namespace
