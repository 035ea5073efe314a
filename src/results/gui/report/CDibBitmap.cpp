/*
 * Reads a logo bitmap with ReadLogoBitmap, copies its pixels into a 32-bit RGB QImage held by the
 * object, and stretches that image onto a device context. An empty image means nothing is loaded
 * and nothing is drawn.
 */
#include "results/gui/report/CDibBitmap.h"

#include "results/core/report/LogoBitmap.h"

#include <cstring>

bool CDibBitmap::Load(const std::string& sPath) {
    // Clearing first means any failed load below leaves the object empty rather than holding the
    // previous logo.
    Clear();
    const std::optional<CDib> dib = ReadLogoBitmap(std::filesystem::path(sPath));
    if (!dib) {
        return false;
    }
    // DibPixelsRgb gives the rows packed one after another, so row y starts at pixel y * width.
    const std::vector<uint32_t> pixels = DibPixelsRgb(*dib);
    QImage image(dib->Width(), dib->Height(), QImage::Format_RGB32);
    // A null image, for example for a zero width or height, is treated as a failed load.
    if (image.isNull()) {
        return false;
    }
    for (int y = 0; y < image.height(); ++y) {
        // The copy goes one row at a time through scanLine, which follows the image's own row
        // stride.
        std::memcpy(image.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * image.width(),
                    static_cast<std::size_t>(image.width()) * sizeof(uint32_t));
    }
    m_image = std::move(image);
    return true;
}

bool CDibBitmap::Draw(CDC& dc, int x, int y, int cx, int cy) const {
    if (IsEmpty()) {
        return false;
    }
    return dc.StretchBitmap(x, y, cx, cy, m_image);
}
