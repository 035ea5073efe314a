#pragma once
// The embankment surcharge diagram of the settlement dialog: the vertical load of the
// embankment layers on the ground, sampled along the base of the last embankment layer in steps
// of 2.5 % of the distance from the ground point to a focus point below the reference point (so
// the steps are shortest near it), with its largest value and its length-weighted mean, the
// equivalent uniform surcharge. Along X in the normal view, along Y through the analysed
// section in the rotated view of the approximate 3D embankment. For display only: no
// computation reads it. Lengths in m, surcharges in kPa.

#include "app/core/NumberedMessage.h"

#include <array>
#include <optional>

class CVeldoApp;

inline constexpr int kSurchargeSlots = 265;
// Steps before a diagram gives up: the steps grow with the distance from the focus, so a base
// of 40,000 km takes some thousands.
inline constexpr int kMaxSurchargeSteps = 100000;

struct CSurchargeDiagram {
    // Slot 0 a start marker at -1,000,000; slots 1..264 the start of each step; the slot after
    // the last step the end of the base; later slots 1,000,000.
    std::array<double, kSurchargeSlots> dPos{};
    // The surcharge of the step starting at the slot's position; 0 in the other slots.
    std::array<double, kSurchargeSlots> dQ{};
    double dMax = -1.0;  // largest step surcharge; -1 without any step
    double dEquiv = 0.0; // Σ q dx / Σ dx; 0 when the steps total less than 0.001 m
    int nSteps = 0;      // steps made, also those beyond the 264 kept
    // Error No.2153 when the base was not covered within kMaxSurchargeSteps steps: the diagram
    // stops there and is not to be shown. The project's data are checked first by
    // SurchargeDiagramFault (SettlementPreflight.h).
    std::optional<CCheckMessage> message;
};

// The diagram of the view: along X for the normal view (focus at m_dRefX), along Y at section
// X dSectionX (m) for the rotated view (focus at Y 0). The focus lies 5 m or a seventh of the
// base width below dRefZ, whichever is lower. Without an embankment layer the diagram is empty.
CSurchargeDiagram ComputeSurchargeDiagram(const CVeldoApp& app, bool bRotated, double dRefZ,
                                          double dSectionX);

// Along X from the left to the right toe of the last embankment layer, focus (xf, zf). Steps
// are at least 0.05 m, so that a sample on the focus point still advances.
CSurchargeDiagram ComputeSurchargeDiagramX(const CVeldoApp& app, double xf, double zf);

// Along Y at section X xs over the base of the approximate 3D embankment, which runs beyond
// the crest length by the end-slope run on either side of Y 0; focus (yf, zf). Steps are at
// least 0.05 m.
CSurchargeDiagram ComputeSurchargeDiagramY(const CVeldoApp& app, double yf, double zf, double xs);
