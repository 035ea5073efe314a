#pragma once
// Secondary compression (creep) of the consolidating foundation layers at one vertical:
// Ss = Cα / (1 + e0) × H × log10(t2/t1) with Cα = (Cα/Cc) × Cc, e0 taken as 0 when it is not
// given (Cc then already holds Cc / (1 + e0)). Lengths in m.
//
// The lowest layer has no bottom, so no thickness: it gets Ss = 0, stays out of the total and
// is reported as not applicable, like a layer that does not consolidate.

#include "app/core/VeldoApp.h"

#include <array>

// One row of the creep table.
struct CCreepRow {
    bool bConsolidates = false; // m_bLayerConsolidates
    bool bApplicable = false;   // consolidates and has a bottom: the values below mean something
    double dCalphaOverCc = 0.0;
    double dCc = 0.0;
    double dCalpha = 0.0;
    double dE0 = 0.0; // 0 when e0 is not given
    double dH = 0.0;  // m
    double dT2T1 = 0.0;
    double dSs = 0.0; // m
};

struct CCreepTable {
    int nLayers = 0;
    std::array<CCreepRow, kMaxFoundLayers> rows{};
    double dTotal = 0.0; // m
};

// The creep of the first m_nFoundLayers layers with tops layerTop[0..L-1] (m, [0] the ground)
// at the vertical; also stores m_dCreepSs, m_dCreepH and m_dCreepTotal.
CCreepTable ComputeSecondaryCompression(CVeldoApp& app,
                                        const std::array<double, kMaxFoundLayers + 1>& layerTop);
