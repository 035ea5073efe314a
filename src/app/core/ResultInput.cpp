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

// The part an item of that subject holds, before the exceptions of MemberPart.
unsigned SubjectPart(std::string_view sSubject) {
    namespace s = project_items::subject;
    for (const char* pszSection : {s::kGeometry, s::kGroundwater, s::kFootings, s::kFoundLayers,
                                   s::kEmbankLayers, s::kEmbankGeometry, s::kSimpleSection,
                                   s::kNodes, s::kFoundBoundaries, s::kEmbankBoundaries}) {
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
// only decides whether a staged run offers a rerun; it changes no number computed.
std::array<const void*, 28> MembersOfNoPart(const CVeldoApp& a) {
    return {
        &a.m_bInputTouched, &a.m_nGeometryReserved, &a.m_sFoundDescription, &a.m_sEmbankDescription,
        &a.m_dStressDomain, &a.m_nNodeMode,         &a.m_nNodeCount,        &a.m_dDrawScale,
        &a.m_dGeomSpare1,   &a.m_dGeomSpare2,       &a.m_dIsometricScale,   &a.m_dBirdEyeScale,
        &a.m_bPrintLogo,    &a.m_dSettleFromX,      &a.m_dSettleToX,        &a.m_nSettlePointsX,
        &a.m_dSettleFromY,  &a.m_dSettleToY,        &a.m_nSettlePointsY,    &a.m_dSectionX,
        &a.m_dSectionY,     &a.m_dTimeRateDays,     &a.m_dTimeRateU,        &a.m_nUe0Source,
        &a.m_dCreepSs,      &a.m_bFsVisited,        &a.m_bFrVisited,        &a.m_dUaveComplete};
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
            unsigned nPart = nItemPart;
            if (std::find(excluded.begin(), excluded.end(), &value) != excluded.end())
                nPart = kNoPart;
            if (static_cast<const void*>(&value) == &app.m_nAccuracy) {
                AddAccuracy(nItem);
                return;
            }
            if ((nPart & nParts) == 0)
                return;
            hasher.AddWord(static_cast<std::uint64_t>(nItem));
            hasher.Add(value);
        };
        project_items::ForEachMember(member, parts...);
    }
};

} // namespace

std::uint64_t InputFingerprint(const CVeldoApp& app, CResultKind eKind) {
    CHasher hasher;
    CFingerprintVisitor visitor{app, PartsRead(eKind), hasher};
    project_items::VisitProjectItems(visitor);
    return hasher.Value();
}

namespace {

CResultRecord& Record(CVeldoApp& app, CResultKind eKind) {
    return app.m_resultRecords[static_cast<std::size_t>(eKind)];
}

const CResultRecord& Record(const CVeldoApp& app, CResultKind eKind) {
    return app.m_resultRecords[static_cast<std::size_t>(eKind)];
}

// The kind whose results a kind's results go on from, if any.
bool HasBase(CResultKind eKind, CResultKind& eBase) {
    if (eKind == CResultKind::TimeRate || eKind == CResultKind::Creep) {
        eBase = CResultKind::Ultimate;
        return true;
    }
    return false;
}

} // namespace

void KeepResults(CVeldoApp& app, CResultKind eKind) {
    CResultKind eBase{};
    const int nBaseRun = HasBase(eKind, eBase) ? Record(app, eBase).m_nRun : 0;
    CResultRecord& record = Record(app, eKind);
    record.m_bKept = 1;
    record.m_nFingerprint = InputFingerprint(app, eKind);
    record.m_nRun = ++app.m_nResultRuns;
    record.m_nBaseRun = nBaseRun;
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
    CResultKind eBase{};
    if (HasBase(eKind, eBase) &&
        (record.m_nBaseRun != Record(app, eBase).m_nRun || !ResultsCurrent(app, eBase)))
        return CResultState::Stale;
    return CResultState::Current;
}
