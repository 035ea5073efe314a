#pragma once
// The footings seen from above, as the footings editor and the birdseye view draw them: X to the
// right and Y upward on the ground surface, around the plan origin (Xo, Yo) of the mapping
// (m_dOriginX holds Xo, m_dOriginZ holds Yo).

#include "app/core/SectionScene.h"

// The rectangle of a footing in the plan and where its number is written.
struct CFootingPlan {
    CDrawPoint m_topLeft;
    CDrawPoint m_bottomRight;
    CDrawPoint m_label;
};

// The footing of length dL along X and width dB along Y centred on (dX, dY), all in m.
CFootingPlan FootingPlanOutline(const CSectionMapping& plan, double dX, double dY, double dL,
                                double dB);
