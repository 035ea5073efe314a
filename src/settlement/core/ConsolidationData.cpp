/*
 * Reads the foundation layers' consolidation data from the project into a working
 * CConsolidationInput, then normalises and checks that copy. Only StoreConsolidationData writes
 * the copy back to the project. Each check returns the first failure found, or nothing. The
 * layer-naming checks pass MessageNaming a 1-based layer number from LastConsolidatingLayer, which
 * gives 0 when no layer matches. ValuesAfterStore applies the same choice of kept values as
 * StoreConsolidationData, so the checks test what the project would hold. Cv variation tables are
 * checked and stored separately, one layer at a time.
 */
#include "settlement/core/ConsolidationData.h"

#include "settlement/core/SettlementMessages.h"

#include <algorithm>

namespace {

// The values OK would leave in the project for layer j.
CConsolidationLayer ValuesAfterStore(const CConsolidationInput& input, const CVeldoApp& app,
                                     int j) {
    CConsolidationLayer soil = input.layers[j];
    // A non-consolidating layer keeps the project's Cc, Cr, Cv and e0, and any layer keeps the
    // project's e0 when e0 is not given. This matches what StoreConsolidationData writes.
    if (soil.bConsolidates != 1) {
        soil.dCc = app.m_dCc[j];
        soil.dCr = app.m_dCr[j];
        soil.dCv = app.m_dCv[j];
    }
    if (soil.bConsolidates != 1 || input.bE0NotGiven == 1) {
        soil.dE0 = app.m_dE0[j];
    }
    return soil;
}

// The last consolidating layer (1-based) for which failed holds, 0 for none.
template <class CFailed>
int LastConsolidatingLayer(const CConsolidationInput& input, CFailed failed) {
    // Only the first nLayers entries are scanned. A layer that does not consolidate never counts.
    return LastWhere(input.layers, input.nLayers, [&failed](const CConsolidationLayer& s) {
        return s.bConsolidates == 1 && failed(s);
    });
}

} // namespace

CSoilState LayerSoilState(const CVeldoApp& app, int j) {
    return {app.m_bLayerOverConsolidated[j],
            app.m_dCc[j],
            app.m_dCr[j],
            app.m_dE0[j],
            app.m_dCv[j],
            app.m_dOcr[j],
            app.m_dPopTop[j],
            app.m_dPopBottom[j]};
}

bool NormallyConsolidatedConflicts(const CSoilState& soil, bool bPreconsolidationByPop) {
    // An over-consolidated state never conflicts. Only the active mode's value is tested: for
    // example, a normally consolidated layer with OCR 1.2 conflicts in OCR mode, but one with
    // (Pc-Po) 5 at the top does not.
    if (soil.bOverConsolidated != 0)
        return false;
    return bPreconsolidationByPop ? soil.dPopTop > 0.0 || soil.dPopBottom > 0.0 : soil.dOcr > 1.0;
}

CConsolidationInput ReadConsolidationInput(const CVeldoApp& app) {
    CConsolidationInput input;
    // Entries past the clamped layer count keep their default values.
    input.nLayers = LayersInUse(app.m_nFoundLayers);
    for (int j = 0; j < input.nLayers; ++j)
        input.layers[j] = {LayerSoilState(app, j), app.m_bLayerConsolidates[j], app.m_nDrainage[j]};
    input.bPreconsolidationByPop = app.m_bPreconsolidationByPop;
    input.bCvVaries = app.m_bCvVaries;
    input.bE0NotGiven = app.m_bE0NotGiven;
    input.nFdScheme = app.m_nFdScheme;
    return input;
}

std::optional<CCheckMessage> NormaliseConsolidationStates(CConsolidationInput& input) {
    bool bReset = false;
    int nLowOcr = 0;
    for (int j = 0; j < LayersInUse(input.nLayers); ++j) {
        CConsolidationLayer& soil = input.layers[j];
        // The reset applies in either mode and whether or not the layer consolidates. Because it
        // sets OCR to 1, a reset layer never counts as low below. The reset message takes
        // precedence over the low-OCR message.
        if (soil.bOverConsolidated == 0 &&
            (soil.dOcr > 1.0 || soil.dPopTop > 0.0 || soil.dPopBottom > 0.0)) {
            soil.dOcr = 1.0;
            soil.dPopTop = 0.0;
            soil.dPopBottom = 0.0;
            bReset = true;
        }
        if (soil.dOcr < 1.0) {
            nLowOcr = j + 1;
        }
    }
    if (bReset)
        return NumberedMessage(CSettlementMessage::NormallyConsolidatedReset);
    return MessageNaming(CSettlementMessage::Ocr, nLowOcr);
}

std::optional<CCheckMessage> CheckConsolidationData(const CConsolidationInput& input,
                                                    const CVeldoApp& app) {
    for (int j = 0; j < LayersInUse(input.nLayers); ++j) {
        // Every layer in use is checked in order, and the first bad one is reported. For example,
        // a Cc of -0.1 in layer 2 names layer 2. The negated Cv test also fails NaN.
        const CConsolidationLayer soil = ValuesAfterStore(input, app, j);
        if (soil.dCc < 0.0 || soil.dCr < 0.0 || soil.dE0 < 0.0)
            return NumberedMessage(CSettlementMessage::Compressibility, {j + 1});
        if (!(soil.dCv > 0.0))
            return LayerCvMessage(j + 1);
    }
    // OCR mode ends here. In (Pc-Po) mode, the top is checked before the bottom.
    if (input.bPreconsolidationByPop == 0) {
        return MessageNaming(CSettlementMessage::Ocr,
                             LastConsolidatingLayer(
                                 input, [](const CConsolidationLayer& s) { return s.dOcr < 1.0; }));
    }
    if (auto top = MessageNaming(CSettlementMessage::PopTop,
                                 LastConsolidatingLayer(input, [](const CConsolidationLayer& s) {
                                     return s.dPopTop < 0.0;
                                 })))
        return top;
    return MessageNaming(CSettlementMessage::PopBottom,
                         LastConsolidatingLayer(input, [](const CConsolidationLayer& s) {
                             return s.dPopBottom < 0.0;
                         }));
}

std::optional<CCheckMessage> NormallyConsolidatedConflict(const CConsolidationInput& input) {
    const bool bByPop = input.bPreconsolidationByPop == 1;
    return MessageNaming(CSettlementMessage::NormallyConsolidatedConflict,
                         LastConsolidatingLayer(input, [bByPop](const CSoilState& s) {
                             return NormallyConsolidatedConflicts(s, bByPop);
                         }));
}

void StoreConsolidationData(CVeldoApp& app, const CConsolidationInput& input) {
    for (int j = 0; j < LayersInUse(input.nLayers); ++j) {
        const CConsolidationLayer& soil = input.layers[j];
        app.m_bLayerConsolidates[j] = soil.bConsolidates;
        app.m_bLayerOverConsolidated[j] = soil.bOverConsolidated;
        app.m_nDrainage[j] = soil.nDrainage;
        app.m_dOcr[j] = soil.dOcr;
        app.m_dPopTop[j] = soil.dPopTop;
        app.m_dPopBottom[j] = soil.dPopBottom;
        // Cc, Cr, Cv and e0 are written only for consolidating layers, and e0 only when it is
        // given.
        if (soil.bConsolidates == 1) {
            app.m_dCc[j] = soil.dCc;
            app.m_dCr[j] = soil.dCr;
            app.m_dCv[j] = soil.dCv;
            if (input.bE0NotGiven != 1) {
                app.m_dE0[j] = soil.dE0;
            }
        }
    }
    app.m_nFdScheme = input.nFdScheme;
    app.m_bPreconsolidationByPop = input.bPreconsolidationByPop;
    app.m_bCvVaries = input.bCvVaries;
    app.m_bE0NotGiven = input.bE0NotGiven;
}

std::optional<CCheckMessage> CheckCvVariation(const CCvVariation& cv) {
    // Stages are scanned from the last one down, so a failure names the last bad stage, 1-based.
    // Times are scanned from the first, and the message passes k unchanged, numbering times from
    // t0.
    for (int s = kHistoryStages - 1; s >= 0; --s) {
        if (!(cv.atStage[s] > 0.0))
            return NumberedMessage(CSettlementMessage::CvAtStage, {s + 1});
    }
    for (int k = 0; k < kTimes; ++k) {
        if (!(cv.atTime[k] > 0.0))
            return NumberedMessage(CSettlementMessage::CvAtTime, {k});
    }
    return std::nullopt;
}

void StoreCvVariation(CVeldoApp& app, int nLayer, const CCvVariation& cv) {
    // The layer number is clamped to 1..kMaxFoundLayers before it becomes an index. For example, 0
    // stores into layer 1's rows.
    const int j = std::clamp(nLayer, 1, kMaxFoundLayers) - 1;
    for (int k = 0; k < kTimes; ++k)
        app.m_dCvAtTime[j][k] = cv.atTime[k];
    for (int s = 0; s < kHistoryStages; ++s)
        app.m_dCvStageTable[j][s] = cv.atStage[s];
}
