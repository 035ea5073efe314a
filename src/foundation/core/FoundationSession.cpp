/*
 * Moves the soil boundaries between committed and working rows for one foundation editor run. Open
 * fills the working rows and snapshots them in m_pOpened, which Cancel restores. Commit writes
 * back the shown pages, commits every row, then merges and takes the reference point. Working and
 * committed rows share one padding rule, so a row that is committed and reopened gets the same
 * padding.
 */
#include "foundation/core/FoundationSession.h"

#include "app/core/InputChecks.h"
#include "app/core/ReferencePoint.h"
#include "app/core/UnitFactors.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr double kSentinelX = -100000.0;
// A committed row holds 114 points after its sentinel slot; the working rows are kept to the
// same, so that every working point can be committed.
constexpr int kSoilCapacity = kFoundSlots - 1;

// Keeps counts within 0..114, so copying n points after slot 0 never passes the last committed
// slot.
int UsableCount(int nCount) {
    return std::clamp(nCount, 0, kSoilCapacity);
}

} // namespace

int FirstSoilOfSheet(CFoundationSheet eSheet) {
    switch (eSheet) {
    case CFoundationSheet::Soils21To40:
        return 20;
    case CFoundationSheet::Soils41To50:
        return 40;
    case CFoundationSheet::Soils01To20:
        break;
    }
    return 0;
}

// Counts pages in the sheet's range, limited by the soils that exist, and at least 1. With 25
// soils, soils 21 to 40 give clamp(5, 1, 20) = 5; with 10 soils they give 1.
int FoundationSheetPageCount(CFoundationSheet eSheet, int nGeomFoundationLayers) {
    const int nFirst = FirstSoilOfSheet(eSheet);
    const int nPages = std::min(20, kMaxFoundLayers - nFirst);
    return std::clamp(nGeomFoundationLayers - nFirst, 1, nPages);
}

void CFoundationSession::Open() {
    CUnitFactors factors;
    SetUnitFactors(factors, m_app.m_nUnits);
    m_dUnitWeightFactor = factors.m_dUnitWeightFactor;
    for (std::size_t L = 0; L < kMaxFoundLayers; ++L) {
        const int n = UsableCount(m_app.m_nFoundPtsSaved[L]);
        m_app.m_nFoundPtsWork[L] = n;
        const auto& xSaved = m_app.m_dFoundXSaved[L];
        const auto& zSaved = m_app.m_dFoundZSaved[L];
        auto& xs = m_app.m_dFoundXWork[L];
        auto& zs = m_app.m_dFoundZWork[L];
        std::copy_n(xSaved.begin() + 1, n, xs.begin());
        std::copy_n(zSaved.begin() + 1, n, zs.begin());
        // Committed slot n holds the last point (the sentinel slot for a soil with none).
        const auto last = static_cast<std::size_t>(n);
        // With 3 points and committed X 110 in slot 3, working slot 3 gets 110 + 1000 + 3 = 1113.
        for (std::size_t i = last; i < kSoilCapacity; ++i) {
            xs[i] = xSaved[last] + 1000.0 + static_cast<double>(i);
            zs[i] = zSaved[last];
        }
    }
    m_app.m_dMaxFootingLoad = MaxFootingLoad(m_app);
    // The snapshot comes after the working copy, so Cancel returns to the rows as Open filled
    // them.
    m_pOpened = std::make_unique<const CBoundaryEdits>(m_app);
}

void CFoundationSession::Cancel() {
    if (m_pOpened)
        m_pOpened->Cancel(m_app);
}

void CFoundationSession::WriteBack(int nSoil, const CFoundSoilPageFields& page) {
    const auto L = static_cast<std::size_t>(nSoil);
    // Only the count and properties are written here; every row's points go in CommitRows. The
    // unit weight goes back from display units to kN/m3.
    m_app.m_nFoundPtsSaved[L] = UsableCount(m_app.m_nFoundPtsWork[L]);
    m_app.m_dFoundUnitWeight[L] = page.m_dWetUnitWeight / m_dUnitWeightFactor;
    m_app.m_dFoundPoisson[L] = page.m_dPoisson;
    m_app.m_sFoundDescription[L] = page.m_sDescription;
}

void CFoundationSession::CommitRows() {
    m_app.m_dFoundMergedX[0] = kSentinelX;
    for (std::size_t L = 0; L < kMaxFoundLayers; ++L) {
        const int n = UsableCount(m_app.m_nFoundPtsWork[L]);
        const auto& xs = m_app.m_dFoundXWork[L];
        const auto& zs = m_app.m_dFoundZWork[L];
        auto& xSaved = m_app.m_dFoundXSaved[L];
        auto& zSaved = m_app.m_dFoundZSaved[L];
        auto& zMerged = m_app.m_dFoundZAtMergedX[L];
        xSaved[0] = kSentinelX;
        zMerged[0] = zs[0];
        std::copy_n(xs.begin(), n, xSaved.begin() + 1);
        std::copy_n(zs.begin(), n, zSaved.begin() + 1);
        std::copy_n(zs.begin(), n, zMerged.begin() + 1);
        // A soil without points has no last point to pad from; its slots keep what they held.
        if (n == 0)
            continue;
        const double dLastX = xs[static_cast<std::size_t>(n - 1)];
        const double dLastZ = zs[static_cast<std::size_t>(n - 1)];
        // Committed slot i + 1 mirrors working slot i, so the padding matches what Open rebuilds:
        // last X + 1000 + working slot.
        for (std::size_t i = static_cast<std::size_t>(n); i < kSoilCapacity; ++i) {
            xSaved[i + 1] = dLastX + 1000.0 + static_cast<double>(i);
            zSaved[i + 1] = dLastZ;
            zMerged[i + 1] = dLastZ;
        }
    }
}

int CFoundationSession::Commit(const CFoundSoilPageFields& first, int nRefNode,
                               std::span<const CFoundSoilPageFields* const> others) {
    const int nFirst = FirstSoilOfSheet(m_eSheet);
    WriteBack(nFirst, first);
    m_app.m_nRefNode = nRefNode;
    // Passing 50 soils yields the whole range (20, 20 or 10), not the pages added. Pages that were
    // not shown are skipped by m_bVisited.
    const int nPages = FoundationSheetPageCount(m_eSheet, kMaxFoundLayers);
    for (std::size_t i = 0; i < others.size() && static_cast<int>(i) + 1 < nPages; ++i) {
        if (others[i] && others[i]->m_bVisited == 1)
            WriteBack(nFirst + 1 + static_cast<int>(i), *others[i]);
    }
    if (first.m_bTemplateApplied) {
        // The template replaced the boundaries of every soil, those whose pages were never
        // shown and those of the other sheets too: their counts go with their points.
        for (std::size_t L = 0; L < kMaxFoundLayers; ++L)
            m_app.m_nFoundPtsSaved[L] = UsableCount(m_app.m_nFoundPtsWork[L]);
    }
    CommitRows();
    const int nMerged = m_app.MergeFoundationLayers();
    TakeCommittedReferencePoint(m_app);
    return nMerged;
}

int CFoundationSession::ErrorCode() const {
    int nCode = 0;
    for (int L = 0; L < kMaxFoundLayers; ++L) {
        const auto i = static_cast<std::size_t>(L);
        // The last failing soil wins, and a bad Poisson's ratio overrides a bad unit weight of the
        // same soil: soil index 4 failing both gives 205.
        if (m_app.m_dFoundUnitWeight[i] < 0.1)
            nCode = 101 + L;
        if (m_app.m_dFoundPoisson[i] > 1.0 || m_app.m_dFoundPoisson[i] < -0.5)
            nCode = 201 + L;
    }
    return nCode;
}
