/*
 * Checks the stored values that each stress computation reads, and returns the first one it cannot
 * compute with as a numbered message, or nothing when all pass. Each group check scans in a fixed
 * order (counts first, then rows or layers one by one) and stops at the first fault, so the
 * message names the earliest bad entry with one-based positions and limits in the project's units.
 * StressEngineFault chains the geometry type, the foundation, the water and the load of that type.
 * StressRunFault adds the sliders, the node placement and the node coordinates, and
 * SurchargeDiagramFault takes the foundation, the embankment and two section positions.
 */
#include "stress/core/StressPreflight.h"

#include "app/core/AppMessages.h"
#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"
#include "stress/core/StressMessages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

using A = CAppMessage;

// Loop counters here are never negative, so the cast only changes the type for the arrays'
// subscripts.
std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// The first of the first n entries that is not a number within ±limit; n when all are. The
// order is not checked: the engine takes the first entry beyond a point, and lists whose tail
// was never rebuilt are not in order.
template <class List> int FirstEntryBeyond(const List& x, int n, double limit) {
    // For example, with n = 3, limit 2e7 and entries {0, 3e7, 5}, the result is 1, which callers
    // report as position 2.
    for (int j = 0; j < n; ++j)
        if (!WithinLimits(x[Index(j)], -limit, limit))
            return j;
    return n;
}

} // namespace

// The count is checked before any layer is read, so the loops below index only slots 0 to
// kMaxFoundLayers - 1 and have at least one layer.
std::optional<CCheckMessage> FoundationLayersFault(const CVeldoApp& app) {
    const CMessageUnits units = MessageUnits(app);
    const int n = app.m_nFoundLayers;
    if (n > kMaxFoundLayers)
        return NumberedMessage(A::TooManyFoundationLayers);
    if (n < 1)
        return NumberedMessage(A::FoundationLayerCount, {n});
    // The merge keeps whatever an emptied row last held as the boundary of a soil without
    // points: finite, and meaningless.
    if (auto m = UndefinedFoundationSoilFault(app))
        return m;
    // The merged abscissae are scanned over the whole kMergedScan width against the wider
    // kMergedLimit, because their padding lies past the sentinel.
    const auto& x = app.m_dFoundMergedX;
    if (const int j = FirstEntryBeyond(x, kMergedScan, kMergedLimit); j < kMergedScan)
        return NumberedMessage(A::FoundationAbscissa,
                               {j + 1, units.Length(x[Index(j)]), units.Length(-kMergedLimit),
                                units.Length(kMergedLimit)});
    // Every layer has an elevation on each merged abscissa; the first one outside the extent names
    // layer b + 1 and position j + 1.
    for (int b = 0; b < n; ++b) {
        const auto& z = app.m_dFoundZAtMergedX[Index(b)];
        for (int j = 0; j < kMergedScan; ++j)
            if (!WithinExtent(z[Index(j)]))
                return NumberedMessage(A::FoundationElevation,
                                       {b + 1, units.Length(z[Index(j)]), j + 1,
                                        units.Length(-kCoordinateLimit),
                                        units.Length(kCoordinateLimit)});
    }
    // Layers are taken one at a time, unit weight before Poisson's ratio, so a bad Poisson's ratio
    // in layer 1 is reported before a bad unit weight in layer 2. Foundation layers pass true to
    // UnitWeightFault, embankment layers false.
    for (int b = 0; b < n; ++b) {
        if (auto m = UnitWeightFault(b + 1, app.m_dFoundUnitWeight[Index(b)], true))
            return m;
        if (auto m = PoissonFault(b + 1, app.m_dFoundPoisson[Index(b)]))
            return m;
    }
    return std::nullopt;
}

// With pressure rows only the rows are read; with a phreatic surface, only the water's unit weight
// and elevations. With neither, there is nothing to check.
std::optional<CCheckMessage> GroundwaterFault(const CVeldoApp& app) {
    const CMessageUnits units = MessageUnits(app);
    if (app.m_nWaterMode == kWaterPressures) {
        const int n = app.m_nPressurePoints;
        // A count of 0 is accepted: no pressure rows are read.
        if (!(n >= 0 && n <= kFoundSlots))
            return NumberedMessage(A::PressureRowCount, {n});
        for (int r = 0; r < n; ++r) {
            const double z = app.m_dPressureZ[Index(r)];
            const double u = app.m_dPressureU[Index(r)];
            if (!WithinExtent(z))
                return NumberedMessage(A::PressureElevation,
                                       {r + 1, units.Length(z), units.Length(-kCoordinateLimit),
                                        units.Length(kCoordinateLimit)});
            // A negative pressure gets its own message before the range check, so the range
            // message is left for values above kMaxWaterPressure and any other value WithinLimits
            // refuses.
            if (u < 0.0)
                return NumberedMessage(CAppMessage::NegativeWaterPressure);
            if (!WithinLimits(u, 0.0, kMaxWaterPressure))
                return NumberedMessage(A::PressureValue, {r + 1, units.Stress(u), units.Stress(0.0),
                                                          units.Stress(kMaxWaterPressure)});
        }
        return std::nullopt;
    }
    // Any value other than 1 means no phreatic surface.
    if (app.m_bWaterPresent != 1)
        return std::nullopt;
    // The water's unit weight is checked before the surface's elevations, with a message built
    // from the unit system and the caret-label option.
    if (!WithinLimits(app.m_dGammaWater, kMinWaterUnitWeight, kMaxWaterUnitWeight))
        return WaterUnitWeightMessage(app.m_nUnits, app.m_bCaretUnitLabels == 1);
    for (int j = 0; j < kMergedScan; ++j) {
        const double z = app.m_dWaterZAtMergedX[Index(j)];
        if (!WithinExtent(z))
            return NumberedMessage(A::PhreaticElevation,
                                   {units.Length(z), j + 1, units.Length(-kCoordinateLimit),
                                    units.Length(kCoordinateLimit)});
    }
    return std::nullopt;
}

std::optional<CCheckMessage> EmbankmentFault(const CVeldoApp& app) {
    const CMessageUnits units = MessageUnits(app);
    const CMessageQuantity lo = units.Length(-kCoordinateLimit);
    const CMessageQuantity hi = units.Length(kCoordinateLimit);
    // A count of 0 is accepted: an embankment without layers reads no layer data.
    const int n = app.m_nEmbankLayers;
    if (n > kMaxEmbankLayers)
        return NumberedMessage(A::TooManyEmbankmentSoils);
    if (n < 0)
        return NumberedMessage(A::EmbankmentLayerCount, {n});
    // The stored merged count is clamped before it bounds the scans, so a count of 500 scans
    // kEmbankPoints entries and a negative count scans none.
    const int nMerged = std::clamp(app.m_nEmbMergedX, 0, kEmbankPoints);
    const auto& xm = app.m_dEmbMergedX;
    if (const int j = FirstEntryBeyond(xm, nMerged, kCoordinateLimit); j < nMerged)
        return NumberedMessage(A::EmbankmentAbscissa, {j + 1, units.Length(xm[Index(j)]), lo, hi});
    // For each layer in turn: its end abscissae, end elevations, elevations on the merged
    // abscissae, working points and unit weight.
    for (int i = 0; i < n; ++i) {
        const auto ii = Index(i);
        for (const double x : {app.m_dEmbX1[ii], app.m_dEmbX2[ii]})
            if (!WithinExtent(x))
                return NumberedMessage(A::EmbankmentEnd, {i + 1, units.Length(x), lo, hi});
        for (const double z : {app.m_dEmbZ1[ii], app.m_dEmbZ2[ii]})
            if (!WithinExtent(z))
                return NumberedMessage(A::EmbankmentEndElevation, {i + 1, units.Length(z), lo, hi});
        for (int j = 0; j < nMerged; ++j) {
            const double z = app.m_dEmbZAtMergedX[ii][Index(j)];
            if (!WithinExtent(z))
                return NumberedMessage(A::EmbankmentElevation,
                                       {i + 1, units.Length(z), j + 1, lo, hi});
        }
        // The surcharge reads the first and the last working point of the boundary.
        const auto nLast = Index(std::clamp(app.m_nEmbPtsWork[ii], 1, kEmbankPoints) - 1);
        // The working-point count is clamped to 1..kEmbankPoints, so slot 0 and nLast always
        // exist: a stored count of 0 checks point 0 twice.
        for (const double v : {app.m_dEmbXWork[ii][0], app.m_dEmbZWork[ii][0],
                               app.m_dEmbXWork[ii][nLast], app.m_dEmbZWork[ii][nLast]})
            if (!WithinExtent(v))
                return NumberedMessage(A::EmbankmentPoint, {i + 1, units.Length(v), lo, hi});
        if (auto m = UnitWeightFault(i + 1, app.m_dEmbankUnitWeight[ii], false))
            return m;
    }
    // The reference node is checked once, after every layer has passed.
    if (!WithinExtent(app.m_dRefX) || !WithinExtent(app.m_dRefZ))
        return NumberedMessage(A::ReferenceNode,
                               {units.Length(app.m_dRefX), units.Length(app.m_dRefZ), lo, hi});
    // The crest length may be 0 and up to kSizeLimit; the end slope angle may lie from 0 to 90
    // degrees and is reported as a plain number, without units.
    if (!WithinLimits(app.m_dEmbCrestLengthY, 0.0, kSizeLimit))
        return NumberedMessage(A::CrestLength, {units.Length(app.m_dEmbCrestLengthY),
                                                units.Length(0.0), units.Length(kSizeLimit)});
    if (!WithinLimits(app.m_dEmbEndSlopeAngle, 0.0, 90.0))
        return NumberedMessage(A::EndSlopeAngle, {app.m_dEmbEndSlopeAngle});
    return std::nullopt;
}

// The count bounds the loop, so it is checked first. Each footing's length, width, centre and load
// go to CheckFooting with its zero-based index, and the first fault's message is moved out.
std::optional<CCheckMessage> FootingsFault(const CVeldoApp& app) {
    const CMessageUnits units = MessageUnits(app);
    const int n = app.m_nFootings;
    if (!(n >= 0 && n <= kMaxFootings))
        return NumberedMessage(A::FootingCount, {n});
    for (int i = 0; i < n; ++i) {
        const auto ii = Index(i);
        if (auto fault =
                CheckFooting(i,
                             {app.m_dFootingL[ii], app.m_dFootingB[ii], app.m_dFootingX[ii],
                              app.m_dFootingY[ii], app.m_dFootingQ[ii]},
                             units))
            return std::move(fault->m_message);
    }
    return std::nullopt;
}

std::optional<CCheckMessage> AccuracySettingsFault(const CVeldoApp& app) {
    // The message gives the one-based slider number and its stored value.
    for (int k = 0; k < 4; ++k) {
        const int v = app.m_nAccuracy[Index(k)];
        if (!(v >= 0 && v <= kMaxSlider))
            return NumberedMessage(A::AccuracySetting, {k + 1, v});
    }
    return std::nullopt;
}

// An unknown type is refused first, because the last step picks the footing or embankment check by
// the type.
std::optional<CCheckMessage> StressEngineFault(const CVeldoApp& app) {
    const int nType = app.m_nGeometryType;
    if (!IsKnownGeometry(nType))
        return NumberedMessage(A::AnalysisType, {nType});
    if (auto message = FoundationLayersFault(app))
        return message;
    if (auto message = GroundwaterFault(app))
        return message;
    // Only the load of the chosen type is checked: an embankment project's footing data is never
    // read here.
    return IsFootingGeometry(nType) ? FootingsFault(app) : EmbankmentFault(app);
}

std::optional<CCheckMessage> NodePlacementFault(const CStressRunInput& in) {
    const int nMode = in.nNodeMode;
    // The mode must lie from kNodesHorizontalLine to kNodesGrid.
    if (!(nMode >= kNodesHorizontalLine && nMode <= kNodesGrid))
        return NumberedMessage(CStressMessage::NodeMode, {nMode});
    for (int k = 0; k < 4; ++k) {
        // Count 0 is the horizontal line's, 1 the vertical line's, 2 and 3 the grid's columns and
        // rows; a single point has none.
        const bool bUsed =
            (nMode == kNodesGrid && k >= 2) ||
            ((nMode == kNodesHorizontalLine || nMode == kNodesVerticalLine) && k == nMode);
        const int n = in.nNodeCount[Index(k)];
        // Counts the mode does not use may hold anything; a vertical line with a stored 0 in slot
        // 0 passes.
        if (bUsed && !(n >= 1 && n <= kStressNodes))
            return NumberedMessage(CStressMessage::NodeCount, {n});
    }
    return std::nullopt;
}

// Engine data, sliders, placement, then coordinates; the first fault found is returned.
std::optional<CCheckMessage> StressRunFault(const CVeldoApp& app, const CStressRunInput& in) {
    if (auto message = StressEngineFault(app))
        return message;
    if (auto message = AccuracySettingsFault(app))
        return message;
    if (auto message = NodePlacementFault(in))
        return message;
    // Node X and Z and the section's X and Y are divided by the length factor before the range
    // test. dFromY and dToY are tested as stored, as PlaceStressNodes uses them.
    const double f = in.dLengthFactor;
    const CMessageUnits units = MessageUnits(app);
    for (const double v : {in.dNodeFromX / f, in.dNodeToX / f, in.dNodeFromZ / f, in.dNodeToZ / f,
                           in.dSectionX / f, in.dSectionY / f, in.dFromY, in.dToY})
        if (!WithinExtent(v))
            return NumberedMessage(
                CStressMessage::NodeCoordinate,
                {units.Length(v), units.Length(-kCoordinateLimit), units.Length(kCoordinateLimit)});
    return std::nullopt;
}

std::optional<CCheckMessage> StressValuesFault(const CStressValues& values, double x, double z,
                                               const CMessageUnits& units) {
    // One non-finite component is enough to refuse the whole point.
    if (std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    return StressNotComputedMessage(x, z, units);
}

CCheckMessage SectionPositionMessage(double d, const CMessageUnits& units) {
    return NumberedMessage(
        CStressMessage::SectionPosition,
        {units.Length(d), units.Length(-kCoordinateLimit), units.Length(kCoordinateLimit)});
}

CCheckMessage StressNotComputedMessage(double x, double z, const CMessageUnits& units) {
    return NumberedMessage(CStressMessage::StressNotComputed, {units.Length(x), units.Length(z)});
}

// Unlike StressEngineFault, this checks the embankment whatever the geometry type and does not
// check the water; the reference elevation is tested before the section's X.
std::optional<CCheckMessage> SurchargeDiagramFault(const CVeldoApp& app, double dRefZ,
                                                   double dSectionX) {
    if (auto m = FoundationLayersFault(app))
        return m;
    if (auto m = EmbankmentFault(app))
        return m;
    for (const double d : {dRefZ, dSectionX})
        if (!WithinExtent(d))
            return SectionPositionMessage(d, MessageUnits(app));
    return std::nullopt;
}
