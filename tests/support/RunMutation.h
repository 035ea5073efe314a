#pragma once
// Damaged projects given to every run, as a hostile tester would: small genuine projects
// (footings, 2D, approximate 3D, one clay in sub-layers, one clay with drains) with one to three
// stored values changed to what a damaged or hand-edited file can carry. The values to change
// come from the item list of the project file itself (VisitProjectItems), so every member the
// file holds can be hit. Every run must end, and either refuse with a message or leave only
// finite results.
//
// Shared by the seeded test of the test run and the longer soak program under fuzz/.

#include "app/core/VeldoApp.h"
#include "app/core/file/ProjectItems.h"
#include "settlement/core/ConsolidationRun.h"
#include "settlement/core/ImmediateSettlementRun.h"
#include "settlement/core/SecondaryCompression.h"
#include "settlement/core/SettlementPreflight.h"
#include "settlement/core/StressSource.h"
#include "staged/core/ConsolidationLayers.h"
#include "staged/core/DrainInputChecks.h"
#include "staged/core/StagedPreflight.h"
#include "staged/core/StagedSession.h"
#include "staged/core/TimeRateRun.h"
#include "stress/core/StressPreflight.h"
#include "stress/core/StressRun.h"
#include "stress/core/SurchargeSampling.h"
#include "support/RecordingRunInterface.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace run_mutation {

enum class CBase { Footings, Embankment2D, Embankment3D, SubLayers, Drains };
inline constexpr CBase kBases[] = {CBase::Footings, CBase::Embankment2D, CBase::Embankment3D,
                                   CBase::SubLayers, CBase::Drains};

// A small project of each kind, quick to run: two foundation layers (a 1 m clay on a base that
// does not consolidate), coarse accuracy (10 m slices), Hi 1.5 m below the ground.
inline std::unique_ptr<CVeldoApp> MakeBase(CBase eBase) {
    auto app = std::make_unique<CVeldoApp>();
    CVeldoApp& a = *app;
    a.m_nGeometryType = eBase == CBase::Footings ? 0 : (eBase == CBase::Embankment3D ? 2 : 1);
    a.m_nFootings = 2;
    a.m_dFootingL[1] = 2.0;
    a.m_dFootingX[1] = 103.0;
    a.m_dFootingQ.fill(100.0);
    a.m_nAccuracy = {0, 0, 0, 0};
    a.m_dFoundMergedX[0] = -100000.0;
    a.m_bLayerConsolidates[2] = 0;
    a.m_bWaterPresent = 1;
    a.m_dWaterZAtMergedX.fill(99.5);
    a.m_dElasticHi = 98.5;
    a.m_nUe0Source = 0;
    a.m_dTimeRateDays = 10.0;
    a.m_dTimeRateU = 50.0;
    if (eBase == CBase::SubLayers) {
        a.m_nConsolLayerModel = 1;
        a.m_nInhomogeneousLayer = 1;
        a.m_nSubLayerCount[0] = 2;
        a.m_nSubLayerPercent[0][0] = 40;
        a.m_nSubLayerPercent[0][1] = 60;
        a.m_dSubLayerCv[0][1] = 0.04;
        // The inhomogeneous layer's fine grid takes small steps: its first period suffices.
        a.m_dTimeRateU = 0.0;
    }
    if (eBase == CBase::Drains) {
        a.m_bCalcPvd = 1;
        a.m_bPvdInstalled[0] = 1;
        a.m_bDwComputed = 1;
        a.m_dPvdInfluenceDiameter = 2.26;
        a.m_dDw = 0.066;
        a.m_dFn = std::log(2.26 / 0.066) - 0.75;
        a.m_dFs = 1.5;
    }
    return app;
}

// One stored element that a mutation can change: the member's flat element count, its row length
// (1 for a plain array) and how to set an element.
struct CMutableMember {
    std::size_t nCount = 0;
    std::size_t nRow = 1;
    bool bInteger = false;
    std::function<void(CVeldoApp&, std::size_t, double)> set;
};

// The numeric members of the project file, from its item list.
struct CMemberCollector {
    std::vector<CMutableMember> members;

    template <class... Parts> void Item(int, int, const char*, const Parts&... parts) {
        project_items::ForEachMember(*this, parts...);
    }
    template <class Member> void operator()(const Member& member) {
        using T = std::remove_cvref_t<decltype(member.get(std::declval<CVeldoApp&>()))>;
        using E = std::remove_cvref_t<decltype(project_items::FlatAt(std::declval<T&>(), 0))>;
        if constexpr (std::is_arithmetic_v<E>) {
            CMutableMember m;
            m.nCount = project_items::CFlatShape<T>::kSize;
            if constexpr (detail::CIsStdArray<T>::value)
                m.nRow = project_items::CFlatShape<typename T::value_type>::kSize;
            m.bInteger = std::is_integral_v<E>;
            m.set = [member](CVeldoApp& app, std::size_t e, double v) {
                project_items::FlatAt(member.get(app), e) = static_cast<E>(v);
            };
            members.push_back(std::move(m));
        }
    }
};

inline const std::vector<CMutableMember>& ProjectMembers() {
    static const std::vector<CMutableMember> members = [] {
        CMemberCollector c;
        project_items::VisitProjectItems(c);
        return c.members;
    }();
    return members;
}

// What a damaged file can carry.
inline constexpr double kHostileDoubles[] = {std::numeric_limits<double>::quiet_NaN(),
                                             std::numeric_limits<double>::infinity(),
                                             -std::numeric_limits<double>::infinity(),
                                             1e308,
                                             -1e308,
                                             0.0,
                                             -1e-9};
inline constexpr int kHostileInts[] = {0, -1, INT_MIN, INT_MAX, 101};

// Changes one to three stored elements, chosen by the seed; the low rows and columns, which the
// runs read, are chosen more often than the rest.
inline void Mutate(CVeldoApp& app, unsigned nSeed) {
    std::mt19937 rng(nSeed);
    auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    const auto& members = ProjectMembers();
    const std::size_t nChanges = 1 + below(3);
    for (std::size_t k = 0; k < nChanges; ++k) {
        const CMutableMember& m = members[below(members.size())];
        const std::size_t nRows = m.nCount / m.nRow;
        const std::size_t r = below(4) != 0 ? below(std::min<std::size_t>(nRows, 3)) : below(nRows);
        const std::size_t c =
            below(4) != 0 ? below(std::min<std::size_t>(m.nRow, 6)) : below(m.nRow);
        const double v = m.bInteger ? kHostileInts[below(std::size(kHostileInts))]
                                    : kHostileDoubles[below(std::size(kHostileDoubles))];
        m.set(app, r * m.nRow + c, v);
    }
}

inline bool AllFinite(double v) {
    return std::isfinite(v);
}
template <class T, std::size_t N> bool AllFinite(const std::array<T, N>& values) {
    return std::all_of(values.begin(), values.end(), [](const T& v) { return AllFinite(v); });
}

// How one run on one project ended.
struct COutcome {
    std::string sRun;
    bool bRefused = false; // a message said why
    bool bFinite = true;   // every result it left is a finite number
    double dSeconds = 0.0;
    std::optional<CCheckMessage> message; // the first message the run gave, shown or returned
};

inline CSettlementSection Section(const CVeldoApp& app, int nAlongY) {
    const CAccuracySettings acc = AccuracyFromSliders(app.m_nAccuracy);
    CSettlementSection s;
    s.nAlongY = nAlongY;
    s.dFrom = nAlongY == 1 ? -2.0 : 99.0;
    s.dTo = nAlongY == 1 ? 2.0 : 101.0;
    s.nNodes = 2;
    s.dSectionX = 100.0;
    s.nIncrements1 = acc.nIncX;
    s.nIncrements2 = acc.nIncY;
    s.dTolerance = acc.dTolerance;
    s.dSliceThickness = acc.dSubLayerDZ;
    return s;
}

// A stress run of two nodes a side from X 98 to 102 m and Z 99 m down to dToZ (the section at
// X 100 m), with the project's accuracy, on one thread.
inline CStressRunInput SmallStressRun(const CVeldoApp& app, int nNodeMode, double dToZ) {
    CStressRunInput in;
    in.nNodeMode = nNodeMode;
    in.nNodeCount = {2, 2, 2, 2};
    in.dNodeFromX = 98.0;
    in.dNodeToX = 102.0;
    in.dNodeFromZ = 99.0;
    in.dNodeToZ = dToZ;
    in.dSectionX = 100.0;
    in.nThreads = 1;
    const CAccuracySettings acc = AccuracyFromSliders(app.m_nAccuracy);
    in.settings = {0, acc.nIncX, acc.nIncY, acc.dTolerance};
    return in;
}

// The message a run that does not show its refusal returns.
using CFault = std::optional<CCheckMessage>;

// Every run on the project, each on a fresh copy of it.
inline std::vector<COutcome> RunAll(const std::function<std::unique_ptr<CVeldoApp>()>& make) {
    std::vector<COutcome> outcomes;
    auto run = [&](const char* sName, auto body) {
        auto app = make();
        CRecordingRunInterface ui;
        const CEngineStressSource stress(*app);
        COutcome o;
        o.sRun = sName;
        CFault fault;
        const auto t0 = std::chrono::steady_clock::now();
        o.bFinite = body(*app, stress, ui, fault);
        if (!fault && !ui.m_messages.empty())
            fault = ui.m_messages.front().Message();
        o.bRefused = fault.has_value();
        o.message = std::move(fault);
        o.dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        outcomes.push_back(o);
    };
    run("stress", [](CVeldoApp& a, const CStressSource&, CRecordingRunInterface&, CFault& fault) {
        const CStressRunResult r = RunStressAnalysis(a, SmallStressRun(a, 0, 98.0), {});
        fault = r.message;
        return AllFinite(a.m_dStressGrid[0][0]) && AllFinite(r.dLastNode);
    });
    for (const int nAlongY : {0, 1}) {
        run(nAlongY == 0 ? "consolidation X-Z" : "consolidation Y-Z",
            [nAlongY](CVeldoApp& a, const CStressSource& s, CRecordingRunInterface& ui, CFault&) {
                CConsolidationRun(a, s, ui).Run(Section(a, nAlongY));
                return AllFinite(a.m_dNodeSc) && AllFinite(a.m_dLayerSc) &&
                       AllFinite(a.m_dNodeLayerSigmaOTop) && AllFinite(a.m_dNodeLayerSigmaPTop) &&
                       AllFinite(a.m_dNodeLayerDSzTop) && AllFinite(a.m_dNodeLayerSigmaOBottom) &&
                       AllFinite(a.m_dNodeLayerSigmaPBottom) && AllFinite(a.m_dNodeLayerDSzBottom);
            });
    }
    run("immediate", [](CVeldoApp& a, const CStressSource& s, CRecordingRunInterface& ui, CFault&) {
        CImmediateSettlementRun(a, s, ui).Run(Section(a, 0));
        return AllFinite(a.m_dElasticLayerSettlement) && AllFinite(a.m_dElasticNodeGroundZ);
    });
    run("creep", [](CVeldoApp& a, const CStressSource&, CRecordingRunInterface&, CFault& fault) {
        if ((fault = CreepRunFault(a, a.m_dSettleFromX)))
            return true;
        const CCreepTable t = ComputeSecondaryCompression(a, LayerTopsAt(a, a.m_dSettleFromX), 1.0);
        return std::isfinite(t.dTotal) && AllFinite(a.m_dCreepSs) && AllFinite(a.m_dCreepH);
    });
    for (const bool bRotated : {false, true}) {
        run(bRotated ? "surcharge Y" : "surcharge X",
            [bRotated](CVeldoApp& a, const CStressSource&, CRecordingRunInterface&, CFault& fault) {
                if ((fault = SurchargeDiagramFault(a, a.m_dRefZ, 100.0)))
                    return true;
                const CSurchargeDiagram d = ComputeSurchargeDiagram(a, bRotated, a.m_dRefZ, 100.0);
                fault = d.message;
                return AllFinite(d.dQ) && AllFinite(d.dPos) && std::isfinite(d.dMax) &&
                       std::isfinite(d.dEquiv);
            });
    }
    run("drains", [](CVeldoApp& a, const CStressSource&, CRecordingRunInterface&, CFault& fault) {
        const CLayerTops tops = LayerTopsAt(a, 100.0);
        fault = FoundationLayersFault(a);
        if (!fault)
            fault = DrainDataFault(a);
        if (!fault)
            fault = DrainInputFault(a, tops, FoundationLayerCount(a), 100.0);
        if (fault)
            return true;
        for (int j = 0; j < FoundationLayerCount(a); ++j)
            if (LayerConsolidates(a, j) && LayerHasDrains(a, j) &&
                !std::isfinite(LayerRadialDegree(a, j, LayerThickness(tops, j), 100.0).m_dValue))
                return false;
        return true;
    });
    // What the drain dialogs store from the stored drain input when their OKs are pressed, each
    // unless its check refuses it: dw from the sizes, Fs, then D from the spacing and F(n), and
    // the radial degree they give.
    run("drain input", [](CVeldoApp& a, const CStressSource&, CRecordingRunInterface&, CFault&) {
        const bool bDw =
            !CheckDrainDimensions(a.m_dDrainWidth, a.m_dDrainThickness, a.m_dDwEntered, a.m_nUnits);
        const double dDw = EquivalentDrainDiameter(a.m_nDwMethod, a.m_dDrainWidth,
                                                   a.m_dDrainThickness, a.m_dDwEntered);
        const CDrainValue fs = SmearFactor(a.m_nFsMethod, a.m_dFsEntered, a.m_dKhOverKs,
                                           a.m_dMandrelDiameter, a.m_dDsOverDm, dDw);
        const double dD =
            InfluenceDiameter(a.m_nPvdPattern, a.m_nPvdPattern == 0 ? a.m_dPvdSpacingSquare
                                                                    : a.m_dPvdSpacingTriangle);
        const CDrainValue fn = CheckPvdInput(dD, dDw, fs.m_dValue, a.m_nUnits);
        bool bFinite = (!bDw || std::isfinite(dDw)) &&
                       (fs.m_message || std::isfinite(fs.m_dValue)) &&
                       (fn.m_message || (std::isfinite(dD) && std::isfinite(fn.m_dValue)));
        if (bDw && !fs.m_message && !fn.m_message) {
            const double dFr = DrainResistance(a.m_nFrMethod, a.m_dFrFraction, fn.m_dValue, 0, 1.0,
                                               a.m_dFrCoefOneWay, a.m_dFrCoefTwoWay);
            const CDrainValue uh = RadialConsolidationDegree(
                a.m_dCh[0], 100.0, dD, fn.m_dValue + fs.m_dValue + dFr, 1, a.m_nUnits);
            bFinite = bFinite && (uh.m_message || std::isfinite(uh.m_dValue));
        }
        return bFinite;
    });
    run("time rate", [](CVeldoApp& a, const CStressSource& s, CRecordingRunInterface& ui, CFault&) {
        auto r = std::make_unique<CTimeRateRun>(a, s, ui);
        r->m_dFromX = 100.0;
        const auto outcome = r->ComputeTimeRateAtPoint(r->PointX(), r->PointY());
        if (outcome == CTimeRateRun::EOutcome::Refused)
            return true;
        bool bFinite = AllFinite(a.m_dUeArea) && std::isfinite(r->m_dUMin);
        for (int j = 0; j < FoundationLayerCount(a); ++j)
            for (int k = 0; k < kTimes; ++k)
                bFinite = bFinite && AllFinite(a.m_dUe[j][k]) && AllFinite(a.m_dSu[j][k]);
        if (r->ComputeUserUe0Settlement())
            bFinite = bFinite && AllFinite(a.m_dLayerScUserUe);
        if (r->ComputeLayerConsolidationDegree())
            bFinite = bFinite && AllFinite(r->m_dUh) && AllFinite(r->m_dUCombined) &&
                      AllFinite(r->m_dScAtTime);
        return bFinite;
    });
    run("stages", [](CVeldoApp& a, const CStressSource& s, CRecordingRunInterface& ui, CFault&) {
        auto session = std::make_unique<CStagedSession>(a, s, ui);
        bool bFinite = true;
        for (int nStage = 0; nStage < (a.m_bCalcPvd == 1 ? 2 : 1); ++nStage) {
            if (session->OnCalculateStage() != CStagedSession::EStageOutcome::Computed)
                break;
            const int ss = session->ResultStage() - 1;
            bFinite = bFinite && AllFinite(a.m_dStageLayerSc) && AllFinite(a.m_dStageSc[ss]) &&
                      AllFinite(a.m_dStageUeArea[ss]) && AllFinite(session->m_dUCombined) &&
                      AllFinite(session->m_dScAtStageEnd);
            for (int j = 0; j < FoundationLayerCount(a); ++j)
                for (int k = 0; k < kTimes; ++k)
                    bFinite = bFinite && AllFinite(a.m_dStageUe[ss][j][k]);
            session->OnNextStep([] {});
            session->AddLoadingLayer();
        }
        return bFinite;
    });
    return outcomes;
}

} // namespace run_mutation
