#pragma once
// The numbered messages of the settlement runs and their input (NumberedMessage.h tells the
// shape), shared with the time-rate and stage runs that meet the same conditions.

#include "app/core/NumberedMessage.h"

#include <optional>

enum class CSettlementMessage {
    NegativeEffectiveStress, // Restriction No.1203: σ'o = σ0 - u at a sample point not above 0
    NegativeFinalStress,  // Restriction No.1203: σ'f = σ'o + ΔσZ at a sample point not above 0
    TooManyNodes,         // Restriction No.2002: more than 50 nodes on the section
    LowestLayerDepth,     // Warning No.2001: the lowest layer will be walked 10 km deep
    LowestLayerSubLayers, // Error No.2001: the lowest layer consolidates, single-layer model
    CreepRatio,           // Error No.1331: Cα/Cc of layer # (int) not above 0
    CreepTimeRatio,       // Error No.1332: t2/t1 below 1
};

CCheckMessage NumberedMessage(CSettlementMessage eName,
                              std::initializer_list<CMessageValue> values = {});

// Restriction No.2002 when more than 50 nodes are asked for on the section.
std::optional<CCheckMessage> CheckNodeCount(int nNodes);
