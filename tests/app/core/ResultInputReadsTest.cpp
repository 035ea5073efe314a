// The fingerprint of each kind of result takes exactly the input its run reads. Every member of
// the project input is changed in turn, to another usable value and to one a run refuses, on
// projects of every kind, and every kind of run is made again as its dialog makes it, with the
// dialog's own settings (nodes, days, stages) held: where a run gives other numbers, or another
// refusal, the fingerprint of its kind has changed; and every member a fingerprint takes changes
// that kind's numbers in one of the projects, unless it is named below as read where none of
// them shows it. The changes are made as an editor stores them and once more as the input-data
// menu's OK then derives the merged section from them.
#include "app/core/AccuracySliders.h"
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"
#include "app/core/file/ProjectItems.h"
#include "settlement/core/ConsolidationRun.h"
#include "settlement/core/ImmediateSettlementRun.h"
#include "settlement/core/SecondaryCompression.h"
#include "settlement/core/SettlementPreflight.h"
#include "settlement/core/StressSource.h"
#include "staged/core/StagedSession.h"
#include "staged/core/TimeRateRun.h"
#include "stress/core/StressRun.h"
#include "support/RecordingRunInterface.h"
#include "support/RunMutation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using K = CResultKind;

// What a run gave: whether it was made, the numbers it stored, the first message it gave.
struct CRunOutcome {
    std::vector<double> values;
    std::string sMessage;

    template <class T> void Add(const T& value) {
        if constexpr (detail::CIsStdArray<T>::value) {
            for (const auto& element : value)
                Add(element);
        } else {
            values.push_back(static_cast<double>(value));
        }
    }
    // Equal to the bit: a NaN a run stored is the same NaN when nothing it reads changed.
    bool operator==(const CRunOutcome& other) const {
        return sMessage == other.sMessage && values.size() == other.values.size() &&
               std::memcmp(values.data(), other.values.data(), values.size() * sizeof(double)) == 0;
    }
};

// The numbers of the messages a run gave: their words follow the units the project shows.
std::string Messages(const CRecordingRunInterface& ui) {
    std::string sNumbers;
    for (const auto* pList : {&ui.m_warnings, &ui.m_messages})
        for (const CRecordedMessage& message : *pList)
            sNumbers += message.sNumber + ";";
    return sNumbers;
}

// The run of each kind as its dialog makes it; what a dialog holds itself is held fixed here:
// the nodes, the time rate's days, target and source of the initial pressures, the stage.
struct CRunSetup {
    int nUe0Source = 0;
};

CSettlementSection NodesAt(const CVeldoApp& a, double dFrom, double dTo, int nNodes) {
    CSettlementSection s = run_mutation::Section(a, 0);
    s.dFrom = dFrom;
    s.dTo = dTo;
    s.nNodes = nNodes;
    return s;
}

CRunOutcome RunStress(CVeldoApp& a) {
    const CStressRunResult r =
        RunStressAnalysis(a, run_mutation::SmallStressRun(a, kNodesGrid, 97.0), {});
    CRunOutcome o;
    o.sMessage = r.message ? r.message->m_sErrorNo : "";
    o.Add(static_cast<int>(r.eStatus));
    for (int k = 0; k < kStressComponents; ++k)
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                o.Add(a.m_dStressGrid[k][i][j]);
    return o;
}

// The one-dimensional run at the nodes, with its results.
CRunOutcome RunUltimate(CVeldoApp& a, const CSettlementSection& s) {
    CRecordingRunInterface ui;
    const CEngineStressSource stress(a);
    const auto end = CConsolidationRun(a, stress, ui).Run(s).eEnd;
    CRunOutcome o;
    o.sMessage = Messages(ui);
    o.Add(static_cast<int>(end));
    for (int i = 0; i < s.nNodes; ++i) {
        o.Add(a.m_dNodeSc[i]);
        o.Add(a.m_dNodeZ[i]);
        o.Add(a.m_dNodeLayerSc[i]);
        o.Add(a.m_dNodeLayerSigmaOTop[i]);
        o.Add(a.m_dNodeLayerSigmaPTop[i]);
        o.Add(a.m_dNodeLayerSigmaOBottom[i]);
        o.Add(a.m_dNodeLayerSigmaPBottom[i]);
        o.Add(a.m_dNodeLayerDSzTop[i]);
        o.Add(a.m_dNodeLayerDSzBottom[i]);
        o.Add(a.m_dNodeLayerTopZ[i]);
    }
    o.Add(a.m_dSubLayerBoundaryZ);
    return o;
}

CRunOutcome RunImmediate(CVeldoApp& a) {
    CRecordingRunInterface ui;
    const CEngineStressSource stress(a);
    const CSettlementSection s = NodesAt(a, 99.0, 99.0, 1);
    CRunOutcome o;
    o.Add(CImmediateSettlementRun(a, stress, ui).Run(s) ? 1 : 0);
    o.sMessage = Messages(ui);
    o.Add(a.m_nElasticNodes);
    for (int i = 0; i < s.nNodes; ++i) {
        o.Add(a.m_dElasticNodeGroundZ[i]);
        o.Add(a.m_dElasticLayerSettlement[i]);
    }
    return o;
}

// The creep at the vertical of the time rate, the single node of the one-dimensional run.
CRunOutcome RunCreep(CVeldoApp& a) {
    CRunOutcome o;
    if (const auto fault = CreepRunFault(a, 100.0)) {
        o.sMessage = fault->m_sErrorNo;
        return o;
    }
    const CCreepTable table = ComputeSecondaryCompression(a, LayerTopsAt(a, 100.0), 1.0);
    for (int j = 0; j < table.nLayers; ++j) {
        o.Add(a.m_dCreepSs[j]);
        o.Add(a.m_dCreepH[j]);
    }
    o.Add(a.m_dCreepTotal);
    return o;
}

// The time rate at the single node of a one-dimensional run made first, as the settlement
// dialog opens it.
CRunOutcome RunTimeRate(CVeldoApp& a, const CRunSetup& setup) {
    CRunOutcome o = RunUltimate(a, NodesAt(a, 100.0, 100.0, 1));
    if (!o.sMessage.empty())
        return o;
    CRecordingRunInterface ui;
    const CEngineStressSource stress(a);
    auto run = std::make_unique<CTimeRateRun>(a, stress, ui);
    const CAccuracySettings acc = AccuracyFromSliders(a.m_nAccuracy);
    run->m_nIncrements1 = acc.nIncX;
    run->m_nIncrements2 = acc.nIncY;
    run->m_dTolerance = acc.dTolerance;
    run->m_dFromX = 100.0;
    run->m_dDays = 10.0;
    run->m_dUTarget = 0.0; // the days entered, at once
    run->m_nUe0Radio = setup.nUe0Source;
    const CTimeRateRun::CCalculation c = run->Calculate(run->PointX(), run->PointY());
    o.sMessage = Messages(ui);
    o.Add(static_cast<int>(c.eOutcome));
    o.Add(c.bDegrees ? 1 : 0);
    if (c.eOutcome == CTimeRateRun::EOutcome::Refused)
        return o;
    o.Add(a.m_dUeArea);
    o.Add(a.m_dLayerScUserUe);
    o.Add(run->m_dPeriod);
    o.Add(run->m_dSuMax);
    o.Add(run->m_dUh);
    o.Add(run->m_dUCombined);
    return o;
}

// The first stage of a staged construction at X = 100, the first embankment layer for 30 days.
CRunOutcome RunStaged(CVeldoApp& a) {
    CRecordingRunInterface ui;
    const CEngineStressSource stress(a);
    auto session = std::make_unique<CStagedSession>(a, stress, ui);
    session->m_dSectionPos = 100.0 * session->m_dLengthFactor;
    session->m_dAtX = 100.0 * session->m_dLengthFactor;
    session->m_nTopLoadLayer = 0;
    session->m_dStageDaysEdit = 30.0;
    CRunOutcome o;
    o.Add(session->OnCalculateStage() == CStagedSession::EStageOutcome::Computed ? 1 : 0);
    o.sMessage = Messages(ui);
    o.Add(a.m_dStageLayerSc);
    o.Add(a.m_dStageSc[0]);
    o.Add(a.m_dStageUeArea[0]);
    o.Add(session->m_dUh);
    o.Add(session->m_dUCombined);
    return o;
}

CRunOutcome RunKind(CVeldoApp& a, K eKind, const CRunSetup& setup) {
    switch (eKind) {
    case K::Stress:
        return RunStress(a);
    case K::Ultimate:
        return RunUltimate(a, NodesAt(a, 99.0, 101.0, 2));
    case K::Immediate:
        return RunImmediate(a);
    case K::Creep:
        return RunCreep(a);
    case K::TimeRate:
        return RunTimeRate(a, setup);
    case K::Staged:
        return RunStaged(a);
    }
    return {};
}

// The projects the members are changed on: one of each analysis type, and the ways of giving
// the input that make runs read other members (sloped layers, water pressures, sub-layers, Cv at
// times and per stage, preconsolidation by POP, drains, the user's initial pressures).
struct CProject {
    const char* sName;
    std::function<std::unique_ptr<CVeldoApp>()> make;
    CRunSetup setup;
};

void SlopeTheGround(CVeldoApp& a) {
    for (int i = 0; i < kMaxFoundLayers; ++i)
        for (int j = 1; j < kFoundSlots; ++j)
            a.m_dFoundZAtMergedX[i][j] = 100.0 - i + 0.1 * std::min(j, 6);
}

std::vector<CProject> Projects() {
    using run_mutation::CBase;
    using run_mutation::MakeBase;
    return {
        {"footings", [] { return MakeBase(CBase::Footings); }, {}},
        {"2D, sloped, with a water table",
         [] {
             auto a = MakeBase(CBase::Embankment2D);
             SlopeTheGround(*a);
             // A water table falling through the clay, as the water editor leaves it and the
             // merge lays it on the section.
             for (int j = 1; j < kFoundSlots; ++j)
                 a->m_dPhreaticZ[j] = 99.8 - 0.1 * std::min(j, 5);
             a->m_dWaterZAtMergedX.fill(99.5);
             a->m_dEmbankUnitWeight[1] = 19.0;
             a->m_nEmbankLayers = 2;
             return a;
         },
         {}},
        {"3D, with water pressures",
         [] {
             auto a = MakeBase(CBase::Embankment3D);
             a->m_nWaterMode = kWaterPressures;
             a->m_nPressurePoints = 2;
             a->m_dPressureZ[0] = 100.0;
             a->m_dPressureZ[1] = 90.0;
             a->m_dPressureU[1] = 98.1;
             return a;
         },
         {}},
        {"over-consolidated sub-layers",
         [] {
             auto a = MakeBase(CBase::SubLayers);
             a->m_nSubLayerOverConsolidated[0][0] = 1;
             a->m_dSubLayerOcr[0][0] = 2.0;
             a->m_dOcr[0] = 2.0; // the staged run's, for the whole layer
             return a;
         },
         {}},
        {"sub-layers preconsolidated by POP",
         [] {
             auto a = MakeBase(CBase::SubLayers);
             a->m_bPreconsolidationByPop = 1;
             a->m_nSubLayerOverConsolidated[0][1] = 1;
             a->m_dSubLayerPopTop[0][1] = 5.0;
             a->m_dSubLayerPopBottom[0][1] = 10.0;
             return a;
         },
         {}},
        {"drains", [] { return MakeBase(CBase::Drains); }, {}},
        {"drains whose resistance grows with the layer",
         [] {
             auto a = MakeBase(CBase::Drains);
             a->m_nFrMethod = 1;
             a->m_dFrCoefOneWay = 0.5;
             a->m_dFrCoefTwoWay = 0.125;
             return a;
         },
         {}},
        {"Cv at times and stages, POP",
         [] {
             auto a = MakeBase(CBase::Embankment2D);
             a->m_bCvVaries = 1;
             FillAll(a->m_dCvAtTime, 0.05);
             FillAll(a->m_dCvStageTable, 0.01);
             a->m_bPreconsolidationByPop = 1;
             a->m_bLayerOverConsolidated[0] = 1;
             a->m_dPopTop[0] = 5.0;
             a->m_dPopBottom[0] = 10.0;
             return a;
         },
         {}},
        {"the user's initial pressures",
         [] {
             auto a = MakeBase(CBase::Embankment2D);
             a->m_nUserUe0Points[0] = 2;
             a->m_dUserUe0ZH[0][0] = 0.0;
             a->m_dUserUe0ZH[0][1] = 1.0;
             a->m_dUserUe0[0][0] = 20.0;
             a->m_dUserUe0[0][1] = 10.0;
             return a;
         },
         {1}},
    };
}

// The member's offset in the project, to find it in another project object.
std::ptrdiff_t Offset(const CVeldoApp& a, const void* pMember) {
    return static_cast<const char*>(pMember) - reinterpret_cast<const char*>(&a);
}
const void* At(const CVeldoApp& a, std::ptrdiff_t nOffset) {
    return reinterpret_cast<const char*>(&a) + nOffset;
}

// A numeric member of the project input and how to change all its elements.
struct CInputMember {
    std::ptrdiff_t nOffset = 0; // from the start of the project object
    std::string sName;
    std::function<void(CVeldoApp&, bool bRefused)> change;
};

// Another value for every element: a little larger, in the same order (so that lists stay
// ascending), or the other of a flag; or one a run refuses (a number far out of range, a count
// below zero).
struct CMemberList {
    std::vector<CInputMember> members;
    int nItem = 0;

    template <class... Parts> void Item(int nNumber, int, const char*, const Parts&... parts) {
        nItem = nNumber;
        project_items::ForEachMember(*this, parts...);
    }
    template <class Member> void operator()(const Member& member) {
        using T = std::remove_cvref_t<decltype(member.get(std::declval<CVeldoApp&>()))>;
        using E = std::remove_cvref_t<decltype(project_items::FlatAt(std::declval<T&>(), 0))>;
        if constexpr (std::is_arithmetic_v<E>) {
            CInputMember m;
            static const auto probe = std::make_unique<CVeldoApp>();
            m.nOffset = Offset(*probe, &member.get(*probe));
            m.sName =
                "item " + std::to_string(nItem) + ", member " + std::to_string(members.size());
            m.change = [member](CVeldoApp& a, bool bRefused) {
                auto& value = member.get(a);
                for (std::size_t e = 0; e < project_items::CFlatShape<T>::kSize; ++e) {
                    E& v = project_items::FlatAt(value, e);
                    if constexpr (std::is_integral_v<E>)
                        v = bRefused ? E(-1) : (v == 0 ? E(1) : v == 1 ? E(0) : E(v + 1));
                    else
                        v = bRefused ? E(-1e30) : E(v * 1.05 + 0.25);
                }
            };
            members.push_back(std::move(m));
        }
    }
};

bool Takes(const CVeldoApp& a, std::ptrdiff_t nOffset, K eKind, const CRunSettings& settings) {
    const std::optional<unsigned> kinds = KindsReading(a, At(a, nOffset), settings);
    return (kinds.value_or(0) & (1u << static_cast<unsigned>(eKind))) != 0;
}

// Members a fingerprint takes whose change no project here shows in the numbers of the kind,
// with why the run reads them.
struct CReadUnseen {
    std::ptrdiff_t nOffset;
    K eKind;
    const char* sWhy;
};
std::vector<CReadUnseen> ReadWhereNoProjectShowsIt(const CVeldoApp& a) {
    const char* sChecks = "the immediate run reads the groundwater in the engine's checks only, "
                          "and every project here passes them";
    return {{Offset(a, &a.m_nWaterMode), K::Immediate, sChecks},
            {Offset(a, &a.m_bWaterPresent), K::Immediate, sChecks},
            {Offset(a, &a.m_nPhreaticPoints), K::Immediate, sChecks},
            {Offset(a, &a.m_dPhreaticX), K::Immediate, sChecks}};
}

// A kind of run the project can make: a staged construction builds an embankment.
bool MadeIn(const CVeldoApp& a, K eKind) {
    return eKind != K::Staged || IsEmbankmentGeometry(a.m_nGeometryType);
}

// Every kind of run made on a fresh copy of the project, in one order, so that what one run
// leaves in the project is the same for the next on every copy.
std::map<int, CRunOutcome> RunAllKinds(CVeldoApp& a, const CRunSetup& setup,
                                       const std::set<int>& kinds) {
    std::map<int, CRunOutcome> outcomes;
    for (K eKind : kAllResultKinds) {
        if (kinds.count(static_cast<int>(eKind)) != 0 && MadeIn(a, eKind))
            outcomes[static_cast<int>(eKind)] = RunKind(a, eKind, setup);
    }
    return outcomes;
}

using CMemberKind = std::pair<std::ptrdiff_t, int>;

// What changing every member did on one project.
struct CSweep {
    std::set<CMemberKind> taken; // the kind's fingerprint takes the member
    std::set<CMemberKind> shown; // a change of the member changed the kind's numbers
    std::vector<std::string> failures;
};

// The bytes of the merged section, which the merges derive.
std::string MergedSection(const CVeldoApp& a) {
    std::string sBytes;
    const auto add = [&](const auto& member) {
        sBytes.append(reinterpret_cast<const char*>(&member), sizeof(member));
    };
    add(a.m_nFoundMergedX);
    add(a.m_dFoundMergedX);
    add(a.m_dFoundZAtMergedX);
    add(a.m_dWaterZAtMergedX);
    add(a.m_nEmbMergedX);
    add(a.m_dEmbMergedX);
    add(a.m_dEmbZAtMergedX);
    return sBytes;
}

// The project as an editor leaves it, or as the input-data menu's OK then leaves it, with the
// merged section derived from what the editors store.
std::unique_ptr<CVeldoApp> Made(const CProject& project, bool bDerived,
                                const std::function<void(CVeldoApp&)>& change) {
    auto a = project.make();
    change(*a);
    if (bDerived) {
        a->MergeFoundationLayers();
        a->MergeEmbankmentLayers();
    }
    return a;
}

CSweep SweepProject(const CProject& project, const CMemberList& list) {
    CSweep sweep;
    std::set<int> allKinds;
    for (K eKind : kAllResultKinds)
        allKinds.insert(static_cast<int>(eKind));
    const auto settings = [&](K eKind) {
        return CRunSettings{eKind == K::TimeRate ? project.setup.nUe0Source : 0};
    };
    for (const bool bDerived : {false, true}) {
        const auto base = Made(project, bDerived, [](CVeldoApp&) {});
        const std::string sBaseMerged = MergedSection(*base);
        const std::map<int, CRunOutcome> baseOutcomes =
            RunAllKinds(*Made(project, bDerived, [](CVeldoApp&) {}), project.setup, allKinds);
        for (const CInputMember& member : list.members) {
            const std::ptrdiff_t nOffset = member.nOffset;
            for (K eKind : kAllResultKinds) {
                if (Takes(*base, nOffset, eKind, settings(eKind)))
                    sweep.taken.insert({nOffset, static_cast<int>(eKind)});
            }
            for (const bool bRefused : {false, true}) {
                const auto changed =
                    Made(project, bDerived, [&](CVeldoApp& a) { member.change(a, bRefused); });
                // A member the merges do not read is changed as an editor stores it already.
                if (bDerived && MergedSection(*changed) == sBaseMerged)
                    continue;
                // A kind whose fingerprint changed is run only while the member has not yet
                // been seen to change its numbers.
                std::set<int> fingerprinted;
                std::set<int> runs;
                for (K eKind : kAllResultKinds) {
                    const int nKind = static_cast<int>(eKind);
                    const bool bFingerprint = InputFingerprint(*base, eKind, settings(eKind)) !=
                                              InputFingerprint(*changed, eKind, settings(eKind));
                    if (bFingerprint)
                        fingerprinted.insert(nKind);
                    if (!bFingerprint || sweep.shown.count({nOffset, nKind}) == 0)
                        runs.insert(nKind);
                }
                for (const auto& [nKind, outcome] : RunAllKinds(*changed, project.setup, runs)) {
                    const auto made = baseOutcomes.find(nKind);
                    if (made != baseOutcomes.end() && outcome == made->second)
                        continue;
                    sweep.shown.insert({nOffset, nKind});
                    if (fingerprinted.count(nKind) == 0)
                        sweep.failures.push_back(std::string(project.sName) + ", " + member.sName +
                                                 (bRefused ? " refused" : " changed") +
                                                 (bDerived ? ", derived" : "") +
                                                 ": the numbers of kind " + std::to_string(nKind) +
                                                 " changed, its fingerprint did not");
                }
            }
        }
    }
    return sweep;
}

TEST(ResultInputReads, EveryInputMemberIsReadByTheKindsItsRunsReadItForOnly) {
    const auto probe = std::make_unique<CVeldoApp>();
    CMemberList list;
    project_items::VisitProjectItems(list);
    std::vector<std::future<CSweep>> sweeps;
    for (const CProject& project : Projects())
        sweeps.push_back(std::async(std::launch::async,
                                    [project, &list] { return SweepProject(project, list); }));
    std::set<CMemberKind> taken;
    std::set<CMemberKind> shown;
    for (auto& future : sweeps) {
        const CSweep sweep = future.get();
        taken.insert(sweep.taken.begin(), sweep.taken.end());
        shown.insert(sweep.shown.begin(), sweep.shown.end());
        for (const std::string& sFailure : sweep.failures)
            ADD_FAILURE() << sFailure;
    }
    std::map<std::ptrdiff_t, std::string> names;
    for (const CInputMember& member : list.members)
        names[member.nOffset] = member.sName;
    std::set<CMemberKind> unseen;
    for (const CReadUnseen& r : ReadWhereNoProjectShowsIt(*probe)) {
        const CMemberKind pair{r.nOffset, static_cast<int>(r.eKind)};
        unseen.insert(pair);
        EXPECT_TRUE(taken.count(pair) != 0 && shown.count(pair) == 0)
            << names[r.nOffset] << ", kind " << pair.second << ", named as read unseen (" << r.sWhy
            << "), is no longer";
    }
    for (const CMemberKind& pair : taken) {
        EXPECT_TRUE(shown.count(pair) != 0 || unseen.count(pair) != 0)
            << names[pair.first] << " is taken by kind " << pair.second
            << " but changes none of its numbers";
    }
}

} // namespace
