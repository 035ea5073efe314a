/*
 * Implements the page of one foundation soil. The constructor picks the dialog layout and the
 * title and builds the two numeric fields. Fields binds control ids to members of m_core, and the
 * init and focus hooks pass on to m_core. DrawSection paints in layers: loads, soil bands, water,
 * the reference point with its label and arrow, the page's own points, then the note. Later layers
 * cover earlier ones. Each count read from m_core or theApp is clamped to its array bound before
 * it is used as an index.
 */
#include "foundation/gui/CFoundSoilPage.h"

#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "platform/CDC.h"

#include <algorithm>
#include <cstddef>

namespace {

// Callers pass only values already clamped to be non-negative; a negative int would turn into a
// huge size_t.
std::size_t Index(int n) {
    return static_cast<std::size_t>(n);
}

} // namespace

// Every page after the first in a sheet uses the "IDD_F_PAGE02" layout and passes the first page's
// core to its own core; the first page gets "IDD_F_PAGE01" and nullptr. The title is 1-based, so
// nSoil 0 gives "Soil #1".
CFoundSoilPage::CFoundSoilPage(int nSoil, const CFoundSoilPage* pFirstPage)
    : CBoundaryPage(pFirstPage ? "IDD_F_PAGE02" : "IDD_F_PAGE01",
                    QString::fromStdString("Soil #" + IntText(nSoil + 1)),
                    FoundSoilPageConfig(nSoil)),
      m_core(theApp, nSoil, *this, *this, pFirstPage ? &pFirstPage->m_core : nullptr) {
    // Only the unit weight row names a label control; the Poisson's ratio row passes 0 in that
    // place.
    BuildControls({{"Wet unit weight,", kIdUnitWeight, kIdUnitWeightLabel, "\u03b3"},
                   {"Poisson's Ratio,", kIdPoisson, 0, "\u03bc"}},
                  "Plot Template Problem");
}

std::vector<CBoundaryPage::CField> CFoundSoilPage::Fields() {
    std::vector<CField> fields = {{kIdUnitWeight, &m_core.m_dWetUnitWeight},
                                  {kIdPoisson, &m_core.m_dPoisson},
                                  {kIdDescription, nullptr, &m_core.m_sDescription},
                                  {kIdUnitWeightLabel, nullptr, &m_core.m_sUnitWeightLabel, true},
                                  {kIdCursorX, nullptr, &m_core.m_sCursorX, true},
                                  {kIdCursorZ, nullptr, &m_core.m_sCursorZ, true}};
    // Only the first page of a sheet binds the reference node text, so the other pages' field
    // lists are one entry shorter.
    if (m_config.m_bFirstPage)
        fields.push_back({kIdRefNodeLabel, nullptr, &m_core.m_sReferenceNodeText, true});
    return fields;
}

bool CFoundSoilPage::OnInitDialog() {
    // The core initialises before the base page does, and this order is kept.
    m_core.OnInitDialog();
    CBoundaryPage::OnInitDialog();
    return true;
}

// Leaving any field other than Poisson's ratio triggers nothing here.
void CFoundSoilPage::OnFieldFocusOut(int nId) {
    if (nId == kIdPoisson)
        m_core.OnKillFocusPoisson();
}

// The embankment of a 2D or approximate 3D project, otherwise the footings with their loads.
void CFoundSoilPage::DrawLoads(CDC& dc, const CSectionMapping& map) const {
    const CVeldoApp& app = theApp;
    const CSceneFrame frame = ClientSceneFrame(map);
    if (IsEmbankmentGeometry(app.m_nGeometryType)) {
        dc.SelectObject(CPen(PS_SOLID, 1, RGB(255, 255, 0)));
        // Layers are drawn from the highest clamped index down to 0, so layer 0 ends up on top.
        // For example, m_nDrawEmbankLayers = 3 draws b = 2, 1, 0. Colours repeat every kColorSlots
        // layers through b % kColorSlots.
        for (int b = std::clamp(m_core.m_nDrawEmbankLayers, 0, kMaxEmbankLayers) - 1; b >= 0; --b) {
            dc.SelectObject(CBrush(PaletteColor(app.m_nEmbankColor[Index(b % kColorSlots)])));
            DrawOutline(dc, EmbankmentLayerToBottomOutline(app, frame, b));
        }
        return;
    }
    // A negative count draws nothing, and a count above kMaxFootings stops at that bound.
    const int nFootings = std::clamp(m_core.m_nDrawFootings, 0, kMaxFootings);
    for (int i = 0; i < nFootings; ++i) {
        // The block's corners run top right, top left, bottom left, bottom right.
        const CDrawOutline block = FootingBlockOutline(app, frame, i);
        dc.SelectObject(CBrush(PaletteColor(app.m_nEmbankColor[Index(i % kColorSlots)])));
        // Corners 1 and 3 are diagonal opposites, so one Rectangle call covers the block. It uses
        // the pen left selected by the caller.
        dc.Rectangle(block[1].x, block[1].y, block[3].x, block[3].y);
    }
}

void CFoundSoilPage::DrawSection(CDC& dc) {
    const CVeldoApp& app = theApp;
    const CSectionMapping map = m_core.Mapping();
    const CFont labelFont = SectionFont(dc, 8);
    dc.SelectObject(labelFont);
    // The pen, blue text on grey and the label font are set before DrawLoads, which then changes
    // only the pen and brush.
    dc.SelectObject(CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    dc.SetTextColor(RGB(0, 0, 255));
    dc.SetBkColor(kDialogGrey);
    DrawLoads(dc, map);

    // Soils from the working boundaries, in index order, each down to the bottom edge.
    std::vector<CSectionPoint> points;
    const int nSoils = std::clamp(m_core.m_nDrawSoils, 0, kMaxFoundLayers);
    for (int i = 0; i < nSoils; ++i) {
        const auto I = Index(i);
        const int n = std::clamp(app.m_nFoundPtsWork[I], 0, kFoundSlots);
        points.clear();
        for (int k = 0; k < n; ++k)
            points.push_back({app.m_dFoundXWork[I][Index(k)], app.m_dFoundZWork[I][Index(k)]});
        dc.SelectObject(CPen(PS_SOLID, 1, RGB(255, 255, 0)));
        dc.SelectObject(CBrush(PaletteColor(app.m_nFoundColor[Index(i % kColorSlots)])));
        // The band runs from the soil's first z to its last z. With n = 0 the points list is empty
        // and both ends read z[0], because max(n - 1, 0) is 0.
        DrawSoilBand(dc, map, app.m_dFoundZWork[I][0], points,
                     app.m_dFoundZWork[I][Index(std::max(n - 1, 0))]);
    }

    DrawWater(dc, map, app);

    // The reference point is a point of the top soil, with its label and leader.
    const auto r = Index(std::clamp(m_core.m_nDrawnRefNode, 0, kFoundSlots - 1));
    const double xr = map.XOf(app.m_dFoundXWork[0][r]);
    const double yr = map.YOf(app.m_dFoundZWork[0][r]);
    DrawReferenceAxes(dc, xr, yr, labelFont);
    dc.SetTextColor(RGB(0, 0, 0));
    // The offsets are in the section's drawing units from the reference point. The two label words
    // sit up and to the left. The leader ends 5 units short of the point at (xr - 5, yr - 5), and
    // the three-point head closes on that end.
    dc.TextOut(Px(xr - 80), Px(yr - 61), QStringLiteral("Reference"));
    dc.TextOut(Px(xr - 60), Px(yr - 50), QStringLiteral("Point"));
    const CPoint leader[] = {{Px(xr - 35), Px(yr - 35)}, {Px(xr - 5), Px(yr - 5)}};
    dc.Polyline(leader, 2);
    const CPoint head[] = {
        {Px(xr - 12), Px(yr - 8)}, {Px(xr - 3), Px(yr - 3)}, {Px(xr - 8), Px(yr - 12)}};
    dc.Polyline(head, 3);

    points.clear();
    // The page's own points come from its layer m_nLayerIndex, up to m_nDrawnPoints clamped to
    // kFoundSlots. DrawPagePoints then marks them according to m_nEditMode.
    const auto L = Index(m_core.m_nLayerIndex);
    const int nOwn = std::clamp(m_core.m_nDrawnPoints, 0, kFoundSlots);
    for (int k = 0; k < nOwn; ++k)
        points.push_back({app.m_dFoundXWork[L][Index(k)], app.m_dFoundZWork[L][Index(k)]});
    DrawPagePoints(dc, map, points, m_core.m_nEditMode);

    dc.SelectObject(SectionFont(dc, 12));
    dc.SetTextColor(RGB(0, 0, 0));
    // Background mode becomes transparent only now, after the opaque labels are drawn. The note
    // sits 0.3 widths left of and 0.27 heights below the mapping's origin.
    dc.SetBkMode(TRANSPARENT);
    const QString sNote = QStringLiteral("Note: Soil profile remains constant in the Y direction.");
    dc.TextOut(Px(map.X0() - 0.3 * map.m_nWidth), Px(map.Y0() + 0.27 * map.m_nHeight), sNote);
}
