#include "app/core/ResultInput.h"

#include "app/core/VeldoApp.h"
#include "app/core/file/ProjectItems.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

// The parts of the input, as bits of a mask.
enum CInputPart : unsigned {
    kNoPart = 0,
    kSectionPart = 1u << 0,
    kConsolidationPart = 1u << 1,
    kImmediatePart = 1u << 2,
    kCreepPart = 1u << 3,
    kDrainagePart = 1u << 4,
};

unsigned PartsRead(CResultKind eKind) {
    switch (eKind) {
    case CResultKind::Stress:
        return kSectionPart;
    case CResultKind::Ultimate:
        return kSectionPart | kConsolidationPart;
    case CResultKind::Immediate:
        return kSectionPart | kImmediatePart;
    case CResultKind::Creep:
        return kSectionPart | kConsolidationPart | kCreepPart;
    case CResultKind::TimeRate:
    case CResultKind::Staged:
        return kSectionPart | kConsolidationPart | kDrainagePart;
    }
    return kNoPart;
}

// The part an item of that subject holds, but for the members of MembersOfNoPart. The simple
// cross-section is what the simple editors make the layers' polylines from; the runs read those.
unsigned SubjectPart(std::string_view sSubject) {
    namespace s = project_items::subject;
    for (const char* pszSection :
         {s::kGeometry, s::kGroundwater, s::kFootings, s::kFoundLayers, s::kEmbankLayers,
          s::kEmbankGeometry, s::kNodes, s::kFoundBoundaries, s::kEmbankBoundaries}) {
        if (sSubject == pszSection)
            return kSectionPart;
    }
    for (const char* pszConsolidation : {s::kConsolidation, s::kSettlement, s::kSubLayers}) {
        if (sSubject == pszConsolidation)
            return kConsolidationPart;
    }
    for (const char* pszDrainage : {s::kUserUe0, s::kShear, s::kDrains}) {
        if (sSubject == pszDrainage)
            return kDrainagePart;
    }
    if (sSubject == s::kCreep)
        return kCreepPart;
    if (sSubject == s::kImmediate)
        return kImmediatePart;
    return kNoPart;
}

// The members of the input items that no run reads, or that are a run's own settings kept with
// its results, or results: they belong to no part. The degree taken as complete consolidation
// only decides whether a staged run offers a rerun; it changes no number computed. The phreatic
// polyline reaches the runs merged onto the foundation's abscissae (m_dWaterZAtMergedX).
std::array<const void*, 33> MembersOfNoPart(const CVeldoApp& a) {
    return {&a.m_bInputTouched,      &a.m_nGeometryReserved, &a.m_sFoundDescription,
            &a.m_sEmbankDescription, &a.m_dStressDomain,     &a.m_nNodeMode,
            &a.m_nNodeCount,         &a.m_dDrawScale,        &a.m_dGeomSpare1,
            &a.m_dGeomSpare2,        &a.m_dIsometricScale,   &a.m_dBirdEyeScale,
            &a.m_bPrintLogo,         &a.m_dSettleFromX,      &a.m_dSettleToX,
            &a.m_nSettlePointsX,     &a.m_dSettleFromY,      &a.m_dSettleToY,
            &a.m_nSettlePointsY,     &a.m_dSectionX,         &a.m_dSectionY,
            &a.m_dTimeRateDays,      &a.m_dTimeRateU,        &a.m_nUe0Source,
            &a.m_dCreepSs,           &a.m_bFsVisited,        &a.m_bFrVisited,
            &a.m_dUaveComplete,      &a.m_dPhreaticX,        &a.m_dPhreaticZ,
            &a.m_dSimpleWaterX,      &a.m_dSimpleWaterZ,     &a.m_dSimpleWaterZAtX};
}

// How many leading slots of row nRow of a point list the runs read, or -1 for a member that is no
// point list. Past them lies padding that an editor rewrites when it commits its lists (the last
// abscissa plus 1000, say): hashed, it would take results away from an editor closed with nothing
// changed. The 1-based lists are taken from slot 0 on, their sentinel included.
int SlotsRead(const CVeldoApp& a, const void* pMember, std::size_t nRow) {
    if (pMember == &a.m_dFoundXWork || pMember == &a.m_dFoundZWork)
        return a.m_nFoundPtsWork[nRow];
    if (pMember == &a.m_dFoundXSaved || pMember == &a.m_dFoundZSaved)
        return a.m_nFoundPtsSaved[nRow] + 1;
    if (pMember == &a.m_dFoundMergedX || pMember == &a.m_dFoundZAtMergedX ||
        pMember == &a.m_dWaterZAtMergedX)
        return a.m_nFoundMergedX + 1;
    if (pMember == &a.m_dEmbXWork || pMember == &a.m_dEmbZWork)
        return a.m_nEmbPtsWork[nRow];
    if (pMember == &a.m_dEmbXSaved || pMember == &a.m_dEmbZSaved)
        return a.m_nEmbPtsSaved[nRow];
    if (pMember == &a.m_dEmbMergedX || pMember == &a.m_dEmbZAtMergedX)
        return a.m_nEmbMergedX;
    if (pMember == &a.m_dPressureZ || pMember == &a.m_dPressureU)
        return a.m_nPressurePoints;
    return -1;
}

// 64-bit words mixed in one at a time (a multiply and a shift each): no cryptography is needed,
// only that two different inputs practically never give the same value.
class CHasher {
public:
    void AddWord(std::uint64_t w) {
        m_h = (m_h ^ w) * 0x9E3779B97F4A7C15ull;
        m_h ^= m_h >> 29;
    }
    void AddBytes(const void* p, std::size_t n) {
        const auto* bytes = static_cast<const unsigned char*>(p);
        AddWord(n);
        for (; n >= 8; n -= 8, bytes += 8) {
            std::uint64_t w;
            std::memcpy(&w, bytes, 8);
            AddWord(w);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes, n);
        AddWord(tail);
    }
    template <class T> void Add(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            AddBytes(value.data(), value.size());
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            // Whole arrays of numbers at once: their elements lie packed, row after row.
            AddBytes(&value, sizeof(T));
        } else {
            for (const auto& element : value)
                Add(element);
        }
    }
    std::uint64_t Value() const { return m_h; }

private:
    std::uint64_t m_h = 0xCBF29CE484222325ull;
};

struct CFingerprintVisitor {
    const CVeldoApp& app;
    unsigned nParts;
    CHasher& hasher;

    // The slots of a point list the runs read, row by row.
    template <class T, std::size_t N> void AddPointList(const std::array<T, N>& list) {
        const auto slots = [](int nRead, std::size_t nSize) {
            return static_cast<std::size_t>(std::clamp(nRead, 0, static_cast<int>(nSize)));
        };
        if constexpr (std::is_arithmetic_v<T>) {
            hasher.AddBytes(list.data(), sizeof(T) * slots(SlotsRead(app, &list, 0), N));
        } else {
            for (std::size_t nRow = 0; nRow < N; ++nRow) {
                const auto& row = list[nRow];
                hasher.AddBytes(row.data(),
                                sizeof(row[0]) * slots(SlotsRead(app, &list, nRow), row.size()));
            }
        }
    }

    // The integration counts and tolerance of the stress engine belong to the section; the
    // thickness of the slices of the consolidation walk (the last slider) to the consolidation
    // data, so that a new slice thickness leaves stresses alone.
    void AddAccuracy(int nItem) {
        hasher.AddWord(static_cast<std::uint64_t>(nItem));
        for (std::size_t n = 0; n < app.m_nAccuracy.size(); ++n) {
            const unsigned nPart =
                n + 1 < app.m_nAccuracy.size() ? kSectionPart : kConsolidationPart;
            if ((nPart & nParts) != 0)
                hasher.Add(app.m_nAccuracy[n]);
        }
    }

    template <class... Parts>
    void Item(int nItem, int /*nFromVersion*/, const char* pszSubject, const Parts&... parts) {
        const unsigned nItemPart = SubjectPart(pszSubject);
        const auto excluded = MembersOfNoPart(app);
        auto member = [&](const auto& m) {
            const auto& value = m.get(app);
            if (static_cast<const void*>(&value) == &app.m_nAccuracy) {
                AddAccuracy(nItem);
                return;
            }
            const bool bNoPart =
                std::find(excluded.begin(), excluded.end(), &value) != excluded.end();
            if (bNoPart || (nItemPart & nParts) == 0)
                return;
            hasher.AddWord(static_cast<std::uint64_t>(nItem));
            using T = std::remove_cvref_t<decltype(value)>;
            if constexpr (detail::CIsStdArray<T>::value) {
                if (SlotsRead(app, &value, 0) >= 0) {
                    AddPointList(value);
                    return;
                }
            }
            hasher.Add(value);
        };
        project_items::ForEachMember(member, parts...);
    }
};

CResultRecord& Record(CVeldoApp& app, CResultKind eKind) {
    return app.m_resultRecords[static_cast<std::size_t>(eKind)];
}

const CResultRecord& Record(const CVeldoApp& app, CResultKind eKind) {
    return app.m_resultRecords[static_cast<std::size_t>(eKind)];
}

// Whether a kind's results go on from those of the one-dimensional run: the time rate from its
// layer settlements at the node, the creep with the time rate at that node.
bool GoesOnFromUltimate(CResultKind eKind) {
    return eKind == CResultKind::TimeRate || eKind == CResultKind::Creep;
}

// The nodes of the last one-dimensional run. With the input its fingerprint takes, they are the
// whole of what its results were computed from: a run made again at them, of the same input,
// leaves what went on from the last one standing.
std::uint64_t UltimateNodes(const CVeldoApp& app) {
    CHasher hasher;
    const int nNodes = std::clamp(app.m_nSettleRunNodes, 0, kSettleNodes);
    hasher.AddWord(static_cast<std::uint64_t>(nNodes));
    const auto n = static_cast<std::size_t>(nNodes);
    hasher.AddBytes(app.m_dNodeX.data(), n * sizeof(double));
    hasher.AddBytes(app.m_dNodeY.data(), n * sizeof(double));
    return hasher.Value();
}

} // namespace

std::uint64_t InputFingerprint(const CVeldoApp& app, CResultKind eKind) {
    CHasher hasher;
    CFingerprintVisitor visitor{app, PartsRead(eKind), hasher};
    project_items::VisitProjectItems(visitor);
    return hasher.Value();
}

void KeepResults(CVeldoApp& app, CResultKind eKind) {
    CResultRecord& record = Record(app, eKind);
    record.m_bKept = 1;
    record.m_nFingerprint = InputFingerprint(app, eKind);
    record.m_nBaseNodes = GoesOnFromUltimate(eKind) ? UltimateNodes(app) : 0;
}

void DropResults(CVeldoApp& app, CResultKind eKind) {
    Record(app, eKind) = CResultRecord{};
}

CResultState ResultState(const CVeldoApp& app, CResultKind eKind) {
    const CResultRecord& record = Record(app, eKind);
    if (record.m_bKept == 0)
        return CResultState::NotRun;
    if (record.m_nFingerprint != InputFingerprint(app, eKind))
        return CResultState::Stale;
    if (GoesOnFromUltimate(eKind) &&
        (!ResultsCurrent(app, CResultKind::Ultimate) || record.m_nBaseNodes != UltimateNodes(app)))
        return CResultState::Stale;
    return CResultState::Current;
}
