#include "settlement/core/SubLayerData.h"

#include "settlement/core/ConsolidationData.h"
#include "settlement/core/SettlementMessages.h"

#include <algorithm>
#include <cstddef>

namespace {

int LayerCount(int nLayers) {
    return std::clamp(nLayers, 0, kMaxFoundLayers);
}

int SubLayersInUse(const CSubLayerInput& input) {
    return std::clamp(input.nSubLayers, 0, kSubLayers);
}

std::size_t LayerIndex(const CSubLayerInput& input) {
    return static_cast<std::size_t>(std::clamp(input.nLayer, 1, kMaxFoundLayers) - 1);
}

// The last sub-layer (1-based) among the first nCount for which failed holds, 0 for none.
template <class CFailed> int LastSubLayer(const CSubLayerInput& input, int nCount, CFailed failed) {
    int nLast = 0;
    for (int k = 0; k < nCount; ++k) {
        if (failed(input.subLayers[k]))
            nLast = k + 1;
    }
    return nLast;
}

std::optional<CCheckMessage> SubLayerMessage(CSettlementMessage eName, int nSubLayer) {
    if (nSubLayer == 0)
        return std::nullopt;
    return NumberedMessage(eName, {nSubLayer});
}

} // namespace

CSingleLayerInput ReadSingleLayerInput(const CVeldoApp& app) {
    CSingleLayerInput input;
    input.nLayers = LayerCount(app.m_nFoundLayers);
    for (int j = 0; j < input.nLayers; ++j) {
        input.bConsolidates[j] = app.m_bLayerConsolidates[j];
        input.nSubLayers[j] = app.m_nSubLayerCount[j];
        input.nDrainage[j] = app.m_nDrainage[j];
    }
    input.nFdScheme = app.m_nFdScheme;
    return input;
}

std::optional<CCheckMessage> CheckSingleLayerData(const CSingleLayerInput& input) {
    const int nLayers = LayerCount(input.nLayers);
    const auto first = input.bConsolidates.begin();
    const int nMarked = static_cast<int>(std::count(first, first + nLayers, 1));
    if (nMarked != 1)
        return NumberedMessage(CSettlementMessage::SingleLayerCount, {nMarked});
    const auto j = std::find(first, first + nLayers, 1) - first;
    return CheckSubLayerCount(input.nSubLayers[static_cast<std::size_t>(j)]);
}

void StoreSingleLayerData(CVeldoApp& app, const CSingleLayerInput& input) {
    for (int j = 0; j < LayerCount(input.nLayers); ++j) {
        app.m_bLayerConsolidates[j] = input.bConsolidates[j];
        app.m_nDrainage[j] = input.nDrainage[j];
        if (input.bConsolidates[j] == 1)
            app.m_nSubLayerCount[j] = input.nSubLayers[j];
    }
    app.m_nFdScheme = input.nFdScheme;
}

CSubLayerInput ReadSubLayerInput(const CVeldoApp& app, int nLayer, int nSubLayers) {
    CSubLayerInput input;
    input.nLayer = nLayer;
    input.nSubLayers = nSubLayers;
    const std::size_t j = LayerIndex(input);
    for (std::size_t k = 0; k < static_cast<std::size_t>(kSubLayers); ++k) {
        input.subLayers[k] = {app.m_nSubLayerOverConsolidated[j][k],
                              app.m_dSubLayerCc[j][k],
                              app.m_dSubLayerCr[j][k],
                              app.m_dSubLayerE0[j][k],
                              app.m_dSubLayerCv[j][k],
                              app.m_nSubLayerPercent[j][k],
                              app.m_dSubLayerOcr[j][k],
                              app.m_dSubLayerPopTop[j][k],
                              app.m_dSubLayerPopBottom[j][k]};
    }
    input.bE0NotGiven = app.m_bE0NotGiven;
    input.bPreconsolidationByPop = app.m_bPreconsolidationByPop;
    return input;
}

int AccumulatedPercent(const CSubLayerInput& input) {
    int nSum = 0;
    for (int k = 0; k < SubLayersInUse(input); ++k)
        nSum += input.subLayers[k].nPercent;
    return nSum;
}

std::optional<CCheckMessage> CheckSubLayerData(const CSubLayerInput& input) {
    using enum CSettlementMessage;
    const int nUsed = SubLayersInUse(input);
    if (input.bPreconsolidationByPop == 0) {
        if (auto m = SubLayerMessage(
                SubLayerOcr,
                LastSubLayer(input, nUsed, [](const CSubLayer& s) { return s.dOcr < 1.0; })))
            return m;
    } else {
        if (auto m = SubLayerMessage(PopTop, LastSubLayer(input, nUsed, [](const CSubLayer& s) {
                                         return s.dPopTop < 0.0;
                                     })))
            return m;
        if (auto m = SubLayerMessage(PopBottom, LastSubLayer(input, nUsed, [](const CSubLayer& s) {
                                         return s.dPopBottom < 0.0;
                                     })))
            return m;
    }
    if (const int nSum = AccumulatedPercent(input); nSum != 100)
        return NumberedMessage(SubLayerPercentTotal, {nSum});
    // Hidden sub-layers are stored too, so their compressibility is checked as well.
    if (auto m = SubLayerMessage(
            SubLayerCc,
            LastSubLayer(input, kSubLayers, [](const CSubLayer& s) { return s.dCc < 0.0; })))
        return m;
    if (auto m = SubLayerMessage(
            SubLayerCr,
            LastSubLayer(input, kSubLayers, [](const CSubLayer& s) { return s.dCr < 0.0; })))
        return m;
    if (auto m = SubLayerMessage(
            SubLayerE0,
            LastSubLayer(input, kSubLayers, [](const CSubLayer& s) { return s.dE0 < 0.0; })))
        return m;
    for (int k = 0; k < nUsed; ++k) {
        if (!(input.subLayers[k].dCv > 0.0))
            return SubLayerCvMessage(k + 1);
    }
    return std::nullopt;
}

std::optional<CCheckMessage> SubLayerConflict(const CSubLayerInput& input) {
    const bool bByPop = input.bPreconsolidationByPop == 1;
    return SubLayerMessage(CSettlementMessage::SubLayerNormallyConsolidated,
                           LastSubLayer(input, SubLayersInUse(input), [bByPop](const CSubLayer& s) {
                               if (s.bOverConsolidated != 0)
                                   return false;
                               return bByPop ? s.dPopTop > 0.0 || s.dPopBottom > 0.0 : s.dOcr > 1.0;
                           }));
}

void StoreSubLayerData(CVeldoApp& app, const CSubLayerInput& input) {
    const std::size_t j = LayerIndex(input);
    for (std::size_t k = 0; k < static_cast<std::size_t>(kSubLayers); ++k) {
        const CSubLayer& s = input.subLayers[k];
        app.m_nSubLayerOverConsolidated[j][k] = s.bOverConsolidated;
        app.m_dSubLayerCc[j][k] = s.dCc;
        app.m_dSubLayerCr[j][k] = s.dCr;
        app.m_dSubLayerE0[j][k] = s.dE0;
        app.m_dSubLayerCv[j][k] = s.dCv;
        app.m_nSubLayerPercent[j][k] = s.nPercent;
        app.m_dSubLayerOcr[j][k] = s.dOcr;
        app.m_dSubLayerPopTop[j][k] = s.dPopTop;
        app.m_dSubLayerPopBottom[j][k] = s.dPopBottom;
    }
    app.m_bE0NotGiven = input.bE0NotGiven;
    app.m_bPreconsolidationByPop = input.bPreconsolidationByPop;
}
