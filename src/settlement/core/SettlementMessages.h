#pragma once
// The numbered messages of the settlement runs, shared with the time-rate and stage runs that
// meet the same conditions.

#include "app/core/InputChecks.h"

#include <optional>

// Restriction No.1203: σ'o = σ0 - u at a sample point is not positive.
CCheckMessage NegativeEffectiveStressMessage();
// Restriction No.1203: σ'f = σ'o + ΔσZ at a sample point is not positive.
CCheckMessage NegativeFinalStressMessage();
// Restriction No.2002 when more than 50 nodes are asked for on the section.
std::optional<CCheckMessage> CheckNodeCount(int nNodes);
// Warning No.2001: the lowest layer consolidates and will be walked 10 km deep.
CCheckMessage LowestLayerDepthWarning();
// Error No.2001: the lowest layer consolidates in the single-layer model.
CCheckMessage LowestLayerSubLayersMessage();
