#pragma once
// The consolidation properties of the foundation layers as the consolidation data dialog edits
// them (model of independent homogeneous layers), and the checks they pass before the project
// takes them.
//
// The dialog edits a working copy in SI units (Cv in m²/day, (Pc-Po) in kPa) and stores it only
// when every check passes, so that a refused or cancelled edit leaves the project as it was: a
// stored Cv of 0 would stop every later time-rate run, a stored e0 of -1 would divide by zero in
// every settlement run.

#include "app/core/NumberedMessage.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

// The consolidation state of one layer or sub-layer.
struct CSoilState {
    int bOverConsolidated = 0; // 0 N.C., 1 O.C.
    double dCc = 0.0;
    double dCr = 0.0;
    double dE0 = 0.0;
    double dCv = 0.0; // m²/day
    double dOcr = 1.0;
    double dPopTop = 0.0;    // kPa
    double dPopBottom = 0.0; // kPa
};

// nLayers within 0..kMaxFoundLayers: the layers whose rows the tables hold.
inline int LayersInUse(int nLayers) {
    return std::clamp(nLayers, 0, kMaxFoundLayers);
}

// The state of foundation layer j (0-based) as the project holds it.
CSoilState LayerSoilState(const CVeldoApp& app, int j);
// Whether a state described as normally consolidated says otherwise: OCR above 1 (OCR mode) or
// (Pc-Po) above 0 at the top or bottom ((Pc-Po) mode).
bool NormallyConsolidatedConflicts(const CSoilState& soil, bool bPreconsolidationByPop);

// The number of the last (1-based) of the first nCount items for which holds is true, 0 for none.
template <class T, std::size_t N, class CHolds>
int LastWhere(const std::array<T, N>& items, int nCount, CHolds holds) {
    int nLast = 0;
    for (int k = 0; k < std::clamp(nCount, 0, static_cast<int>(N)); ++k) {
        if (holds(items[static_cast<std::size_t>(k)]))
            nLast = k + 1;
    }
    return nLast;
}

struct CConsolidationLayer : CSoilState {
    int bConsolidates = 0;
    int nDrainage = 0; // 0 top and bottom, 1 top only, 2 bottom only
};

struct CConsolidationInput {
    int nLayers = 0;
    std::array<CConsolidationLayer, kMaxFoundLayers> layers{};
    int bPreconsolidationByPop = 0;
    int bCvVaries = 0;
    int bE0NotGiven = 0;
    int nFdScheme = 0;
};

// The project's consolidation properties of its m_nFoundLayers layers.
CConsolidationInput ReadConsolidationInput(const CVeldoApp& app);

// Puts every normally consolidated layer (consolidating or not) back to OCR 1 and (Pc-Po) 0;
// Error No.1903 when one had to be put back, else Error No.1904 naming the last layer whose OCR
// is below 1.
std::optional<CCheckMessage> NormaliseConsolidationStates(CConsolidationInput& input);

// The checks of OK on the working values, the first failure only: Error No.1900 for the first
// layer (all layers, consolidating or not) with a negative Cc, Cr or e0, or with Cv not above 0;
// then by the preconsolidation mode Error No.1904 (the last consolidating layer with OCR below
// 1), or Error No.1905 / No.1906 (the last consolidating layer with a negative (Pc-Po) at its
// top / bottom). A layer that does not consolidate is checked on the values stored in app, as
// is e0 when it is not given: OK stores neither.
std::optional<CCheckMessage> CheckConsolidationData(const CConsolidationInput& input,
                                                    const CVeldoApp& app);

// Error No.1902 for the last consolidating layer described as normally consolidated whose OCR is
// above 1 (OCR mode) or whose (Pc-Po) is above 0 at its top or bottom ((Pc-Po) mode).
std::optional<CCheckMessage> NormallyConsolidatedConflict(const CConsolidationInput& input);

// Stores checked input: flags, states, drainage, OCR and (Pc-Po) of every layer; Cc, Cr, Cv and
// (when it is given) e0 of the consolidating layers; the four choices of the dialog.
void StoreConsolidationData(CVeldoApp& app, const CConsolidationInput& input);

// Cv of one layer at the tabulated times t0..t10 and during the loading stages 1..100 (m²/day).
struct CCvVariation {
    std::array<double, kTimes> atTime{};
    std::array<double, kHistoryStages> atStage{};
};

// Error No.2901 naming the last stage whose Cv is not above 0, else the first such time.
std::optional<CCheckMessage> CheckCvVariation(const CCvVariation& cv);
// Stores checked tables as the rows of layer nLayer (1-based).
void StoreCvVariation(CVeldoApp& app, int nLayer, const CCvVariation& cv);
