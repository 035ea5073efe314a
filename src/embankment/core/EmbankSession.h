#pragma once
// One run of the embankment editor: the working copy of the committed layer boundaries, and on
// OK the write-back of the pages that were shown, the committed rows of all 20 layers, the merged
// embankment grid and the reference point; on Cancel, the boundaries and layer ends as the editor
// found them (CBoundaryEdits); after OK or Cancel alike, the unit-weight check.
//
// Reads and writes: m_nEmbPtsSaved/Work, m_dEmbX/ZSaved/Work, m_dEmbankUnitWeight,
// m_sEmbankDescription, m_dEmbX1/X2/Z1/Z2, m_dEmbZAtMergedX and the merge's members,
// m_nRefNode, m_dRefX, m_dRefZ; reads the committed ground surface (row 0 of m_dFoundX/ZSaved).

#include "app/core/BoundaryEdits.h"
#include "embankment/core/EmbankPage.h"

#include <memory>
#include <span>

class CVeldoApp;

// How many pages the sheet adds for nGeomEmbankLayers layers: page 1 always, at most 20.
int EmbankSheetPageCount(int nGeomEmbankLayers);

class CEmbankSession {
public:
    explicit CEmbankSession(CVeldoApp& app) : m_app(app) {}

    // The unit factors and the working copy of all 20 layers: a layer with n points gets them
    // in slots 0 to n - 1 and a copy of committed slot n in every slot after them.
    void Open();
    // The sheet closed with OK. page1 is written back always, with its reference node; others
    // are pages 2 to 20 in order, each written back when it was shown. Returns the number of
    // distinct abscissae the merge found (more than 100 is the input-data menu's to report).
    int Commit(const CEmbankPageFields& page1, int nRefNode,
               std::span<const CEmbankPageFields* const> others);
    // The sheet closed with Cancel: what the pages changed is put back (CBoundaryEdits).
    void Cancel();
    // 0, or 301 + the last layer whose stored unit weight is below 0.1 kN/m3.
    int ResultCode() const;

    double m_dLengthFactor = 1.0;
    double m_dUnitWeightFactor = 1.0;

private:
    void WriteBack(int nLayer, const CEmbankPageFields& page);
    void CommitRows();

    CVeldoApp& m_app;
    std::unique_ptr<const CBoundaryEdits> m_pOpened; // what the pages may change, as Open left it
};
