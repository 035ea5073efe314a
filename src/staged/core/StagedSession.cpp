/*
 * Runs staged construction one stage at a time on a session object that keeps the stage state
 * between dialog calls. OnCalculateStage reads the layer tops at the section and refuses through
 * CheckStage, StageRunFault and the settlement walk before changing any state. Only then does it
 * record the stage and compute, in order: interval stepping, the depth profile of stresses,
 * isochrones per consolidating layer, areas and settlements reached, and degrees. m_dPrevStageDSz
 * carries the previous stage's load so each stage's initial pressure holds only what it adds.
 * OnNextStep may step back one stage for a rerun, and both entry points start over when the input
 * changed since the stages ran.
 */
#include "staged/core/StagedSession.h"

#include "app/core/ResultInput.h"
#include "app/core/UnitFactors.h"
#include "settlement/core/ConsolidationSoil.h"
#include "settlement/core/ConsolidationStrain.h"
#include "settlement/core/NodeParallel.h"
#include "settlement/core/SettlementMessages.h"
#include "settlement/core/SettlementPreflight.h"
#include "staged/core/StagedMessages.h"
#include "staged/core/StagedPreflight.h"
#include "stress/core/StressEngine.h"
#include "stress/core/StressPreflight.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

constexpr double kPointOffset = 0.0015;     // m, keeps sample points off the ground and boundaries
constexpr double kLongestStage = 1000000.0; // days
// Stage 1 counts an area below this (kPa m) as no excess pressure; later stages use the
// smallest area of the finite-difference grid.
constexpr double kSmallestFirstStageArea = 0.001;
constexpr double kSmallestSettlement = 0.00001; // m

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

// Positions are multiplied by the unit factor here and divided by it again in SectionX and
// SectionY. TakeAccuracy runs before StartOver, so the slice thickness and increments are set
// before any stage.
CStagedSession::CStagedSession(CVeldoApp& app, const CStressSource& stress, CRunInterface& ui)
    : m_app(app), m_stress(stress), m_ui(ui) {
    CUnitFactors factors;
    SetUnitFactors(factors, app.m_nUnits);
    m_dLengthFactor = factors.m_dLengthFactor;
    m_dAtX = app.m_dSectionX * m_dLengthFactor;
    m_dSectionPos = app.m_dSettleFromX * m_dLengthFactor;

    TakeAccuracy();
    StartOver();
}

void CStagedSession::StartOver() {
    // A recorded stage of less than a day is offered as a year. Only the working lists change:
    // merely opening the dialog must not rewrite the project's loading history.
    for (std::size_t i = 0; i < Index(kHistoryStages); ++i) {
        // Only stage lists copied here change later; the project's arrays are rewritten solely by
        // RecordLoadingHistory.
        m_nStageTopLayerList[i] = m_app.m_nStageLayers[i];
        m_dStageDaysList[i] = m_app.m_dStageDays[i] >= 1.0 ? m_app.m_dStageDays[i] : 365.0;
    }
    m_nStageCount = 0;
    // The stage being defined starts from the first recorded stage's loading layer and days.
    m_nTopLoadLayer = m_nStageTopLayerList[0];
    m_nPrevTopLoadLayer = 0;
    m_dStageDaysEdit = m_dStageDaysList[0];
    m_dElapsedDays = 0.0;
    m_dStageStartDays = 0.0;
    m_bStageResults = 0;
    m_bRerun = 0;
    // Layer tops stay unknown until OnCalculateStage reads them at the section.
    m_dLayerTopAtSection.fill(kNoLayerTop);

    // Clears the project's staged results so none from an earlier session survive.
    FillAll(m_app.m_dStageUeAreaRef, 0.0);
    FillAll(m_app.m_dStageSc, 0.0);
    FillAll(m_app.m_dStageUeArea, 0.0);
    m_app.m_dStageUe.Clear();
}

bool CStagedSession::StagesStand() const {
    // With no stage computed there is nothing that could be stale.
    return m_nStageCount == 0 || ResultsCurrent(m_app, CResultKind::Staged);
}

bool CStagedSession::RestartedForChangedInput() {
    if (StagesStand())
        return false;
    // Starts over before the project's record is dropped and the user is told.
    StartOver();
    DropResults(m_app, CResultKind::Staged);
    m_ui.Show(NumberedMessage(CStagedMessage::StagesOfChangedInput));
    return true;
}

void CStagedSession::TakeAccuracy() {
    const CAccuracySettings accuracy = AccuracyFromSliders(m_app.m_nAccuracy);
    m_nIncrements1 = accuracy.nIncX;
    m_nIncrements2 = accuracy.nIncY;
    m_dTolerance = accuracy.dTolerance;
    m_dSliceThickness = accuracy.dSubLayerDZ;
}

double CStagedSession::SectionX() const {
    // In the Y-Z view the vertical's X is m_dAtX and its Y is m_dSectionPos. In the X-Z view X is
    // m_dSectionPos and Y is 0.
    return (m_bRotated == 1 ? m_dAtX : m_dSectionPos) / m_dLengthFactor;
}

double CStagedSession::SectionY() const {
    return m_bRotated == 1 ? m_dSectionPos / m_dLengthFactor : 0.0;
}

// With Cv varying by stage, stage nStage reads column nStage - 1; for example, stage 3 reads
// column 2.
double CStagedSession::StageCv(int nLayer, int nStage) const {
    if (m_app.m_bCvVaries == 1)
        return m_app.m_dCvStageTable[Index(nLayer)][Index(nStage - 1)];
    return m_app.m_dCv[Index(nLayer)];
}

CStressValues CStagedSession::StressAt(double z) const {
    // The last argument is the number of embankment layers loaded: layers 1 to m_nTopLoadLayer +
    // 1.
    return m_stress.EmbankmentStressForSettlement(SectionX(), SectionY(), z, m_bRotated,
                                                  m_nIncrements1, m_nIncrements2, m_dTolerance,
                                                  m_nTopLoadLayer + 1);
}

double CStagedSession::ComputePreconsolidationStress(double z, int nLayer, double dSigmaO) const {
    return ComputeLayerPreconsolidationStress(m_app, nLayer, z, m_dLayerTopAtSection[Index(nLayer)],
                                              m_dLayerTopAtSection[Index(nLayer + 1)], dSigmaO);
}

// ---- Checks ---------------------------------------------------------------------------------

std::optional<CCheckMessage> CStagedSession::CheckStage(int nStage) const {
    // The first failing test is returned. The loading must stay within the embankment and at least
    // one layer.
    if (m_nTopLoadLayer > m_app.m_nEmbankLayers - 1)
        return NumberedMessage(CStagedMessage::LoadingLayersBeyondEmbankment);
    if (m_nTopLoadLayer < 0)
        return NumberedMessage(CStagedMessage::TooFewLoadingLayers);
    // Loading may never shrink from one stage to the next. With drains, each stage must also add a
    // layer.
    if (m_nStageCount > 0 && m_nPrevTopLoadLayer > m_nTopLoadLayer)
        return NumberedMessage(CStagedMessage::FewerLayersThanPreviousStage);
    if (m_nStageCount > 0 && m_nPrevTopLoadLayer == m_nTopLoadLayer && m_app.m_bCalcPvd == 1)
        return NumberedMessage(CStagedMessage::NoLayerAddedWithDrains);
    // The negated form also refuses NaN days.
    if (!(m_dStageDaysEdit >= 0.0 && m_dStageDaysEdit <= kLongestStage))
        return NumberedMessage(CStagedMessage::StageDays);
    const int nLayers = FoundationLayerCount(m_app);
    // The lowest layer reaches down to -1,000,000 m: the grid spacing would grow to about
    // 2,532 m for every layer and the isochrones of all of them would mean nothing.
    if (nLayers > 0 && LayerConsolidates(m_app, nLayers - 1))
        return NumberedMessage(CStagedMessage::LowestLayerConsolidates);
    for (int j = 0; j < nLayers; ++j) {
        if (!LayerConsolidates(m_app, j))
            continue;
        const double dCv = StageCv(j, nStage);
        // Refuses a zero, negative, NaN or infinite Cv for the stage.
        if (!(dCv > 0.0 && std::isfinite(dCv)))
            return LayerCvMessage(j + 1);
        // The stage's days must give a valid stepping on the stage's grid spacing.
        if (!StageIntervalStepping(j, nStage, m_dStageDaysEdit))
            return NumberedMessage(CStagedMessage::TimeStep, {j + 1});
    }
    // Drain input is judged at the end of the stage being defined: elapsed days plus its days.
    return DrainInputFault(m_app, m_dLayerTopAtSection, nLayers, m_dElapsedDays + m_dStageDaysEdit);
}

// ---- Settlement step ------------------------------------------------------------------------

std::optional<CCheckMessage> CStagedSession::SliceSettlementAt(int nLayer, double z,
                                                               double dThickness,
                                                               const CStressValues& stress,
                                                               double& dSettlement) const {
    // σ'0 = overburden − pore pressure, and σ'f adds the load's Δσz. For example, 100 − 40 = 60
    // kPa and 60 + 30 = 90 kPa.
    const double dSigmaO = stress[kStressOverburden] - stress[kStressPorePressure];
    const double dSigmaF = dSigmaO + stress[kStressDSz];
    if (auto fault = StressValuesFault(stress, SectionX(), z, MessageUnits(m_app)))
        return fault;
    // The logarithms of the strain need both effective stresses above 0.
    if (!(dSigmaO > 0.0))
        return NumberedMessage(CSettlementMessage::NegativeEffectiveStress);
    if (!(dSigmaF > 0.0))
        return NumberedMessage(CSettlementMessage::NegativeFinalStress);
    const double dTop = m_dLayerTopAtSection[Index(nLayer)];
    const double dBottom = m_dLayerTopAtSection[Index(nLayer + 1)];
    const double dSigmaP = ComputePreconsolidationStress(z, nLayer, dSigmaO);
    // In the single-layer model the sub-layer's flag decides both strain terms.
    const CCompressionProperties soil = CompressionPropertiesAt(m_app, nLayer, z, dTop, dBottom);
    const double dStrain =
        ConsolidationStrain(soil.dCc, soil.dCr, soil.bOverConsolidated, dSigmaO, dSigmaP, dSigmaF);
    // The settlement of the slice comes from its thickness, its strain and e0, with the flag
    // saying whether e0 was given.
    dSettlement = SliceSettlement(dThickness, dStrain, soil.dE0, m_app.m_bE0NotGiven == 1);
    return std::nullopt;
}

std::optional<CCheckMessage> CStagedSession::SplitSliceSettlement(int nLayer, double dSliceTop,
                                                                  double dThickness,
                                                                  double& dSettlement) const {
    // A zero or negative thickness leaves dSettlement as the caller set it.
    if (!(dThickness > 0.0))
        return std::nullopt;
    const CSliceParts parts = SubLayerSliceParts(m_app, nLayer, m_dLayerTopAtSection[Index(nLayer)],
                                                 m_dLayerTopAtSection[Index(nLayer + 1)], dSliceTop,
                                                 dSliceTop - dThickness);
    // When no sub-layer boundaries give parts, the caller's settlement stands.
    if (parts.nCount == 0)
        return std::nullopt;
    double dSum = 0.0;
    // Each part is evaluated at its own point with its own stress, and the results are summed.
    for (int k = 0; k < parts.nCount; ++k) {
        const CSlicePart& part = parts.parts[Index(k)];
        double ds = 0.0;
        if (auto fault =
                SliceSettlementAt(nLayer, part.dPoint, part.dThickness, StressAt(part.dPoint), ds))
            return fault;
        dSum += ds;
    }
    dSettlement = dSum;
    return std::nullopt;
}

std::optional<CCheckMessage>
CStagedSession::ComputeStageLayerSettlements(std::array<double, kMaxFoundLayers>& layerSc) const {
    layerSc.fill(0.0);
    // The walk goes only down to the bottom of the last consolidating layer. With none (-1) the
    // loop below never runs and all settlements stay 0.
    int nLastConsolidating = -1;
    for (int j = 0; j < FoundationLayerCount(m_app); ++j)
        if (LayerConsolidates(m_app, j))
            nLastConsolidating = j;
    const double dGround = m_dLayerTopAtSection[0];
    const double dZ1 = m_dSliceThickness;
    if (nLastConsolidating >= 0)
        if (auto fault = WalkDepthFault(SectionX(), dGround,
                                        m_dLayerTopAtSection[Index(nLastConsolidating + 1)], dZ1,
                                        MessageUnits(m_app)))
            return fault;
    const double h = dZ1 / 2.0;
    // The first decrement puts the first slice's middle half a slice below the ground. For
    // example, with ground 10 m and dZ1 1 m, z goes 10.4985 to 9.4985.
    double z = dGround + h - kPointOffset;
    double dSum = 0.0;
    double dPrevious = 0.0;
    int j = 0;
    for (int nSlice = 0; j <= nLastConsolidating; ++nSlice) {
        // Bounds the walk so bad layer tops cannot make it endless.
        if (nSlice > kMaxWalkSlices + 2 * kMaxFoundLayers)
            return WalkTooDeepMessage(SectionX(), MessageUnits(m_app));
        z -= dZ1;
        const double dBottom = m_dLayerTopAtSection[Index(j + 1)];
        if (LayerConsolidates(m_app, j)) {
            // A point at or above the ground carries no stress.
            const CStressValues stress = z < dGround ? StressAt(z) : CStressValues{};
            double ds = 0.0;
            // The whole-slice result may then be replaced by the sum of its sub-layer parts.
            if (auto fault = SliceSettlementAt(j, z, dZ1, stress, ds))
                return fault;
            if (z - h > dBottom) {
                if (auto fault = SplitSliceSettlement(j, z + h, dZ1, ds))
                    return fault;
                dSum += ds;
            } else {
                // The last slice of the layer is the remainder down to its bottom.
                const double dUpper = z + h;
                // The middle of the remainder between the slice's top and the layer bottom. A top
                // already below the bottom gives thickness 0.
                z = (dBottom + dUpper) / 2.0 - kPointOffset;
                const double dThickness = dUpper < dBottom ? 0.0 : dUpper - dBottom;
                if (auto fault = SliceSettlementAt(j, z, dThickness, StressAt(z), ds))
                    return fault;
                if (auto fault = SplitSliceSettlement(j, dUpper, dThickness, ds))
                    return fault;
                dSum += ds;
                // Putting z at the bottom makes the test below close the layer.
                z = dBottom;
            }
        }
        // The layer's settlement is the running sum minus the sum at the previous layer's end. z =
        // bottom + h makes the next decrement land h below the next layer's top. Non-consolidating
        // layers are stepped through and get 0.
        if (z - h <= dBottom) {
            layerSc[Index(j)] = dSum - dPrevious;
            dPrevious = dSum;
            z = dBottom + h;
            ++j;
            // A layer whose bottom lies above its top ends the walk.
            if (j <= nLastConsolidating && z - h < m_dLayerTopAtSection[Index(j + 1)])
                break;
        }
    }
    return std::nullopt;
}

// ---- Depth profile, time steps, isochrones --------------------------------------------------

void CStagedSession::ComputeStageDepthProfile() {
    struct CPoint {
        std::size_t nLayer;
        std::size_t nPoint;
    };
    std::vector<CPoint> points;
    for (int j = 0; j < FoundationLayerCount(m_app); ++j) {
        if (!LayerConsolidates(m_app, j))
            continue;
        // Places the layer's depth points at the stage spacing m_dFdDeltaZ and returns their
        // count.
        const int n = PlaceLayerDepthPoints(m_app, j, m_dLayerTopAtSection,
                                            [&](double) { return m_dFdDeltaZ; });
        for (std::size_t p = 0; p < Index(n); ++p)
            points.push_back({Index(j), p});
    }
    // One integration of the stage's load per point; the points are independent.
    RunNodesInOrder(
        static_cast<int>(points.size()),
        [&](int i) {
            const CPoint& point = points[Index(i)];
            // Stores Δσz, initial pore pressure and overburden for the point, which the isochrones
            // and strengths read later.
            const CStressValues v = StressAt(m_app.m_dDepthZ[point.nLayer][point.nPoint]);
            m_app.m_dDepthDSz[point.nLayer][point.nPoint] = v[kStressDSz];
            m_app.m_dDepthU0[point.nLayer][point.nPoint] = v[kStressPorePressure];
            m_app.m_dDepthSigma0[point.nLayer][point.nPoint] = v[kStressOverburden];
            return true;
        },
        [](int) {}, [](int) {});
}

double CStagedSession::StageSpacing() const {
    std::vector<double> thicknesses;
    for (int j = 0; j < FoundationLayerCount(m_app); ++j)
        if (LayerConsolidates(m_app, j))
            thicknesses.push_back(LayerThickness(m_dLayerTopAtSection, j));
    // Independent-layer spacing in both consolidation models: every layer of the stage shares
    // one spacing, so the stored pressures of consecutive stages line up point by point.
    return IndependentLayerSpacing(thicknesses);
}

std::optional<CIntervalStepping> CStagedSession::StageIntervalStepping(int nLayer, int nStage,
                                                                       double dDays) const {
    // The time step follows from the spacing, the scheme's coefficient and the stage's Cv. One
    // interval lasts dDays / kIntervals.
    const double c = FdCoefficient(m_app.m_nFdScheme);
    return IntervalStepping(TimeStep(StageSpacing(), c, StageCv(nLayer, nStage)), c,
                            dDays / kIntervals);
}

void CStagedSession::ComputeIntervalStepping(int nStage) {
    // Kept for the depth points and the isochrone areas of this stage.
    m_dFdDeltaZ = StageSpacing();
    for (int j = 0; j < FoundationLayerCount(m_app); ++j) {
        auto& stepping = m_stepping[Index(j)];
        // Non-consolidating layers keep a default stepping, which is still stored in the project.
        stepping.fill(CIntervalStepping{});
        if (LayerConsolidates(m_app, j)) {
            const auto interval =
                StageIntervalStepping(j, nStage, m_dStageDaysList[Index(nStage - 1)]);
            // The days here are those CheckStage tested, since the stage was recorded into
            // m_dStageDaysList first.
            assert(interval && "CheckStage refused the stage first");
            stepping.fill(interval.value_or(CIntervalStepping{}));
        }
        StoreIntervalStepping(m_app, j, stepping);
    }
}

void CStagedSession::ComputeLayerIsochrones(int nStage, int nLayer) {
    const std::size_t ss = Index(nStage - 1);
    const std::size_t jj = Index(nLayer);
    const int n = m_app.m_nDepthPoints[jj];
    auto& isochrones = m_app.m_dStageUe[ss][jj];
    // Rows past the first n points are zeroed. Each stored row raises m_dUeMax and adds undrained
    // strengths, raising m_dSuMax.
    auto store = [&](int nTime, std::span<const double> ue) {
        if (n == 0)
            return;
        auto& row = isochrones[Index(nTime)];
        std::fill(row.begin(), row.end(), 0.0);
        std::copy_n(ue.begin(), n, row.begin());
        m_dUeMax = std::max(m_dUeMax, *std::max_element(row.begin(), row.begin() + n));
        StoreUndrainedStrengths(
            m_app, nLayer, nTime, row,
            [&](double z, double dSigmaO) {
                return ComputePreconsolidationStress(z, nLayer, dSigmaO);
            },
            m_dSuMax);
    };

    // Initial excess pressure: the load the stage adds, plus, without drains, what the
    // previous stage left.
    std::array<double, kDepthPoints> initial{};
    // From stage 2 the previous load is subtracted, and without drains the previous stage's final
    // isochrone is added. For example, Δσz 80, previous 50 and 12 left give 42, or 30 with drains.
    for (std::size_t p = 0; p < Index(n); ++p) {
        initial[p] = m_app.m_dDepthDSz[jj][p];
        if (nStage >= 2) {
            initial[p] -= m_dPrevStageDSz[jj][p];
            if (m_app.m_bCalcPvd == 0)
                initial[p] += m_app.m_dStageUe[ss - 1][jj][kTimes - 1][p];
        }
    }
    TabulateIsochrones(initial, n, m_stepping[jj], m_app.m_nDrainage[jj], store);
}

// ---- End times, areas, settlements reached, degrees -----------------------------------------

void CStagedSession::ComputeAreasAndSettlements(int nStage) {
    const std::size_t ss = Index(nStage - 1);
    for (int j = 0; j < FoundationLayerCount(m_app); ++j) {
        const std::size_t jj = Index(j);
        // The intervals of every layer end with the stage.
        if (nStage == 1)
            m_app.m_dStageEndDays[0][jj] = 0.0;
        m_app.m_dStageEndDays[ss + 1][jj] = m_app.m_dStageEndDays[ss][jj] + m_dStageDaysList[ss];

        auto& areas = m_app.m_dStageUeArea[ss][jj];
        // Non-consolidating layers integrate over no points.
        const int n = LayerConsolidates(m_app, j) ? m_app.m_nDepthPoints[jj] : 0;
        for (std::size_t k = 0; k < Index(kTimes); ++k)
            areas[k] = IsochroneArea(m_app.m_dStageUe[ss][jj][k], n, m_dFdDeltaZ);

        const double dUltimate = m_app.m_dStageLayerSc[jj];
        double& dRef = m_app.m_dStageUeAreaRef[ss][jj];
        double& dReached = m_app.m_dStageSc[ss][jj];
        if (nStage == 1) {
            // For stage 1 the reference area is the initial area, and reached = (1 − A_end/A0)·Sc.
            // For example, A0 100, A_end 40 and Sc 0.5 m give 0.3 m.
            dRef = areas[0];
            dReached = areas[0] < kSmallestFirstStageArea
                           ? 0.0
                           : (1.0 - areas[kTimes - 1] / areas[0]) * dUltimate;
            continue;
        }
        // The reference area is the initial area of a load applied at once that would have
        // consolidated as far as the settlement already reached: A0 / (1 - Sc reached / Sc).
        const double dRemaining =
            dUltimate > kSmallestSettlement ? 1.0 - m_app.m_dStageSc[ss - 1][jj] / dUltimate : 0.0;
        // A negligible initial area, or nothing left to settle, gives zero for both.
        if (areas[0] <= kSmallestArea || !(dRemaining > 0.0)) {
            dRef = 0.0;
            dReached = 0.0;
            continue;
        }
        dRef = areas[0] / dRemaining;
        dReached = (1.0 - areas[kTimes - 1] / dRef) * dUltimate;
    }
}

void CStagedSession::ComputeStageConsolidationDegree(int nStage) {
    const std::size_t ss = Index(nStage - 1);
    for (int j = 0; j < FoundationLayerCount(m_app); ++j) {
        const std::size_t jj = Index(j);
        const auto& areas = m_app.m_dStageUeArea[ss][jj];
        // A degree the areas cannot give counts as 0.
        const double dUv =
            DegreeAgainstReference(areas[0], m_app.m_dStageUeAreaRef[ss][jj], areas[kTimes - 1])
                .value_or(0.0);
        // The drains have worked since the start of stage 1.
        m_dUh[jj] = LayerHasDrains(m_app, j)
                        ? LayerRadialDegree(m_app, j, LayerThickness(m_dLayerTopAtSection, j),
                                            m_dElapsedDays)
                              .m_dValue
                        : 0.0;
        m_dUCombined[jj] = CombinedConsolidationDegree(dUv, m_dUh[jj]);
        // Degrees are in %, hence the 0.01. For example, U 60 with Sc 0.5 m and factor 1 gives
        // 0.3.
        m_dScAtStageEnd[jj] = m_dUCombined[jj] * m_app.m_dStageLayerSc[jj] * m_dLengthFactor * 0.01;
    }
}

// ---- Loading layers and history --------------------------------------------------------------

std::optional<CCheckMessage> CStagedSession::AddLoadingLayer() {
    if (m_nTopLoadLayer >= m_app.m_nEmbankLayers - 1)
        return NumberedMessage(CStagedMessage::TooManyLoadingLayers);
    ++m_nTopLoadLayer;
    return std::nullopt;
}

std::optional<CCheckMessage> CStagedSession::RemoveLoadingLayer() {
    if (m_nTopLoadLayer <= 0)
        return NumberedMessage(CStagedMessage::TooFewLoadingLayers);
    --m_nTopLoadLayer;
    return std::nullopt;
}

void CStagedSession::RecordLoadingHistory() const {
    // Only the computed stages are copied; entries beyond them keep their recorded values.
    m_app.m_nStages = std::max(m_app.m_nStages, m_nStageCount);
    for (std::size_t i = 0; i < Index(m_nStageCount); ++i) {
        m_app.m_nStageLayers[i] = m_nStageTopLayerList[i];
        m_app.m_dStageDays[i] = m_dStageDaysList[i];
    }
}

void DeleteLoadingHistory(CVeldoApp& app) {
    app.m_nStageLayers.fill(0);
    app.m_dStageDays.fill(365.0);
    app.m_nStages = 0;
}

// ---- CALCULATE and Next Step ----------------------------------------------------------------

CStagedSession::EStageOutcome CStagedSession::OnCalculateStage() {
    // The result arrays hold 50 stages; the dialog offers no 51st.
    if (m_nStageCount >= kStagedResults)
        return EStageOutcome::Refused;
    if (RestartedForChangedInput())
        return EStageOutcome::Restarted;
    // s is the 1-based number of the stage being computed.
    const int s = m_nStageCount + 1;
    // The first stage has no previous load to subtract.
    if (m_nStageCount == 0)
        FillAll(m_dPrevStageDSz, 0.0);

    // The section is fixed once staged construction has started: every stage has the same
    // layer tops and depth points.
    const double x = SectionX();
    // The tops are read again for every stage; the fill clears entries past the last layer.
    m_dLayerTopAtSection.fill(kNoLayerTop);
    for (int j = 0; j < FoundationLayerCount(m_app); ++j)
        m_dLayerTopAtSection[Index(j)] = m_stress.GetBoundaryElevation(x, j);

    // Every refusal comes before any state changes, so a refused stage leaves everything as it
    // was.
    if (auto message = CheckStage(s)) {
        m_ui.Show(*message);
        return EStageOutcome::Refused;
    }
    if (auto message = StageRunFault(m_app, x, SectionY())) {
        m_ui.Show(*message);
        return EStageOutcome::Refused;
    }
    std::array<double, kMaxFoundLayers> layerSc{};
    if (auto fault = ComputeStageLayerSettlements(layerSc)) {
        m_ui.Show(*fault);
        return EStageOutcome::Refused;
    }

    // Nothing below can fail: the stage is recorded now.
    m_dStageStartDays = m_dElapsedDays;
    m_dElapsedDays += m_dStageDaysEdit;
    m_nPrevTopLoadLayer = m_nTopLoadLayer;
    m_nStageTopLayerList[Index(s - 1)] = m_nTopLoadLayer;
    m_dStageDaysList[Index(s - 1)] = m_dStageDaysEdit;
    m_nStageCount = s;
    std::copy(layerSc.begin(), layerSc.end(), m_app.m_dStageLayerSc.begin());

    ComputeIntervalStepping(s);
    // The maxima are reset before the isochrones raise them.
    m_dUeMax = kNoMaximum;
    m_dSuMax = kNoMaximum;
    bool bProfileDone = false;
    for (int j = 0; j < FoundationLayerCount(m_app); ++j) {
        if (!LayerConsolidates(m_app, j))
            continue;
        // The depth profile is computed once, and only when some layer consolidates.
        if (!bProfileDone) {
            ComputeStageDepthProfile();
            bProfileDone = true;
        }
        ComputeLayerIsochrones(s, j);
    }
    ComputeAreasAndSettlements(s);

    // Saved only after the isochrones, which still needed the previous stage's load.
    m_dPrevStageDSz = m_app.m_dDepthDSz;
    m_bStageResults = 1;
    m_bRerun = 0;
    ComputeStageConsolidationDegree(s);
    KeepResults(m_app, CResultKind::Staged);
    return EStageOutcome::Computed;
}

int CStagedSession::LayerShortOfCompleteConsolidation() const {
    // Gives -1 with no stage or no drains. Otherwise it gives the last drained layer below
    // m_dUaveComplete.
    if (m_nStageCount == 0 || m_app.m_bCalcPvd != 1)
        return -1;
    int nShort = -1;
    for (int j = 0; j < FoundationLayerCount(m_app); ++j)
        if (LayerConsolidates(m_app, j) && LayerHasDrains(m_app, j) &&
            m_dUCombined[Index(j)] < m_app.m_dUaveComplete)
            nShort = j;
    return nShort;
}

bool CStagedSession::NextStepAvailable() const {
    // Available below the stage limit, while a rerun is pending, or when a drained layer falls
    // short.
    return m_nStageCount < kStagedResults || m_bRerun == 1 ||
           LayerShortOfCompleteConsolidation() >= 0;
}

CStagedSession::ENextStep
CStagedSession::OnNextStep(const std::function<void()>& fnShowPvdProblem) {
    if (RestartedForChangedInput())
        return ENextStep::Restarted;
    // Values below 60 or NaN are replaced by the default.
    if (!(m_app.m_dUaveComplete >= 60.0))
        m_app.m_dUaveComplete = kDefaultCompleteConsolidation;
    // One step back at most: the degrees tested are those of the last stage computed, so a
    // second press while the rerun is pending defines that rerun instead of stepping back
    // again with the days and load of a stage that is no longer the last.
    if (m_bRerun == 0 && LayerShortOfCompleteConsolidation() >= 0) {
        fnShowPvdProblem();
        // Steps back one stage and restores its start time. The stage's days and layers stay in
        // the lists for the rerun.
        --m_nStageCount;
        m_bRerun = 1;
        m_dElapsedDays = m_dStageStartDays;
        return ENextStep::Rerun;
    }
    if (m_nStageCount >= kStagedResults)
        return ENextStep::NoMoreStages;
    // Index m_nStageCount is the stage being defined, which after a rerun is the stage stepped
    // back from.
    m_dStageDaysEdit = m_dStageDaysList[Index(m_nStageCount)];
    m_nTopLoadLayer = m_nStageTopLayerList[Index(m_nStageCount)];
    return ENextStep::NextStage;
}
