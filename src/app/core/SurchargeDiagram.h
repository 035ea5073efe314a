#pragma once
// The embankment surcharge diagram that the stress and settlement dialogs draw: the vertical
// load of the embankment layers on the ground, sampled along the base of the last embankment
// layer in steps of 2.5 % of the distance from the ground point to a focus point below the
// reference point (so the steps are shortest near it), with its largest value and its
// length-weighted mean, the equivalent uniform surcharge. Along X in the normal view, along Y
// through the analysed section in the rotated view of the approximate 3D embankment. For display
// only: no computation reads it. The stress core samples it on the engine's surcharge functions
// (stress/core/SurchargeSampling.h). Lengths in m, surcharges in kPa.

#include "app/core/NumberedMessage.h"

#include <array>
#include <optional>

inline constexpr int kSurchargeSlots = 265;

struct CSurchargeDiagram {
    // Slot 0 a start marker at -1,000,000; slots 1..264 the start of each step; the slot after
    // the last step the end of the base; later slots 1,000,000.
    std::array<double, kSurchargeSlots> dPos{};
    // The surcharge of the step starting at the slot's position; 0 in the other slots.
    std::array<double, kSurchargeSlots> dQ{};
    double dMax = -1.0;  // largest step surcharge; -1 without any step
    double dEquiv = 0.0; // Σ q dx / Σ dx; 0 when the steps total less than 0.001 m
    int nSteps = 0;      // steps made, also those beyond the 264 kept
    // Error No.2153 when the base was not covered within the steps the sampling allows: the
    // diagram stops there and is not to be shown.
    std::optional<CCheckMessage> message;
};
