#include "settlement/gui/SettlementSectionDrawing.h"

#include "app/core/NumberText.h"
#include "app/core/VeldoApp.h"
#include "editors/core/SectionScene.h"
#include "editors/gui/BoundaryDrawing.h"
#include "editors/gui/CSectionScene.h"
#include "platform/CDC.h"
#include "results/core/StressResultTables.h"
#include "settlement/core/SurchargeDiagram.h"
#include "stress/core/StressEngine.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kExaggerated = RGB(179, 89, 0);

int Px(double d) {
    return CSectionMapping::Pixel(d);
}

void Line(CDC& dc, double x1, double y1, double x2, double y2) {
    dc.MoveTo(Px(x1), Px(y1));
    dc.LineTo(Px(x2), Px(y2));
}

int Clamped(int n, int nMax) {
    return std::clamp(n, 0, nMax);
}

// The pieces both dialogs draw, in the view's mapping.
class CSectionPainter {
public:
    // Embankment layers above nTopFilledLayer (0-based) are outlined only.
    CSectionPainter(CDC& dc, const CVeldoApp& app, const CSectionView& view,
                    std::optional<int> nTopFilledLayer = {})
        : m_dc(dc), m_app(app), m_view(view), m_map(view.Mapping()),
          m_scene(dc, app, ClientSceneFrame(m_map), SceneStyle(view, nTopFilledLayer)) {}

    double X0() const { return m_map.X0(); }
    double Y0() const { return m_map.Y0(); }
    double S() const { return m_map.Scale(); }
    // Pixel x of a horizontal coordinate of the view (X, or Y in the Y-Z view).
    double Px(double dH) const { return m_map.XOf(dH); }
    double Py(double dZ) const { return m_map.YOf(dZ); }

    void DrawWaterRegion() {
        if (!PhreaticSurface()) {
            return;
        }
        if (m_view.m_bRotated) {
            const double dLevel = m_app.WaterTableElevationAt(m_view.m_dSectionX);
            m_scene.DrawWaterRegion(std::span(&m_view.m_dSectionX, 1), std::span(&dLevel, 1));
        } else {
            m_scene.DrawWaterRegion(MergedX(), std::span(m_app.m_dWaterZAtMergedX).subspan(1, N()));
        }
    }

    void DrawFoundationLayers() { m_scene.DrawFoundationLayers(); }
    void DrawLoads() { m_scene.DrawLoads(); }

    void DrawWaterLevels() {
        if (PhreaticSurface()) {
            if (m_view.m_bRotated) {
                const double dLevel = m_app.WaterTableElevationAt(m_view.m_dSectionX);
                m_scene.DrawWaterLine(std::span(&m_view.m_dSectionX, 1), std::span(&dLevel, 1));
            } else {
                m_scene.DrawWaterLine(MergedX(),
                                      std::span(m_app.m_dWaterZAtMergedX).subspan(1, N()));
            }
        }
        if (m_app.m_nWaterMode == 1) {
            m_scene.DrawPressureRows(
                std::span(m_app.m_dPressureZ).first(Clamped(m_app.m_nPressurePoints, kFoundSlots)));
        }
    }

    void DrawAxes(const CFont& labelFont) {
        const COLORREF crOld = m_dc.SetTextColor(kBlue);
        m_dc.SelectObject(labelFont);
        m_dc.SetBkMode(TRANSPARENT);
        DrawAxisArrows(m_dc, X0(), Y0(), 100,
                       m_view.m_bRotated ? QStringLiteral("Y") : QStringLiteral("X"));
        m_dc.SetTextColor(crOld);
    }

    // A red dot just above the ground at pixel x over ground elevation dGround.
    void DrawGroundMark(double x, double dGround) {
        const CPen oldPen = m_dc.SelectObject(CPen(PS_SOLID, 3, kRed));
        Line(m_dc, x, Py(dGround) - 1, x, Py(dGround) - 2);
        m_dc.SelectObject(oldPen);
    }

private:
    static CSceneStyle SceneStyle(const CSectionView& view, std::optional<int> nTopFilledLayer) {
        CSceneStyle style;
        style.m_bFootingsByY = true;
        if (view.m_bRotated)
            style.m_dAlongYAtX = view.m_dSectionX;
        style.m_nTopFilledLayer = nTopFilledLayer;
        return style;
    }
    bool PhreaticSurface() const { return m_app.m_bWaterPresent == 1 && m_app.m_nWaterMode == 0; }
    std::size_t N() const {
        return static_cast<std::size_t>(Clamped(m_app.m_nFoundMergedX, kFoundSlots - 1));
    }
    std::span<const double> MergedX() const {
        return std::span(m_app.m_dFoundMergedX).subspan(1, N());
    }

    CDC& m_dc;
    const CVeldoApp& m_app;
    const CSectionView& m_view;
    CSectionMapping m_map;
    CSectionScene m_scene;
};

// Restores what the device had selected when the drawing began, however it returns.
class CSelectionKeeper {
public:
    explicit CSelectionKeeper(CDC& dc)
        : m_dc(dc), m_pen(dc.GetCurrentPen()), m_brush(dc.GetCurrentBrush()),
          m_font(dc.GetCurrentFont()) {}
    ~CSelectionKeeper() {
        m_dc.SelectObject(m_pen);
        m_dc.SelectObject(m_brush);
        m_dc.SelectObject(m_font);
    }
    CSelectionKeeper(const CSelectionKeeper&) = delete;
    CSelectionKeeper& operator=(const CSelectionKeeper&) = delete;

private:
    CDC& m_dc;
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
};

void BeginDrawing(CDC& dc, const CFont& labelFont) {
    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    dc.SelectObject(CBrush(kGrey));
    dc.SelectObject(labelFont);
    dc.SetTextColor(kBlue);
    dc.SetBkColor(kGrey);
}

// The dashed triple line of the analysed section at pixel x, with its two ticks pointing
// toward nTickSide (-1 left, +1 right).
void DrawSectionMarker(CDC& dc, double x, double y0, int nTickSide) {
    dc.SelectObject(CPen(PS_DASH, 1, kBlack));
    for (const double dx : {-1.0, 0.0, 1.0}) {
        Line(dc, x + dx, y0 + 150, x + dx, y0 - 150);
    }
    dc.SelectObject(CPen(PS_SOLID, 3, kBlack));
    for (const double y : {y0 + 150, y0 - 150}) {
        Line(dc, x + 20 * nTickSide, y, x, y);
    }
}

const char* const kUniformNote[] = {
    "NOTE:  In computing stresses and settlements, Veldo is",
    "using the proportional surcharge approximation.",
    "The representation of this equivalent uniform surcharge ",
    "is for information only.",
};

void DrawUniformNote(CDC& dc, int w, int h, const CFont& noteFont) {
    const double x = 0.2 * w;
    const double y = 0.5 * h;
    dc.SelectObject(CBrush(kWhite));
    dc.Rectangle(Px(x - 20), Px(y), Px(x + 480), Px(y + 90));
    dc.SelectObject(noteFont);
    for (const auto& [crText, dShift] : {std::pair{kRed, 0.0}, std::pair{kBlack, 1.0}}) {
        dc.SetTextColor(crText);
        for (int nLine = 0; nLine < 4; ++nLine) {
            const double dIndent = nLine == 0 ? 0.0 : 50.0;
            dc.TextOut(Px(x + dIndent + dShift), Px(y + 0.04 * nLine * h),
                       QString::fromLatin1(kUniformNote[nLine]));
        }
    }
}

// The surcharge value and the arrows of the diagram, standing on the reference level; the
// largest is 100 pixels long.
void DrawSurcharge(CDC& dc, const CVeldoApp& app, const CSettlementPicture& p,
                   const CSectionPainter& painter, const CFont& labelFont, const CFont& noteFont) {
    if (!p.m_pSurcharge || (!p.m_bSurchargeProportionate && !p.m_bSurchargeUniform)) {
        return;
    }
    const CSurchargeDiagram& diagram = *p.m_pSurcharge;
    const double dMax = std::max(diagram.dMax, 0.000001);
    const double qs = 100.0 / dMax;
    const double x0 = painter.X0();
    const double y0 = painter.Y0();
    const double dShown = p.m_bSurchargeProportionate ? dMax : diagram.dEquiv;
    const std::string sText =
        std::string(p.m_bSurchargeProportionate ? "Maximum Embankment Surcharge = "
                                                : "Equivalent Uniform Surcharge = ") +
        FixedText(dShown * p.m_dStressFactor, 2) + " " +
        ScreenStressUnit(app.m_nUnits, app.m_bCaretUnitLabels);
    dc.SetTextColor(kRed);
    dc.TextOut(Px(x0 + 10), Px(y0 - 115), QString::fromStdString(sText));
    if (p.m_bSurchargeUniform) {
        DrawUniformNote(dc, p.m_view.m_nWidth, p.m_view.m_nHeight, noteFont);
        dc.SelectObject(labelFont);
    }
    dc.SelectObject(CPen(PS_SOLID, 1, kRed));
    auto arrow = [&dc, y0](double x, double q, double dLength) {
        Line(dc, x, y0, x, y0 - q * dLength);
        const CPoint head[] = {{Px(x + 3), Px(y0 - 6)}, {Px(x), Px(y0)}, {Px(x - 3), Px(y0 - 6)}};
        dc.Polyline(head, 3);
    };
    for (int k = 0; k + 1 < kSurchargeSlots; ++k) {
        const double q =
            p.m_bSurchargeProportionate ? diagram.dQ[static_cast<std::size_t>(k)] : diagram.dEquiv;
        if (k == 0) {
            arrow(x0, q, qs); // the start marker stands at the reference point
            continue;
        }
        const double dPos = diagram.dPos[static_cast<std::size_t>(k)];
        if (dPos >= 100000.0 || q <= 0.00001) {
            continue;
        }
        const double xm = (dPos + diagram.dPos[static_cast<std::size_t>(k + 1)]) / 2;
        arrow(painter.Px(xm), q, qs);
    }
}

} // namespace

CSectionMapping CSectionView::Mapping() const {
    CSectionMapping map;
    map.m_nWidth = m_nWidth;
    map.m_nHeight = m_nHeight;
    map.m_dZoom = m_dZoom;
    map.m_dOriginX = m_bRotated ? 0.0 : m_dRefX;
    map.m_dOriginZ = m_dRefZ;
    map.m_dOriginFracX = 0.5;
    map.m_dOriginFracY = 0.3;
    return map;
}

void DrawSettlementSection(CDC& dc, const CVeldoApp& app, const CSettlementPicture& p) {
    const CSelectionKeeper keeper(dc);
    const CFont labelFont = SectionFont(dc, 8);
    const CFont noteFont = SectionFont(dc, 13);
    BeginDrawing(dc, labelFont);
    CSectionPainter painter(dc, app, p.m_view);
    painter.DrawWaterRegion();
    painter.DrawFoundationLayers();
    painter.DrawLoads();
    if (p.m_bSectionMarker) {
        if (p.m_view.m_bRotated) {
            DrawSectionMarker(dc, painter.Px(p.m_dSectionY), painter.Y0(), 1);
        } else if (app.m_nGeometryType == 2) {
            DrawSectionMarker(dc, painter.Px(p.m_view.m_dSectionX), painter.Y0(), -1);
        }
    }
    painter.DrawWaterLevels();
    painter.DrawAxes(labelFont);

    const int n = std::max(p.m_nNodes, 1);
    const double d = n > 1 ? (p.m_dTo - p.m_dFrom) / (n - 1) : 0.0;
    std::vector<double> ordinates(static_cast<std::size_t>(n));
    std::vector<double> grounds(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double c = p.m_dFrom + i * d;
        ordinates[static_cast<std::size_t>(i)] = c;
        grounds[static_cast<std::size_t>(i)] =
            GetBoundaryElevation(app, p.m_view.m_bRotated ? p.m_view.m_dSectionX : c, 0);
    }
    if (!p.m_bShowExaggerated && !p.m_bShowToScale) {
        for (int i = 0; i < n; ++i) {
            painter.DrawGroundMark(painter.Px(ordinates[static_cast<std::size_t>(i)]),
                                   grounds[static_cast<std::size_t>(i)]);
        }
    }
    DrawSurcharge(dc, app, p, painter, labelFont, noteFont);

    // The profiles show the settlements of the last run only, at the nodes it computed.
    const int nProfile = std::min(n, static_cast<int>(p.m_nodeSettlements.size()));
    auto settlement = [&p](int i) { return p.m_nodeSettlements[static_cast<std::size_t>(i)]; };
    if (p.m_bShowExaggerated && nProfile > 0) {
        dc.SelectObject(CPen(PS_SOLID, 3, kExaggerated));
        const double dLargest = std::max(p.m_dLargestSettlement, 0.001);
        const double y0 = painter.Y0();
        const double xFrom = painter.Px(p.m_dFrom);
        Line(dc, xFrom, y0, xFrom + (n - 1) * painter.S() * d, y0);
        for (int i = 0; i < nProfile; ++i) {
            const double x = painter.Px(ordinates[static_cast<std::size_t>(i)]);
            Line(dc, x, y0, x, y0 + 200 * settlement(i) / dLargest);
        }
    }
    if (p.m_bShowToScale && nProfile > 0) {
        dc.SelectObject(CPen(PS_SOLID, 1, kRed));
        std::vector<CPoint> settled;
        for (int i = 0; i < nProfile; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            settled.push_back(
                {Px(painter.Px(ordinates[ii])), Px(painter.Py(grounds[ii] - settlement(i)))});
        }
        dc.Polyline(settled.data(), static_cast<int>(settled.size()));
        for (int i = 0; i < nProfile; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            const double x = painter.Px(ordinates[ii]);
            Line(dc, x, painter.Py(grounds[ii]), x, painter.Py(grounds[ii] - settlement(i)));
        }
    }
}

void DrawStagedSection(CDC& dc, const CVeldoApp& app, const CSectionView& view, int nTopLoadLayer,
                       double dSectionPos) {
    const CSelectionKeeper keeper(dc);
    const CFont labelFont = SectionFont(dc, 8);
    BeginDrawing(dc, labelFont);
    CSectionPainter painter(dc, app, view, nTopLoadLayer);
    painter.DrawWaterRegion();
    painter.DrawFoundationLayers();
    painter.DrawLoads();
    painter.DrawWaterLevels();
    painter.DrawAxes(labelFont);
    const double dGroundX = view.m_bRotated ? view.m_dSectionX : dSectionPos;
    painter.DrawGroundMark(painter.Px(dSectionPos), GetBoundaryElevation(app, dGroundX, 0));
}
