/*
 * Reads a project's per-layer arrays in CVeldoApp through one index helper, hands them to the
 * drain and strength formulas, and writes results back into the app's per-layer arrays.
 * PlaceLayerDepthPoints fills m_dDepthZ and m_nDepthPoints, which StoreUndrainedStrengths then
 * loops over, so it runs first for a layer. DrainInputFault makes the same Fr' and
 * LayerRadialDegree calls the runs make later, so a layer that passes it is not refused there for
 * the same dDays.
 */
#include "staged/core/ConsolidationLayers.h"

#include "staged/core/StagedMessages.h"
#include "staged/core/StrengthGain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Callers pass non-negative numbers; a negative one would convert to a huge index.
std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// Fr' of the layer's drains for a layer of the given thickness (m).
double LayerDrainResistance(const CVeldoApp& app, int nLayer, double dThickness) {
    // With an Fr' method other than 0 the layer's drainage picks the one-way or two-way
    // coefficient and the thickness is squared; method 0 uses neither.
    return DrainResistance(app.m_nFrMethod, app.m_dFrFraction, app.m_dFn,
                           app.m_nDrainage[Index(nLayer)], dThickness, app.m_dFrCoefOneWay,
                           app.m_dFrCoefTwoWay);
}

} // namespace

int FoundationLayerCount(const CVeldoApp& app) {
    // A negative count from the project gives 0 and an oversized one gives kMaxFoundLayers, so
    // loops over layers stay inside the arrays.
    return std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers);
}

bool LayerConsolidates(const CVeldoApp& app, int nLayer) {
    // Only the stored value 1 counts; any other flag value reads as not consolidating.
    return app.m_bLayerConsolidates[Index(nLayer)] == 1;
}

bool LayerHasDrains(const CVeldoApp& app, int nLayer) {
    return app.m_bCalcPvd == 1 && app.m_bPvdInstalled[Index(nLayer)] == 1;
}

double LayerThickness(const CLayerTops& tops, int nLayer) {
    // Reads tops[nLayer + 1]; for the lowest layer that is kNoLayerTop, so a top at 5 m gives
    // 1,000,005 m.
    return tops[Index(nLayer)] - tops[Index(nLayer + 1)];
}

CDrainValue LayerRadialDegree(const CVeldoApp& app, int nLayer, double dThickness, double dDays) {
    // The total factor is F(n) + Fs + this layer's Fr', and the layer number is passed 1-based for
    // the Ch message.
    return RadialConsolidationDegree(app.m_dCh[Index(nLayer)], dDays, app.m_dPvdInfluenceDiameter,
                                     app.m_dFn + app.m_dFs +
                                         LayerDrainResistance(app, nLayer, dThickness),
                                     nLayer + 1, app.m_nUnits);
}

void StoreUndrainedStrengths(CVeldoApp& app, int nLayer, int nTime, std::span<const double> ue,
                             const std::function<double(double, double)>& fnSigmaP,
                             double& dSuMax) {
    const std::size_t jj = Index(nLayer);
    const std::size_t kk = Index(nTime);
    const bool bDrained = nTime > 0 && LayerHasDrains(app, nLayer);
    for (std::size_t p = 0; p < Index(app.m_nDepthPoints[jj]); ++p) {
        // σ'v0 is the point's total stress minus its hydrostatic pore pressure.
        const double dSigmaV0 = app.m_dDepthSigma0[jj][p] - app.m_dDepthU0[jj][p];
        const double dSigmaP = fnSigmaP(app.m_dDepthZ[jj][p], dSigmaV0);
        const double dSu =
            UndrainedShearStrength(app.m_dShearS[jj], app.m_dShearM[jj], dSigmaV0,
                                   app.m_dDepthDSz[jj][p], bDrained ? 0.0 : ue[p], dSigmaP);
        app.m_dSu[jj][kk][p] = dSu;
        // dSuMax is only raised, never reset here, so it carries across every layer and time the
        // caller passes it to.
        dSuMax = std::max(dSuMax, dSu);
    }
}

void StoreIntervalStepping(CVeldoApp& app, int nLayer,
                           std::span<const CIntervalStepping> intervals) {
    auto& steps = app.m_nTimeIterations[Index(nLayer)];
    auto& lengths = app.m_dDeltaT[Index(nLayer)];
    // Intervals beyond the array's slots are dropped without notice.
    steps.fill(0);
    lengths.fill(0.0);
    for (std::size_t k = 0; k < intervals.size() && k < steps.size(); ++k) {
        steps[k] = intervals[k].nSteps;
        lengths[k] = intervals[k].dDeltaT;
    }
}

int PlaceLayerDepthPoints(CVeldoApp& app, int nLayer, const CLayerTops& tops,
                          const std::function<double(double)>& fnSpacing) {
    const std::size_t jj = Index(nLayer);
    // m_dDepthDSz is cleared too, so no value from an earlier placement stays past the new points.
    app.m_dDepthDSz[jj].fill(0.0);
    app.m_dDepthZ[jj].fill(0.0);
    // tops[0] is passed as the ground, so normally only the first layer's top point is set 0.0015
    // m down.
    const int n = PlaceDepthPoints(app.m_dDepthZ[jj], tops[jj], tops[jj + 1], tops[0], fnSpacing);
    app.m_nDepthPoints[jj] = n;
    return n;
}

std::optional<CCheckMessage> DrainInputFault(const CVeldoApp& app, const CLayerTops& tops,
                                             int nLayers, double dDays) {
    // Layers are checked top first and the first failure is returned; faults in lower layers
    // surface only once it is corrected.
    for (int j = 0; j < nLayers; ++j) {
        if (!LayerConsolidates(app, j) || !LayerHasDrains(app, j))
            continue;
        // F(n) is checked before Fr' because Fr' method 0 is a fraction of F(n).
        if (app.m_bDwComputed == 0 || !std::isfinite(app.m_dFn))
            return NumberedMessage(CStagedMessage::DrainDiameter);
        const double dThickness = LayerThickness(tops, j);
        if (!std::isfinite(LayerDrainResistance(app, j, dThickness)))
            return NumberedMessage(CStagedMessage::DischargeCapacity);
        if (auto message = LayerRadialDegree(app, j, dThickness, dDays).m_message)
            return message;
    }
    return std::nullopt;
}
