/*
 * Records the device context's current font, pen and brush when made, and selects them again on
 * destruction.
 */
#include "app/gui/kit/KeepDrawingObjects.h"

CKeepDrawingObjects::CKeepDrawingObjects(CDC& dc)
    : m_dc(dc), m_font(dc.GetCurrentFont()), m_pen(dc.GetCurrentPen()),
      m_brush(dc.GetCurrentBrush()) {}

CKeepDrawingObjects::~CKeepDrawingObjects() {
    m_dc.SelectObject(m_font);
    m_dc.SelectObject(m_pen);
    m_dc.SelectObject(m_brush);
}
