#pragma once
// The numbered messages of the stress runs (NumberedMessage.h tells the shape), shared with the
// settlement, time-rate and stage runs, which ask the stress engine for every point they take.

#include "app/core/NumberedMessage.h"

enum class CStressMessage {
    NodeMode,          // Error No.2131: node placement (int) none of line, line, point, grid
    NodeCount,         // Error No.2132: a node count (int) outside 1..50
    NodeCoordinate,    // Error No.2133: a node coordinate (length) outside ±10,000,000 m
    StressNotComputed, // Error No.2134: no finite stresses at X and Z (lengths)
    // ---- The analysed section and the surcharge diagram, which every section dialog takes
    SectionPosition, // Error No.2141: a position of the section (length)
    SurchargeSteps,  // Error No.2153: the surcharge diagram takes more than (int) steps
};

CCheckMessage NumberedMessage(CStressMessage eName,
                              std::initializer_list<CMessageValue> values = {});
