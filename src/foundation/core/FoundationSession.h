#pragma once
// One run of a foundation soil editor (the sheets of soils 1 to 20, 21 to 40 and 41 to 50 run
// the same cycle on their own pages): the working copy of the committed boundaries of all 50
// soils and the largest footing load; on OK the write-back of the sheet's first page and of the
// pages that were shown, the committed rows of all 50 soils, the merged foundation grid and the
// reference point; on Cancel, the boundaries as the editor found them (CBoundaryEdits); after
// OK or Cancel alike, the check of the soil properties.
//
// Reads and writes: m_nFoundPtsSaved/Work, m_dFoundX/ZSaved/Work, m_dFoundUnitWeight,
// m_dFoundPoisson, m_sFoundDescription, m_dFoundMergedX, m_dFoundZAtMergedX and the merge's
// members, m_nRefNode, m_dRefX, m_dRefZ, m_dMaxFootingLoad; reads m_nFootings, m_dFootingQ.

#include "app/core/BoundaryEdits.h"
#include "foundation/core/FoundSoilPage.h"

#include <memory>
#include <span>

class CVeldoApp;

enum class CFoundationSheet { Soils01To20, Soils21To40, Soils41To50 };

// The 0-based soil of the sheet's first page (0, 20 or 40).
int FirstSoilOfSheet(CFoundationSheet eSheet);
// How many pages the sheet adds for nGeomFoundationLayers soils: its first page always, then
// one for each further soil of its range that exists.
int FoundationSheetPageCount(CFoundationSheet eSheet, int nGeomFoundationLayers);

class CFoundationSession {
public:
    CFoundationSession(CVeldoApp& app, CFoundationSheet eSheet) : m_app(app), m_eSheet(eSheet) {}

    // The unit-weight factor, the working copy of all 50 soils and the largest footing load. A
    // soil with n points gets them in working slots 0 to n - 1 and, up to slot 113, X = committed
    // X of slot n + 1000 + slot and Z = committed Z of slot n; slot 114 is not written.
    void Open();
    // The sheet closed with OK. first is the sheet's first page, written back always, with the
    // reference node; others are the following pages in order, each written back when it was
    // shown. Returns the length the merged list would have without its cap.
    int Commit(const CFoundSoilPageFields& first, int nRefNode,
               std::span<const CFoundSoilPageFields* const> others);
    // The sheet closed with Cancel: what the pages changed is put back (CBoundaryEdits).
    void Cancel();
    // 0, 101 + L for a wet unit weight below 0.1 kN/m3, 201 + L for a Poisson's ratio above 1.0
    // or below -0.5; over all 50 soils, the last failure kept, Poisson's ratio after the unit
    // weight of the same soil.
    int ErrorCode() const;

    double m_dUnitWeightFactor = 1.0;

private:
    void WriteBack(int nSoil, const CFoundSoilPageFields& page);
    void CommitRows();

    CVeldoApp& m_app;
    CFoundationSheet m_eSheet;
    std::unique_ptr<const CBoundaryEdits> m_pOpened; // what the pages may change, as Open left it
};
