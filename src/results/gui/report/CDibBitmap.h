#pragma once
// CDibBitmap: the company logo of the report's cover page, read from a .bmp file
// (ReadLogoBitmap) and drawn stretched into a rectangle with nearest-pixel sampling, without
// keeping its proportions.

#include "platform/CDC.h"

#include <QImage>

#include <string>

class CDibBitmap {
public:
    // Reads the file; false, and nothing to draw, when it cannot serve.
    bool Load(const std::string& sPath);
    // Draws the whole bitmap into the rectangle at (x, y) of extents (cx, cy), logical units of
    // dc; false when nothing is loaded.
    bool Draw(CDC& dc, int x, int y, int cx, int cy) const;
    void Clear() { m_image = QImage(); }
    bool IsEmpty() const { return m_image.isNull(); }

private:
    QImage m_image;
};
