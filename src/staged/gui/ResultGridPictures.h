#pragma once
// The cell pictures of the read-only result grids on their light ground: a selected or an empty
// radio button and the text "N/A" (the check boxes are ConsolidatingPicture's).

#include <QImage>

QImage RadioPicture(bool bSelected);
QImage NotApplicablePicture();
