#pragma once
// The cell picture of the settlement tables' "Layer Undergoing Consolidation" column: an empty
// check box, or a ticked one for a layer that consolidates.

#include <QImage>

QImage ConsolidatingPicture(bool bConsolidates);
