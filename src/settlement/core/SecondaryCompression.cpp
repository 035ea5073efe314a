/*
 * Builds the creep table of the consolidating layers in one of two ways. CreepRows builds it from
 * stored results. SecondaryCompressionAt builds it afresh from the layer tops at a vertical,
 * starting from CreepRows and overwriting H, Ss and the totals. ComputeSecondaryCompression drops
 * the old creep record, recomputes and stores the values back in metres. On the input side,
 * CheckCreepInput refuses a bad Cα/Cc before a bad t2/t1, and StoreCreepInput does no check of its
 * own.
 */
#include "settlement/core/SecondaryCompression.h"

#include "app/core/ResultInput.h"
#include "settlement/core/SettlementMessages.h"

#include <algorithm>
#include <cmath>

CCreepTable CreepRows(const CVeldoApp& app, double dLengthFactor) {
    CCreepTable table;
    table.nLayers = std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers);
    for (int j = 0; j < table.nLayers; ++j) {
        CCreepRow& row = table.rows[j];
        row.bConsolidates = app.m_bLayerConsolidates[j] == 1;
        row.bApplicable = row.bConsolidates && j + 1 < table.nLayers;
        row.dCalphaOverCc = app.m_dCalphaOverCc[j];
        row.dCc = app.m_dCc[j];
        row.dCalpha = row.dCalphaOverCc * row.dCc;
        // e0 counts as 0 for every layer when the project flags it as not given.
        row.dE0 = app.m_bE0NotGiven == 1 ? 0.0 : app.m_dE0[j];
        row.dT2T1 = app.m_dCreepT2T1;
        // Rows that do not apply keep H and Ss at 0, so they add nothing to dTotal.
        if (row.bApplicable) {
            row.dH = app.m_dCreepH[j] * dLengthFactor;
            row.dSs = app.m_dCreepSs[j] * dLengthFactor;
        }
        table.dTotal += row.dSs;
    }
    table.dTotalMetres = app.m_dCreepTotal;
    return table;
}

CCreepTable SecondaryCompressionAt(const CVeldoApp& app,
                                   const std::array<double, kMaxFoundLayers + 1>& layerTop,
                                   double dLengthFactor) {
    // The rows' input as it stands; thickness and creep are worked out here.
    CCreepTable table = CreepRows(app, dLengthFactor);
    const double dLogTime = std::log10(app.m_dCreepT2T1);
    // Reset because CreepRows summed the stored Ss. Example: t2/t1 = 10, Cα/Cc = 0.05, Cc = 0.4,
    // e0 = 1, factor 1, tops 10 and 8 give Cα = 0.02, H = 2 and Ss = 1 × 0.02 / 2 × 2 = 0.02.
    table.dTotal = 0.0;
    for (int j = 0; j < table.nLayers; ++j) {
        CCreepRow& row = table.rows[j];
        if (row.bApplicable) {
            row.dH = (layerTop[j] - layerTop[j + 1]) * dLengthFactor;
            row.dSs = dLogTime * row.dCalpha / (1.0 + row.dE0) * row.dH;
        }
        table.dTotal += row.dSs;
    }
    table.dTotalMetres = table.dTotal / dLengthFactor;
    return table;
}

CCreepTable ComputeSecondaryCompression(CVeldoApp& app,
                                        const std::array<double, kMaxFoundLayers + 1>& layerTop,
                                        double dLengthFactor) {
    DropResults(app, CResultKind::Creep);
    const CCreepTable table = SecondaryCompressionAt(app, layerTop, dLengthFactor);
    for (int j = 0; j < table.nLayers; ++j) {
        // Stored in metres; the entries from nLayers on keep what they held.
        app.m_dCreepSs[j] = table.rows[j].dSs / dLengthFactor;
        app.m_dCreepH[j] = table.rows[j].dH / dLengthFactor;
    }
    app.m_dCreepTotal = table.dTotalMetres;
    return table;
}

int RefusedCreepRatioLayer(const CVeldoApp& app,
                           const std::array<double, kMaxFoundLayers>& ratios) {
    int nFailed = 0;
    for (int j = 0; j < std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers); ++j) {
        // !(x > 0) also refuses a NaN, and there is no break, so the last bad layer wins: layers 2
        // and 4 at 0 give 4.
        if (app.m_bLayerConsolidates[j] == 1 && !(ratios[j] > 0.0))
            nFailed = j + 1;
    }
    return nFailed;
}

std::optional<CCheckMessage> CheckCreepInput(const CVeldoApp& app,
                                             const std::array<double, kMaxFoundLayers>& ratios,
                                             double dT2T1) {
    if (const int nFailed = RefusedCreepRatioLayer(app, ratios))
        return NumberedMessage(CSettlementMessage::CreepRatio, {nFailed});
    if (dT2T1 < 1.0)
        return NumberedMessage(CSettlementMessage::CreepTimeRatio);
    return std::nullopt;
}

void StoreCreepInput(CVeldoApp& app, const std::array<double, kMaxFoundLayers>& ratios,
                     double dT2T1) {
    app.m_dCreepT2T1 = dT2T1;
    for (int j = 0; j < std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers); ++j) {
        if (app.m_bLayerConsolidates[j] == 1)
            app.m_dCalphaOverCc[j] = ratios[j];
    }
}
