#include "embankment/core/EmbankSession.h"

#include "app/core/ReferencePoint.h"
#include "app/core/UnitFactors.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace {

// A count as the rows can hold it: a damaged count never reaches past a row.
int UsableCount(int nCount) {
    return std::clamp(nCount, 0, kEmbankPoints);
}

} // namespace

int EmbankSheetPageCount(int nGeomEmbankLayers) {
    return std::clamp(nGeomEmbankLayers, 1, kMaxEmbankLayers);
}

void CEmbankSession::Open() {
    CUnitFactors factors;
    SetUnitFactors(factors, m_app.m_nUnits);
    m_dLengthFactor = factors.m_dLengthFactor;
    m_dUnitWeightFactor = factors.m_dUnitWeightFactor;
    for (std::size_t L = 0; L < kMaxEmbankLayers; ++L) {
        const int n = UsableCount(m_app.m_nEmbPtsSaved[L]);
        m_app.m_nEmbPtsWork[L] = n;
        const auto& xSaved = m_app.m_dEmbXSaved[L];
        const auto& zSaved = m_app.m_dEmbZSaved[L];
        auto& xs = m_app.m_dEmbXWork[L];
        auto& zs = m_app.m_dEmbZWork[L];
        std::copy_n(xSaved.begin(), n, xs.begin());
        std::copy_n(zSaved.begin(), n, zs.begin());
        if (n < kEmbankPoints) {
            // Committed slot n is the first filler the last OK wrote.
            std::fill(xs.begin() + n, xs.end(), xSaved[static_cast<std::size_t>(n)]);
            std::fill(zs.begin() + n, zs.end(), zSaved[static_cast<std::size_t>(n)]);
        }
    }
    m_pOpened = std::make_unique<const CBoundaryEdits>(m_app);
}

void CEmbankSession::Cancel() {
    if (m_pOpened)
        m_pOpened->Cancel(m_app);
}

void CEmbankSession::WriteBack(int nLayer, const CEmbankPageFields& page) {
    const auto L = static_cast<std::size_t>(nLayer);
    m_app.m_nEmbPtsSaved[L] = m_app.m_nEmbPtsWork[L];
    // A field left as it was shown keeps the value it was shown from.
    const auto stored = [](double dShown, double dFactor, double& dValue) {
        dValue = StoredValue(dShown, dFactor, std::span(&dValue, 1));
    };
    stored(page.m_dUnitWeight, m_dUnitWeightFactor, m_app.m_dEmbankUnitWeight[L]);
    m_app.m_sEmbankDescription[L] = page.m_sDescription;
    stored(page.m_dX1, m_dLengthFactor, m_app.m_dEmbX1[L]);
    stored(page.m_dX2, m_dLengthFactor, m_app.m_dEmbX2[L]);
    stored(page.m_dGroundZ1, m_dLengthFactor, m_app.m_dEmbZ1[L]);
    stored(page.m_dGroundZ2, m_dLengthFactor, m_app.m_dEmbZ2[L]);
}

void CEmbankSession::CommitRows() {
    for (std::size_t L = 0; L < kMaxEmbankLayers; ++L) {
        const int n = UsableCount(m_app.m_nEmbPtsWork[L]);
        auto& xs = m_app.m_dEmbXWork[L];
        auto& zs = m_app.m_dEmbZWork[L];
        std::copy_n(xs.begin(), n, m_app.m_dEmbXSaved[L].begin());
        std::copy_n(zs.begin(), n, m_app.m_dEmbZSaved[L].begin());
        // A layer without points has no last point to fill from; its slots keep what they held.
        if (n == 0)
            continue;
        const double dLastX = xs[static_cast<std::size_t>(n - 1)];
        const double dLastZ = zs[static_cast<std::size_t>(n - 1)];
        for (std::size_t k = static_cast<std::size_t>(n); k < kEmbankPoints; ++k) {
            // The merge reads the working Z beyond the last point: it must be the last Z.
            zs[k] = dLastZ;
            m_app.m_dEmbXSaved[L][k] = dLastX + 1000 + 10 * static_cast<double>(k);
            m_app.m_dEmbZSaved[L][k] = dLastZ;
            m_app.m_dEmbZAtMergedX[L][k] = dLastZ;
        }
    }
}

int CEmbankSession::Commit(const CEmbankPageFields& page1, int nRefNode,
                           std::span<const CEmbankPageFields* const> others) {
    WriteBack(0, page1);
    m_app.m_nRefNode = nRefNode;
    for (std::size_t i = 0; i < others.size() && i + 1 < kMaxEmbankLayers; ++i) {
        if (others[i] && others[i]->m_bVisited == 1)
            WriteBack(static_cast<int>(i) + 1, *others[i]);
    }
    CommitRows();
    const int nMerged = m_app.MergeEmbankmentLayers();
    TakeCommittedReferencePoint(m_app);
    return nMerged;
}

int CEmbankSession::ResultCode() const {
    int nCode = 0;
    for (int i = 0; i < kMaxEmbankLayers; ++i) {
        if (m_app.m_dEmbankUnitWeight[static_cast<std::size_t>(i)] < 0.1)
            nCode = 301 + i;
    }
    return nCode;
}
