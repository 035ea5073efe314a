#pragma once
// CFoundSoilSheet: the sheet of a foundation soil editor, soils 1-20, 21-40 or 41-50: its first
// page always, then one page per further soil of its range that the project has. Every page
// object exists for the whole run so that the editor can read the pages back after OK.

#include "app/gui/kit/CBoundarySheet.h"
#include "foundation/core/FoundationSession.h"
#include "foundation/gui/CFoundSoilPage.h"

#include <memory>
#include <vector>

class CFoundSoilSheet : public CBoundarySheet {
public:
    CFoundSoilSheet(CFoundationSheet eSheet, const QString& sCaption);

    // Page nPage of the sheet's range (0: its first soil).
    CFoundSoilPage& Page(int nPage) { return *m_soilPages.at(static_cast<std::size_t>(nPage)); }
    int PageObjectCount() const { return static_cast<int>(m_soilPages.size()); }

    int m_nSoilCount;

private:
    std::vector<std::unique_ptr<CFoundSoilPage>> m_soilPages;
};
