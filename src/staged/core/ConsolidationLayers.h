#pragma once
// What the time-rate and stage runs read alike from a project's foundation layers: whether a
// layer consolidates, whether it has drains, its thickness at the analysed point, its radial
// degree of consolidation towards the drains (DrainFactors.h), the strength its depth points
// gain (StrengthGain.h) and the check of the drain input both runs make before they start.
// Lengths in m, stresses in kPa, times in days, degrees in %.

#include "app/core/VeldoApp.h"
#include "staged/core/ConsolidationGrid.h"
#include "staged/core/DrainFactors.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

// Layer tops on a vertical, top first; slots from m_nFoundLayers on hold kNoLayerTop, so the
// lowest layer's bottom reads -1,000,000 m (it has no defined bottom).
using CLayerTops = std::array<double, kMaxFoundLayers + 1>;
inline constexpr double kNoLayerTop = -1000000.0;

// m_nFoundLayers, kept within the arrays.
int FoundationLayerCount(const CVeldoApp& app);
bool LayerConsolidates(const CVeldoApp& app, int nLayer);
// Drains are being computed and are installed in the layer.
bool LayerHasDrains(const CVeldoApp& app, int nLayer);
// Top minus bottom (m).
double LayerThickness(const CLayerTops& tops, int nLayer);

// Uh (%) of the layer after dDays with F(n) + Fs + Fr', or the message refusing the input.
CDrainValue LayerRadialDegree(const CVeldoApp& app, int nLayer, double dThickness, double dDays);

// Stores the undrained strength Su (kPa, UndrainedShearStrength) of the layer's depth points at
// tabulated time nTime in m_dSu, from the excess pressures ue there; with drains every time
// after t0 counts as fully consolidated (Ue 0). fnSigmaP gives σ'p (kPa) from a point's
// elevation z (m) and effective overburden σ'v0 (kPa). Raises dSuMax to the largest Su stored.
void StoreUndrainedStrengths(CVeldoApp& app, int nLayer, int nTime, std::span<const double> ue,
                             const std::function<double(double, double)>& fnSigmaP, double& dSuMax);

// Records how the layer's intervals were stepped, the step counts in m_nTimeIterations and the
// step lengths in m_dDeltaT, so that t_k, the sum of their products over the intervals before
// k, is the time tabulated; the slot after the last interval, and every slot of a layer with no
// intervals, holds 0.
void StoreIntervalStepping(CVeldoApp& app, int nLayer,
                           std::span<const CIntervalStepping> intervals);

// Places the depth points of the layer at the analysed point (PlaceDepthPoints in
// ConsolidationGrid.h) into m_dDepthZ and their count into m_nDepthPoints, after clearing the
// layer's m_dDepthZ and m_dDepthDSz; returns the count.
int PlaceLayerDepthPoints(CVeldoApp& app, int nLayer, const CLayerTops& tops,
                          const std::function<double(double)>& fnSpacing);

// The first consolidating layer with drains whose drain data cannot give a degree after dDays:
// no drain diameter or F(n), an infinite Fr', or an input RadialConsolidationDegree refuses.
std::optional<CCheckMessage> DrainInputFault(const CVeldoApp& app, const CLayerTops& tops,
                                             int nLayers, double dDays);
