#pragma once
// Capture of a dialog's drawing into an image.
//
// We grab the window's own client area rather than a rectangle of the screen: that shows the
// drawing wherever the dialog stands and whatever covers it, and works without a screen at all.
// The rectangle is in client pixels; it is clipped to the client area as a screen capture is
// clipped to the screen.

#include "platform/DCTypes.h"

#include <QImage>

class QWidget;

// The rectangle of the window's client area as a 24-bit RGB image of the rectangle's size; a
// null image for a rectangle that is empty after clipping.
QImage CaptureClientArea(QWidget& window, const CRect& rect);
