#pragma once
// Secondary compression (creep) of the consolidating foundation layers at one vertical:
// Ss = Cα / (1 + e0) × H × log10(t2/t1) with Cα = (Cα/Cc) × Cc, e0 taken as 0 when it is not
// given (Cc then already holds Cc / (1 + e0)). The thickness and the creep are worked out in the
// display unit of lengths (dLengthFactor display lengths per metre), as the table shows them:
// H = (top - bottom) x factor, Ss from that H; the stored values are those divided by the factor.
//
// The lowest layer has no bottom, so no thickness: it gets Ss = 0, stays out of the total and
// is reported as not applicable, like a layer that does not consolidate.

#include "app/core/NumberedMessage.h"
#include "app/core/VeldoApp.h"

#include <array>
#include <optional>

// One row of the creep table.
struct CCreepRow {
    bool bConsolidates = false; // m_bLayerConsolidates
    bool bApplicable = false;   // consolidates and has a bottom: the values below mean something
    double dCalphaOverCc = 0.0;
    double dCc = 0.0;
    double dCalpha = 0.0;
    double dE0 = 0.0; // 0 when e0 is not given
    double dH = 0.0;  // display length
    double dT2T1 = 0.0;
    double dSs = 0.0; // display length
};

struct CCreepTable {
    int nLayers = 0;
    std::array<CCreepRow, kMaxFoundLayers> rows{};
    double dTotal = 0.0;       // display length
    double dTotalMetres = 0.0; // the total converted back, m
};

// The creep of the first m_nFoundLayers layers with tops layerTop[0..L-1] (m, [0] the ground)
// at the vertical, in display lengths.
CCreepTable SecondaryCompressionAt(const CVeldoApp& app,
                                   const std::array<double, kMaxFoundLayers + 1>& layerTop,
                                   double dLengthFactor);
// The same, stored as the project's creep (m_dCreepSs, m_dCreepH and m_dCreepTotal, m), which
// the report prints below the one-dimensional run, over the creep of any vertical computed
// before: the caller keeps it (CResultKind::Creep) with the run it goes on from.
CCreepTable ComputeSecondaryCompression(CVeldoApp& app,
                                        const std::array<double, kMaxFoundLayers + 1>& layerTop,
                                        double dLengthFactor);
// The creep table of the last computation, from the layers' input and the stored m_dCreepH and
// m_dCreepSs, in display lengths.
CCreepTable CreepRows(const CVeldoApp& app, double dLengthFactor);

// The creep input as typed: Error No.1331 when a consolidating layer's Cα/Cc (ratios[j]) is not
// above 0 (naming the last such layer, RefusedCreepRatioLayer), else Error No.1332 when t2/t1 is
// below 1.
std::optional<CCheckMessage> CheckCreepInput(const CVeldoApp& app,
                                             const std::array<double, kMaxFoundLayers>& ratios,
                                             double dT2T1);
// The last consolidating layer (1-based) whose Cα/Cc is not above 0 (a NaN, for a value that is
// no number, included); 0 when there is none.
int RefusedCreepRatioLayer(const CVeldoApp& app, const std::array<double, kMaxFoundLayers>& ratios);
// Stores checked creep input: t2/t1 and the ratios of the consolidating layers (the stored
// ratios of the other layers stay as they are).
void StoreCreepInput(CVeldoApp& app, const std::array<double, kMaxFoundLayers>& ratios,
                     double dT2T1);
