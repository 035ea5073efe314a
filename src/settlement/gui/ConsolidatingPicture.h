#pragma once
// The cell pictures of the settlement tables: the check box of the "Layer Undergoing
// Consolidation" column, the radio buttons of a layer's state and drainage, the "N/A" of a layer
// that does not consolidate, and the framed prompts that open a layer's Cv table or sub-layers.
// The input tables draw them on a cyan ground, the result tables on a light one.

#include <QImage>

// An empty check box, or a ticked one for a layer that consolidates.
QImage ConsolidatingPicture(bool bConsolidates);
// A selected or an empty radio button on the input tables' cyan ground.
QImage RadioPicture(bool bSelected);
// "N/A" on the cyan ground: a radio choice that means nothing for the layer.
QImage NotApplicablePicture();
// The framed words "CLICK for DATA" while Cv varies with time, an empty grey framed bar while it
// is constant.
QImage CvTablePicture(bool bCvVaries);
// The framed words "Modify sub-layers".
QImage ModifySubLayersPicture();
