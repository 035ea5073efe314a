#include "platform/Capture.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

std::optional<CDib> CaptureClientToDib(QWidget& window, const CRect& rect) {
    const int nLeft = std::max(rect.left, 0);
    const int nTop = std::max(rect.top, 0);
    const int nRight = std::min(rect.right, window.width());
    const int nBottom = std::min(rect.bottom, window.height());
    if (nRight <= nLeft || nBottom <= nTop) {
        return std::nullopt;
    }
    const QImage image = window.grab(QRect(nLeft, nTop, nRight - nLeft, nBottom - nTop))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB888);
    if (image.isNull()) {
        return std::nullopt;
    }
    // A high-density screen gives more pixels than the client rectangle; keep the logical size.
    const QImage pixels = image.width() == nRight - nLeft
                              ? image
                              : image.scaled(nRight - nLeft, nBottom - nTop, Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation);
    CDib dib = CDib::Create(pixels.width(), pixels.height(), 24);
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar* pRow = pixels.constScanLine(y);
        for (int x = 0; x < pixels.width(); ++x) {
            dib.SetPixelRgb(x, y, pRow[3 * x], pRow[3 * x + 1], pRow[3 * x + 2]);
        }
    }
    return dib;
}
