#include "settlement/core/ConsolidationSoil.h"

#include "app/core/AppMessages.h"

#include <algorithm>

std::array<double, kSubLayers> ComputeSubLayerBounds(const CVeldoApp& app, int nLayer, double dTop,
                                                     double dBottom) {
    const double dThickness = dTop - dBottom;
    std::array<double, kSubLayers> bounds{};
    long long nSum = 0; // the percentages of a damaged file may pass any int
    for (int k = 0; k < kSubLayers; ++k) {
        nSum += app.m_nSubLayerPercent[nLayer][k];
        bounds[k] = (1.0 - 0.01 * nSum) * dThickness;
    }
    return bounds;
}

int SubLayerAt(const CVeldoApp& app, int nLayer, double z, double dTop, double dBottom) {
    const auto bounds = ComputeSubLayerBounds(app, nLayer, dTop, dBottom);
    const int nCount = std::clamp(app.m_nSubLayerCount[nLayer], 1, kSubLayers);
    for (int k = 0; k < nCount; ++k) {
        if (dBottom + bounds[k] <= z && z < dTop)
            return k;
    }
    return 0;
}

CSliceParts SubLayerSliceParts(const CVeldoApp& app, int nLayer, double dTop, double dBottom,
                               double dSliceTop, double dSliceBottom) {
    // Closer than this, a boundary and a slice edge are one: rounding of the walk's steps must
    // not cut slivers off slices that end on a boundary.
    constexpr double kOnEdge = 1.0e-6; // m
    CSliceParts r;
    if (app.m_nConsolLayerModel != 1)
        return r;
    const auto bounds = ComputeSubLayerBounds(app, nLayer, dTop, dBottom);
    const int nCount = std::clamp(app.m_nSubLayerCount[nLayer], 1, kSubLayers);
    double dUpper = dSliceTop;
    // The bases of all sub-layers but the last, which is the layer's bottom.
    for (int k = 0; k + 1 < nCount; ++k) {
        const double dBase = dBottom + bounds[k];
        if (dBase < dUpper - kOnEdge && dBase > dSliceBottom + kOnEdge) {
            r.parts[r.nCount++] = {(dUpper + dBase) / 2.0, dUpper - dBase};
            dUpper = dBase;
        }
    }
    if (r.nCount > 0)
        r.parts[r.nCount++] = {(dUpper + dSliceBottom) / 2.0, dUpper - dSliceBottom};
    return r;
}

CCompressionProperties CompressionPropertiesAt(const CVeldoApp& app, int nLayer, double z,
                                               double dTop, double dBottom) {
    if (app.m_nConsolLayerModel != 1)
        return {app.m_dCc[nLayer], app.m_dCr[nLayer], app.m_dE0[nLayer],
                app.m_bLayerOverConsolidated[nLayer] == 1};
    const int k = SubLayerAt(app, nLayer, z, dTop, dBottom);
    return {app.m_dSubLayerCc[nLayer][k], app.m_dSubLayerCr[nLayer][k],
            app.m_dSubLayerE0[nLayer][k], app.m_nSubLayerOverConsolidated[nLayer][k] == 1};
}

namespace {
// The sub-layer whose OCR or POP applies at z: found by depth as a percentage of the layer.
int PreconsolidationSubLayer(const CVeldoApp& app, int nLayer, double z, double dTop,
                             double dBottom) {
    const int nCount = std::clamp(app.m_nSubLayerCount[nLayer], 1, kSubLayers);
    if (z < dBottom)
        return nCount - 1;
    const double dDepthPercent = 100.0 * (dTop - z) / (dTop - dBottom);
    long long nCumulative = 0;
    for (int k = 0; k < nCount; ++k) {
        nCumulative += app.m_nSubLayerPercent[nLayer][k];
        if (dDepthPercent <= nCumulative)
            return k;
    }
    return nCount - 1;
}

// The OCR and POP of a layer or of one of its sub-layers.
struct CPreconsolidationData {
    double dOcr;
    double dPopTop;
    double dPopBottom;
};

// The one preconsolidation rule of every consolidation run (ConsolidationSoil.h).
double PreconsolidationStress(const CVeldoApp& app, const CPreconsolidationData& data, double z,
                              double dTop, double dBottom, double dSigmaO) {
    if (app.m_bPreconsolidationByPop == 0)
        return dSigmaO * data.dOcr;
    const double dThickness = dTop - dBottom;
    if (dThickness < 0.001)
        return dSigmaO + data.dPopTop;
    return dSigmaO + data.dPopTop + (data.dPopBottom - data.dPopTop) * (dTop - z) / dThickness;
}

} // namespace

double ComputePreconsolidationStress(const CVeldoApp& app, int nLayer, double z, double dTop,
                                     double dBottom, double dSigmaO) {
    if (app.m_nConsolLayerModel != 1)
        return ComputeLayerPreconsolidationStress(app, nLayer, z, dTop, dBottom, dSigmaO);
    const int k = PreconsolidationSubLayer(app, nLayer, z, dTop, dBottom);
    return PreconsolidationStress(app,
                                  {app.m_dSubLayerOcr[nLayer][k], app.m_dSubLayerPopTop[nLayer][k],
                                   app.m_dSubLayerPopBottom[nLayer][k]},
                                  z, dTop, dBottom, dSigmaO);
}

double ComputeLayerPreconsolidationStress(const CVeldoApp& app, int nLayer, double z, double dTop,
                                          double dBottom, double dSigmaO) {
    return PreconsolidationStress(
        app, {app.m_dOcr[nLayer], app.m_dPopTop[nLayer], app.m_dPopBottom[nLayer]}, z, dTop,
        dBottom, dSigmaO);
}
