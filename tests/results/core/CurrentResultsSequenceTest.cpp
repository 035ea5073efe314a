// A long seeded sequence of what a user does to a project, without a window: input changed in
// every part the runs read (some of it put back as it was), input that no run reads changed,
// runs of every kind at random nodes, and the project opened again. After every step each result
// section the report would print is compared with the same section from a fresh run of the input
// as it stands, at the same nodes: it must be equal, or left out of the report. Stress results
// still kept as current are compared likewise.
#include "app/core/AccuracySliders.h"
#include "app/core/PrintSelection.h"
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"
#include "results/core/SettlementResultTables.h"
#include "results/core/report/ReportPlan.h"
#include "settlement/core/ConsolidationRun.h"
#include "settlement/core/ImmediateSettlementRun.h"
#include "settlement/core/SecondaryCompression.h"
#include "settlement/core/SettlementPreflight.h"
#include "settlement/core/StressSource.h"
#include "staged/core/TimeRateRun.h"
#include "stress/core/StressRun.h"
#include "support/RecordingRunInterface.h"
#include "support/RunMutation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using run_mutation::CBase;

// One change of the input, on or back to the base project's value.
struct CInputChange {
    const char* sWhat;
    std::function<void(CVeldoApp&, bool bOn)> set;
};

// A member of the project that a change sets to `changed`, or back to the base's value.
template <class Member, class Value>
CInputChange Toggle(const char* sWhat, const CVeldoApp& base, Member member, Value changed) {
    const auto original = member(const_cast<CVeldoApp&>(base));
    return {sWhat, [member, original, changed](CVeldoApp& a, bool bOn) {
                member(a) = bOn ? changed : original;
            }};
}

std::vector<CInputChange> InputChanges(const CVeldoApp& base) {
    CFixedArray<double, kFoundSlots> lowWater{};
    lowWater.fill(99.2);
    return {
        // The section.
        Toggle(
            "a soil's unit weight", base,
            [](CVeldoApp & a) -> auto& { return a.m_dFoundUnitWeight[0]; }, 22.0),
        Toggle(
            "an embankment's unit weight", base,
            [](CVeldoApp & a) -> auto& { return a.m_dEmbankUnitWeight[0]; }, 23.0),
        Toggle(
            "a footing's load", base, [](CVeldoApp & a) -> auto& { return a.m_dFootingQ[0]; },
            150.0),
        Toggle(
            "the water table", base, [](CVeldoApp & a) -> auto& { return a.m_dWaterZAtMergedX; },
            lowWater),
        Toggle(
            "the accuracy", base, [](CVeldoApp & a) -> auto& { return a.m_nAccuracy[0]; }, 10),
        Toggle(
            "a Poisson's ratio", base, [](CVeldoApp & a) -> auto& { return a.m_dFoundPoisson[0]; },
            0.45),
        // The consolidation data.
        Toggle(
            "a compression index", base, [](CVeldoApp & a) -> auto& { return a.m_dCc[0]; }, 0.3),
        Toggle(
            "a void ratio", base, [](CVeldoApp & a) -> auto& { return a.m_dE0[0]; }, 1.1),
        Toggle(
            "an over-consolidated clay", base,
            [](CVeldoApp & a) -> auto& { return a.m_bLayerOverConsolidated[0]; }, 1),
        Toggle(
            "an OCR", base, [](CVeldoApp & a) -> auto& { return a.m_dOcr[0]; }, 1.8),
        Toggle(
            "a Cv", base, [](CVeldoApp & a) -> auto& { return a.m_dCv[0]; }, 0.05),
        // The immediate settlement data.
        Toggle(
            "a Young's modulus", base, [](CVeldoApp & a) -> auto& { return a.m_dYoungModulus[0]; },
            12000.0),
        Toggle(
            "Hi", base, [](CVeldoApp & a) -> auto& { return a.m_dElasticHi; }, 98.0),
        // The creep data.
        Toggle(
            "a Calpha / Cc", base, [](CVeldoApp & a) -> auto& { return a.m_dCalphaOverCc[0]; },
            0.1),
        Toggle(
            "t2 / t1", base, [](CVeldoApp & a) -> auto& { return a.m_dCreepT2T1; }, 25.0),
        // The strength data.
        Toggle(
            "a strength ratio", base, [](CVeldoApp & a) -> auto& { return a.m_dShearS[0]; }, 0.3),
        // What no run reads.
        Toggle(
            "the units", base, [](CVeldoApp & a) -> auto& { return a.m_nUnits; },
            1 - base.m_nUnits),
        Toggle(
            "the title", base, [](CVeldoApp & a) -> auto& { return a.m_sProjectTitle; },
            std::string("Levee at km 12")),
        Toggle(
            "the settlement dialog's node count", base,
            [](CVeldoApp & a) -> auto& { return a.m_nSettlePointsX; }, 9),
        Toggle(
            "a history case", base, [](CVeldoApp & a) -> auto& { return a.m_dSettleHistSc[0]; },
            0.25),
        Toggle(
            "a soil colour", base, [](CVeldoApp & a) -> auto& { return a.m_nFoundColor[0]; }, 33),
    };
}

// The runs made, each with the nodes it was made at, to be made again on a fresh project.
struct CRuns {
    std::optional<CSettlementSection> ultimate;
    std::optional<CSettlementSection> immediate;
    std::optional<CStressRunInput> stress;
};

// An X-Z section with the project's accuracy, as the settlement dialog makes it, at random nodes.
CSettlementSection RandomSection(const CVeldoApp& app, std::mt19937& rng) {
    CSettlementSection s = run_mutation::Section(app, 0);
    s.dFrom = std::uniform_int_distribution<int>(0, 2)(rng) + 99.0;
    s.dTo = s.dFrom + 2.0;
    s.nNodes = std::uniform_int_distribution<int>(1, 3)(rng);
    return s;
}

CStressRunInput StressPoint(const CVeldoApp& app, double x) {
    CStressRunInput in;
    in.nNodeMode = 2; // a single point
    in.dNodeFromX = in.dNodeToX = x;
    in.dNodeFromZ = in.dNodeToZ = 99.0;
    in.dSectionX = 100.0;
    in.nThreads = 1;
    const CAccuracySettings acc = AccuracyFromSliders(app.m_nAccuracy);
    in.settings = {0, acc.nIncX, acc.nIncY, acc.dTolerance};
    return in;
}

// The runs, as the dialogs make them; each returns whether it kept results.
bool RunUltimate(CVeldoApp& a, const CSettlementSection& s) {
    CRecordingRunInterface ui;
    const CEngineStressSource stress(a);
    return CConsolidationRun(a, stress, ui).Run(s).eEnd == CRunEnd::Completed;
}

bool RunImmediate(CVeldoApp& a, const CSettlementSection& s) {
    CRecordingRunInterface ui;
    const CEngineStressSource stress(a);
    return CImmediateSettlementRun(a, stress, ui).Run(s);
}

// The time-rate dialog's creep at the single node of the one-dimensional run.
bool RunCreep(CVeldoApp& a, double x) {
    if (CreepRunFault(a, x))
        return false;
    ComputeSecondaryCompression(a, LayerTopsAt(a, x), 1.0);
    KeepResults(a, CResultKind::Creep);
    return true;
}

bool RunTimeRate(CVeldoApp& a, double x) {
    CRecordingRunInterface ui;
    const CEngineStressSource stress(a);
    auto run = std::make_unique<CTimeRateRun>(a, stress, ui);
    run->m_dFromX = x;
    return run->Calculate(run->PointX(), run->PointY()).bDegrees;
}

bool RunStress(CVeldoApp& a, const CStressRunInput& in) {
    return RunStressAnalysis(a, in, {}).eStatus == CStressRunStatus::Done;
}

class CSequence {
public:
    CSequence(CBase eBase, unsigned nSeed)
        : m_eBase(eBase), m_rng(nSeed), m_base(run_mutation::MakeBase(eBase)),
          m_app(run_mutation::MakeBase(eBase)), m_changes(InputChanges(*m_base)),
          m_on(m_changes.size(), false) {
        for (CVeldoApp* pApp : {m_base.get(), m_app.get()}) {
            pApp->m_bCalcElastic = pApp->m_bCalcCreep = 1;
            pApp->m_bPrintSection.fill(1);
        }
    }

    void Step(int nStep) {
        const int nWhat = std::uniform_int_distribution<int>(0, 99)(m_rng);
        m_sStep = "step " + std::to_string(nStep) + ": ";
        if (nWhat < 50) {
            ChangeInput();
        } else if (nWhat < 62) {
            MakeRun(
                "one-dimensional",
                [&] {
                    m_runs.ultimate = RandomSection(*m_app, m_rng);
                    return RunUltimate(*m_app, *m_runs.ultimate);
                },
                kPrintUltimateResults);
        } else if (nWhat < 74) {
            MakeRun(
                "immediate",
                [&] {
                    m_runs.immediate = RandomSection(*m_app, m_rng);
                    return RunImmediate(*m_app, *m_runs.immediate);
                },
                kPrintElasticResults);
        } else if (nWhat < 86) {
            if (SingleNodeRunCurrent())
                MakeRun(
                    "creep", [&] { return RunCreep(*m_app, m_app->m_dNodeX[0]); },
                    kPrintCreepResults);
        } else if (nWhat < 91) {
            if (SingleNodeRunCurrent())
                MakeRun(
                    "time rate", [&] { return RunTimeRate(*m_app, m_app->m_dNodeX[0]); }, -1);
        } else if (nWhat < 97) {
            MakeRun(
                "stress",
                [&] {
                    m_runs.stress = StressPoint(*m_app, m_app->m_dSettleFromX + (nStep % 3));
                    return RunStress(*m_app, *m_runs.stress);
                },
                -1);
        } else {
            m_sStep += "project opened again";
            m_app->ClearResults();
        }
        CheckResults();
    }

    int m_nCompared = 0; // result sections compared with a fresh run

private:
    bool SingleNodeRunCurrent() const {
        return ResultsCurrent(*m_app, CResultKind::Ultimate) && m_app->m_nSettleRunNodes == 1;
    }

    void ChangeInput() {
        const std::size_t n =
            std::uniform_int_distribution<std::size_t>(0, m_changes.size() - 1)(m_rng);
        m_on[n] = !m_on[n];
        m_changes[n].set(*m_app, m_on[n]);
        m_sStep += std::string(m_on[n] ? "changed " : "put back ") + m_changes[n].sWhat;
    }

    // A run that keeps its results puts its section into the report at once.
    template <class Run> void MakeRun(const char* sWhat, Run run, int nSection) {
        m_sStep += std::string(sWhat) + " run";
        if (run() && nSection >= 0) {
            EXPECT_TRUE(PrintsResultSection(*m_app, nSection)) << m_sStep;
        }
    }

    // The base project with the input changes that are on, as the working project holds them.
    std::unique_ptr<CVeldoApp> Fresh() const {
        auto fresh = run_mutation::MakeBase(m_eBase);
        fresh->m_bCalcElastic = fresh->m_bCalcCreep = 1;
        fresh->m_bPrintSection.fill(1);
        for (std::size_t n = 0; n < m_changes.size(); ++n)
            m_changes[n].set(*fresh, m_on[n]);
        return fresh;
    }

    void CheckResults() {
        const CVeldoApp& a = *m_app;
        bool bImmediate = false;
        bool bUltimate = false;
        bool bCreep = false;
        for (const CPlannedPage& page : PlanReportPages(a, [](const std::string&) { return 1; })) {
            bImmediate |= page.m_ePage == CReportPage::ImmediateSettlement;
            bUltimate |= page.m_ePage == CReportPage::UltimateSettlement;
            bCreep |= page.m_bCreepTable || page.m_ePage == CReportPage::CreepResults;
        }
        if (bImmediate)
            CheckImmediate();
        if (bUltimate)
            CheckUltimate(bCreep);
        if (ResultsCurrent(a, CResultKind::Stress))
            CheckStress();
    }

    void CheckImmediate() {
        ASSERT_TRUE(m_runs.immediate) << m_sStep;
        const auto fresh = Fresh();
        ASSERT_TRUE(RunImmediate(*fresh, *m_runs.immediate)) << m_sStep;
        const CVeldoApp& a = *m_app;
        ASSERT_EQ(a.m_nElasticNodes, fresh->m_nElasticNodes) << m_sStep;
        for (int i = 0; i < a.m_nElasticNodes; ++i) {
            EXPECT_EQ(a.m_dElasticNodeX[i], fresh->m_dElasticNodeX[i]) << m_sStep;
            EXPECT_EQ(a.m_dElasticNodeY[i], fresh->m_dElasticNodeY[i]) << m_sStep;
            EXPECT_EQ(a.m_dElasticNodeGroundZ[i], fresh->m_dElasticNodeGroundZ[i]) << m_sStep;
            EXPECT_EQ(ElasticNodeTotal(a, i, 1.0), ElasticNodeTotal(*fresh, i, 1.0)) << m_sStep;
            for (int j = 0; j < a.m_nFoundLayers; ++j) {
                EXPECT_EQ(a.m_dElasticLayerSettlement[i][j], fresh->m_dElasticLayerSettlement[i][j])
                    << m_sStep;
                EXPECT_EQ(a.m_dYoungModulus[j], fresh->m_dYoungModulus[j]) << m_sStep;
                EXPECT_EQ(a.m_dFoundPoisson[j], fresh->m_dFoundPoisson[j]) << m_sStep;
            }
        }
        ++m_nCompared;
    }

    void CheckUltimate(bool bCreep) {
        ASSERT_TRUE(m_runs.ultimate) << m_sStep;
        const auto fresh = Fresh();
        ASSERT_TRUE(RunUltimate(*fresh, *m_runs.ultimate)) << m_sStep;
        const CVeldoApp& a = *m_app;
        ASSERT_EQ(a.m_nSettleRunNodes, fresh->m_nSettleRunNodes) << m_sStep;
        for (int i = 0; i < a.m_nSettleRunNodes; ++i)
            EXPECT_EQ(Settlement1DRow(a, i), Settlement1DRow(*fresh, i)) << m_sStep;
        ++m_nCompared;
        if (!bCreep)
            return;
        // The creep printed below a node is the creep at that node.
        ASSERT_EQ(a.m_nSettleRunNodes, 1) << m_sStep;
        ASSERT_TRUE(RunCreep(*fresh, fresh->m_dNodeX[0])) << m_sStep;
        const CCreepTable shown = CreepRows(a, 1.0);
        const CCreepTable expected = CreepRows(*fresh, 1.0);
        ASSERT_EQ(shown.nLayers, expected.nLayers) << m_sStep;
        for (int j = 0; j < shown.nLayers; ++j) {
            const CCreepRow& s = shown.rows[j];
            const CCreepRow& e = expected.rows[j];
            EXPECT_EQ(s.bConsolidates, e.bConsolidates) << m_sStep;
            EXPECT_EQ(s.dCalphaOverCc, e.dCalphaOverCc) << m_sStep;
            EXPECT_EQ(s.dCc, e.dCc) << m_sStep;
            EXPECT_EQ(s.dE0, e.dE0) << m_sStep;
            EXPECT_EQ(s.dH, e.dH) << m_sStep;
            EXPECT_EQ(s.dT2T1, e.dT2T1) << m_sStep;
            EXPECT_EQ(s.dSs, e.dSs) << m_sStep;
        }
        EXPECT_EQ(a.m_dCreepTotal, fresh->m_dCreepTotal) << m_sStep;
        ++m_nCompared;
    }

    void CheckStress() {
        ASSERT_TRUE(m_runs.stress) << m_sStep;
        const auto fresh = Fresh();
        ASSERT_TRUE(RunStress(*fresh, *m_runs.stress)) << m_sStep;
        for (int k = 0; k < kStressComponents; ++k)
            EXPECT_EQ(m_app->m_dStressGrid[k][0][0], fresh->m_dStressGrid[k][0][0]) << m_sStep;
    }

    CBase m_eBase;
    std::mt19937 m_rng;
    std::unique_ptr<CVeldoApp> m_base;
    std::unique_ptr<CVeldoApp> m_app;
    std::vector<CInputChange> m_changes;
    std::vector<bool> m_on;
    CRuns m_runs;
    std::string m_sStep;
};

TEST(CurrentResults, EverySectionTheReportPrintsIsThatOfAFreshRunOfTheInputShown) {
    for (const CBase eBase : {CBase::Embankment2D, CBase::Embankment3D, CBase::Footings}) {
        CSequence sequence(eBase, 20261216u + static_cast<unsigned>(eBase));
        for (int nStep = 0; nStep < 150 && !::testing::Test::HasFatalFailure(); ++nStep)
            sequence.Step(nStep);
        // The sequence did print results: it is no test of results always left out.
        EXPECT_GT(sequence.m_nCompared, 20) << static_cast<int>(eBase);
    }
}

} // namespace
