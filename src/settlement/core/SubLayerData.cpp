/*
 * Moves the single-layer model's choices and sub-layer soil data between the project and the
 * dialogs' working copies, and checks them in between. A dialog reads a copy with a Read function,
 * edits it, runs the Check functions, which return the first fault only, and writes back with the
 * matching Store function. Project storage is indexed by 0-based layer and sub-layer, while the
 * sub-layer copy carries a 1-based layer number.
 */
#include "settlement/core/SubLayerData.h"

#include "settlement/core/SettlementMessages.h"

#include <algorithm>
#include <cstddef>

namespace {

// Counts outside 0..kSubLayers are clamped, so a negative count uses no sub-layers.
int SubLayersInUse(const CSubLayerInput& input) {
    return std::clamp(input.nSubLayers, 0, kSubLayers);
}

// nLayer is clamped to 1..kMaxFoundLayers before turning 0-based: 0 reads index 0, a number past
// the last reads the last layer.
std::size_t LayerIndex(const CSubLayerInput& input) {
    return static_cast<std::size_t>(std::clamp(input.nLayer, 1, kMaxFoundLayers) - 1);
}

} // namespace

CSoilState SubLayerSoilState(const CVeldoApp& app, int j, int k) {
    return {app.m_nSubLayerOverConsolidated[j][k],
            app.m_dSubLayerCc[j][k],
            app.m_dSubLayerCr[j][k],
            app.m_dSubLayerE0[j][k],
            app.m_dSubLayerCv[j][k],
            app.m_dSubLayerOcr[j][k],
            app.m_dSubLayerPopTop[j][k],
            app.m_dSubLayerPopBottom[j][k]};
}

std::optional<CCheckMessage> CheckSubLayerCount(int nSubLayers) {
    if (nSubLayers >= 1 && nSubLayers <= kSubLayers)
        return std::nullopt;
    return NumberedMessage(CSettlementMessage::SubLayerCount);
}

CSingleLayerInput ReadSingleLayerInput(const CVeldoApp& app) {
    CSingleLayerInput input;
    // Only the layers in use are copied; later entries keep their zero defaults.
    input.nLayers = LayersInUse(app.m_nFoundLayers);
    for (int j = 0; j < input.nLayers; ++j) {
        input.bConsolidates[j] = app.m_bLayerConsolidates[j];
        input.nSubLayers[j] = app.m_nSubLayerCount[j];
        input.nDrainage[j] = app.m_nDrainage[j];
    }
    input.nFdScheme = app.m_nFdScheme;
    return input;
}

// Counts the marked layers among those in use; none or two marked put that count in the message.
// With exactly one, find returns it and its sub-layer count is checked.
std::optional<CCheckMessage> CheckSingleLayerData(const CSingleLayerInput& input) {
    const int nLayers = LayersInUse(input.nLayers);
    const auto first = input.bConsolidates.begin();
    const int nMarked = static_cast<int>(std::count(first, first + nLayers, 1));
    if (nMarked != 1)
        return NumberedMessage(CSettlementMessage::SingleLayerCount, {nMarked});
    const auto j = std::find(first, first + nLayers, 1) - first;
    return CheckSubLayerCount(input.nSubLayers[static_cast<std::size_t>(j)]);
}

// Counts of layers that do not consolidate stay as stored, so a count typed for a layer later
// unmarked is not written.
void StoreSingleLayerData(CVeldoApp& app, const CSingleLayerInput& input) {
    for (int j = 0; j < LayersInUse(input.nLayers); ++j) {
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
    const int j = static_cast<int>(LayerIndex(input));
    // All kSubLayers sub-layers are read whatever nSubLayers says, so hidden ones come back
    // unchanged on store.
    for (int k = 0; k < kSubLayers; ++k)
        input.subLayers[k] = {SubLayerSoilState(app, j, k), app.m_nSubLayerPercent[j][k]};
    input.bE0NotGiven = app.m_bE0NotGiven;
    input.bPreconsolidationByPop = app.m_bPreconsolidationByPop;
    return input;
}

int AccumulatedPercent(const CSubLayerInput& input) {
    int nSum = 0;
    // Only sub-layers in use are summed: 30, 30 and 40 give 100, whatever the hidden ones hold.
    for (int k = 0; k < SubLayersInUse(input); ++k)
        nSum += input.subLayers[k].nPercent;
    return nSum;
}

std::optional<CCheckMessage> CheckSubLayerData(const CSubLayerInput& input) {
    using enum CSettlementMessage;
    const int nUsed = SubLayersInUse(input);
    // eName for the last of the first nCount sub-layers for which failed holds.
    auto last = [&input](CSettlementMessage eName, int nCount, auto failed) {
        return MessageNaming(eName, LastWhere(input.subLayers, nCount, failed));
    };
    // The flag value 0 checks OCR; any other value checks both (Pc-Po) values.
    if (input.bPreconsolidationByPop == 0) {
        if (auto m = last(SubLayerOcr, nUsed, [](const CSubLayer& s) { return s.dOcr < 1.0; }))
            return m;
    } else {
        if (auto m = last(PopTop, nUsed, [](const CSubLayer& s) { return s.dPopTop < 0.0; }))
            return m;
        if (auto m = last(PopBottom, nUsed, [](const CSubLayer& s) { return s.dPopBottom < 0.0; }))
            return m;
    }
    if (const int nSum = AccumulatedPercent(input); nSum != 100)
        return NumberedMessage(SubLayerPercentTotal, {nSum});
    // Hidden sub-layers are stored too, so their compressibility is checked as well.
    if (auto m = last(SubLayerCc, kSubLayers, [](const CSubLayer& s) { return s.dCc < 0.0; }))
        return m;
    if (auto m = last(SubLayerCr, kSubLayers, [](const CSubLayer& s) { return s.dCr < 0.0; }))
        return m;
    if (auto m = last(SubLayerE0, kSubLayers, [](const CSubLayer& s) { return s.dE0 < 0.0; }))
        return m;
    for (int k = 0; k < nUsed; ++k) {
        // The negated comparison makes a NaN Cv fail as well as 0 or a negative one; the first
        // failing sub-layer is named.
        if (!(input.subLayers[k].dCv > 0.0))
            return SubLayerCvMessage(k + 1);
    }
    return std::nullopt;
}

std::optional<CCheckMessage> SubLayerConflict(const CSubLayerInput& input) {
    // The (Pc-Po) mode holds only when the flag is exactly 1; only sub-layers in use are tested.
    const bool bByPop = input.bPreconsolidationByPop == 1;
    return MessageNaming(
        CSettlementMessage::SubLayerNormallyConsolidated,
        LastWhere(input.subLayers, SubLayersInUse(input), [bByPop](const CSoilState& s) {
            return NormallyConsolidatedConflicts(s, bByPop);
        }));
}

void StoreSubLayerData(CVeldoApp& app, const CSubLayerInput& input) {
    // Writes every sub-layer, used or not, then the e0 and preconsolidation flags, which are
    // single values for the whole project.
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
