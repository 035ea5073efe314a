/*
 * Clips the rectangle to the window's size, grabs that part of the widget as 24-bit RGB, and
 * scales a denser grab back to the clipped size.
 */
#include "platform/Capture.h"

#include <QPixmap>
#include <QWidget>

#include <algorithm>

QImage CaptureClientArea(QWidget& window, const CRect& rect) {
    const int nLeft = std::max(rect.left, 0);
    const int nTop = std::max(rect.top, 0);
    const int nRight = std::min(rect.right, window.width());
    const int nBottom = std::min(rect.bottom, window.height());
    // Example: left 120 on a window 100 wide clips right to 100, leaving an empty area and so a
    // null image.
    if (nRight <= nLeft || nBottom <= nTop) {
        return {};
    }
    const QImage image = window.grab(QRect(nLeft, nTop, nRight - nLeft, nBottom - nTop))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB888);
    // A high-density screen gives more pixels than the client rectangle; keep the logical size.
    if (image.isNull() || image.width() == nRight - nLeft) {
        return image;
    }
    return image.scaled(nRight - nLeft, nBottom - nTop, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}
