/*
 * Checks a stored project before a settlement run computes and returns the first fault as a
 * message, or nothing when every check passes. Each run-level function calls the shared checks in
 * a fixed order and stops at the first that answers, so the order decides which message shows when
 * several values are wrong. The soil checks take a CSoilMessages set, so one routine serves a
 * layer and a sub-layer alike, differing only in the messages and the number they carry.
 */
#include "settlement/core/SettlementPreflight.h"

#include "app/core/VeldoApp.h"
#include "settlement/core/ElasticInput.h"
#include "settlement/core/SecondaryCompression.h"
#include "settlement/core/SettlementMessages.h"
#include "settlement/core/SubLayerData.h"
#include "stress/core/StressMessages.h"
#include "stress/core/StressPreflight.h"

#include <algorithm>
#include <cstddef>

namespace {

using S = CSettlementMessage;

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// The messages of one set of soil data: a layer's or a sub-layer's.
struct CSoilMessages {
    S eCc, eCr, eE0, eRange, eOcr, eOcrRange, ePopRange;
};
// One message serves a negative Cc, Cr or e0 of a layer; the sub-layer set names each value apart.
constexpr CSoilMessages kLayerMessages{
    S::Compressibility, S::Compressibility, S::Compressibility, S::CompressibilityRange, S::Ocr,
    S::OcrRange,        S::PopRange};
constexpr CSoilMessages kSubLayerMessages{
    S::SubLayerCc,  S::SubLayerCr,       S::SubLayerE0,      S::SubLayerCompressibility,
    S::SubLayerOcr, S::SubLayerOcrRange, S::SubLayerPopRange};

// All three values are checked for sign before any is checked for range, so with Cc = 150 and e0 =
// -1 the negative e0 is reported. When m_bE0NotGiven is 1, e0 enters as 0.0 and passes both.
std::optional<CCheckMessage> CompressibilityFault(const CVeldoApp& app, const CSoilState& v, int n,
                                                  const CSoilMessages& m) {
    const bool bE0 = app.m_bE0NotGiven != 1;
    const std::pair<double, S> values[] = {
        {v.dCc, m.eCc}, {v.dCr, m.eCr}, {bE0 ? v.dE0 : 0.0, m.eE0}};
    for (const auto& [d, eNegative] : values)
        if (d < 0.0)
            return NumberedMessage(eNegative, {n});
    for (const auto& [d, eNegative] : values)
        if (!WithinLimits(d, 0.0, kMaxCompressibility))
            return NumberedMessage(m.eRange, {n, d});
    return std::nullopt;
}

// In OCR mode an OCR of 0.5 gets eOcr and one of 2000 gets eOcrRange with the value. Any other
// mode value checks (Pc-Po): negatives use the shared PopTop and PopBottom messages whatever the
// set, and a range fault shows the value and its limits in the project's stress units.
std::optional<CCheckMessage> PreconsolidationFault(const CVeldoApp& app, const CSoilState& v, int n,
                                                   const CSoilMessages& m) {
    if (app.m_bPreconsolidationByPop == 0) {
        if (v.dOcr < 1.0)
            return NumberedMessage(m.eOcr, {n});
        if (!WithinLimits(v.dOcr, 1.0, kMaxOcr))
            return NumberedMessage(m.eOcrRange, {n, v.dOcr});
        return std::nullopt;
    }
    const CMessageUnits units = MessageUnits(app);
    if (v.dPopTop < 0.0)
        return NumberedMessage(S::PopTop, {n});
    if (v.dPopBottom < 0.0)
        return NumberedMessage(S::PopBottom, {n});
    for (const double d : {v.dPopTop, v.dPopBottom})
        if (!WithinLimits(d, 0.0, kMaxPop))
            return NumberedMessage(m.ePopRange,
                                   {n, units.Stress(d), units.Stress(0.0), units.Stress(kMaxPop)});
    return std::nullopt;
}

} // namespace

std::optional<CCheckMessage> ConsolidationDataFault(const CVeldoApp& app,
                                                    CPreconsolidationSource eSource) {
    const bool bSubLayers = app.m_nConsolLayerModel == 1;
    for (int j = 0; j < LayersInUse(app.m_nFoundLayers); ++j) {
        if (app.m_bLayerConsolidates[Index(j)] != 1)
            continue;
        const CSoilState layer = LayerSoilState(app, j);
        if (!bSubLayers) {
            if (auto m = CompressibilityFault(app, layer, j + 1, kLayerMessages))
                return m;
            if (auto m = PreconsolidationFault(app, layer, j + 1, kLayerMessages))
                return m;
            continue;
        }
        // The stored count is clamped for the loop: 0 checks one sub-layer, 12 checks kSubLayers.
        const int nCount = std::clamp(app.m_nSubLayerCount[Index(j)], 1, kSubLayers);
        for (int k = 0; k < nCount; ++k) {
            const CSoilState sub = SubLayerSoilState(app, j, k);
            // Sub-layer messages carry the sub-layer's number k + 1, not the layer's.
            if (auto m = CompressibilityFault(app, sub, k + 1, kSubLayerMessages))
                return m;
            if (eSource == CPreconsolidationSource::ByModel)
                if (auto m = PreconsolidationFault(app, sub, k + 1, kSubLayerMessages))
                    return m;
        }
        // With Layer as the source the sub-layers give only compressibility, and the layer's own
        // OCR or (Pc-Po) is checked once after them.
        if (eSource == CPreconsolidationSource::Layer)
            if (auto m = PreconsolidationFault(app, layer, j + 1, kLayerMessages))
                return m;
    }
    return std::nullopt;
}

std::optional<CCheckMessage> SectionFault(const CSettlementSection& section,
                                          const CMessageUnits& units) {
    for (const double d : {section.dFrom, section.dTo, section.dSectionX, section.dSectionY})
        if (!WithinExtent(d))
            return SectionPositionMessage(d, units);
    return std::nullopt;
}

std::optional<CCheckMessage> ConsolidationRunFault(const CVeldoApp& app,
                                                   const CSettlementSection& section) {
    // Stress engine data, then accuracy, then the section, then the soil data as the layer model
    // stores it.
    if (auto m = StressEngineFault(app))
        return m;
    if (auto m = AccuracySettingsFault(app))
        return m;
    if (auto m = SectionFault(section, MessageUnits(app)))
        return m;
    return ConsolidationDataFault(app, CPreconsolidationSource::ByModel);
}

std::optional<CCheckMessage> ImmediateRunFault(const CVeldoApp& app,
                                               const CSettlementSection& section) {
    const CMessageUnits units = MessageUnits(app);
    const std::size_t nLayers = Index(LayersInUse(app.m_nFoundLayers));
    // Only the first nLayers entries of E and ν are viewed, and the elastic check's fault is
    // reduced to its message.
    if (auto fault = ElasticInputFault(std::span(app.m_dYoungModulus.data(), nLayers),
                                       std::span(app.m_dFoundPoisson.data(), nLayers), units))
        return fault->m_message;
    if (auto m = StressEngineFault(app))
        return m;
    if (auto m = AccuracySettingsFault(app))
        return m;
    if (auto m = SectionFault(section, units))
        return m;
    if (!WithinExtent(app.m_dElasticHi))
        return NumberedMessage(S::ElasticBottom,
                               {units.Length(app.m_dElasticHi), units.Length(-kCoordinateLimit),
                                units.Length(kCoordinateLimit)});
    return std::nullopt;
}

std::optional<CCheckMessage> CreepRunFault(const CVeldoApp& app, double dSectionX) {
    if (auto m = FoundationLayersFault(app))
        return m;
    // The layers' thicknesses are read there.
    if (!WithinExtent(dSectionX))
        return SectionPositionMessage(dSectionX, MessageUnits(app));
    // The zero-initialized array gives CheckCreepInput and the loop below kMaxFoundLayers entries;
    // any entry not copied stays 0.
    std::array<double, kMaxFoundLayers> ratios{};
    std::copy(app.m_dCalphaOverCc.begin(), app.m_dCalphaOverCc.end(), ratios.begin());
    if (auto m = CheckCreepInput(app, ratios, app.m_dCreepT2T1))
        return m;
    if (!WithinLimits(app.m_dCreepT2T1, 1.0, kMaxCreepTimeRatio))
        return NumberedMessage(S::CreepTimeRatioRange, {app.m_dCreepT2T1});
    // For each consolidating layer the creep ratio is range-checked before its Cc, Cr and e0.
    for (int j = 0; j < app.m_nFoundLayers; ++j) {
        if (app.m_bLayerConsolidates[Index(j)] != 1)
            continue;
        if (!WithinLimits(ratios[Index(j)], 0.0, kMaxCreepRatio))
            return NumberedMessage(S::CreepRatioRange, {j + 1, ratios[Index(j)]});
        if (auto m = CompressibilityFault(app, LayerSoilState(app, j), j + 1, kLayerMessages))
            return m;
    }
    return std::nullopt;
}

std::optional<CCheckMessage> WalkDepthFault(double x, double dTop, double dBottom, double dSlice,
                                            const CMessageUnits& units) {
    // The slice count is the height over the slice: from 0 down to -10,000 m at 0.1 m it is
    // 100,000, within kMaxWalkSlices, so no message.
    if ((dTop - dBottom) / dSlice <= kMaxWalkSlices)
        return std::nullopt;
    return WalkTooDeepMessage(x, units);
}

CCheckMessage WalkTooDeepMessage(double x, const CMessageUnits& units) {
    return NumberedMessage(S::WalkTooDeep, {units.Length(x), kMaxWalkSlices});
}
