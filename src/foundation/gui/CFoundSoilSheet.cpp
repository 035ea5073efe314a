/*
 * Creates one page object for each soil in the sheet's range, up to 20, starting at its first soil
 * and stopping at kMaxFoundLayers. Each later page is tied to page 0. Only the first
 * FoundationSheetPageCount pages, which depends on the project's soil count, are added to the
 * sheet and preloaded.
 */
#include "foundation/gui/CFoundSoilSheet.h"

#include "app/core/VeldoApp.h"

#include <algorithm>

CFoundSoilSheet::CFoundSoilSheet(CFoundationSheet eSheet, const QString& sCaption)
    : CBoundarySheet(sCaption, QStringLiteral("Soil #"), FirstSoilOfSheet(eSheet) + 1),
      m_nSoilCount(theApp.m_nGeomFoundationLayers) {
    const int nFirst = FirstSoilOfSheet(eSheet);
    const int nObjects = std::min(20, kMaxFoundLayers - nFirst);
    for (int i = 0; i < nObjects; ++i)
        m_soilPages.push_back(
            std::make_unique<CFoundSoilPage>(nFirst + i, i == 0 ? nullptr : &Page(0)));
    const int nPages = FoundationSheetPageCount(eSheet, m_nSoilCount);
    for (int i = 0; i < nPages; ++i) {
        AddPage(&Page(i));
        Page(i).m_core.Preload();
    }
}
