// The stress dialog's picture drawn into a recorder on an 800 x 400 client at zoom 1: 20 pixels
// per metre, the reference point (100 m, 100 m) at (400, 120) in the X-Z view, Y 0 there in the
// Y-Z view. Expected pixels are worked out by hand from that transform.
#include "stress/gui/StressSectionDrawing.h"

#include "app/core/UnitFactors.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "platform/CDC.h"
#include "support/RecordedDrawing.h"
#include "support/StressTestModels.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

CStressPictureState Client() {
    CStressPictureState state;
    state.nWidth = 800;
    state.nHeight = 400;
    state.dRefX = 100.0;
    state.dRefZ = 100.0;
    // The nodes along Z 98 from X 95 to 105: From at (300, 160), To at (500, 160).
    state.dNodeFromX = 95.0;
    state.dNodeToX = 105.0;
    state.dNodeFromZ = 98.0;
    state.dNodeToZ = 98.0;
    return state;
}

std::vector<CDCRecord> Draw(const CVeldoApp& app, const CStressPictureState& state) {
    QImage image(state.nWidth, state.nHeight, QImage::Format_RGB32);
    CDCRecorder recorder;
    {
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        DrawStressPicture(dc, app, state);
    }
    return recorder.m_records;
}

template <class F> std::vector<CDCRecord> Select(const std::vector<CDCRecord>& records, F pred) {
    std::vector<CDCRecord> out;
    std::copy_if(records.begin(), records.end(), std::back_inserter(out), pred);
    return out;
}

const CDCRecord* FindText(const std::vector<CDCRecord>& records, const std::string& sText) {
    for (const CDCRecord& r : records)
        if (r.m_eOp == CDCOp::TextOut && r.m_sText.toStdString() == sText)
            return &r;
    return nullptr;
}

bool HasLine(const std::vector<CDCRecord>& records, CPoint a, CPoint b, const CPen& pen) {
    return std::any_of(records.begin(), records.end(), [&](const CDCRecord& r) {
        return r.m_eOp == CDCOp::LineTo && r.m_logical == std::vector<CPoint>{a, b} &&
               r.m_pen == pen;
    });
}

std::unique_ptr<CVeldoApp> Trapezoid() {
    auto app = MakeFlatModel();
    SetTrapezoid(*app); // toes 85 and 115, crest 95-105 at 105
    // As the editors leave it: of the ground nodes 0, 50, 100, 150, 200, the one at 100 is under
    // the embankment.
    app->MarkGroundNodesUnderLayer(0);
    return app;
}

TEST(StressPicture, XzViewDrawsSoilEmbankmentAxesAndNodesAroundTheReferencePoint) {
    const auto app = Trapezoid();
    app->m_nNodeCount = {5, 5, 5, 5};
    const std::vector<CDCRecord> r = Draw(*app, Client());
    const std::vector<CDCRecord> polygons = Ops(r, CDCOp::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    // The soil from its boundary at 100 m (y 120) down to the bottom, in its slot colour.
    EXPECT_EQ(polygons[0].m_logical.front(), (CPoint{0, 120}));
    EXPECT_EQ(polygons[0].m_brush.m_crColor, PaletteColor(app->m_nFoundColor[0]));
    EXPECT_EQ(polygons[0].m_pen, CPen(PS_SOLID, 1, kYellow));
    // The embankment: toes at X 85 and 115 (100 and 700), crest 5 m up (100 px), closed back
    // along the ground through its node at X 100.
    EXPECT_EQ(polygons[1].m_logical,
              (std::vector<CPoint>{{100, 120}, {300, 20}, {500, 20}, {700, 120}, {400, 120}}));
    EXPECT_EQ(polygons[1].m_brush.m_crColor, PaletteColor(app->m_nEmbankColor[0]));

    // The axes at the reference point: Z 50 up, X 100 to the right, 2 px shafts.
    const CPen shaft(PS_SOLID, 2, kBlack);
    EXPECT_TRUE(HasLine(r, {400, 120}, {400, 70}, shaft));
    EXPECT_TRUE(HasLine(r, {400, 120}, {500, 120}, shaft));
    ASSERT_NE(FindText(r, "Z"), nullptr);
    EXPECT_EQ(FindText(r, "Z")->m_logical.front(), (CPoint{410, 65}));
    ASSERT_NE(FindText(r, "X"), nullptr);
    EXPECT_EQ(FindText(r, "X")->m_logical.front(), (CPoint{500, 105}));
    EXPECT_EQ(FindText(r, "X")->m_crText, RGB(0, 0, 255));

    // The line of five nodes: the segment, a tick at each node, red squares at From and To.
    const CPen thin(PS_SOLID, 1, kBlack);
    EXPECT_TRUE(HasLine(r, {300, 160}, {500, 160}, thin));
    for (const int x : {300, 350, 400, 450, 500})
        EXPECT_TRUE(HasLine(r, {x, 155}, {x, 165}, thin)) << x;
    const std::vector<CDCRecord> squares = Ops(r, CDCOp::Rectangle);
    ASSERT_EQ(squares.size(), 2u);
    EXPECT_EQ(squares[0].m_logical, (std::vector<CPoint>{{297, 157}, {303, 163}}));
    EXPECT_EQ(squares[1].m_logical, (std::vector<CPoint>{{497, 157}, {503, 163}}));
    for (const CDCRecord& square : squares)
        EXPECT_EQ(square.m_brush.m_crColor, kRed);
}

TEST(StressPicture, YzViewShowsEachLayerAsATrapezoidWhateverTheEndSlope) {
    // Approximate 3D, crest length 20 m, seen along Y at X 100: the layer is 5 m high. The end
    // slopes run h / tan(α), with the engine's tangent at 0 and 90 degrees. The outline closes
    // under the centre of the crest.
    struct {
        double dAngle;
        double dTangent;
    } const cases[] = {
        {45.0, std::tan(M_PI / 4)}, {0.0, 0.0002}, {90.0, 57300.0}, {30.0, std::tan(M_PI / 6)}};
    for (const auto& c : cases) {
        auto app = Trapezoid();
        SetApproximate3D(*app);
        app->m_dEmbEndSlopeAngle = c.dAngle;
        CStressPictureState state = Client();
        state.bRotated = true;
        state.dSectionX = 100.0;
        state.bPanelsHidden = true;
        const std::vector<CDCRecord> polygons = Ops(Draw(*app, state), CDCOp::Polygon);
        ASSERT_EQ(polygons.size(), 2u);
        // The soil is level at its elevation at X 100.
        EXPECT_EQ(polygons[0].m_logical,
                  (std::vector<CPoint>{{0, 120}, {800, 120}, {800, 400}, {0, 400}}));
        const double dRun = 20.0 * 5.0 / c.dTangent;
        const std::vector<CPoint> expected = {
            {400, 120}, {CSectionMapping::Pixel(600 + dRun), 120}, {600, 20},
            {200, 20},  {CSectionMapping::Pixel(200 - dRun), 120}, {400, 120}};
        EXPECT_EQ(polygons[1].m_logical, expected) << c.dAngle;
    }
}

TEST(StressPicture, FootingsStandOnTheReferenceLevelInTheOrderOfTheView) {
    auto app = MakeFlatModel();
    AddFooting(*app, 2.0, 4.0, 98.0, 1.0, 100.0); // L, B, X, Y, q
    AddFooting(*app, 4.0, 2.0, 104.0, -2.0, 50.0);
    app->m_dMaxFootingLoad = 100.0;
    app->m_nFootingOrderY = {0, 1};
    app->m_nFootingOrderX = {1, 0};
    CStressPictureState state = Client();

    // X-Z: footing 0 from X 97 to 99, 100 px high; footing 1 from 102 to 106, 50 px high.
    std::vector<CDCRecord> polygons = Ops(Draw(*app, state), CDCOp::Polygon);
    ASSERT_EQ(polygons.size(), 3u);
    EXPECT_EQ(polygons[1].m_logical,
              (std::vector<CPoint>{{380, 20}, {340, 20}, {340, 120}, {380, 120}}));
    EXPECT_EQ(polygons[2].m_logical,
              (std::vector<CPoint>{{520, 70}, {440, 70}, {440, 120}, {520, 120}}));

    // Y-Z: footing 1 first, across Y -3 to -1; then footing 0 across Y -1 to 3.
    state.bRotated = true;
    polygons = Ops(Draw(*app, state), CDCOp::Polygon);
    ASSERT_EQ(polygons.size(), 3u);
    EXPECT_EQ(polygons[1].m_logical,
              (std::vector<CPoint>{{380, 70}, {340, 70}, {340, 120}, {380, 120}}));
    EXPECT_EQ(polygons[2].m_logical,
              (std::vector<CPoint>{{460, 20}, {380, 20}, {380, 120}, {460, 120}}));

    // No footing loaded and no soil: flat blocks, outlined in black.
    app->m_dFootingQ.fill(0.0);
    app->m_dMaxFootingLoad = 0.0;
    app->m_nFoundLayers = 0;
    polygons = Ops(Draw(*app, state), CDCOp::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    for (const CDCRecord& block : polygons) {
        EXPECT_EQ(block.m_pen, CPen(PS_SOLID, 1, kBlack));
        for (const CPoint& p : block.m_logical)
            EXPECT_EQ(p.y, 120);
    }
}

TEST(StressPicture, SectionMarkerTicksPointToTheOtherView) {
    auto app = Trapezoid();
    SetApproximate3D(*app);
    struct {
        bool bRotated;
        bool bPanelsHidden;
        int nGeometryType;
        int x;     // the marker's middle line
        int xTick; // the ticks' free end
    } const cases[] = {
        {false, false, 2, 460, 440}, // X-Z: "@ X =" 103 m
        {true, false, 2, 360, 380},  // Y-Z: "@ Y =" -2 m
        {true, false, 0, 360, 380},  // Y-Z of footings
        {false, false, 1, 0, 0},     // no marker in 2D
        {false, true, 2, 0, 0},      // nor with the panels hidden
    };
    for (const auto& c : cases) {
        app->m_nGeometryType = c.nGeometryType;
        CStressPictureState state = Client();
        state.bRotated = c.bRotated;
        state.bPanelsHidden = c.bPanelsHidden;
        state.dSectionX = 103.0;
        state.dSectionY = -2.0;
        const std::vector<CDCRecord> r = Draw(*app, state);
        const std::vector<CDCRecord> dashed =
            Select(r, [](const CDCRecord& d) { return d.m_pen.m_nStyle == PS_DASH; });
        if (c.x == 0) {
            EXPECT_TRUE(dashed.empty());
            continue;
        }
        ASSERT_EQ(dashed.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dashed[static_cast<std::size_t>(i)].m_logical,
                      (std::vector<CPoint>{{c.x - 1 + i, 270}, {c.x - 1 + i, -30}}));
        const CPen tick(PS_SOLID, 3, kBlack);
        EXPECT_TRUE(HasLine(r, {c.xTick, 270}, {c.x, 270}, tick));
        EXPECT_TRUE(HasLine(r, {c.xTick, -30}, {c.x, -30}, tick));
    }
}

// A single-cell grid from (95, 98) to (105, 90): corners at (300, 160), (500, 160), (500, 320)
// and (300, 320).
CStressPictureState OneCellGrid(CVeldoApp& app) {
    app.m_nNodeCount = {5, 5, 2, 2};
    CStressPictureState state = Client();
    state.nNodeMode = 3;
    state.dNodeToZ = 90.0;
    state.dContourStep.fill(1.0);
    return state;
}

void SetCell(CVeldoApp& app, int nComponent, double v1, double v2, double v3, double v4) {
    auto& g = app.m_dStressGrid[static_cast<std::size_t>(nComponent)];
    g[0][0] = v1;
    g[0][1] = v2;
    g[1][1] = v3;
    g[1][0] = v4;
}

TEST(StressPicture, GridCellIsFilledBandByBandFromItsOutline) {
    auto app = MakeFlatModel();
    CStressPictureState state = OneCellGrid(*app);
    state.bShown[static_cast<std::size_t>(CStressBox::DSz)] = true;
    // 0.5 to 2.5 across the cell: bands 0, 1 and 2, the crossings a quarter and three quarters
    // of the way along the horizontal edges.
    SetCell(*app, 0, 0.5, 2.5, 2.5, 0.5);
    std::vector<CDCRecord> r = Draw(*app, state);
    std::vector<CDCRecord> bands = Select(Ops(r, CDCOp::Polygon), [](const CDCRecord& p) {
        return p.m_logical.front().x >= 300 && p.m_logical.front().y >= 160;
    });
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].m_logical.size(), 9u);
    EXPECT_EQ(bands[1].m_logical,
              (std::vector<CPoint>{
                  {350, 160}, {450, 160}, {500, 160}, {500, 320}, {450, 320}, {350, 320}}));
    EXPECT_EQ(bands[2].m_logical,
              (std::vector<CPoint>{{450, 160}, {500, 160}, {500, 320}, {450, 320}}));
    const COLORREF colours[] = {RGB(0, 0, 255), RGB(0, 84, 255), RGB(0, 127, 255)};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bands[i].m_brush.m_crColor, colours[i]);
        EXPECT_EQ(bands[i].m_pen, CPen(PS_SOLID, 1, colours[i]));
    }
    EXPECT_EQ(FindText(r, "A black dot means"), nullptr);

    // The overburden stress is banded with its own interval (slot 8), not dσz's: 5.3 to 310
    // intervals. Levels from 20 up are one band, in colour 19; every band point stays in the
    // cell.
    state.bShown = {};
    state.bShown[static_cast<std::size_t>(CStressBox::Overburden)] = true;
    state.dContourStep.fill(1000.0);
    state.dContourStep[8] = 1.0;
    SetCell(*app, 8, 5.3, 300.0, 310.0, 6.0);
    r = Draw(*app, state);
    bands = Select(Ops(r, CDCOp::Polygon), [](const CDCRecord& p) {
        return p.m_logical.front().x >= 300 && p.m_logical.front().y >= 160;
    });
    ASSERT_EQ(bands.size(), 16u); // levels 5 to 20
    EXPECT_EQ(bands.back().m_brush.m_crColor, RGB(255, 0, 0));
    EXPECT_EQ(bands[14].m_brush.m_crColor, RGB(255, 0, 0));  // level 19
    EXPECT_EQ(bands[13].m_brush.m_crColor, RGB(255, 85, 0)); // level 18
    for (const CDCRecord& band : bands)
        for (const CPoint& p : band.m_logical)
            EXPECT_TRUE(p.x >= 300 && p.x <= 500 && p.y >= 160 && p.y <= 320) << p.x << "," << p.y;
}

TEST(StressPicture, NegativeCellsGetADotAndTheLegendItsNote) {
    auto app = MakeFlatModel();
    CStressPictureState state = OneCellGrid(*app);
    state.bShown[static_cast<std::size_t>(CStressBox::Txy)] = true;
    SetCell(*app, 3, -3.0, 1.0, 1.0, 1.0); // the first two corners average -1
    const std::vector<CDCRecord> r = Draw(*app, state);
    const std::vector<CDCRecord> dots = Ops(r, CDCOp::Ellipse);
    ASSERT_EQ(dots.size(), 4u); // the cell's dot and the three of the note
    EXPECT_EQ(dots[0].m_logical, (std::vector<CPoint>{{401, 241}, {399, 239}}));
    EXPECT_EQ(dots[0].m_pen, CPen(PS_SOLID, 1, kBlack));
    EXPECT_EQ(dots[1].m_logical, (std::vector<CPoint>{{33, 308}, {31, 306}}));
    ASSERT_NE(FindText(r, "A black dot means"), nullptr);
    EXPECT_EQ(FindText(r, "A black dot means")->m_logical.front(), (CPoint{21, 348}));
    ASSERT_NE(FindText(r, "  negative value"), nullptr);
}

TEST(StressPicture, LegendGivesTheBandBoundariesOfTheTickedComponentInItsUnits) {
    struct {
        int nUnits;
        int bCaret;
        double dInterval; // kPa
        CStressBox eBox;
        int nSlot; // where the box's interval is kept
        std::vector<std::string> texts;
    } const cases[] = {
        {0,
         0,
         1.5,
         CStressBox::DSz,
         0,
         {"Z", "X", "Units:  kPa", "0", "1.5", "3.0", "4.5", "6.0", "7.5", "15.0", "22.5", "30.0"}},
        {0,
         0,
         2.5,
         CStressBox::Water,
         9,
         {"Z", "X", "Units:  kPa", "0", "2.5", "5.0", "7.5", "10.0", "12.5", "25.0", "37.5",
          "50.0"}},
        {0,
         1,
         5.0,
         CStressBox::DSz,
         0,
         {"Z", "X", "Units:  kPa", "0", "5", "10", "15", "20", "25", "50", "75", "100"}},
        // English: the interval was chosen in lb/ft² (30) and stored in kPa.
        {1,
         1,
         30.0 / 20.8846,
         CStressBox::DSz,
         0,
         {"Z", "X", "Units:  lb / ft^2", "0", "30", "60", "90", "120", "150", "300", "450", "600"}},
        {1,
         -1,
         30.0 / 20.8846,
         CStressBox::DSz,
         0,
         {"Z", "X", "Units:  lb / ft \u00b2", "0", "30", "60", "90", "120", "150", "300", "450",
          "600"}},
    };
    for (const auto& c : cases) {
        auto app = MakeFlatModel();
        app->m_bCaretUnitLabels = c.bCaret;
        CStressPictureState state = OneCellGrid(*app);
        state.nUnits = c.nUnits;
        SetUnitFactors(state.units, c.nUnits);
        state.dContourStep.fill(1000.0);
        state.dContourStep[static_cast<std::size_t>(c.nSlot)] = c.dInterval;
        state.bShown[static_cast<std::size_t>(c.eBox)] = true;
        const std::vector<CDCRecord> r = Draw(*app, state);
        EXPECT_EQ(TextsOf(r), c.texts) << c.dInterval;
        // The labels end at x 100; the frame and the twenty swatches.
        const CDCRecord* pLast = FindText(r, c.texts.back());
        ASSERT_NE(pLast, nullptr);
        EXPECT_EQ(pLast->m_logical.front().y, 333);
        const std::vector<CDCRecord> rects = Ops(r, CDCOp::Rectangle);
        ASSERT_GE(rects.size(), 21u);
        EXPECT_EQ(rects[2].m_logical, (std::vector<CPoint>{{10, 15}, {120, 380}}));
        EXPECT_EQ(rects[2].m_brush.m_crColor, RGB(255, 255, 255));
        EXPECT_EQ(rects[22].m_logical, (std::vector<CPoint>{{20, 330}, {60, 345}}));
        EXPECT_EQ(rects[22].m_brush.m_crColor, RGB(255, 0, 0));
    }
    // No legend in the line modes, nor without a ticked box.
    auto app = MakeFlatModel();
    CStressPictureState state = OneCellGrid(*app);
    EXPECT_TRUE(TextsOf(Draw(*app, state)) == (std::vector<std::string>{"Z", "X"}));
}

// The legend's frame hides no node of the grid: it stands at (10, 15)-(120, 380) while the grid
// and its From and To markers keep clear of that place, else 10 pixels right of the grid's
// markers where the drawing has room left of the node panel; with no room it stays and is drawn
// before the bands, which then cover it. X 95 is at pixel 300, each metre 20 pixels.
TEST(StressPicture, TheLegendStandsWhereItHidesNoNode) {
    struct {
        const char* sCase;
        double dFromX, dToX, dFromZ, dToZ; // m
        int nPanelLeft;
        int nFrameLeft;
        bool bUnderTheBands;
    } const cases[] = {
        {"grid right of the legend", 95, 105, 98, 90, 640, 10, false},
        {"From marker 2 px right of the frame", 86.25, 105, 98, 90, 640, 10, false}, // at 125
        // X 85 at pixel 100, To X 105 at 500: the frame from 513 to 623, 10 short of 633.
        {"grid reaching under it", 85, 105, 98, 90, 633, 513, false},
        {"To left of From", 105, 85, 98, 90, 633, 513, false},
        {"no room before the panel", 85, 105, 98, 90, 632, 10, true},
        // To X 110 at pixel 600: the frame from 613 to 723, short of the panel at 640.
        {"panels shown: no room", 85, 110, 98, 90, 640, 10, true},
        {"panels hidden: room to the edge", 85, 110, 98, 90, 0, 613, false},
        {"grid below the frame", 85, 105, 82.6, 78, 640, 10, false}, // Z 82.6 at pixel 468
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sCase);
        auto app = MakeFlatModel();
        CStressPictureState state = OneCellGrid(*app);
        state.dNodeFromX = c.dFromX;
        state.dNodeToX = c.dToX;
        state.dNodeFromZ = c.dFromZ;
        state.dNodeToZ = c.dToZ;
        state.nPanelLeft = c.nPanelLeft;
        state.bShown[static_cast<std::size_t>(CStressBox::Txy)] = true;
        SetCell(*app, 3, -3.0, 1.0, 1.0, 1.0); // a negative cell: the note moves with the frame
        const std::vector<CDCRecord> r = Draw(*app, state);
        const auto frame = std::find_if(r.begin(), r.end(), [](const CDCRecord& d) {
            return d.m_eOp == CDCOp::Rectangle && d.m_brush.m_crColor == RGB(255, 255, 255);
        });
        ASSERT_NE(frame, r.end());
        EXPECT_EQ(frame->m_logical,
                  (std::vector<CPoint>{{c.nFrameLeft, 15}, {c.nFrameLeft + 110, 380}}));
        ASSERT_NE(FindText(r, "A black dot means"), nullptr);
        EXPECT_EQ(FindText(r, "A black dot means")->m_logical.front(),
                  (CPoint{c.nFrameLeft + 11, 348}));
        // The cell's levels run from 1 to 3: its first band has the colour of band 1.
        const auto firstBand = std::find_if(r.begin(), r.end(), [](const CDCRecord& d) {
            return d.m_eOp == CDCOp::Polygon && d.m_brush.m_crColor == RGB(0, 84, 255);
        });
        ASSERT_NE(firstBand, r.end());
        EXPECT_LT(frame, firstBand) << "the legend comes before the bands";
        // The frame and the bands share no pixel unless there was no room.
        const int nBandLeft = static_cast<int>(20 * (std::min(c.dFromX, c.dToX) - 80));
        const int nBandRight = static_cast<int>(20 * (std::max(c.dFromX, c.dToX) - 80));
        const bool bShared = c.nFrameLeft <= nBandRight && c.nFrameLeft + 110 >= nBandLeft &&
                             static_cast<int>(120 + 20 * (100 - c.dToZ)) >= 15 &&
                             static_cast<int>(120 + 20 * (100 - c.dFromZ)) <= 380;
        EXPECT_EQ(bShared, c.bUnderTheBands);
    }
}

TEST(StressPicture, LineValuesAreBarsScaledToTheLargestNormalStressWithOneLabel) {
    auto app = MakeFlatModel();
    app->m_nNodeCount = {5, 5, 5, 5};
    const double dsz[] = {10.0, 20.0, 40.0, 20.0, 10.0};
    for (std::size_t i = 0; i < 5; ++i) {
        app->m_dStressGrid[0][0][i] = dsz[i];
        app->m_dStressGrid[3][0][i] = -dsz[i] / 2; // τxy
    }
    struct {
        CStressBox eBox;
        int nUnits;
        int bCaret;
        COLORREF crPen;
        int nLabelled; // node index
        std::string sLabel;
    } const cases[] = {
        {CStressBox::DSz, 0, 0, RGB(0, 0, 255), 2, "40.00 kN/m \u00b2"},
        {CStressBox::DSz, 0, -1, RGB(0, 0, 255), 2, "40.00 kN/m \u00b2"},
        {CStressBox::DSz, 0, 1, RGB(0, 0, 255), 2, "40.00 kN/m^2"},
        {CStressBox::DSz, 1, 1, RGB(0, 0, 255), 2, "835.38 lb/ft^2"},
        {CStressBox::Txy, 0, 0, RGB(0, 0, 189), 1, "-10.00 kN/m \u00b2"},
    };
    for (const auto& c : cases) {
        app->m_bCaretUnitLabels = c.bCaret;
        CStressPictureState state = Client();
        state.nUnits = c.nUnits;
        SetUnitFactors(state.units, c.nUnits);
        state.dNodeFromX *= state.units.m_dLengthFactor;
        state.dNodeToX *= state.units.m_dLengthFactor;
        state.dNodeFromZ *= state.units.m_dLengthFactor;
        state.dNodeToZ *= state.units.m_dLengthFactor;
        state.bShown[static_cast<std::size_t>(c.eBox)] = true;
        const std::vector<CDCRecord> r = Draw(*app, state);
        // 111 pixels for the largest dσz, 40 kPa.
        const std::vector<CDCRecord> bars = Select(Ops(r, CDCOp::LineTo), [&c](const CDCRecord& d) {
            return d.m_pen == CPen(PS_SOLID, 3, c.crPen);
        });
        ASSERT_EQ(bars.size(), 5u);
        const double* v = &app->m_dStressGrid[c.eBox == CStressBox::DSz ? 0 : 3][0][0];
        for (int i = 0; i < 5; ++i) {
            const int x = 300 + 50 * i;
            EXPECT_EQ(bars[static_cast<std::size_t>(i)].m_logical,
                      (std::vector<CPoint>{{x, 160},
                                           {x, CSectionMapping::Pixel(160 - 111.0 / 40 * v[i])}}));
        }
        const CDCRecord* pLabel = FindText(r, c.sLabel);
        ASSERT_NE(pLabel, nullptr) << c.sLabel;
        const int xa = 300 + 50 * c.nLabelled;
        EXPECT_EQ(pLabel->m_logical.front(), (CPoint{xa + 20, 180}));
        EXPECT_TRUE(HasLine(r, {xa + 19, 179}, {xa, 160}, CPen(PS_SOLID, 1, kBlack)));
    }
}

} // namespace

namespace {

TEST(StressPicture, SurchargeTextFollowsTheTickedRepresentationAndItsUnits) {
    CSurchargeDiagram profile;
    profile.dMax = 100.0;
    profile.dEquiv = 200.0 / 3;
    profile.dPos[1] = 95.0;
    profile.dQ[1] = 50.0;
    profile.dPos[2] = 105.0;
    const CSurchargeDiagram none; // no profile yet: the maximum is still -1
    struct {
        const CSurchargeDiagram* pProfile;
        bool bUniform;
        int nUnits;
        int bCaret;
        std::string sText;
    } const cases[] = {
        {&profile, false, 0, 0, "Maximum Embankment Surcharge = 100.00 kPa"},
        {&profile, true, 0, 0, "Equivalent Uniform Surcharge = 66.67 kPa"},
        {&profile, false, 1, 1, "Maximum Embankment Surcharge = 2088.46 lb/ft^2"},
        {&profile, true, 1, -1, "Equivalent Uniform Surcharge = 1392.31 lb/ft \u00b2"},
        {&none, false, 0, 0, "Maximum Embankment Surcharge = 0.00 kPa"},
    };
    for (const auto& c : cases) {
        auto app = MakeFlatModel();
        app->m_bCaretUnitLabels = c.bCaret;
        CStressPictureState state = Client();
        state.nUnits = c.nUnits;
        SetUnitFactors(state.units, c.nUnits);
        state.pSurcharge = c.pProfile;
        state.bSurchargeProportionate = !c.bUniform;
        state.bSurchargeUniform = c.bUniform;
        const std::vector<CDCRecord> r = Draw(*app, state);
        const CDCRecord* pText = FindText(r, c.sText);
        ASSERT_NE(pText, nullptr) << c.sText;
        EXPECT_EQ(pText->m_logical.front(), (CPoint{410, 5})); // 115 above the reference level
        EXPECT_EQ(pText->m_crText, kRed);
        const std::string sNote = "NOTE:  In computing stresses and settlements, Veldo is";
        EXPECT_EQ(FindText(r, sNote) != nullptr, c.bUniform);
    }
}

} // namespace

namespace {

TEST(StressPicture, ANodeCountOfOneMarksFromAndTo) {
    // From (95, 98) at (300, 160); To (105, 98), (95, 90) or (105, 90) at (500, 160),
    // (300, 320) or (500, 320). Thin black lines only: the axes' shafts are 2 pixels wide.
    using CLine = std::vector<CPoint>;
    struct {
        int nMode;
        double dToX;
        double dToZ;
        std::vector<CLine> lines;
    } const cases[] = {
        {0,
         105.0,
         98.0,
         {{{300, 160}, {500, 160}}, {{300, 155}, {300, 165}}, {{500, 155}, {500, 165}}}},
        {1,
         95.0,
         90.0,
         {{{300, 160}, {300, 320}}, {{295, 160}, {305, 160}}, {{295, 320}, {305, 320}}}},
        {2, 95.0, 98.0, {}},
        {3,
         105.0,
         90.0,
         {{{300, 160}, {300, 320}},
          {{500, 160}, {500, 320}},
          {{300, 160}, {500, 160}},
          {{300, 320}, {500, 320}}}},
    };
    auto app = MakeFlatModel();
    app->m_nNodeCount = {1, 1, 1, 1};
    for (const auto& c : cases) {
        CStressPictureState state = Client();
        state.nNodeMode = c.nMode;
        state.dNodeToX = c.dToX;
        state.dNodeToZ = c.dToZ;
        std::vector<CLine> lines;
        for (const CDCRecord& d : Ops(Draw(*app, state), CDCOp::LineTo))
            if (d.m_pen == CPen(PS_SOLID, 1, kBlack))
                lines.push_back(d.m_logical);
        EXPECT_EQ(lines, c.lines) << c.nMode;
    }
}

} // namespace
