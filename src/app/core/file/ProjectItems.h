#pragma once
// The items of the project file (.2VL), in file order, with the first file version that holds
// each of them.
//
// The file has no tags: an item is known only by its place; its subject (what it holds, said in
// plain words) is what a refusal names. VisitProjectItems is the one list of the items; the
// writer, the reader and the step that takes a read project into CVeldoApp all walk it, so the
// three cannot drift apart. Members are named through accessors that work on CVeldoApp and on
// CProjectRecord alike (the record declares the same members).
//
// An item is a sequence of parts. A part is one member (all its elements, a two-dimensional
// array row by row), an element-by-element interleaving of several members (CInterleave: A[0],
// B[0], A[1], B[1], ...), the rows of two-dimensional members interleaved row by row (CRows),
// or a reserved value that belongs to no member (CReserved). Counts and indices that size or
// index arrays carry the bounds the data model can hold (Count, Limited); a file outside them
// is refused.

#include "app/core/FixedArrays.h"
#include "app/core/VeldoApp.h"

#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

inline constexpr int kProjectFileVersion = 6;

namespace project_items {

// What the items hold, in the words of the engineer who entered it. The message that refuses a
// damaged file names the subject of the item it was reading ("the footings data at byte 998
// cannot be read"), never a member: the members' names mean nothing to the user.
namespace subject {
inline constexpr const char* kHeader = "file header";
inline constexpr const char* kSettings = "units and settings";
inline constexpr const char* kIdentification = "project identification";
inline constexpr const char* kGeometry = "section geometry";
inline constexpr const char* kColours = "soil colours";
inline constexpr const char* kGroundwater = "groundwater";
inline constexpr const char* kFootings = "footings";
inline constexpr const char* kFoundLayers = "foundation soil layers";
inline constexpr const char* kEmbankLayers = "embankment layers";
inline constexpr const char* kEmbankGeometry = "embankment geometry";
inline constexpr const char* kSimpleSection = "simple cross-section";
inline constexpr const char* kNodes = "analysis nodes";
inline constexpr const char* kFoundBoundaries = "foundation layer boundaries";
inline constexpr const char* kEmbankBoundaries = "embankment layer boundaries";
inline constexpr const char* kConsolidation = "consolidation properties";
inline constexpr const char* kReport = "report settings";
inline constexpr const char* kSettlement = "settlement analysis";
inline constexpr const char* kUserUe0 = "initial excess pore pressures";
inline constexpr const char* kStages = "staged construction";
inline constexpr const char* kShear = "shear strength";
inline constexpr const char* kDrains = "vertical drains";
inline constexpr const char* kCreep = "secondary compression";
inline constexpr const char* kImmediate = "immediate settlement";
inline constexpr const char* kSettleHistory = "settlement run history";
inline constexpr const char* kStageHistory = "staged-construction run history";
inline constexpr const char* kSubLayers = "foundation sub-layers";
inline constexpr const char* kReserved = "reserved data";
} // namespace subject

// Number of elements of a member when its arrays are laid out flat, row by row.
template <class T> struct CFlatShape { static constexpr std::size_t kSize = 1; };
template <class T, std::size_t N> struct CFlatShape<std::array<T, N>> {
    static constexpr std::size_t kSize = N * CFlatShape<T>::kSize;
};

// Element e of a member laid out flat: (r, c) of an R x C array is e = C r + c.
template <class A> auto& FlatAt(A& a, std::size_t e) {
    using Plain = std::remove_const_t<A>;
    if constexpr (detail::CIsStdArray<Plain>::value) {
        constexpr std::size_t inner = CFlatShape<typename Plain::value_type>::kSize;
        return FlatAt(a[e / inner], e % inner);
    } else {
        return a;
    }
}

// A member; when `what` is set, a count or an index that the reader checks against the bounds
// the data model can hold (`what` names it in the refusal, in the middle of a sentence).
template <class Get> struct CMember {
    Get get;
    const char* what = nullptr;
    int min = INT_MIN;
    int max = INT_MAX;

    template <class P> std::size_t Count(P& p) const {
        return CFlatShape<std::remove_cvref_t<decltype(get(p))>>::kSize;
    }
    template <class P, class F> void Element(P& p, F& f, std::size_t e) const {
        f(*this, FlatAt(get(p), e));
    }
    template <class F> void Members(F& f) const { f(*this); }
};

// An item that belongs to no member: written as `value`, read and ignored.
template <class T> struct CReserved {
    T value;
    std::size_t count;

    template <class P> std::size_t Count(P&) const { return count; }
    template <class P, class F> void Element(P&, F& f, std::size_t) const { f.Reserved(value); }
    template <class F> void Members(F&) const {}
};

// Element e of every part in turn; the parts have the same number of elements.
template <class... Parts> struct CInterleave {
    std::tuple<Parts...> parts;

    template <class P> std::size_t Count(P& p) const {
        const std::size_t count = std::get<0>(parts).Count(p);
        assert(std::apply([&](const auto&... part) { return ((part.Count(p) == count) && ...); },
                          parts));
        return count;
    }
    template <class P, class F> void Element(P& p, F& f, std::size_t e) const {
        std::apply([&](const auto&... part) { (part.Element(p, f, e), ...); }, parts);
    }
    template <class F> void Members(F& f) const {
        std::apply([&](const auto&... part) { (part.Members(f), ...); }, parts);
    }
};

// Row j of each two-dimensional member, interleaved element by element, is element j.
template <class... Fields> struct CRows {
    std::tuple<Fields...> members;

    template <class P> std::size_t Count(P& p) const {
        return std::tuple_size_v<std::remove_cvref_t<decltype(std::get<0>(members).get(p))>>;
    }
    template <class P, class F> void Element(P& p, F& f, std::size_t j) const {
        std::apply(
            [&](const auto&... member) {
                const std::size_t columns = std::get<0>(members).get(p)[j].size();
                for (std::size_t k = 0; k < columns; ++k)
                    (f(member, member.get(p)[j][k]), ...);
            },
            members);
    }
    template <class F> void Members(F& f) const {
        std::apply([&](const auto&... member) { (f(member), ...); }, members);
    }
};

template <class Get> CMember<Get> Member(Get get) {
    return {get};
}
template <class Get> CMember<Get> Limited(CMember<Get> member, const char* what, int min, int max) {
    member.what = what;
    member.min = min;
    member.max = max;
    return member;
}
// A count: values of 0 and below occur in genuine files and are kept.
template <class Get> CMember<Get> Count(CMember<Get> member, const char* what, int max) {
    return Limited(member, what, INT_MIN, max);
}
template <class... Parts> CInterleave<Parts...> Interleave(Parts... parts) {
    return {{parts...}};
}
template <class... Fields> CRows<Fields...> Rows(Fields... fields) {
    return {{fields...}};
}
inline CReserved<std::int32_t> ReservedInt(std::int32_t value, std::size_t count = 1) {
    return {value, count};
}
inline CReserved<double> ReservedDouble(double value, std::size_t count = 1) {
    return {value, count};
}
inline CReserved<std::string_view> ReservedString(std::string_view value, std::size_t count = 1) {
    return {value, count};
}

// Every part's elements in file order: f(member, element) for members, f.Reserved(value) for
// reserved values.
template <class P, class F, class... Parts> void ForEachElement(P& p, F& f, const Parts&... parts) {
    (
        [&](const auto& part) {
            const std::size_t count = part.Count(p);
            for (std::size_t e = 0; e < count; ++e)
                part.Element(p, f, e);
        }(parts),
        ...);
}

// Every member named by the parts: f(member).
template <class F, class... Parts> void ForEachMember(F& f, const Parts&... parts) {
    (parts.Members(f), ...);
}

// clang-format off
#define VELDO_ITEM_MEMBER(name) Member([](auto& p) -> auto& { return p.name; })
// clang-format on

// Calls v.Item(number, from, subject, parts...) for items 3 to 94. Items 1 (the update tag) and 2
// (the version) open the file and are handled by the reader and the writer themselves; their
// subject is subject::kHeader.
template <class V> void VisitProjectItems(V& v) {
#define M VELDO_ITEM_MEMBER
    v.Item(3, 0, subject::kSettings, ReservedString(""));
    v.Item(4, 0, subject::kSettings, M(m_bCaretUnitLabels));
    v.Item(5, 0, subject::kSettings, M(m_nReserved1));
    v.Item(6, 0, subject::kSettings, M(m_nReserved2), M(m_nReserved3), M(m_nReserved4),
           M(m_nReserved5), M(m_nReserved6));
    v.Item(7, 0, subject::kSettings, M(m_sShowWaitNote), M(m_sShowReserved2), M(m_sShowStagedHelp),
           M(m_sShowHowToHelp), M(m_sShowSimpleComplexHelp), M(m_sShowCvNote), M(m_sShowReserved7),
           M(m_sShowMsPaintNote), M(m_sShowLogoNote), M(m_sShowReserved10));
    v.Item(8, 0, subject::kSettings, M(m_nSnapMode));
    v.Item(9, 0, subject::kSettings, M(m_dSavedScale));
    v.Item(10, 0, subject::kIdentification, M(m_sCompanyName), M(m_sCompanyStreet),
           M(m_sCompanyAddress3), M(m_sCompanyCity), M(m_sCompanyState), M(m_sCompanyZip),
           M(m_sCompanyCountry), M(m_sProjectTitle), M(m_sProjectNumber), M(m_sProjectNumber2),
           M(m_sCompanyPhone), M(m_sCompanyFax), M(m_sCompanyEmail), M(m_sProjectDescription),
           M(m_sClient), M(m_sStationNumber), M(m_sDesignerName), M(m_sProjectDate));
    v.Item(11, 0, subject::kGeometry, M(m_nGeometryType), M(m_nGeometryReserved),
           M(m_bInputTouched));
    v.Item(12, 0, subject::kColours, Interleave(M(m_nFoundColor), M(m_nEmbankColor)));
    v.Item(13, 0, subject::kGeometry,
           Count(M(m_nFoundLayers), "the number of foundation layers", kMaxFoundLayers),
           Count(M(m_nEmbankLayers), "the number of embankment layers", kMaxEmbankLayers),
           M(m_bComplexGeometry));
    v.Item(14, 2, subject::kGroundwater, M(m_nWaterMode));
    v.Item(15, 3, subject::kFootings,
           Count(M(m_nFootings), "the number of footings", kMaxFootings));
    v.Item(
        16, 3, subject::kFootings,
        Interleave(M(m_dFootingL), M(m_dFootingB), M(m_dFootingX), M(m_dFootingY), M(m_dFootingQ)));
    v.Item(17, 0, subject::kSettings, M(m_nUnits));
    v.Item(18, 0, subject::kFoundLayers,
           Interleave(M(m_dFoundElevCL), M(m_dFoundUnitWeight), M(m_dFoundReserved1),
                      M(m_dFoundReserved2), M(m_sFoundDescription)));
    v.Item(19, 0, subject::kEmbankLayers,
           Interleave(M(m_dEmbankCrest), M(m_dEmbankUnitWeight), M(m_dEmbankReserved1),
                      M(m_dEmbankReserved2), M(m_sEmbankDescription)));
    v.Item(20, 0, subject::kFoundLayers, M(m_dFoundPoisson));
    v.Item(21, 0, subject::kEmbankGeometry, M(m_dEmbankWidth), M(m_dEmbankSlope),
           M(m_dCenterLineX));
    v.Item(22, 0, subject::kSimpleSection, M(m_dSimpleSectionX));
    v.Item(23, 0, subject::kSimpleSection, M(m_dSimpleFoundZ));
    v.Item(24, 0, subject::kSimpleSection, M(m_dSimpleEmbankZ));
    v.Item(25, 0, subject::kSimpleSection, M(m_nSimpleSectionFirst), M(m_nSimpleSectionLast));
    v.Item(26, 0, subject::kNodes, M(m_dStressDomain));
    v.Item(27, 0, subject::kNodes, M(m_nNodeMode),
           Count(M(m_nNodeCount), "a node count of the stress run", kStressNodes), M(m_nAccuracy),
           M(m_bWaterPresent));
    v.Item(28, 0, subject::kGroundwater, M(m_dGammaWater));
    v.Item(29, 0, subject::kGroundwater,
           Count(M(m_nPhreaticPoints), "the number of phreatic-surface points", kFoundSlots - 1));
    v.Item(30, 2, subject::kGroundwater,
           Count(M(m_nPressurePoints), "the number of water-pressure rows", kFoundSlots));
    v.Item(31, 0, subject::kGroundwater, Interleave(M(m_dSimpleWaterX), M(m_dSimpleWaterZ)));
    v.Item(32, 0, subject::kSimpleSection, M(m_dSimpleRunX));
    v.Item(33, 0, subject::kSimpleSection, M(m_dSimpleRunFoundZ));
    v.Item(34, 0, subject::kSimpleSection, M(m_dSimpleRunEmbankZ));
    v.Item(35, 0, subject::kSimpleSection, M(m_nSimpleRunFirst), M(m_nSimpleRunLast));
    v.Item(36, 0, subject::kGroundwater, M(m_dSimpleWaterZAtX));
    // The reference node is point m_nRefNode of the ground surface, kept in slot m_nRefNode + 1.
    v.Item(37, 0, subject::kFoundBoundaries,
           Limited(M(m_nRefNode), "the reference node of the ground surface", 0, kFoundSlots - 2),
           Count(M(m_nFoundMergedX), "the number of merged foundation abscissae", kFoundSlots - 1));
    v.Item(38, 0, subject::kFoundBoundaries,
           Interleave(Count(M(m_nFoundPtsSaved), "the number of points of a foundation boundary",
                            kFoundSlots - 1),
                      Count(M(m_nFoundPtsWork), "the number of points of a foundation boundary",
                            kFoundSlots - 1)));
    v.Item(39, 0, subject::kEmbankBoundaries,
           Count(M(m_nEmbMergedX), "the number of merged embankment abscissae", kEmbankPoints));
    v.Item(40, 0, subject::kEmbankBoundaries,
           Interleave(Count(M(m_nEmbPtsSaved), "the number of points of an embankment boundary",
                            kEmbankPoints),
                      Count(M(m_nEmbPtsWork), "the number of points of an embankment boundary",
                            kEmbankPoints)));
    v.Item(41, 0, subject::kGeometry,
           Count(M(m_nGeomFoundationLayers), "the number of foundation layers", kMaxFoundLayers),
           Count(M(m_nGeomEmbankLayers), "the number of embankment layers", kMaxEmbankLayers));
    v.Item(42, 4, subject::kFootings,
           Count(M(m_nGeomFootings), "the number of footings", kMaxFootings));
    v.Item(43, 0, subject::kGeometry, M(m_dDrawScale), M(m_dRefX), M(m_dRefZ), M(m_dGeomSpare1),
           M(m_dGeomSpare2));
    v.Item(44, 0, subject::kFoundBoundaries, M(m_dFoundMergedX));
    v.Item(45, 0, subject::kFoundBoundaries,
           Interleave(M(m_dFoundXSaved), M(m_dFoundZSaved), M(m_dFoundXWork), M(m_dFoundZAtMergedX),
                      M(m_dFoundZWork)));
    v.Item(46, 0, subject::kGroundwater,
           Interleave(M(m_dPhreaticX), M(m_dPhreaticZ), M(m_dWaterZAtMergedX)));
    v.Item(47, 2, subject::kGroundwater, Interleave(M(m_dPressureZ), M(m_dPressureU)));
    v.Item(48, 0, subject::kEmbankBoundaries, M(m_dEmbMergedX));
    v.Item(49, 0, subject::kEmbankBoundaries,
           Interleave(M(m_dEmbXSaved), M(m_dEmbZSaved), M(m_dEmbXWork), M(m_dEmbZWork),
                      M(m_dEmbZAtMergedX), M(m_nEmbGroundNodeIndex)));
    v.Item(50, 0, subject::kEmbankBoundaries, Interleave(M(m_dEmbX1), M(m_dEmbX2)));
    v.Item(51, 0, subject::kEmbankBoundaries, Interleave(M(m_dEmbZ1), M(m_dEmbZ2)));
    v.Item(52, 0, subject::kEmbankGeometry, M(m_dEmbCrestLengthY), M(m_dEmbEndSlopeAngle),
           M(m_dIsometricScale), M(m_dBirdEyeScale));
    v.Item(53, 0, subject::kConsolidation, M(m_nFdScheme));
    v.Item(54, 0, subject::kConsolidation,
           Interleave(M(m_bLayerConsolidates), M(m_bLayerOverConsolidated), M(m_dOcr), M(m_dCc),
                      M(m_dCr), M(m_dE0), M(m_dCv)));
    v.Item(55, 2, subject::kConsolidation, M(m_dCvAtTime));
    v.Item(56, 2, subject::kConsolidation, M(m_dCvStageTable));
    v.Item(57, 1, subject::kConsolidation, M(m_bPreconsolidationByPop));
    v.Item(58, 1, subject::kConsolidation, Interleave(M(m_dPopTop), M(m_dPopBottom)));
    v.Item(59, 1, subject::kReport, M(m_sLogoPath));
    v.Item(60, 0, subject::kSettlement, M(m_nDrainage));
    v.Item(61, 0, subject::kSettlement, M(m_dSettleFromX), M(m_dSettleToX),
           Count(M(m_nSettlePointsX), "the number of settlement points along X", kSettleNodes),
           M(m_dSettleFromY), M(m_dSettleToY),
           Count(M(m_nSettlePointsY), "the number of settlement points along Y", kSettleNodes),
           M(m_dSectionX), M(m_dSectionY));
    v.Item(62, 0, subject::kSettlement, M(m_dTimeRateDays), M(m_dTimeRateU), M(m_nUe0Source));
    v.Item(63, 0, subject::kSettlement, M(m_bCalcConsolidation), M(m_bCalcShearStrength));
    v.Item(64, 0, subject::kUserUe0,
           Interleave(Count(M(m_nUserUe0Points),
                            "the number of user-defined initial excess pore pressures of a layer",
                            kUserUe0Points),
                      Rows(M(m_dUserUe0ZH), M(m_dUserUe0))));
    v.Item(65, 0, subject::kStages,
           Interleave(Count(M(m_nStageLayers), "the number of embankment layers of a stage",
                            kMaxEmbankLayers),
                      M(m_dStageDays)));
    v.Item(66, 0, subject::kStages,
           Count(M(m_nStages), "the number of construction stages", kHistoryStages));
    v.Item(67, 0, subject::kShear, Interleave(M(m_dShearS), M(m_dShearM)));
    v.Item(68, 0, subject::kDrains, M(m_bCalcPvd));
    v.Item(69, 0, subject::kDrains, M(m_nPvdLayerReserved), M(m_bPvdInstalled));
    v.Item(70, 0, subject::kDrains, M(m_nPvdPattern), M(m_dPvdSpacingSquare),
           M(m_dPvdSpacingTriangle), M(m_dPvdInfluenceDiameter));
    v.Item(71, 0, subject::kDrains, M(m_dCh));
    v.Item(72, 0, subject::kDrains, M(m_bDwComputed), M(m_bFsVisited), M(m_bFrVisited),
           M(m_nDwMethod));
    v.Item(73, 0, subject::kDrains, M(m_dDwEntered), M(m_dDrainWidth), M(m_dDrainThickness),
           M(m_dDw), M(m_dFn));
    v.Item(74, 0, subject::kDrains, M(m_nFsMethod), M(m_dFsEntered), M(m_dKhOverKs),
           M(m_dMandrelDiameter), M(m_dDsOverDm), M(m_dFs));
    v.Item(75, 0, subject::kDrains, M(m_nFrMethod), M(m_dFrFraction), M(m_dKh), M(m_dQw),
           M(m_dFrCoefOneWay), M(m_dFrCoefTwoWay));
    v.Item(76, 0, subject::kCreep, M(m_bCalcCreep), M(m_dCreepT2T1));
    v.Item(77, 0, subject::kCreep, Interleave(M(m_dCalphaOverCc), M(m_dCreepSs)));
    v.Item(78, 0, subject::kImmediate, M(m_bCalcElastic), M(m_dYoungModulus), M(m_dElasticHi));
    v.Item(79, 0, subject::kSettleHistory,
           Interleave(M(m_dSettleHistX), M(m_dSettleHistY), M(m_dSettleHistSc),
                      M(m_dSettleHistDays), M(m_dSettleHistActual), M(m_dSettleHistUave),
                      M(m_sSettleHistDesc)));
    v.Item(80, 0, subject::kStageHistory,
           Interleave(M(m_dStageHistX), M(m_dStageHistY), M(m_dStageHistSc), M(m_dStageHistDays),
                      M(m_dStageHistActual), M(m_dStageHistUave), M(m_sStageHistDesc)));
    v.Item(81, 0, subject::kReport, M(m_bPrintSection));
    v.Item(82, 6, subject::kSubLayers,
           Interleave(M(m_nSubLayerOverConsolidated), M(m_dSubLayerCc), M(m_dSubLayerCr),
                      M(m_dSubLayerE0), M(m_dSubLayerCv), M(m_nSubLayerPercent), M(m_dSubLayerOcr),
                      M(m_dSubLayerPopTop), M(m_dSubLayerPopBottom)));
    v.Item(83, 6, subject::kSubLayers,
           Count(M(m_nSubLayerCount), "the number of sub-layers of a layer", kSubLayers));
    v.Item(84, 0, subject::kConsolidation, M(m_bPrintLogo), M(m_bCvVaries));
    v.Item(85, 0, subject::kReserved, ReservedInt(0));
    v.Item(86, 0, subject::kReserved, ReservedInt(0, 20));
    v.Item(87, 0, subject::kConsolidation, M(m_bE0NotGiven), M(m_nConsolLayerModel),
           Limited(M(m_nInhomogeneousLayer), "the inhomogeneous layer", INT_MIN, kMaxFoundLayers));
    v.Item(88, 0, subject::kReserved, ReservedInt(0, 174));
    v.Item(89, 0, subject::kReserved, ReservedInt(100, 200));
    v.Item(90, 0, subject::kSettlement, M(m_dUaveComplete));
    v.Item(91, 0, subject::kReserved, ReservedDouble(0.0, 199));
    v.Item(92, 0, subject::kReserved, ReservedDouble(100.0, 200));
    v.Item(93, 5, subject::kReserved, ReservedString(""));
    v.Item(94, 5, subject::kReserved, ReservedString("Not Used", 7));
#undef M
}

} // namespace project_items

#undef VELDO_ITEM_MEMBER
