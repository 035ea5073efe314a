/*
 * Makes all 20 page objects but adds and preloads only EmbankSheetPageCount of them, so the rest
 * keep m_bVisited 0.
 */
#include "embankment/gui/CEmbanks01To20Sheet.h"

#include "app/core/VeldoApp.h"
#include "embankment/core/EmbankSession.h"

CEmbanks01To20Sheet::CEmbanks01To20Sheet(const QString& sCaption)
    : CBoundarySheet(sCaption, QStringLiteral("Embankment #"), 1),
      m_nEmbankLayerCount(theApp.m_nGeomEmbankLayers) {
    // Page 1 is made first, so Page(0) exists when the later pages take it.
    for (int i = 0; i < kMaxEmbankLayers; ++i)
        m_layerPages[static_cast<std::size_t>(i)] =
            std::make_unique<CEmbankPage>(i, i == 0 ? nullptr : &Page(0));
    const int nPages = EmbankSheetPageCount(m_nEmbankLayerCount);
    for (int i = 0; i < nPages; ++i) {
        AddPage(&Page(i));
        Page(i).m_core.Preload();
    }
}
