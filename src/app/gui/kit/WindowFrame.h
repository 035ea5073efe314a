#pragma once
// The frame a window manager puts around a window, as allowed for before the window has been
// shown and the frame is known: the borders across, and the title bar with the borders down. A
// window fitted to the screen before then leaves this much room for it.

#include <QSize>

inline constexpr QSize kAssumedWindowFrame(16, 40);
