#pragma once
// The messages with which the soil boundary editors refuse an edit. Each is a row of one table
// (kind, number, caption code, text), so that the catalogue can take them over as they stand.

#include "app/core/InputChecks.h"

// A mouse addition to a boundary that already holds nCapacity points (100 on an embankment
// layer, 114 on a foundation soil): the point is not added.
CCheckMessage BoundaryFullMessage(int nCapacity);
