#pragma once
// Capture of a dialog's drawing into a device-independent bitmap.
//
// We grab the window's own client area rather than a rectangle of the screen: that shows the
// drawing wherever the dialog stands and whatever covers it, and works without a screen at all.
// The rectangle is in client pixels; it is clipped to the client area as a screen capture is
// clipped to the screen.

#include "app/core/BmpFile.h"
#include "platform/DCTypes.h"

#include <optional>

class QWidget;

// The rectangle of the window's client area as a 24-bit DIB (bottom row first); nothing for a
// rectangle that is empty after clipping.
std::optional<CDib> CaptureClientToDib(QWidget& window, const CRect& rect);
