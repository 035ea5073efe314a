#include "app/core/ResultInput.h"

#include "app/core/AccuracySliders.h"
#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"
#include "app/core/file/ProjectItems.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <type_traits>

namespace {

constexpr unsigned KindBit(CResultKind eKind) {
    return 1u << static_cast<unsigned>(eKind);
}
constexpr unsigned kStressRun = KindBit(CResultKind::Stress);
constexpr unsigned kUltimateRun = KindBit(CResultKind::Ultimate);
constexpr unsigned kImmediateRun = KindBit(CResultKind::Immediate);
constexpr unsigned kCreepRun = KindBit(CResultKind::Creep);
constexpr unsigned kTimeRateRun = KindBit(CResultKind::TimeRate);
constexpr unsigned kStagedRun = KindBit(CResultKind::Staged);
// The runs that take their stresses from the stress engine and pass its checks.
constexpr unsigned kEngineRuns =
    kStressRun | kUltimateRun | kImmediateRun | kTimeRateRun | kStagedRun;
// The runs that compute consolidation settlements.
constexpr unsigned kConsolidatingRuns = kUltimateRun | kTimeRateRun | kStagedRun;
// The runs that march the excess pore pressure in time.
constexpr unsigned kMarchingRuns = kTimeRateRun | kStagedRun;

struct CReaders {
    const void* pMember;
    unsigned nKinds;
};

// The kinds whose runs read each member of the project input, for the project as it stands and
// runs made with the settings. The engine reads the footings in a footing project only and the
// embankment in an embankment's only; the water pressures when the project gives them, else the
// water table when there is water. The creep reads no stress: only the layer tops at its
// vertical and the layers' compressibility. Checks count as reads: a value a run refuses
// changes what it gives.
auto Readers(const CVeldoApp& a, const CRunSettings& settings) {
    // No staged construction is made of footings.
    const unsigned nFootings = IsFootingGeometry(a.m_nGeometryType) ? kEngineRuns & ~kStagedRun : 0;
    const unsigned nEmbankment = IsFootingGeometry(a.m_nGeometryType) ? 0 : kEngineRuns;
    const bool bPressures = a.m_nWaterMode == kWaterPressures;
    const unsigned nPressures = bPressures ? kEngineRuns : 0;
    const unsigned nWaterTable = !bPressures && a.m_bWaterPresent == 1 ? kEngineRuns : 0;
    // The foundation's grid and soils, which the creep reads for its layer tops and checks.
    constexpr unsigned kFoundation = kEngineRuns | kCreepRun;
    constexpr unsigned kCompressibility = kConsolidatingRuns | kCreepRun;
    const unsigned nUserUe0 = settings.nUe0Source == 1 ? kTimeRateRun : 0;
    return std::to_array<CReaders>({
        {&a.m_nGeometryType, kEngineRuns},
        // The foundation.
        {&a.m_nFoundLayers, kFoundation},
        {&a.m_nFoundPtsSaved, kFoundation},
        {&a.m_dFoundMergedX, kFoundation},
        {&a.m_dFoundZAtMergedX, kFoundation},
        {&a.m_dFoundUnitWeight, kFoundation},
        {&a.m_dFoundPoisson, kFoundation},
        // The groundwater. The phreatic surface reaches the engine as the water table merged
        // onto the foundation's abscissae, which the input-data menu's OK derives after the
        // water editor's OK has stored it.
        {&a.m_nWaterMode, kEngineRuns},
        {&a.m_bWaterPresent, kEngineRuns},
        {&a.m_nPressurePoints, nPressures},
        {&a.m_dPressureZ, nPressures},
        {&a.m_dPressureU, nPressures},
        {&a.m_dGammaWater, nWaterTable},
        {&a.m_dWaterZAtMergedX, nWaterTable},
        {&a.m_nPhreaticPoints, nWaterTable},
        {&a.m_dPhreaticX, nWaterTable},
        {&a.m_dPhreaticZ, nWaterTable},
        // The footings.
        {&a.m_nFootings, nFootings},
        {&a.m_dFootingL, nFootings},
        {&a.m_dFootingB, nFootings},
        {&a.m_dFootingX, nFootings},
        {&a.m_dFootingY, nFootings},
        {&a.m_dFootingQ, nFootings},
        // The embankment.
        {&a.m_nEmbankLayers, nEmbankment},
        {&a.m_dEmbankUnitWeight, nEmbankment},
        {&a.m_nEmbMergedX, nEmbankment},
        {&a.m_dEmbMergedX, nEmbankment},
        {&a.m_dEmbZAtMergedX, nEmbankment},
        {&a.m_nEmbPtsWork, nEmbankment},
        {&a.m_dEmbXWork, nEmbankment},
        {&a.m_dEmbZWork, nEmbankment},
        {&a.m_dEmbX1, nEmbankment},
        {&a.m_dEmbX2, nEmbankment},
        {&a.m_dEmbZ1, nEmbankment},
        {&a.m_dEmbZ2, nEmbankment},
        {&a.m_dRefX, nEmbankment},
        {&a.m_dRefZ, nEmbankment},
        {&a.m_dEmbCrestLengthY, nEmbankment},
        {&a.m_dEmbEndSlopeAngle, nEmbankment},
        // Compressibility and preconsolidation.
        {&a.m_nConsolLayerModel, kConsolidatingRuns},
        {&a.m_bLayerConsolidates, kCompressibility},
        {&a.m_bLayerOverConsolidated, kConsolidatingRuns},
        {&a.m_dCc, kCompressibility},
        {&a.m_dCr, kCompressibility},
        {&a.m_dE0, kCompressibility},
        {&a.m_bE0NotGiven, kCompressibility},
        {&a.m_dOcr, kConsolidatingRuns},
        {&a.m_bPreconsolidationByPop, kConsolidatingRuns},
        {&a.m_dPopTop, kConsolidatingRuns},
        {&a.m_dPopBottom, kConsolidatingRuns},
        {&a.m_nSubLayerCount, kConsolidatingRuns},
        {&a.m_nSubLayerPercent, kConsolidatingRuns},
        {&a.m_nSubLayerOverConsolidated, kConsolidatingRuns},
        {&a.m_dSubLayerCc, kConsolidatingRuns},
        {&a.m_dSubLayerCr, kConsolidatingRuns},
        {&a.m_dSubLayerE0, kConsolidatingRuns},
        // The staged run takes a layer's own OCR or POP, sub-layers or not.
        {&a.m_dSubLayerOcr, kUltimateRun | kTimeRateRun},
        {&a.m_dSubLayerPopTop, kUltimateRun | kTimeRateRun},
        {&a.m_dSubLayerPopBottom, kUltimateRun | kTimeRateRun},
        // The march in time: Cv as each run takes it (the time rate the sub-layers' and the
        // values at the tabulated times, the staged run those of its stages), the drainage
        // faces, the difference scheme, the drains and the strength ratios.
        {&a.m_dCv, kMarchingRuns},
        {&a.m_bCvVaries, kMarchingRuns},
        {&a.m_dCvAtTime, kTimeRateRun},
        {&a.m_dSubLayerCv, kTimeRateRun},
        {&a.m_dCvStageTable, kStagedRun},
        {&a.m_nDrainage, kMarchingRuns},
        {&a.m_nFdScheme, kMarchingRuns},
        {&a.m_dShearS, kMarchingRuns},
        {&a.m_dShearM, kMarchingRuns},
        {&a.m_bCalcPvd, kMarchingRuns},
        {&a.m_bPvdInstalled, kMarchingRuns},
        {&a.m_dCh, kMarchingRuns},
        {&a.m_dPvdInfluenceDiameter, kMarchingRuns},
        {&a.m_bDwComputed, kMarchingRuns},
        {&a.m_dDwEntered, kMarchingRuns},
        {&a.m_dDrainWidth, kMarchingRuns},
        {&a.m_dDrainThickness, kMarchingRuns},
        {&a.m_dDw, kMarchingRuns},
        {&a.m_dFn, kMarchingRuns},
        {&a.m_dFs, kMarchingRuns},
        {&a.m_nFrMethod, kMarchingRuns},
        {&a.m_dFrFraction, kMarchingRuns},
        {&a.m_dFrCoefOneWay, kMarchingRuns},
        {&a.m_dFrCoefTwoWay, kMarchingRuns},
        {&a.m_nUserUe0Points, nUserUe0},
        {&a.m_dUserUe0ZH, nUserUe0},
        {&a.m_dUserUe0, nUserUe0},
        // The immediate settlement and the creep.
        {&a.m_dYoungModulus, kImmediateRun},
        {&a.m_dElasticHi, kImmediateRun},
        {&a.m_dCalphaOverCc, kCreepRun},
        {&a.m_dCreepT2T1, kCreepRun},
        // The accuracy sliders count by the settings they give (CFingerprintVisitor).
        {&a.m_nAccuracy, kEngineRuns | kConsolidatingRuns},
    });
}

// The kinds the readers list for the member, or none when it is not listed.
template <class R> std::optional<unsigned> ListedKinds(const R& readers, const void* pMember) {
    const auto entry = std::find_if(readers.begin(), readers.end(),
                                    [pMember](const CReaders& r) { return r.pMember == pMember; });
    return entry == readers.end() ? std::nullopt : std::optional(entry->nKinds);
}

// The members of the project input that no run reads. Some only enable a button or caption a
// dialog (what is asked for, the strength gain, the geometry's counts and the mode of its
// editors); some are what an editor derives the members above from at its own OK (the simple
// cross-section, the committed and working boundary lists, the drain dialogs' own input); some
// are the settings of a run that its results keep (the nodes, the time rate's days and target,
// the stages); the rest are reserved, shown or results.
auto ReadByNoRun(const CVeldoApp& a) {
    return std::to_array<const void*>({
        &a.m_bCaretUnitLabels,
        &a.m_nReserved1,
        &a.m_nReserved2,
        &a.m_nReserved3,
        &a.m_nReserved4,
        &a.m_nReserved5,
        &a.m_nReserved6,
        &a.m_sShowWaitNote,
        &a.m_sShowReserved2,
        &a.m_sShowStagedHelp,
        &a.m_sShowHowToHelp,
        &a.m_sShowSimpleComplexHelp,
        &a.m_sShowCvNote,
        &a.m_sShowReserved7,
        &a.m_sShowMsPaintNote,
        &a.m_sShowLogoNote,
        &a.m_sShowReserved10,
        &a.m_nSnapMode,
        &a.m_dSavedScale,
        &a.m_sCompanyName,
        &a.m_sCompanyStreet,
        &a.m_sCompanyAddress3,
        &a.m_sCompanyCity,
        &a.m_sCompanyState,
        &a.m_sCompanyZip,
        &a.m_sCompanyCountry,
        &a.m_sProjectTitle,
        &a.m_sProjectNumber,
        &a.m_sProjectNumber2,
        &a.m_sCompanyPhone,
        &a.m_sCompanyFax,
        &a.m_sCompanyEmail,
        &a.m_sProjectDescription,
        &a.m_sClient,
        &a.m_sStationNumber,
        &a.m_sDesignerName,
        &a.m_sProjectDate,
        &a.m_nGeometryReserved,
        &a.m_bInputTouched,
        &a.m_nFoundColor,
        &a.m_nEmbankColor,
        &a.m_bComplexGeometry,
        &a.m_nUnits,
        &a.m_dFoundElevCL,
        &a.m_dFoundReserved1,
        &a.m_dFoundReserved2,
        &a.m_sFoundDescription,
        &a.m_dEmbankCrest,
        &a.m_dEmbankReserved1,
        &a.m_dEmbankReserved2,
        &a.m_sEmbankDescription,
        &a.m_dEmbankWidth,
        &a.m_dEmbankSlope,
        &a.m_dCenterLineX,
        &a.m_dSimpleSectionX,
        &a.m_dSimpleFoundZ,
        &a.m_dSimpleEmbankZ,
        &a.m_nSimpleSectionFirst,
        &a.m_nSimpleSectionLast,
        &a.m_dStressDomain,
        &a.m_nNodeMode,
        &a.m_nNodeCount,
        &a.m_dSimpleWaterX,
        &a.m_dSimpleWaterZ,
        &a.m_dSimpleRunX,
        &a.m_dSimpleRunFoundZ,
        &a.m_dSimpleRunEmbankZ,
        &a.m_nSimpleRunFirst,
        &a.m_nSimpleRunLast,
        &a.m_dSimpleWaterZAtX,
        &a.m_nRefNode,
        &a.m_nFoundMergedX,
        &a.m_nFoundPtsWork,
        &a.m_nEmbPtsSaved,
        &a.m_nGeomFoundationLayers,
        &a.m_nGeomEmbankLayers,
        &a.m_nGeomFootings,
        &a.m_dDrawScale,
        &a.m_dGeomSpare1,
        &a.m_dGeomSpare2,
        &a.m_dFoundXSaved,
        &a.m_dFoundZSaved,
        &a.m_dFoundXWork,
        &a.m_dFoundZWork,
        &a.m_dEmbXSaved,
        &a.m_dEmbZSaved,
        &a.m_nEmbGroundNodeIndex,
        &a.m_dIsometricScale,
        &a.m_dBirdEyeScale,
        &a.m_sLogoPath,
        &a.m_dSettleFromX,
        &a.m_dSettleToX,
        &a.m_nSettlePointsX,
        &a.m_dSettleFromY,
        &a.m_dSettleToY,
        &a.m_nSettlePointsY,
        &a.m_dSectionX,
        &a.m_dSectionY,
        &a.m_dTimeRateDays,
        &a.m_dTimeRateU,
        &a.m_nUe0Source,
        &a.m_bCalcConsolidation,
        &a.m_bCalcShearStrength,
        &a.m_nStageLayers,
        &a.m_dStageDays,
        &a.m_nStages,
        &a.m_nPvdLayerReserved,
        &a.m_nPvdPattern,
        &a.m_dPvdSpacingSquare,
        &a.m_dPvdSpacingTriangle,
        &a.m_bFsVisited,
        &a.m_bFrVisited,
        &a.m_nDwMethod,
        &a.m_nFsMethod,
        &a.m_dFsEntered,
        &a.m_dKhOverKs,
        &a.m_dMandrelDiameter,
        &a.m_dDsOverDm,
        &a.m_dKh,
        &a.m_dQw,
        &a.m_bCalcCreep,
        &a.m_dCreepSs,
        &a.m_bCalcElastic,
        &a.m_dSettleHistX,
        &a.m_dSettleHistY,
        &a.m_dSettleHistSc,
        &a.m_dSettleHistDays,
        &a.m_dSettleHistActual,
        &a.m_dSettleHistUave,
        &a.m_sSettleHistDesc,
        &a.m_dStageHistX,
        &a.m_dStageHistY,
        &a.m_dStageHistSc,
        &a.m_dStageHistDays,
        &a.m_dStageHistActual,
        &a.m_dStageHistUave,
        &a.m_sStageHistDesc,
        &a.m_bPrintSection,
        &a.m_bPrintLogo,
        &a.m_nInhomogeneousLayer,
        &a.m_dUaveComplete,
    });
}

// The slots [first, end) of row nRow of a member that the runs read; the whole row for a member
// that is no point list. Past a list's points lies padding that an editor rewrites when it
// commits its lists; the engine scans the merged foundation abscissae and what lies on them up
// to a fixed slot, whatever their count, and only the rows of the layers there are.
struct CSlots {
    std::size_t nFirst;
    std::size_t nEnd;
};
CSlots SlotsRead(const CVeldoApp& a, const void* pMember, std::size_t nRow, std::size_t nSize) {
    const auto upTo = [nSize](int nEnd) {
        return CSlots{0, static_cast<std::size_t>(std::clamp(nEnd, 0, static_cast<int>(nSize)))};
    };
    const auto rowBelow = [nRow](int nRows) { return static_cast<int>(nRow) < nRows; };
    if (pMember == &a.m_dFoundMergedX || pMember == &a.m_dWaterZAtMergedX)
        return upTo(kMergedScan);
    if (pMember == &a.m_dFoundZAtMergedX)
        return upTo(rowBelow(a.m_nFoundLayers) ? kMergedScan : 0);
    if (pMember == &a.m_dPhreaticX || pMember == &a.m_dPhreaticZ) {
        // The merge reads points 1 to n of the 1-based surface.
        const CSlots points = upTo(std::clamp(a.m_nPhreaticPoints, 1, kFoundSlots - 1) + 1);
        return {1, points.nEnd};
    }
    if (pMember == &a.m_dPressureZ || pMember == &a.m_dPressureU)
        return upTo(a.m_nPressurePoints);
    if (pMember == &a.m_dEmbMergedX)
        return upTo(a.m_nEmbMergedX);
    if (pMember == &a.m_dEmbZAtMergedX)
        return upTo(rowBelow(a.m_nEmbankLayers) ? a.m_nEmbMergedX : 0);
    if (pMember == &a.m_dEmbXWork || pMember == &a.m_dEmbZWork)
        return upTo(rowBelow(a.m_nEmbankLayers) ? a.m_nEmbPtsWork[nRow] : 0);
    return {0, nSize};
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
    template <class T> void Add(const T& value) { AddBytes(&value, sizeof(T)); }
    std::uint64_t Value() const { return m_h; }

private:
    std::uint64_t m_h = 0xCBF29CE484222325ull;
};

struct CFingerprintVisitor {
    const CVeldoApp& app;
    unsigned nKind;
    CHasher& hasher;
    decltype(Readers(app, {})) readers;
    std::uint64_t nMember = 0;

    // The slots of each row the runs read, a plain array as one row.
    template <class T, std::size_t N> void AddRows(const std::array<T, N>& member) {
        if constexpr (std::is_arithmetic_v<T>) {
            const CSlots slots = SlotsRead(app, &member, 0, N);
            hasher.AddBytes(member.data() + slots.nFirst, sizeof(T) * (slots.nEnd - slots.nFirst));
        } else {
            for (std::size_t nRow = 0; nRow < N; ++nRow) {
                const auto& row = member[nRow];
                const CSlots slots = SlotsRead(app, &member, nRow, row.size());
                hasher.AddBytes(row.data() + slots.nFirst,
                                sizeof(row[0]) * (slots.nEnd - slots.nFirst));
            }
        }
    }

    // The accuracy sliders count by the settings they give the runs, so that two positions
    // giving the same settings are the same input: the integration counts and tolerance of the
    // stress engine, and the thickness of the slices of the consolidation walk. The engine's
    // checks refuse a run while any slider lies outside its range.
    void AddAccuracy() {
        const CAccuracySettings settings = AccuracyFromSliders(app.m_nAccuracy);
        if ((nKind & kEngineRuns) != 0) {
            for (const int nSlider : app.m_nAccuracy)
                hasher.AddWord(nSlider >= 0 && nSlider <= 100 ? 1 : 0);
            hasher.Add(settings.nIncX);
            hasher.Add(settings.nIncY);
            hasher.Add(settings.dTolerance);
        }
        if ((nKind & kConsolidatingRuns) != 0)
            hasher.Add(settings.dSubLayerDZ);
    }

    template <class... Parts> void Item(int, int, const char*, const Parts&... parts) {
        auto member = [&](const auto& m) {
            const auto& value = m.get(app);
            ++nMember;
            if ((ListedKinds(readers, &value).value_or(0) & nKind) == 0)
                return;
            hasher.AddWord(nMember);
            using T = std::remove_cvref_t<decltype(value)>;
            if (static_cast<const void*>(&value) == &app.m_nAccuracy)
                AddAccuracy();
            else if constexpr (detail::CIsStdArray<T>::value)
                AddRows(value);
            else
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
// layer settlements at the node, the creep at the time rate's vertical, which is that node.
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

std::optional<unsigned> KindsReading(const CVeldoApp& app, const void* pMember,
                                     const CRunSettings& settings) {
    if (const std::optional<unsigned> kinds = ListedKinds(Readers(app, settings), pMember))
        return kinds;
    const auto none = ReadByNoRun(app);
    if (std::find(none.begin(), none.end(), pMember) != none.end())
        return 0u;
    return std::nullopt;
}

std::uint64_t InputFingerprint(const CVeldoApp& app, CResultKind eKind,
                               const CRunSettings& settings) {
    CHasher hasher;
    CFingerprintVisitor visitor{app, KindBit(eKind), hasher, Readers(app, settings)};
    project_items::VisitProjectItems(visitor);
    return hasher.Value();
}

CRunSettings StoredRunSettings(const CVeldoApp& app, CResultKind eKind) {
    CRunSettings settings;
    if (eKind == CResultKind::TimeRate)
        settings.nUe0Source = app.m_nUe0Source;
    return settings;
}

void KeepResults(CVeldoApp& app, CResultKind eKind, const CRunSettings& settings) {
    CResultRecord& record = Record(app, eKind);
    record.m_bKept = 1;
    record.m_nFingerprint = InputFingerprint(app, eKind, settings);
    record.m_settings = settings;
    record.m_nBaseNodes = GoesOnFromUltimate(eKind) ? UltimateNodes(app) : 0;
}

void KeepResults(CVeldoApp& app, CResultKind eKind) {
    KeepResults(app, eKind, StoredRunSettings(app, eKind));
}

void DropResults(CVeldoApp& app, CResultKind eKind) {
    Record(app, eKind) = CResultRecord{};
}

CResultState ResultState(const CVeldoApp& app, CResultKind eKind, const CRunSettings& settings) {
    const CResultRecord& record = Record(app, eKind);
    if (record.m_bKept == 0)
        return CResultState::NotRun;
    if (!(record.m_settings == settings) ||
        record.m_nFingerprint != InputFingerprint(app, eKind, settings))
        return CResultState::Stale;
    if (GoesOnFromUltimate(eKind) &&
        (!ResultsCurrent(app, CResultKind::Ultimate) || record.m_nBaseNodes != UltimateNodes(app)))
        return CResultState::Stale;
    return CResultState::Current;
}

CResultState ResultState(const CVeldoApp& app, CResultKind eKind) {
    return ResultState(app, eKind, StoredRunSettings(app, eKind));
}
