#pragma once
// The consolidation data of the "Clay-4" test profile: two foundation layers, the upper one a
// normally consolidated clay (Cc 0.5, Cr 0.05, e0 1.2) that consolidates, the lower one a sand
// that does not; multiple-layer model, OCR input, e0 given.

#include "app/core/VeldoApp.h"

inline void SetClay4Consolidation(CVeldoApp& a) {
    a.m_nFoundLayers = 2;
    a.m_nConsolLayerModel = 0;
    a.m_bPreconsolidationByPop = 0;
    a.m_bE0NotGiven = 0;
    a.m_bLayerConsolidates[0] = 1;
    a.m_bLayerConsolidates[1] = 0;
    a.m_bLayerOverConsolidated[0] = 0;
    a.m_dCc[0] = 0.5;
    a.m_dCr[0] = 0.05;
    a.m_dE0[0] = 1.2;
}
