#include "foundation/core/FoundSoilPage.h"

#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <cstddef>

namespace {

// Enter walks the page's fields and table in a circle.
constexpr CEnterStep kSoilEnterWalk[] = {{kIdUnitWeight, kIdPoisson},
                                         {kIdPoisson, kIdPointTable},
                                         {kIdPointTable, kIdDescription},
                                         {kIdDescription, kIdUnitWeight}};

// A committed foundation row holds 114 points after its sentinel slot.
constexpr int kSoilCapacity = kFoundSlots - 1;

std::size_t Index(int n) {
    return static_cast<std::size_t>(n);
}

bool IsFirstSoilOfSheet(int nSoil) {
    return nSoil == 0 || nSoil == 20 || nSoil == 40;
}

} // namespace

CBoundaryPageConfig FoundSoilPageConfig(int nSoil) {
    CBoundaryPageConfig config;
    config.m_eKind = CBoundaryKind::Foundation;
    config.m_nLayerIndex = nSoil;
    config.m_bFirstPage = IsFirstSoilOfSheet(nSoil);
    config.m_nCapacity = kSoilCapacity;
    config.m_nFocusAfterMouseEdit = kIdPoisson;
    config.m_enterWalk = kSoilEnterWalk;
    config.m_sCaption = "Foundation -- Upper boundary of soil #" + IntText(nSoil + 1);
    // The first page of each sheet holds the tools of the whole section, which its topic tells.
    config.m_sHelpTopic = config.m_bFirstPage ? "Page01" : "Page02";
    if (nSoil == 0) {
        config.m_flatSurfaceTypes = {kGeometryFootings, kGeometry3D};
        config.m_sCaption = "Foundation -- Upper boundary of top layer";
        config.m_bNextNodeBoundByPage = true;
    } else if (config.m_bFirstPage) {
        config.m_flatSurfaceTypes = {kGeometry3D};
    }
    config.m_bKeepsOnePoint = config.m_bFirstPage;
    return config;
}

CFoundSoilPageCore::CFoundSoilPageCore(CVeldoApp& app, int nSoil, IPointTable& table,
                                       IBoundaryPageView& view,
                                       const CFoundSoilPageCore* pFirstPage)
    : CBoundaryPageCore(app, FoundSoilPageConfig(nSoil), table, view, pFirstPage) {}

int CFoundSoilPageCore::WorkingRows() const {
    return kMaxFoundLayers;
}

std::span<double> CFoundSoilPageCore::WorkingX(int nRow) {
    return m_app.m_dFoundXWork[Index(nRow)];
}

std::span<double> CFoundSoilPageCore::WorkingZ(int nRow) {
    return m_app.m_dFoundZWork[Index(nRow)];
}

int& CFoundSoilPageCore::WorkingCount(int nRow) {
    return m_app.m_nFoundPtsWork[Index(nRow)];
}

// The reference node walks the working ground surface, point p in slot p.
double CFoundSoilPageCore::GroundX(int nNode) const {
    return m_app.m_dFoundXWork[0][Index(std::clamp(nNode, 0, kFoundSlots - 1))];
}

double CFoundSoilPageCore::GroundZ(int nNode) const {
    return m_app.m_dFoundZWork[0][Index(std::clamp(nNode, 0, kFoundSlots - 1))];
}

int CFoundSoilPageCore::GroundPointCount() const {
    return std::clamp(m_app.m_nFoundPtsWork[0], 0, kSoilCapacity);
}

void CFoundSoilPageCore::AfterPaintRead() {
    const int nType = m_app.m_nGeometryType;
    if (!Config().m_bFirstPage || !IsEmbankmentGeometry(nType))
        return;
    // The embankment stands on the ground surface being edited.
    for (int b = std::clamp(m_nDrawEmbankLayers, 0, kMaxEmbankLayers) - 1; b >= 0; --b) {
        m_app.WorkingGroundElevationAt(1, m_app.m_dEmbX1[Index(b)], b);
        m_app.WorkingGroundElevationAt(2, m_app.m_dEmbX2[Index(b)], b);
    }
    m_app.MergeEmbankmentLayers();
}

void CFoundSoilPageCore::Preload() {
    const auto L = Index(Config().m_nLayerIndex);
    m_bVisited = 0;
    m_nPoints = m_app.m_nFoundPtsSaved[L];
    m_dWetUnitWeight = m_app.m_dFoundUnitWeight[L];
    m_dPoisson = m_app.m_dFoundPoisson[L];
    m_sDescription = m_app.m_sFoundDescription[L];
    m_sCursorX = Config().m_bFirstPage ? "N/A" : " ";
    m_sCursorZ = m_sCursorX;
}

void CFoundSoilPageCore::OnInitDialog() {
    const bool bFirst = Config().m_bFirstPage;
    if (!bFirst)
        m_bVisited = 1;
    InitialiseCommon();
    m_dWetUnitWeight *= m_dUnitWeightFactor;
    m_nDrawSoils = m_app.m_nGeomFoundationLayers;
    m_nDrawEmbankLayers = m_app.m_nGeomEmbankLayers;
    m_nDrawFootings = m_app.m_nGeomFootings;
    m_sUnitWeightLabel = UnitWeightLabel(m_nUnits, m_app.m_bCaretUnitLabels);
    if (bFirst)
        ExtendWorkingZ(0);
    FillPointTable(true);
    // The node is a row of the table on the page of soil 1: it is placed once the rows are in.
    if (bFirst)
        SetReferenceNode(ClampedNode(m_app.m_nRefNode));
    else
        TakeSheetReference();
    m_view.ShowFields();
}

void CFoundSoilPageCore::OnKillFocusPoisson() {
    ReadRowsAndLevel(false);
}

void CFoundSoilPageCore::OnTruncate() {
    m_view.ReadFields();
    m_dWetUnitWeight = CVeldoApp::RoundToDecimals(m_dWetUnitWeight, 3);
    m_view.ShowFields();
}

void CFoundSoilPageCore::OnPlotTemplateProblem() {
    m_nPoints = 3;
    m_nGridRows = 0;
    for (int s = 0; s < kMaxFoundLayers; ++s) {
        const auto L = Index(s);
        auto& xs = m_app.m_dFoundXWork[L];
        auto& zs = m_app.m_dFoundZWork[L];
        m_app.m_nFoundPtsWork[L] = 3;
        xs[0] = 90.0;
        xs[1] = 100.0;
        xs[2] = 110.0;
        for (std::size_t m = 3; m < kFoundSlots; ++m)
            xs[m] = 1100.0 + 10.0 * static_cast<double>(m);
        std::fill(zs.begin(), zs.end(), 100.0 - s);
    }
    // The committed counts are left alone: OK commits the template for every soil (the flag),
    // Cancel leaves no trace of it.
    m_bTemplateApplied = 1;
    // The table shows display units like every fill, feet included.
    FillPointTable(false);
    SetReferenceNode(1);
    m_view.ShowFields();
    m_view.Repaint();
}

CDrawOutline EmbankmentLayerToBottomOutline(const CVeldoApp& app, const CSceneFrame& frame,
                                            int nLayer) {
    CDrawOutline outline = EmbankmentLayerOutline(app, frame, nLayer);
    // The boundary is the two ends and a point at each merged X; the ground after it goes.
    outline.resize(Index(std::clamp(app.m_nEmbMergedX, 0, kEmbankPoints)) + 2);
    const auto b = Index(nLayer);
    outline.push_back({CSectionMapping::Pixel(frame.XOf(app.m_dEmbX2[b])), frame.m_nBottom});
    outline.push_back({CSectionMapping::Pixel(frame.XOf(app.m_dEmbX1[b])), frame.m_nBottom});
    return outline;
}
