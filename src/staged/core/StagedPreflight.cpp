/*
 * Decides what the time-rate and stage runs refuse before they compute, returning the first fault
 * as a numbered message or nothing. Both entry points go through ConsolidatingLayersFault, which
 * tests in a fixed order: stress engine data, accuracy settings, the analysed point, consolidation
 * data, drainage codes, shear-strength data and finally drain data. The first failing test ends
 * the search, so later data is never reported while an earlier fault stands. The time-rate run
 * reads preconsolidation by model and adds the user-defined initial pressures. The stage run first
 * checks sub-layer percentages in model 1 and reads preconsolidation per layer.
 */
#include "staged/core/StagedPreflight.h"

#include "app/core/InputChecks.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/SettlementPreflight.h"
#include "staged/core/ConsolidationLayers.h"
#include "staged/core/DrainFactors.h"
#include "staged/core/DrainInputChecks.h"
#include "staged/core/StagedMessages.h"
#include "staged/core/StrengthGain.h"
#include "stress/core/StressMessages.h"
#include "stress/core/StressPreflight.h"

#include <cstddef>

namespace {

using M = CStagedMessage;

// Turns a layer or point counter into an array index; the callers only pass counters that start at
// 0.
std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// Stops at the first layer that both consolidates and has drains. Drain data is only examined when
// such a layer exists.
bool AnyLayerWithDrains(const CVeldoApp& app) {
    for (int j = 0; j < FoundationLayerCount(app); ++j)
        if (LayerConsolidates(app, j) && LayerHasDrains(app, j))
            return true;
    return false;
}

// The shared shear-strength input check runs first. Then, for consolidating layers only, S must
// lie in [0, kMaxShearS] and m in [0, kMaxShearM]. Each message carries the 1-based layer number
// and the offending value.
std::optional<CCheckMessage> ShearDataFault(const CVeldoApp& app) {
    if (auto m = CheckShearStrengthInput(app.m_nFoundLayers, app.m_bLayerConsolidates,
                                         app.m_dShearS, app.m_dShearM))
        return m;
    for (int j = 0; j < FoundationLayerCount(app); ++j) {
        if (!LayerConsolidates(app, j))
            continue;
        const double s = app.m_dShearS[Index(j)];
        const double m = app.m_dShearM[Index(j)];
        if (!WithinLimits(s, 0.0, kMaxShearS))
            return NumberedMessage(M::ShearSRange, {j + 1, s});
        if (!WithinLimits(m, 0.0, kMaxShearM))
            return NumberedMessage(M::ShearMRange, {j + 1, m});
    }
    return std::nullopt;
}

// What both runs read of the consolidating layers at the point (x, y).
std::optional<CCheckMessage> ConsolidatingLayersFault(const CVeldoApp& app, double x, double y,
                                                      CPreconsolidationSource eSource) {
    if (auto m = StressEngineFault(app))
        return m;
    if (auto m = AccuracySettingsFault(app))
        return m;
    // x is tested before y, so with both outside the extent only x is reported.
    for (const double d : {x, y})
        if (!WithinExtent(d))
            return SectionPositionMessage(d, MessageUnits(app));
    if (auto m = ConsolidationDataFault(app, eSource))
        return m;
    // Only consolidating layers need a drainage code of 0, 1 or 2. For example, code 3 on the
    // second layer gives DrainageCode with {2, 3}.
    for (int j = 0; j < FoundationLayerCount(app); ++j) {
        const int nDrainage = app.m_nDrainage[Index(j)];
        if (LayerConsolidates(app, j) && !(nDrainage >= 0 && nDrainage <= 2))
            return NumberedMessage(M::DrainageCode, {j + 1, nDrainage});
    }
    if (auto m = ShearDataFault(app))
        return m;
    // Drain data comes last and is reached only when every earlier test passed.
    return DrainDataFault(app);
}

} // namespace

// Returns nothing when no layer has drains. Otherwise it tests, in order, D, the drain's sizes,
// the computed dw, F(n) and Fs, the Fr' data, and then ch layer by layer.
std::optional<CCheckMessage> DrainDataFault(const CVeldoApp& app) {
    if (!AnyLayerWithDrains(app))
        return std::nullopt;
    const CMessageUnits units = MessageUnits(app);
    const double dD = app.m_dPvdInfluenceDiameter;
    if (auto m = CheckInfluenceDiameter(dD, app.m_nUnits))
        return m;
    if (auto m = CheckDrainDimensions(app.m_dDrainWidth, app.m_dDrainThickness, app.m_dDwEntered,
                                      app.m_nUnits))
        return m;
    // dw is 0 until its dialog has computed it.
    if (auto m = CheckDrainDiameterRange(app.m_dDw, app.m_nUnits))
        return m;
    for (const double d : {app.m_dFn, app.m_dFs})
        if (auto m = CheckDrainFactor(d))
            return m;
    if (auto m = CheckDrainResistanceData(app.m_nFrMethod, app.m_dFrFraction, app.m_dFrCoefOneWay,
                                          app.m_dFrCoefTwoWay))
        return m;
    // Every layer is passed with its consolidation flag and a 0/1 drain flag, and CheckLayerCh
    // decides what to test for it.
    for (int j = 0; j < FoundationLayerCount(app); ++j) {
        const CPvdLayerInput layer{app.m_bLayerConsolidates[Index(j)], app.m_dCv[Index(j)],
                                   app.m_dCh[Index(j)], LayerHasDrains(app, j) ? 1 : 0};
        if (auto m = CheckLayerCh(j + 1, layer, units))
            return m;
    }
    return std::nullopt;
}

// Each consolidating layer needs between 1 and kUserUe0Points points. Each point needs z/H in [0,
// 1] and a pressure from 0 to kMaxUserUe0. A negative pressure gets its own message before the
// range test.
std::optional<CCheckMessage> UserUe0Fault(const CVeldoApp& app) {
    const CMessageUnits units = MessageUnits(app);
    for (int j = 0; j < FoundationLayerCount(app); ++j) {
        if (!LayerConsolidates(app, j))
            continue;
        const auto jj = Index(j);
        const int n = app.m_nUserUe0Points[jj];
        if (n > kUserUe0Points)
            return NumberedMessage(M::UserUe0TooMany, {j + 1});
        if (n < 1)
            return NumberedMessage(M::UserUe0None, {j + 1});
        for (int i = 0; i < n; ++i) {
            const double zh = app.m_dUserUe0ZH[jj][Index(i)];
            const double ue = app.m_dUserUe0[jj][Index(i)];
            if (!WithinLimits(zh, 0.0, 1.0))
                return NumberedMessage(M::UserUe0ZH, {j + 1});
            if (ue < 0.0)
                return NumberedMessage(M::UserUe0Negative, {j + 1});
            // The range message numbers the point first, then the layer, and gives the value and
            // both limits in the display stress units.
            if (!WithinLimits(ue, 0.0, kMaxUserUe0))
                return NumberedMessage(
                    M::UserUe0Range,
                    {i + 1, j + 1, units.Stress(ue), units.Stress(0.0), units.Stress(kMaxUserUe0)});
        }
    }
    return std::nullopt;
}

std::optional<CCheckMessage> TimeRateRunFault(const CVeldoApp& app, double x, double y,
                                              int nUe0Source) {
    if (auto m = ConsolidatingLayersFault(app, x, y, CPreconsolidationSource::ByModel))
        return m;
    // Any code other than 1 is treated as pressures from the load and adds no check.
    if (nUe0Source == 1)
        return UserUe0Fault(app);
    return std::nullopt;
}

std::optional<CCheckMessage> StageRunFault(const CVeldoApp& app, double x, double y) {
    // The sub-layer percentages are tested before everything else, and only in consolidation model
    // 1.
    if (app.m_nConsolLayerModel == 1)
        if (auto m = SubLayerPercentagesFault(app))
            return m;
    return ConsolidatingLayersFault(app, x, y, CPreconsolidationSource::Layer);
}
