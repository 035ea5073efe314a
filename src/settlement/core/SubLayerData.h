#pragma once
// The single inhomogeneous consolidating layer and its sub-layers, as their two dialogs edit them,
// and the checks they pass before the project takes them.
//
// Both dialogs edit working copies in SI units and store them only when every check passes. The
// sub-layer count is refused outside 1 to 10 where it is typed, and the Cv of each sub-layer in
// use must be above 0: the runs refuse both later (Error No.2082 and No.1900) and would only stop
// there.

#include "app/core/NumberedMessage.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/ConsolidationData.h"

#include <array>
#include <optional>

// The layer choices of the single-layer model, per foundation layer.
struct CSingleLayerInput {
    int nLayers = 0;
    std::array<int, kMaxFoundLayers> bConsolidates{};
    std::array<int, kMaxFoundLayers> nSubLayers{};
    std::array<int, kMaxFoundLayers> nDrainage{}; // 0 top and bottom, 1 top only, 2 bottom only
    int nFdScheme = 0;
};

// Error No.2084 when a layer is to be cut into fewer than 1 or more than 10 sub-layers.
std::optional<CCheckMessage> CheckSubLayerCount(int nSubLayers);

CSingleLayerInput ReadSingleLayerInput(const CVeldoApp& app);
// Error No.2083 unless exactly one layer consolidates, then Error No.2084 when its sub-layer
// count lies outside 1..10.
std::optional<CCheckMessage> CheckSingleLayerData(const CSingleLayerInput& input);
// Stores checked choices: the flags and drainage codes of every layer, the sub-layer count of
// the consolidating layer and the finite-difference scheme.
void StoreSingleLayerData(CVeldoApp& app, const CSingleLayerInput& input);

struct CSubLayer : CSoilState {
    int nPercent = 0; // of the layer's thickness
};

// The state of sub-layer k of foundation layer j (both 0-based) as the project holds it.
CSoilState SubLayerSoilState(const CVeldoApp& app, int j, int k);

// The ten sub-layers of foundation layer nLayer (1-based), of which the first nSubLayers are used.
struct CSubLayerInput {
    int nLayer = 1;
    int nSubLayers = 0;
    std::array<CSubLayer, kSubLayers> subLayers{};
    int bE0NotGiven = 0;
    int bPreconsolidationByPop = 0;
};

CSubLayerInput ReadSubLayerInput(const CVeldoApp& app, int nLayer, int nSubLayers);
// The sum of the percentages of the sub-layers in use.
int AccumulatedPercent(const CSubLayerInput& input);
// The checks of OK, the first failure only: by the preconsolidation mode Error No.1904 (the last
// sub-layer in use with OCR below 1) or No.1905 / No.1906 (the last with a negative (Pc-Po) at
// its top / bottom); Error No.2081 when the percentages in use do not add up to 100; Error
// No.1900 for the last of all ten sub-layers with a negative Cc, then Cr, then e0; Error No.1900
// for the first sub-layer in use whose Cv is not above 0.
std::optional<CCheckMessage> CheckSubLayerData(const CSubLayerInput& input);
// Error No.1902 for the last sub-layer in use described as normally consolidated whose OCR is
// above 1 (OCR mode) or whose (Pc-Po) is above 0 at its top or bottom ((Pc-Po) mode).
std::optional<CCheckMessage> SubLayerConflict(const CSubLayerInput& input);
// Stores all ten sub-layers of the layer and the two shared flags.
void StoreSubLayerData(CVeldoApp& app, const CSubLayerInput& input);
