/*
 * Scales a footing's load block and builds an analysis dialog's section-to-pixel mapping from its
 * view settings.
 */
#include "app/core/SectionMapping.h"

double FootingBlockHeight(double dLoad, double dMaxLoad, double dFullHeight) {
    if (!(dMaxLoad > 0.0))
        return 0.0;
    return dFullHeight / dMaxLoad * dLoad;
}

CSectionMapping CSectionView::Mapping() const {
    CSectionMapping map;
    map.m_nWidth = m_nWidth;
    map.m_nHeight = m_nHeight;
    map.m_dZoom = m_dZoom;
    // The rotated Y-Z view puts Y = 0, not the reference X, at the origin point.
    map.m_dOriginX = m_bRotated ? 0.0 : m_dRefX;
    map.m_dOriginZ = m_dRefZ;
    map.m_dOriginFracX = 0.5;
    map.m_dOriginFracY = 0.3;
    return map;
}
