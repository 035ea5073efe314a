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
    // ---- What the runs refuse in a stored project (SettlementPreflight.h)
    Compressibility,         // Error No.1900: Cc, Cr or e0 of layer # (int) negative
    SubLayerCc,              // Error No.1900: Cc of sub-layer # (int) negative
    SubLayerCr,              // Error No.1900: Cr of sub-layer # (int) negative
    SubLayerE0,              // Error No.1900: e0 of sub-layer # (int) negative
    Ocr,                     // Error No.1904: OCR of layer # (int) below 1
    SubLayerOcr,             // Error No.1904: OCR of sub-layer # (int) below 1
    PopTop,                  // Error No.1905: top (Pc-Po) of layer or sub-layer # (int) below 0
    PopBottom,               // Error No.1906: bottom (Pc-Po) of layer or sub-layer # below 0
    YoungModulus,            // Error No.1341: E of layer # (int) not above 0
    CompressibilityRange,    // Error No.2142: Cc, Cr or e0 of layer # (int) is (double)
    SubLayerCompressibility, // Error No.2143: Cc, Cr or e0 of sub-layer # (int) is (double)
    OcrRange,                // Error No.2144: OCR of layer # (int) is (double)
    SubLayerOcrRange,        // Error No.2145: OCR of sub-layer # (int) is (double)
    PopRange,                // Error No.2146: (Pc-Po) of layer # (int) is (stress)
    SubLayerPopRange,        // Error No.2147: (Pc-Po) of sub-layer # (int) is (stress)
    YoungModulusRange,       // Error No.2148: E of layer # (int) is (stress)
    ElasticBottom,           // Error No.2149: Hi (length) outside ±10,000,000 m
    CreepRatioRange,         // Error No.2150: Cα/Cc of layer # (int) is (double)
    CreepTimeRatioRange,     // Error No.2151: t2/t1 (double) outside 1..1,000,000,000
    WalkTooDeep,             // Error No.2152: the vertical at X (length) takes more than
                             // (int) slices
    ElasticPoisson, // Error No.2154: ν of layer # (int) is (double), outside (double)..(double)
    // ---- What the consolidation data dialogs refuse (ConsolidationData.h)
    NormallyConsolidatedConflict, // Error No.1902: N.C. layer # (int) with OCR > 1 or (Pc-Po) > 0
    NormallyConsolidatedReset,    // Error No.1903: an N.C. layer was put back to OCR 1
    SubLayerCount,                // Error No.2084: a sub-layer count outside 1..10
    // ---- What the settlement dialog refuses
    TimeRateSingleSection, // Restriction No.1201: time rate asked for more than one node
    // ---- Cv, shared with the time-rate and stage runs
    LayerCv,    // Error No.1900: Cv of foundation layer # (int) not above 0
    SubLayerCv, // Error No.1900: Cv of sub-layer # (int) not above 0
    CvAtTime,   // Error No.2901: Cv at tabulated time (int) not above 0
    // ---- More of what the consolidation data dialogs refuse
    NotConsolidating,             // Error No.1901: Cv table of layer # (int) that does not
                                  // consolidate
    SubLayerNormallyConsolidated, // Error No.1902: N.C. sub-layer # (int) with OCR > 1 or
                                  // (Pc-Po) > 0
    SubLayerPercentTotal,         // Error No.2081: sub-layer percentages add up to (int)
    SingleLayerCount,             // Error No.2083: (int) layers marked, not one
    CvAtStage,                    // Error No.2901: Cv of stage # (int) not above 0
};

CCheckMessage NumberedMessage(CSettlementMessage eName,
                              std::initializer_list<CMessageValue> values = {});

// Error No.1900 for Cv not above 0 in foundation layer # nLayer, or in sub-layer # nSubLayer.
CCheckMessage LayerCvMessage(int nLayer);
CCheckMessage SubLayerCvMessage(int nSubLayer);

// eName naming layer or sub-layer # n (1-based); none for n 0, when no layer is at fault.
std::optional<CCheckMessage> MessageNaming(CSettlementMessage eName, int n);

// Restriction No.2002 when more than 50 nodes are asked for on the section.
std::optional<CCheckMessage> CheckNodeCount(int nNodes);
