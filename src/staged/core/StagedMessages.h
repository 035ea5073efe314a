#pragma once
// The numbered messages with which staged construction refuses a stage it cannot compute and
// the loading-layer buttons refuse a change.

#include "app/core/InputChecks.h"

// Remove Layer with one layer left, or a stage that would load no layer (Error No.1201).
CCheckMessage TooFewLoadingLayersMessage();
// Add Layer with every embankment layer already loaded (Error No.1202).
CCheckMessage TooManyLoadingLayersMessage();
// The stage names more layers than the embankment has now (Error No.1204).
CCheckMessage LoadingLayersBeyondEmbankmentMessage();
// The stage loads fewer layers than the previous one (Error No.1203).
CCheckMessage FewerLayersThanPreviousStageMessage();
// With drains the stage loads no more layers than the previous one (Error No.1203).
CCheckMessage NoLayerAddedWithDrainsMessage();
// The days of a stage are negative, not a number, or past 1,000,000.
CCheckMessage StageDaysMessage();
