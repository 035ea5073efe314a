#pragma once
// CKeepDrawingObjects: selects again, when it ends, the font, pen and brush that the device
// context held when it was made, however the drawing returns: every report page routine and
// every section drawing of the dialogs leaves the device as it found it.

#include "platform/CDC.h"

class CKeepDrawingObjects {
public:
    explicit CKeepDrawingObjects(CDC& dc);
    ~CKeepDrawingObjects();
    CKeepDrawingObjects(const CKeepDrawingObjects&) = delete;
    CKeepDrawingObjects& operator=(const CKeepDrawingObjects&) = delete;

private:
    CDC& m_dc;
    CFont m_font;
    CPen m_pen;
    CBrush m_brush;
};
