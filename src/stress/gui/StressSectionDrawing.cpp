/*
 * Paints the stress dialog's picture from the project and a picture state: the section scene
 * (water, foundation layers, loads, section marker, pressure rows, axes), the surcharge diagram,
 * the node layout, and for each ticked box either bars along the nodes or coloured contour bands
 * over the grid, with a legend. DrawStressPicture builds a CStressPicture, whose constructor maps
 * metres to pixels and converts the From and To points from display units into pixels once. Draw
 * then paints the layers in a fixed order and puts back the font, brush and pen it found.
 * LegendShift is computed once and passed to both the legend and the negative-value note, so they
 * move together. DrawBands sets the flag that DrawNegativeNote reads, so the note must be drawn
 * after the bands.
 */
#include "stress/gui/StressSectionDrawing.h"

#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "app/gui/kit/CSectionScene.h"
#include "app/gui/kit/SectionOverlays.h"
#include "platform/CDC.h"
#include "stress/core/ContourCell.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);

// Band k covers |value| from k to k + 1 intervals, blue to red.
constexpr COLORREF kBandColors[20] = {
    RGB(0, 0, 255),   RGB(0, 84, 255),  RGB(0, 127, 255), RGB(0, 169, 255), RGB(0, 212, 255),
    RGB(0, 255, 255), RGB(0, 255, 212), RGB(0, 255, 169), RGB(0, 255, 127), RGB(0, 255, 84),
    RGB(0, 255, 0),   RGB(127, 255, 0), RGB(169, 255, 0), RGB(212, 255, 0), RGB(255, 255, 0),
    RGB(255, 212, 0), RGB(255, 170, 0), RGB(255, 127, 0), RGB(255, 85, 0),  RGB(255, 0, 0)};

// Each box: the grid component it shows, the slot of its contour interval, the pen of its bars,
// and whether its bar label sits at the middle node (the normal stresses) or a quarter along.
struct CBoxDrawing {
    int nComponent;
    int nIntervalSlot;
    COLORREF crBar;
    bool bLabelAtMiddle;
};
// Indexed by box number, as m_state.bShown and CStressBox are; nComponent indexes
// m_app.m_dStressGrid, so box order differs from grid order (dσx is box 0 but component 1). In
// every entry the interval slot equals the component.
constexpr CBoxDrawing kBoxes[kStressBoxes] = {
    {1, 1, RGB(0, 255, 0), true},    // dσx
    {2, 2, RGB(128, 0, 128), true},  // dσy
    {0, 0, RGB(0, 0, 255), true},    // dσz
    {3, 3, RGB(0, 0, 189), false},   // τxy
    {5, 5, RGB(128, 0, 128), false}, // τzx
    {4, 4, RGB(0, 189, 0), false},   // τyz
    {6, 6, RGB(0, 189, 0), false},   // τmax X-Z
    {7, 7, RGB(0, 189, 0), false},   // τmax Y-Z
    {8, 8, RGB(255, 0, 0), false},   // overburden
    {9, 9, RGB(0, 128, 255), false}, // water pressure
};
// The legend takes its interval from the first ticked box in this order.
constexpr CStressBox kLegendOrder[kStressBoxes] = {
    CStressBox::DSz,        CStressBox::DSx,  CStressBox::DSy,    CStressBox::Txy,
    CStressBox::Tyz,        CStressBox::Tzx,  CStressBox::TmaxXZ, CStressBox::TmaxYZ,
    CStressBox::Overburden, CStressBox::Water};

// The divisor of a line or grid of nCount nodes: the spaces between them, at least 1 (a count of
// 1 draws its node at both From and To). Counts from a damaged file stop at the grid's 50.
int NodeSpaces(int nCount) {
    // Worked: a count of 5 gives 4 spaces; 1 and 0 both give 1; a count above kStressNodes gives
    // kStressNodes - 1.
    return std::max(1, std::clamp(nCount, 1, kStressNodes) - 1);
}

// Unit labels: -1, like 0, asks for the superscript form here.
int CaretFlag(const CVeldoApp& app) {
    // Every other value, 0 or not, passes through unchanged.
    return app.m_bCaretUnitLabels == -1 ? 0 : app.m_bCaretUnitLabels;
}

// One paint's worth of drawing; it keeps references to the device context, the app and the state,
// so it must not outlive the call that builds it.
class CStressPicture {
public:
    // In the rotated view the horizontal origin is 0 instead of the reference X. Pixels per metre
    // are height / view height × scale: a 600-pixel client over a 30 m view at scale 1 gives 20.
    // The node points are divided by the length factor to turn display units into metres before
    // they are mapped.
    CStressPicture(CDC& dc, const CVeldoApp& app, const CStressPictureState& state)
        : m_dc(dc), m_app(app), m_state(state), m_font8(SectionFont(dc, 8)),
          m_font13(SectionFont(dc, 13)) {
        CSectionMapping map;
        map.m_nWidth = state.nWidth;
        map.m_nHeight = state.nHeight;
        map.m_dOriginX = state.bRotated ? 0.0 : state.dRefX;
        map.m_dOriginZ = state.dRefZ;
        map.m_dOriginFracX = state.dOriginFracX;
        map.m_dOriginFracY = state.dOriginFracY;
        m_frame = ClientSceneFrame(map);
        m_frame.m_dUnitsPerMetre = state.nHeight / state.dViewHeight * state.dScale;
        const double f = state.units.m_dLengthFactor;
        m_xF = m_frame.XOf(state.dNodeFromX / f);
        m_yF = m_frame.YOf(state.dNodeFromZ / f);
        m_xT = m_frame.XOf(state.dNodeToX / f);
        m_yT = m_frame.YOf(state.dNodeToZ / f);
    }

    void Draw();

private:
    void DrawSection();
    void DrawAxes();
    void DrawSurcharge();
    void DrawNodes();
    int LegendShift() const;
    void DrawLegend(int dx);
    void DrawBars(const CBoxDrawing& box);
    void DrawBands(const CBoxDrawing& box);
    void DrawNegativeNote(int dx);
    void RightAlignedText(int xRight, int yTop, const std::string& sText);

    CDC& m_dc;
    const CVeldoApp& m_app;
    const CStressPictureState& m_state;
    CSceneFrame m_frame;
    CFont m_font8;
    CFont m_font13;
    double m_xF = 0.0; // From and To in pixels
    double m_yF = 0.0;
    double m_xT = 0.0;
    double m_yT = 0.0;
    bool m_bNegativeDotDrawn = false;
};

// Each step draws over the ones before it, so the section is the background and the bands lie over
// the legend frame. The sub-draws select pens and brushes without putting them back; the restores
// at the end undo all of them.
void CStressPicture::Draw() {
    const CFont oldFont = m_dc.SelectObject(m_font8);
    const CBrush oldBrush = m_dc.SelectObject(CBrush(kGrey));
    const CPen oldPen = m_dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    m_dc.SetTextColor(kBlue);
    m_dc.SetBkColor(kGrey);

    DrawSection();
    DrawSurcharge();
    DrawNodes();
    const int nLegendShift = LegendShift();
    DrawLegend(nLegendShift);
    // Each ticked box is drawn, so several ticked boxes paint over one another in box order.
    for (int i = 0; i < kStressBoxes; ++i) {
        if (!m_state.bShown[static_cast<std::size_t>(i)])
            continue;
        if (m_state.nNodeMode == kNodesGrid)
            DrawBands(kBoxes[i]);
        else
            DrawBars(kBoxes[i]);
    }
    DrawNegativeNote(nLegendShift);
    // The uniform-surcharge note appears only for a uniform surcharge that is not proportionate.
    if (m_state.bSurchargeUniform && !m_state.bSurchargeProportionate)
        DrawUniformSurchargeNote(m_dc, m_state.nWidth, m_state.nHeight, m_font13,
                                 /*bFramed*/ false);

    m_dc.SelectObject(oldFont);
    m_dc.SelectObject(oldBrush);
    m_dc.SelectObject(oldPen);
}

void CStressPicture::DrawSection() {
    const CVeldoApp& app = m_app;
    // The section's X comes in display units and the scene works in metres; in the rotated view
    // the scene is drawn along Y at this X.
    const double dSectionX = m_state.dSectionX / m_state.units.m_dLengthFactor;
    CSceneStyle style;
    style.m_bFootingsByY = true;
    if (m_state.bRotated)
        style.m_dAlongYAtX = dSectionX;
    // Footings take the pen the soils left selected: the black one when there are no soils.
    if (!IsEmbankmentGeometry(app.m_nGeometryType) && app.m_nFoundLayers <= 0)
        style.m_soilPen = CPen(PS_SOLID, 1, kBlack);
    style.m_crWaterLine = RGB(0, 128, 255);
    CSectionScene scene(m_dc, app, m_frame, style);

    // The phreatic surface along the merged grid, or level at "@ X =" seen along Y.
    const auto n = static_cast<std::size_t>(std::clamp(app.m_nFoundMergedX, 0, kFoundSlots - 1));
    std::span<const double> xs = std::span(app.m_dFoundMergedX).subspan(1, n);
    std::span<const double> zs = std::span(app.m_dWaterZAtMergedX).subspan(1, n);
    const double dLevelY[] = {0.0};
    const double dLevelZ[] = {app.WaterTableElevationAt(dSectionX)};
    // Seen along Y the water table is one level point at Y 0, taken from the elevation at the
    // section's X.
    if (m_state.bRotated) {
        xs = dLevelY;
        zs = dLevelZ;
    }
    const bool bPhreatic = HasPhreaticSurface(app.m_bWaterPresent, app.m_nWaterMode);
    // The water region is filled before the layers and its line drawn after them and after the
    // marker, so the line stays visible over them.
    if (bPhreatic)
        scene.DrawWaterRegion(xs, zs);
    scene.DrawFoundationLayers();
    scene.DrawLoads();
    // With the panels hidden the section marker is left out as well.
    if (!m_state.bPanelsHidden)
        DrawSectionMarker(m_dc, app, m_frame, m_state.bRotated, dSectionX,
                          m_state.dSectionY / m_state.units.m_dLengthFactor);
    if (bPhreatic)
        scene.DrawWaterLine(xs, zs);
    if (app.m_nWaterMode == kWaterPressures) {
        // The pressure-row count is clamped to 0..kFoundSlots before it cuts the span.
        const auto nRows =
            static_cast<std::size_t>(std::clamp(app.m_nPressurePoints, 0, kFoundSlots));
        scene.DrawPressureRows(std::span(app.m_dPressureZ).first(nRows));
    }
    DrawAxes();
}

void CStressPicture::DrawAxes() {
    // The transparent background mode stays set for the text drawn after the axes.
    m_dc.SetBkMode(TRANSPARENT);
    DrawAxisArrows(m_dc, m_frame.m_dX0, m_frame.m_dY0, 100,
                   m_state.bRotated ? QStringLiteral("Y") : QStringLiteral("X"));
}

void CStressPicture::DrawSurcharge() {
    const CSurchargeDiagram empty;
    // Without a surcharge the diagram is drawn from an empty one instead of being skipped.
    DrawSurchargeDiagram(m_dc, m_frame, m_state.pSurcharge ? *m_state.pSurcharge : empty,
                         m_state.bSurchargeProportionate, m_state.bSurchargeUniform,
                         m_state.units.m_dStressFactor, m_state.nUnits, m_app.m_bCaretUnitLabels);
}

void CStressPicture::DrawNodes() {
    // Out-of-range modes are clamped into the line-to-grid range before drawing.
    const int nMode = std::clamp(m_state.nNodeMode, kNodesHorizontalLine, kNodesGrid);
    const auto& counts = m_app.m_nNodeCount;
    const CPen oldPen = m_dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    if (nMode == kNodesHorizontalLine || nMode == kNodesVerticalLine) {
        PixelLine(m_dc, m_xF, m_yF, m_xT, m_yT);
        const int n = NodeSpaces(counts[static_cast<std::size_t>(nMode)]);
        // Worked: From at x 100 and To at x 300 with 5 nodes give n = 4 and 10-pixel ticks at 100,
        // 150, 200, 250 and 300.
        for (int i = 0; i <= n; ++i) {
            if (nMode == kNodesHorizontalLine) {
                const double x = m_xF + i * (m_xT - m_xF) / n;
                PixelLine(m_dc, x, m_yF - 5, x, m_yF + 5);
            } else {
                const double y = m_yF - i * (m_yF - m_yT) / n;
                PixelLine(m_dc, m_xF - 5, y, m_xF + 5, y);
            }
        }
    } else if (nMode == kNodesGrid) {
        // The first corner is repeated so the five-point polyline closes the rectangle.
        const CPoint frame[] = {{Px(m_xF), Px(m_yF)},
                                {Px(m_xF), Px(m_yT)},
                                {Px(m_xT), Px(m_yT)},
                                {Px(m_xT), Px(m_yF)},
                                {Px(m_xF), Px(m_yF)}};
        m_dc.Polyline(frame, 5);
        const int nx = NodeSpaces(counts[2]);
        const int nz = NodeSpaces(counts[3]);
        for (int i = 0; i <= nx; ++i) {
            const double x = m_xF + i * (m_xT - m_xF) / nx;
            PixelLine(m_dc, x, m_yF, x, m_yT);
        }
        for (int j = 0; j <= nz; ++j) {
            const double y = m_yF + j * (m_yT - m_yF) / nz;
            PixelLine(m_dc, m_xF, y, m_xT, y);
        }
    }
    // The red 6-pixel squares at From and To are drawn last, over the line or grid.
    const CBrush oldBrush = m_dc.SelectObject(CBrush(kRed));
    for (const auto& [x, y] : {std::pair{m_xF, m_yF}, std::pair{m_xT, m_yT}})
        m_dc.Rectangle(Px(x - 3), Px(y - 3), Px(x + 3), Px(y + 3));
    m_dc.SelectObject(oldBrush);
    m_dc.SelectObject(oldPen);
}

void CStressPicture::RightAlignedText(int xRight, int yTop, const std::string& sText) {
    const QString s = QString::fromStdString(sText);
    // The text starts its own width left of xRight, so all labels end on the same column.
    m_dc.TextOut(xRight - m_dc.GetTextExtent(s).cx, yTop, s);
}

// The legend's frame stands at (10, 15)-(120, 380), above the scale box, unless the grid of
// nodes with its From and To markers reaches under it; then it stands 10 pixels right of the
// grid, where the drawing has room for it left of the right-hand panel. Where it has none, it
// stays, and the bands drawn after it cover it rather than it the bands.
int CStressPicture::LegendShift() const {
    // Worked: grid markers spanning x 47..203 overlap the frame; nAside is 213, which fits when
    // 213 + 110 + 10 = 333 is within the room, so the shift is 203 and the frame moves to
    // 213..323.
    constexpr int kLeft = 10, kTop = 15, kRight = 120, kBottom = 380;
    const int nGridLeft = Px(std::min(m_xF, m_xT) - 3);
    const int nGridRight = Px(std::max(m_xF, m_xT) + 3);
    const int nGridTop = Px(std::min(m_yF, m_yT) - 3);
    const int nGridBottom = Px(std::max(m_yF, m_yT) + 3);
    if (nGridRight < kLeft || nGridLeft > kRight || nGridBottom < kTop || nGridTop > kBottom)
        return 0;
    // The room is the left edge of the right-hand panel, or the whole width when no panel position
    // is set.
    const int nRoom = m_state.nPanelLeft > 0 ? m_state.nPanelLeft : m_state.nWidth;
    const int nAside = nGridRight + 10;
    return nAside + (kRight - kLeft) + 10 <= nRoom ? nAside - kLeft : 0;
}

void CStressPicture::DrawLegend(int dx) {
    if (m_state.nNodeMode != kNodesGrid)
        return;
    // With no box ticked there is nothing to scale the bands by, so no legend is drawn.
    const CStressBox* pBox =
        std::find_if(std::begin(kLegendOrder), std::end(kLegendOrder),
                     [this](CStressBox e) { return m_state.bShown[static_cast<std::size_t>(e)]; });
    if (pBox == std::end(kLegendOrder))
        return;
    const double dInterval =
        m_state
            .dContourStep[static_cast<std::size_t>(kBoxes[static_cast<int>(*pBox)].nIntervalSlot)];

    m_dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    m_dc.SelectObject(CBrush(kWhite));
    m_dc.Rectangle(dx + 10, 15, dx + 120, 380);
    m_dc.SetBkMode(TRANSPARENT);
    m_dc.SetTextColor(kBlack);
    const std::string sUnits =
        UnitLabel(SpacedSlashes(UnitWord(EUnit::Stress, m_state.nUnits)), CaretFlag(m_app));
    m_dc.TextOut(dx + 25, 22, QString::fromStdString("Units:  " + sUnits));
    // Twenty 15-pixel bands run from y 45 to 345, one per interval, in the colours the bands use.
    for (int k = 0; k < 20; ++k) {
        m_dc.SelectObject(CBrush(kBandColors[k]));
        m_dc.SelectObject(CPen(PS_SOLID, 1, kBandColors[k]));
        m_dc.Rectangle(dx + 20, 45 + 15 * k, dx + 60, 60 + 15 * k);
    }
    // Worked: an interval of 5 at factor 1 labels the boundaries 0, 5, 10, 15, 20, 25 and then 50,
    // 75 and 100 at bands 10, 15 and 20.
    const double dDisplay = dInterval * m_state.units.m_dStressFactor;
    RightAlignedText(dx + 100, 37, "0");
    for (int k = 1; k <= 5; ++k)
        RightAlignedText(dx + 100, 33 + 15 * k, LegendBoundaryText(k, dDisplay));
    for (const auto& [k, y] : {std::pair{10, 183}, std::pair{15, 258}, std::pair{20, 333}})
        RightAlignedText(dx + 100, y, LegendBoundaryText(k, dDisplay));
    m_dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    for (const int y : {45, 115, 190, 265, 340})
        PixelLine(m_dc, dx + 60, y, dx + 65, y);
}

void CStressPicture::DrawBars(const CBoxDrawing& box) {
    const auto& grid = m_app.m_dStressGrid;
    // One scale for every component: the largest dσ along the line is 111 pixels.
    double dLargest = -1000000;
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t i = 0; i < kStressNodes; ++i)
            dLargest = std::max(dLargest, grid[c][0][i]);
    // Worked: a largest value of 222 gives p = 0.5, so a value of 100 draws a 50-pixel bar; the
    // 0.001 floor keeps the divisor positive when no value is above it, and a negative value draws
    // its bar the other way.
    const double p = 111 / std::max(dLargest, 0.001);

    const int nMode = m_state.nNodeMode;
    // A single point has n = 1, so two bar positions are drawn, i 0 and 1.
    const int n = nMode == kNodesSinglePoint
                      ? 1
                      : NodeSpaces(m_app.m_nNodeCount[nMode == kNodesVerticalLine ? 1 : 0]);
    const auto& v = grid[static_cast<std::size_t>(box.nComponent)][0];
    auto at = [this, nMode, n](int i) {
        if (nMode == kNodesSinglePoint)
            return std::pair{i == 0 ? m_xF : m_xT, m_yF};
        if (nMode == kNodesVerticalLine)
            return std::pair{m_xF, m_yF + i * (m_yT - m_yF) / n};
        return std::pair{m_xF + i * (m_xT - m_xF) / n, m_yF};
    };
    m_dc.SelectObject(CPen(PS_SOLID, 3, box.crBar));
    for (int i = 0; i <= n; ++i) {
        const auto [x, y] = at(i);
        const double d = p * v[static_cast<std::size_t>(i)];
        // Along a vertical line the bars lie to the left for positive values.
        if (nMode == kNodesVerticalLine)
            PixelLine(m_dc, x, y, x - d, y);
        else
            PixelLine(m_dc, x, y, x, y - d);
    }

    // Worked: n = 4 puts the label at node 2 for the normal stresses and at node 1 for the others;
    // with n = 1 both choices give node 0.
    const int q = box.bLabelAtMiddle ? n / 2 : n / 4;
    const auto [xa, ya] = at(q);
    std::string sText =
        FixedText(v[static_cast<std::size_t>(q)] * m_state.units.m_dStressFactor, 2);
    sText += " " + UnitText(EUnit::StressKn, m_state.nUnits, CaretFlag(m_app));
    m_dc.SetBkMode(TRANSPARENT);
    // The value in kN-based stress units with two decimals sits 20 pixels right and below the
    // node, with a leader line back to it ending in an arrowhead.
    m_dc.TextOut(Px(xa + 20), Px(ya + 20), QString::fromStdString(sText));
    m_dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    PixelLine(m_dc, xa + 19, ya + 19, xa, ya);
    const CPoint head[] = {{Px(xa + 8), Px(ya + 4)}, {Px(xa), Px(ya)}, {Px(xa + 4), Px(ya + 8)}};
    m_dc.Polyline(head, 3);
}

void CStressPicture::DrawBands(const CBoxDrawing& box) {
    // Rows r run From to To along Z and columns j along X; fewer than two rows or columns leave no
    // cell to fill.
    const auto& g = m_app.m_dStressGrid[static_cast<std::size_t>(box.nComponent)];
    const double dInterval = m_state.dContourStep[static_cast<std::size_t>(box.nIntervalSlot)];
    const int nColumns = std::clamp(m_app.m_nNodeCount[2], 1, kStressNodes);
    const int nRows = std::clamp(m_app.m_nNodeCount[3], 1, kStressNodes);
    const int nx = NodeSpaces(nColumns);
    const int nz = NodeSpaces(nRows);
    auto corner = [&](int r, int j) {
        return CContourCorner{g[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)],
                              m_xF + j * (m_xT - m_xF) / nx, m_yF + r * (m_yT - m_yF) / nz};
    };
    for (int r = 0; r + 1 < nRows; ++r) {
        for (int j = 0; j + 1 < nColumns; ++j) {
            // The corners go round the cell: row r left and right, then row r + 1 right and left.
            const std::array<CContourCorner, 4> corners = {corner(r, j), corner(r, j + 1),
                                                           corner(r + 1, j + 1), corner(r + 1, j)};
            const CContourCell cell = BuildContourCellPolygon(corners, dInterval);
            // Each level's polygon is filled and outlined in its band colour; levels 19 and above
            // all take the last colour.
            for (int L = cell.nLowest; L <= cell.nHighest; ++L) {
                std::vector<CPoint> points;
                for (const CContourPoint& pt : ContourBandPolygon(cell, L))
                    points.push_back({Px(pt.dX), Px(pt.dY)});
                const COLORREF cr = kBandColors[std::min(L, 19)];
                m_dc.SelectObject(CBrush(cr));
                m_dc.SelectObject(CPen(PS_SOLID, 1, cr));
                m_dc.Polygon(points.data(), static_cast<int>(points.size()));
            }
            // The bands show absolute values; a dot marks a cell whose top edge is negative.
            if ((corners[0].dValue + corners[1].dValue) / 2 < 0) {
                // The dot sits midway along the top edge in X and midway between the two rows in
                // Y.
                const double cx = (corners[0].dX + corners[1].dX) / 2;
                const double cy = (corners[0].dY + corners[3].dY) / 2;
                m_dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
                m_dc.Ellipse(Px(cx + 1), Px(cy + 1), Px(cx - 1), Px(cy - 1));
                m_bNegativeDotDrawn = true;
            }
        }
    }
}

// Dots are drawn only by DrawBands, so the note appears only in grid mode, inside the legend frame
// and moved with it.
void CStressPicture::DrawNegativeNote(int dx) {
    if (!m_bNegativeDotDrawn)
        return;
    m_dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    for (const int y : {306, 321, 336})
        m_dc.Ellipse(dx + 33, y + 2, dx + 31, y);
    m_dc.TextOut(dx + 21, 348, QStringLiteral("A black dot means"));
    m_dc.TextOut(dx + 21, 359, QStringLiteral("  negative value"));
}

} // namespace

std::string LegendBoundaryText(int k, double dDisplayInterval) {
    // Worked: an interval of 5 gives "50" for k = 10; 1.5 gives "4.5" for k = 3; 4.9999999 counts
    // as whole, so k = 10 still gives "50".
    const double d = k * dDisplayInterval;
    // The ladder's intervals are whole numbers but for 1.5 and 2.5; a whole interval converted
    // back and forth between units may sit a hair below its value.
    if (std::abs(dDisplayInterval - std::round(dDisplayInterval)) < 1e-6)
        return FixedText(static_cast<double>(std::llround(d)), 0);
    return FixedText(d, 1);
}

void DrawStressPicture(CDC& dc, const CVeldoApp& app, const CStressPictureState& state) {
    // The temporary picture lives for this call only, which keeps its references valid.
    CStressPicture(dc, app, state).Draw();
}
