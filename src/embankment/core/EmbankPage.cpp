/*
 * Runs one page of the embankment editor on the boundary page core. EmbankPageConfig describes the
 * page of a layer, and the overrides point the core's working rows at the application's embankment
 * arrays and its ground nodes at the committed ground surface of foundation layer 0. Preload
 * copies the stored SI values; OnInitDialog then converts them to display units once and works out
 * the ground elevations at both ends. Leaving X1 or X2 writes the ends back in SI and refreshes
 * their elevations, and the template plot rewrites all the layers at once.
 */
#include "embankment/core/EmbankPage.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <cstddef>

namespace {

// Enter walks the fields from the description down to the point table, and stops there.
constexpr CEnterStep kEmbankEnterWalk[] = {{kIdDescription, kIdUnitWeight},
                                           {kIdUnitWeight, kIdX1},
                                           {kIdX1, kIdX2},
                                           {kIdX2, kIdPointTable}};

std::size_t Index(int n) {
    return static_cast<std::size_t>(n);
}

} // namespace

// Layer 0 is the first page; captions count from 1, so layer 0 reads "soil #1".
CBoundaryPageConfig EmbankPageConfig(int nLayer) {
    CBoundaryPageConfig config;
    config.m_eKind = CBoundaryKind::Embankment;
    config.m_nLayerIndex = nLayer;
    config.m_bFirstPage = nLayer == 0;
    config.m_nCapacity = kEmbankPoints;
    config.m_sHelpTopic = "Embank01";
    config.m_nFocusAfterMouseEdit = kIdX1;
    config.m_sCaption = "Embankment -- Upper boundary of soil #" + IntText(nLayer + 1);
    config.m_enterWalk = kEmbankEnterWalk;
    return config;
}

CEmbankPageCore::CEmbankPageCore(CVeldoApp& app, int nLayer, IPointTable& table,
                                 IBoundaryPageView& view, const CEmbankPageCore* pFirstPage)
    : CBoundaryPageCore(app, EmbankPageConfig(nLayer), table, view, pFirstPage) {}

int CEmbankPageCore::WorkingRows() const {
    // Every embankment layer has a working row, in use or not.
    return kMaxEmbankLayers;
}

std::span<double> CEmbankPageCore::WorkingX(int nRow) {
    return m_app.m_dEmbXWork[Index(nRow)];
}

std::span<double> CEmbankPageCore::WorkingZ(int nRow) {
    return m_app.m_dEmbZWork[Index(nRow)];
}

int& CEmbankPageCore::WorkingCount(int nRow) {
    return m_app.m_nEmbPtsWork[Index(nRow)];
}

// The reference node walks the committed ground surface, point p in slot p + 1.
double CEmbankPageCore::GroundX(int nNode) const {
    // Clamping then adding 1 keeps the slot within 1 to kFoundSlots - 1: node -3 reads slot 1, and
    // a node past the end reads the last slot.
    return m_app.m_dFoundXSaved[0][Index(std::clamp(nNode, 0, kFoundSlots - 2) + 1)];
}

double CEmbankPageCore::GroundZ(int nNode) const {
    return m_app.m_dFoundZSaved[0][Index(std::clamp(nNode, 0, kFoundSlots - 2) + 1)];
}

int CEmbankPageCore::GroundPointCount() const {
    // Slot 0 is not a point, so at most kFoundSlots - 1 points count.
    return std::clamp(m_app.m_nFoundPtsSaved[0], 0, kFoundSlots - 1);
}

// Values stay in SI here; the page is not yet visited, and only the first page shows "N/A" for the
// cursor position.
void CEmbankPageCore::Preload() {
    const auto L = Index(Config().m_nLayerIndex);
    m_bVisited = 0;
    m_nPoints = m_app.m_nEmbPtsSaved[L];
    m_dUnitWeight = m_app.m_dEmbankUnitWeight[L];
    m_dX1 = m_app.m_dEmbX1[L];
    m_dX2 = m_app.m_dEmbX2[L];
    m_sDescription = m_app.m_sEmbankDescription[L];
    m_sCursorX = Config().m_bFirstPage ? "N/A" : " ";
    m_sCursorZ = m_sCursorX;
}

void CEmbankPageCore::OnInitDialog() {
    const bool bFirst = Config().m_bFirstPage;
    // Pages after the first become visited when shown, which is what lets the session write them
    // back on OK.
    if (!bFirst)
        m_bVisited = 1;
    InitialiseCommon();
    // The SI values from Preload become display units here, so this must run exactly once per
    // page.
    m_dUnitWeight *= m_dUnitWeightFactor;
    m_dX1 *= m_dLengthFactor;
    m_dX2 *= m_dLengthFactor;
    m_nFoundLayerCount = m_app.m_nGeomFoundationLayers;
    m_nEmbankLayerCount = m_app.m_nGeomEmbankLayers;
    if (bFirst) {
        // Every layer in use gets its ground elevations and ground nodes refreshed.
        const int nLayers = std::clamp(m_nEmbankLayerCount, 0, kMaxEmbankLayers);
        for (int i = 0; i < nLayers; ++i) {
            m_app.GroundElevationAt(1, m_app.m_dEmbX1[Index(i)], i);
            m_app.GroundElevationAt(2, m_app.m_dEmbX2[Index(i)], i);
        }
    }
    // The elevation is worked out in SI, from the display X divided by the length factor, and
    // converted back for display.
    m_dGroundZ1 =
        m_app.GroundElevationAt(1, m_dX1 / m_dLengthFactor, m_nLayerIndex) * m_dLengthFactor;
    m_dGroundZ2 =
        m_app.GroundElevationAt(2, m_dX2 / m_dLengthFactor, m_nLayerIndex) * m_dLengthFactor;
    m_sUnitWeightLabel = UnitWeightLabel(m_nUnits, m_app.m_bCaretUnitLabels);
    m_sX1Label = ScreenLengthLabel(m_nUnits);
    m_sX2Label = m_sX1Label;
    // Only the first page takes the reference node and point from the application; the other pages
    // take them from the sheet.
    if (bFirst) {
        ExtendWorkingZ(0);
        m_nRefNode = ClampedNode(m_app.m_nRefNode);
        m_sReferenceNodeText = ReferenceNodeText();
        m_dRefPointX = m_app.m_dRefX * m_dLengthFactor;
        m_dRefPointZ = m_app.m_dRefZ * m_dLengthFactor;
    } else {
        TakeSheetReference();
    }
    FillPointTable(true);
    m_view.ShowFields();
}

void CEmbankPageCore::LeaveEndPoint(int nEnd) {
    const bool bFirst = Config().m_bFirstPage;
    m_view.ReadFields();
    // The first page always stores its rows when an end is left; other pages only when X1 is left.
    if (bFirst || nEnd == 1) {
        if (!ReadRowsIntoLayer())
            return; // a cell that is no number: nothing more is stored
        if (bFirst)
            WorkingCount(m_nLayerIndex) = m_nGridRows;
    }
    // Both ends first: the ground-node marks read them.
    m_app.m_dEmbX1[Index(m_nLayerIndex)] = m_dX1 / m_dLengthFactor;
    m_app.m_dEmbX2[Index(m_nLayerIndex)] = m_dX2 / m_dLengthFactor;
    // Only the end that was left gets its ground elevation refreshed.
    const double dX = nEnd == 1 ? m_dX1 : m_dX2;
    const double z = m_app.GroundElevationAt(nEnd, dX / m_dLengthFactor, m_nLayerIndex);
    (nEnd == 1 ? m_dGroundZ1 : m_dGroundZ2) = z * m_dLengthFactor;
}

void CEmbankPageCore::OnKillFocusX1() {
    LeaveEndPoint(1);
}

void CEmbankPageCore::OnKillFocusX2() {
    LeaveEndPoint(2);
}

void CEmbankPageCore::OnTruncate() {
    m_view.ReadFields();
    // Example: 18.84567 becomes 18.846 in display units.
    m_dUnitWeight = CVeldoApp::RoundToDecimals(m_dUnitWeight, 3);
    m_dX1 = CVeldoApp::RoundToDecimals(m_dX1, 3);
    m_dX2 = CVeldoApp::RoundToDecimals(m_dX2, 3);
    m_view.ShowFields();
}

void CEmbankPageCore::OnPlotTemplateSlope() {
    m_nPoints = 2;
    m_nGridRows = 0;
    // Layer i lies level at Z 105 + i with points at X 95 and 105, filler X 1100 + 10i, and ends
    // at 94 - i and 106 + i: layer 2 runs from 92 to 108 at Z 107.
    for (int i = 0; i < kMaxEmbankLayers; ++i) {
        const auto L = Index(i);
        const double z = 105.0 + i;
        // Every layer gets exactly the two template points: a layer that kept its former count
        // would repeat the filler point and hold one X twice.
        m_app.m_nEmbPtsWork[L] = 2;
        auto& xs = m_app.m_dEmbXWork[L];
        auto& zs = m_app.m_dEmbZWork[L];
        xs[0] = 95.0;
        xs[1] = 105.0;
        std::fill(xs.begin() + 2, xs.end(), 1100.0 + 10.0 * i);
        std::fill(zs.begin(), zs.end(), z);
        m_app.m_dEmbX1[L] = 94.0 - i;
        m_app.m_dEmbX2[L] = 106.0 + i;
    }
    // Ground elevations are refreshed only after every layer's ends are set.
    for (int i = 0; i < kMaxEmbankLayers; ++i) {
        m_app.GroundElevationAt(1, m_app.m_dEmbX1[Index(i)], i);
        m_app.GroundElevationAt(2, m_app.m_dEmbX2[Index(i)], i);
    }
    // The page's ends are layer 0's, shown in display units rounded to one decimal.
    m_dX1 = CVeldoApp::RoundToDecimals(94.0 * m_dLengthFactor, 1);
    m_dX2 = CVeldoApp::RoundToDecimals(106.0 * m_dLengthFactor, 1);
    m_dGroundZ1 =
        m_app.GroundElevationAt(1, m_dX1 / m_dLengthFactor, m_nLayerIndex) * m_dLengthFactor;
    m_dGroundZ2 =
        m_app.GroundElevationAt(2, m_dX2 / m_dLengthFactor, m_nLayerIndex) * m_dLengthFactor;
    FillPointTable(false);
    m_view.ShowFields();
    m_view.Repaint();
}
