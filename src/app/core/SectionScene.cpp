#include "app/core/SectionScene.h"

#include "app/core/ProjectModes.h"
#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <limits>

CDrawPoint CSceneFrame::PointOf(double dX, double dZ) const {
    return {CSectionMapping::Pixel(XOf(dX)), CSectionMapping::Pixel(YOf(dZ))};
}

CSceneFrame ClientSceneFrame(const CSectionMapping& map) {
    CSceneFrame frame;
    frame.m_dX0 = map.X0();
    frame.m_dY0 = map.Y0();
    frame.m_dOriginX = map.m_dOriginX;
    frame.m_dOriginZ = map.m_dOriginZ;
    frame.m_dUnitsPerMetre = map.Scale();
    frame.m_nRight = map.m_nWidth;
    frame.m_nBottom = map.m_nHeight;
    return frame;
}

namespace {

// y of a foundation boundary point, held on the bottom where the frame asks for it.
int SoilY(const CSceneFrame& frame, double dZ) {
    const int y = CSectionMapping::Pixel(frame.YOf(dZ));
    if (!frame.m_bSoilsStopAtBottom)
        return y;
    return frame.m_bYUp ? std::max(y, frame.m_nBottom) : std::min(y, frame.m_nBottom);
}

// Closes a line that runs from the left edge to the right edge down to the bottom.
void CloseAlongBottom(const CSceneFrame& frame, CDrawOutline& outline) {
    outline.push_back({frame.m_nRight, frame.m_nBottom});
    outline.push_back({frame.m_nLeft, frame.m_nBottom});
}

} // namespace

CDrawOutline FoundationLayerOutline(const CVeldoApp& app, const CSceneFrame& frame, int nLayer) {
    assert(nLayer >= 0 && nLayer < kMaxFoundLayers);
    const auto& z = app.m_dFoundZAtMergedX[static_cast<std::size_t>(nLayer)];
    const auto n = static_cast<std::size_t>(std::clamp(app.m_nFoundMergedX, 0, kFoundSlots - 1));
    CDrawOutline outline{{frame.m_nLeft, SoilY(frame, z[0])}};
    for (std::size_t i = 1; i <= n; ++i)
        outline.push_back(
            {CSectionMapping::Pixel(frame.XOf(app.m_dFoundMergedX[i])), SoilY(frame, z[i])});
    outline.push_back({frame.m_nRight, SoilY(frame, z[n])});
    CloseAlongBottom(frame, outline);
    return outline;
}

CDrawOutline EmbankmentLayerOutline(const CVeldoApp& app, const CSceneFrame& frame, int nLayer) {
    assert(nLayer >= 0 && nLayer < kMaxEmbankLayers);
    const auto b = static_cast<std::size_t>(nLayer);
    const double x1 = app.m_dEmbX1[b];
    const double x2 = app.m_dEmbX2[b];
    const CDrawPoint end1 = frame.PointOf(x1, app.m_dEmbZ1[b]);
    const CDrawPoint end2 = frame.PointOf(x2, app.m_dEmbZ2[b]);
    const double dFirst = app.m_dEmbXWork[b][0];
    const auto nLast = static_cast<std::size_t>(std::clamp(app.m_nEmbPtsWork[b], 1, kEmbankPoints));
    const double dLast = app.m_dEmbXWork[b][nLast - 1];

    CDrawOutline outline{end1};
    const auto n = static_cast<std::size_t>(std::clamp(app.m_nEmbMergedX, 0, kEmbankPoints));
    for (std::size_t i = 0; i < n; ++i) {
        const double x = app.m_dEmbMergedX[i];
        if (x <= x1 && x < dFirst)
            outline.push_back(end1);
        else if (x >= x2 && x > dLast)
            outline.push_back(end2);
        else
            outline.push_back(frame.PointOf(x, app.m_dEmbZAtMergedX[b][i]));
    }
    outline.push_back(end2);
    // Back along the ground; slot 0 of the merged foundation grid is the sentinel far left, so a
    // layer that reaches beyond it starts its ground at its own left end.
    for (std::size_t j = kEmbankPoints; j-- > 0;) {
        if (app.m_nEmbGroundNodeIndex[b][j] == -1)
            continue;
        const double x = j == 0 ? x1 : app.m_dFoundMergedX[j];
        outline.push_back(frame.PointOf(x, app.m_dFoundZAtMergedX[0][j]));
    }
    return outline;
}

CDrawOutline FootingBlockOutline(const CVeldoApp& app, const CSceneFrame& frame, int nFooting,
                                 bool bAlongY) {
    assert(nFooting >= 0 && nFooting < kMaxFootings);
    const auto i = static_cast<std::size_t>(nFooting);
    const double dCentre = bAlongY ? app.m_dFootingY[i] : app.m_dFootingX[i];
    const double dHalf = (bAlongY ? app.m_dFootingB[i] : app.m_dFootingL[i]) / 2;
    const int xl = CSectionMapping::Pixel(frame.XOf(dCentre - dHalf));
    const int xr = CSectionMapping::Pixel(frame.XOf(dCentre + dHalf));
    const double dHeight =
        FootingBlockHeight(app.m_dFootingQ[i], app.m_dMaxFootingLoad, frame.m_dFootingFullHeight);
    const int yBase = CSectionMapping::Pixel(frame.m_dY0);
    const int yTop =
        CSectionMapping::Pixel(frame.m_bYUp ? frame.m_dY0 + dHeight : frame.m_dY0 - dHeight);
    return {{xr, yTop}, {xl, yTop}, {xl, yBase}, {xr, yBase}};
}

CDrawOutline LevelRegionOutline(const CSceneFrame& frame, double dZ) {
    const int y = CSectionMapping::Pixel(frame.YOf(dZ));
    CDrawOutline outline{{frame.m_nLeft, y}, {frame.m_nRight, y}};
    CloseAlongBottom(frame, outline);
    return outline;
}

CDrawOutline EmbankmentAlongYOutline(const CVeldoApp& app, const CSceneFrame& frame, int nLayer,
                                     double dSectionX) {
    assert(nLayer >= 0 && nLayer < kMaxEmbankLayers);
    const double dBase = frame.m_dOriginZ;
    const double dTop = EmbankLayerTopElevationAt(app, dSectionX, nLayer);
    const double dRun = (dTop - dBase) / EndSlopeTangent(app.m_dEmbEndSlopeAngle);
    const double dHalfCrest = app.m_dEmbCrestLengthY / 2;
    return {frame.PointOf(0.0, dBase),
            frame.PointOf(dHalfCrest + dRun, dBase),
            frame.PointOf(dHalfCrest, dTop),
            frame.PointOf(-dHalfCrest, dTop),
            frame.PointOf(-dHalfCrest - dRun, dBase),
            frame.PointOf(0.0, dBase)};
}

CDrawOutline WaterLinePoints(const CSceneFrame& frame, std::span<const double> xs,
                             std::span<const double> zs) {
    const std::size_t n = std::min(xs.size(), zs.size());
    if (n == 0)
        return {};
    CDrawOutline line{{frame.m_nLeft, CSectionMapping::Pixel(frame.YOf(zs[0]))}};
    for (std::size_t i = 0; i < n; ++i)
        line.push_back(frame.PointOf(xs[i], zs[i]));
    line.push_back({frame.m_nRight, CSectionMapping::Pixel(frame.YOf(zs[n - 1]))});
    return line;
}

CDrawOutline WaterRegionOutline(const CSceneFrame& frame, std::span<const double> xs,
                                std::span<const double> zs) {
    CDrawOutline outline = WaterLinePoints(frame, xs, zs);
    if (!outline.empty())
        CloseAlongBottom(frame, outline);
    return outline;
}

namespace {

// How far the offset d (logical units at the probe's scale) may grow before it leaves the
// interval [dLow, dHigh] of offsets from the origin point: the factor on the probe's scale.
double AllowedFactor(double d, double dLow, double dHigh) {
    if (d > 0.0)
        return dHigh / d;
    if (d < 0.0)
        return dLow / d;
    return std::numeric_limits<double>::infinity();
}

} // namespace

double FittingUnitsPerMetre(const CVeldoApp& app, const CSceneFrame& frame,
                            const CLogicalBox& box) {
    // The outlines are worked out once more about an origin at 0 in a thousand units a metre,
    // with the fills' edges, their bottom and the blocks' height all at the origin, so that every
    // remaining offset belongs to the section and grows with the scale.
    constexpr double kProbeUnitsPerMetre = 1000.0;
    CSceneFrame probe = frame;
    probe.m_dX0 = 0.0;
    probe.m_dY0 = 0.0;
    probe.m_dUnitsPerMetre = kProbeUnitsPerMetre;
    probe.m_nLeft = probe.m_nRight = probe.m_nBottom = 0;
    probe.m_bSoilsStopAtBottom = true;
    probe.m_dFootingFullHeight = 0.0;

    std::vector<CDrawOutline> outlines;
    // Vertex k of a soil's outline stands on merged entry k; the entry a merge of a single
    // abscissa adds at the limit is dropped, for it would shrink the section to nothing.
    const auto nMerged =
        static_cast<std::size_t>(std::clamp(app.m_nFoundMergedX, 0, kFoundSlots - 1));
    const bool bLimitEntry = nMerged > 0 && !(app.m_dFoundMergedX[nMerged] < kMergeLimit);
    for (int i = 0; i < std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers); ++i) {
        CDrawOutline outline = FoundationLayerOutline(app, probe, i);
        if (bLimitEntry)
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(nMerged));
        outlines.push_back(std::move(outline));
    }
    if (IsEmbankmentGeometry(app.m_nGeometryType)) {
        for (int b = 0; b < std::clamp(app.m_nEmbankLayers, 0, kMaxEmbankLayers); ++b)
            outlines.push_back(EmbankmentLayerOutline(app, probe, b));
    } else {
        for (int i = 0; i < std::clamp(app.m_nFootings, 0, kMaxFootings); ++i)
            outlines.push_back(FootingBlockOutline(app, probe, i));
    }

    const double dLeft = box.nLeft - frame.m_dX0;
    const double dRight = box.nRight - frame.m_dX0;
    const double dLow = box.nLow - frame.m_dY0;
    const double dHigh = box.nHigh - frame.m_dY0;
    if (dLeft > 0.0 || dRight < 0.0 || dLow > 0.0 || dHigh < 0.0)
        return frame.m_dUnitsPerMetre;
    double dFactor = frame.m_dUnitsPerMetre / kProbeUnitsPerMetre;
    for (const CDrawOutline& outline : outlines) {
        for (const CDrawPoint& p : outline) {
            dFactor = std::min(
                {dFactor, AllowedFactor(p.x, dLeft, dRight), AllowedFactor(p.y, dLow, dHigh)});
        }
    }
    return dFactor * kProbeUnitsPerMetre;
}
