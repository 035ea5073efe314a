// The record of the input each kind of result was computed from: which input changes take which
// results away, and which never do.
#include "app/core/ResultInput.h"

#include "app/core/VeldoApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

using K = CResultKind;
constexpr K kAllKinds[] = {K::Stress, K::Ultimate, K::Immediate, K::Creep, K::TimeRate, K::Staged};

// Every kind of result kept from the project as it stands, the time rate and the creep from the
// one-dimensional run.
std::unique_ptr<CVeldoApp> ProjectWithEveryResult() {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nGeometryType = 1;
    for (K eKind : kAllKinds)
        KeepResults(*app, eKind);
    return app;
}

std::set<K> StaleKinds(const CVeldoApp& app) {
    std::set<K> stale;
    for (K eKind : kAllKinds) {
        if (ResultState(app, eKind) != CResultState::Current)
            stale.insert(eKind);
    }
    return stale;
}

TEST(ResultInput, EachInputChangeTakesAwayTheResultsOfTheRunsThatReadIt) {
    const std::set<K> kAll(std::begin(kAllKinds), std::end(kAllKinds));
    const std::set<K> kConsolidating = {K::Ultimate, K::Creep, K::TimeRate, K::Staged};
    const std::set<K> kDraining = {K::TimeRate, K::Staged};
    struct CCase {
        const char* sWhat;
        std::function<void(CVeldoApp&)> change;
        std::set<K> stale;
    };
    const CCase cases[] = {
        // The section: every run reads it.
        {"a soil's unit weight", [](CVeldoApp& a) { a.m_dFoundUnitWeight[0] = 18.0; }, kAll},
        {"an embankment layer's unit weight", [](CVeldoApp& a) { a.m_dEmbankUnitWeight[0] = 40.0; },
         kAll},
        {"a footing's load", [](CVeldoApp& a) { a.m_dFootingQ[0] = 150.0; }, kAll},
        {"a boundary point", [](CVeldoApp& a) { a.m_dFoundZSaved[1][2] -= 0.5; }, kAll},
        {"a point the runs walk", [](CVeldoApp& a) { a.m_dFoundXWork[0][4] += 1.0; }, kAll},
        {"an embankment point", [](CVeldoApp& a) { a.m_dEmbZWork[0][1] += 1.0; }, kAll},
        {"a water pressure", [](CVeldoApp& a) { a.m_dPressureU[0] = 5.0; }, kAll},
        {"the water table", [](CVeldoApp& a) { a.m_dWaterZAtMergedX[3] = 97.0; }, kAll},
        {"the unit weight of water", [](CVeldoApp& a) { a.m_dGammaWater = 10.0; }, kAll},
        {"the analysis type", [](CVeldoApp& a) { a.m_nGeometryType = 2; }, kAll},
        {"the crest length", [](CVeldoApp& a) { a.m_dEmbCrestLengthY = 55.0; }, kAll},
        {"the accuracy of the stress integration", [](CVeldoApp& a) { a.m_nAccuracy[0] = 40; },
         kAll},
        {"the slice thickness", [](CVeldoApp& a) { a.m_nAccuracy[3] = 40; }, kConsolidating},
        // The consolidation data.
        {"a compression index", [](CVeldoApp& a) { a.m_dCc[0] = 0.3; }, kConsolidating},
        {"an OCR", [](CVeldoApp& a) { a.m_dOcr[0] = 2.0; }, kConsolidating},
        {"a drainage face", [](CVeldoApp& a) { a.m_nDrainage[0] = 1; }, kConsolidating},
        {"a sub-layer's Cc", [](CVeldoApp& a) { a.m_dSubLayerCc[0][1] = 0.9; }, kConsolidating},
        {"consolidation asked for", [](CVeldoApp& a) { a.m_bCalcConsolidation = 0; },
         kConsolidating},
        {"Cv varying", [](CVeldoApp& a) { a.m_bCvVaries = 1; }, kConsolidating},
        // The immediate-settlement data.
        {"a Young's modulus", [](CVeldoApp& a) { a.m_dYoungModulus[1] = 10000.0; }, {K::Immediate}},
        {"Hi", [](CVeldoApp& a) { a.m_dElasticHi = 90.0; }, {K::Immediate}},
        // The creep data.
        {"a Calpha / Cc", [](CVeldoApp& a) { a.m_dCalphaOverCc[0] = 0.1; }, {K::Creep}},
        {"t2 / t1", [](CVeldoApp& a) { a.m_dCreepT2T1 = 20.0; }, {K::Creep}},
        // The drainage and strength data.
        {"a user-defined initial pressure", [](CVeldoApp& a) { a.m_dUserUe0[0][0] = 12.0; },
         kDraining},
        {"drains installed", [](CVeldoApp& a) { a.m_bPvdInstalled[0] = 1; }, kDraining},
        {"a drain's width", [](CVeldoApp& a) { a.m_dDrainWidth = 0.2; }, kDraining},
        {"a strength ratio", [](CVeldoApp& a) { a.m_dShearS[0] = 0.3; }, kDraining},
        // What no run reads: padding past the points of a list, which editors rewrite, and what the
        // runs read only as the editors derive it (the merged water table, the layers' polylines).
        {"padding past a soil's last point",
         [](CVeldoApp& a) { a.m_dFoundXWork[0][5] = 1085.0; },
         {}},
        {"padding past an embankment's last point",
         [](CVeldoApp& a) { a.m_dEmbXWork[0][2] = 1121.0; },
         {}},
        {"a water-pressure row past the last", [](CVeldoApp& a) { a.m_dPressureZ[1] = 1e7; }, {}},
        {"the phreatic polyline", [](CVeldoApp& a) { a.m_dPhreaticZ[2] = 80.0; }, {}},
        {"the simple cross-section", [](CVeldoApp& a) { a.m_dSimpleSectionX[2] = 70.0; }, {}},
        {"the units", [](CVeldoApp& a) { a.m_nUnits = 1 - a.m_nUnits; }, {}},
        {"the caret unit labels", [](CVeldoApp& a) { a.m_bCaretUnitLabels = 1; }, {}},
        {"the project title", [](CVeldoApp& a) { a.m_sProjectTitle = "Levee 7"; }, {}},
        {"a soil's description", [](CVeldoApp& a) { a.m_sFoundDescription[0] = "Soft clay"; }, {}},
        {"a soil colour", [](CVeldoApp& a) { a.m_nFoundColor[0] = 30; }, {}},
        {"a print tick", [](CVeldoApp& a) { a.m_bPrintSection[3] = 0; }, {}},
        {"the logo", [](CVeldoApp& a) { a.m_bPrintLogo = 1; }, {}},
        {"a notice flag", [](CVeldoApp& a) { a.m_sShowCvNote = "NOSHOW"; }, {}},
        {"the scales", [](CVeldoApp& a) { a.m_dSavedScale = a.m_dDrawScale = 2.0; }, {}},
        {"a history case", [](CVeldoApp& a) { a.m_dSettleHistSc[0] = 0.4; }, {}},
        {"a history remark", [](CVeldoApp& a) { a.m_sStageHistDesc[2] = "stage 2"; }, {}},
        {"the settlement dialog's nodes", [](CVeldoApp& a) { a.m_nSettlePointsX = 12; }, {}},
        {"the stress dialog's nodes", [](CVeldoApp& a) { a.m_dStressDomain[0] = 80.0; }, {}},
        {"the time rate's days", [](CVeldoApp& a) { a.m_dTimeRateDays = 900.0; }, {}},
        {"the stages", [](CVeldoApp& a) { a.m_dStageDays[0] = 30.0; }, {}},
        {"complete consolidation", [](CVeldoApp& a) { a.m_dUaveComplete = 90.0; }, {}},
        {"a result", [](CVeldoApp& a) { a.m_dNodeSc[0] = a.m_dCreepSs[0] = 0.5; }, {}},
    };
    for (const CCase& c : cases) {
        const auto app = ProjectWithEveryResult();
        c.change(*app);
        EXPECT_EQ(StaleKinds(*app), c.stale) << c.sWhat;
    }
}

TEST(ResultInput, InputPutBackMakesTheResultsCurrentAgain) {
    const auto app = ProjectWithEveryResult();
    app->m_dCc[0] = 0.3;
    app->m_dYoungModulus[1] = 10000.0;
    EXPECT_EQ(ResultState(*app, K::Ultimate), CResultState::Stale);
    EXPECT_EQ(ResultState(*app, K::Immediate), CResultState::Stale);
    app->m_dCc[0] = 0.6;
    app->m_dYoungModulus[1] = 5000.0;
    EXPECT_TRUE(StaleKinds(*app).empty());
}

TEST(ResultInput, ResultsNotKeptWereNotRun) {
    const auto app = std::make_unique<CVeldoApp>();
    for (K eKind : kAllKinds)
        EXPECT_EQ(ResultState(*app, eKind), CResultState::NotRun);
    KeepResults(*app, K::Immediate);
    DropResults(*app, K::Immediate);
    EXPECT_EQ(ResultState(*app, K::Immediate), CResultState::NotRun);
    KeepResults(*app, K::Stress);
    app->ClearResults(); // a project opened, or a new one
    EXPECT_EQ(ResultState(*app, K::Stress), CResultState::NotRun);
}

TEST(ResultInput, TimeRateAndCreepBelongToTheOneDimensionalRunAtTheirNode) {
    struct CCase {
        const char* sWhat;
        std::function<void(CVeldoApp&)> afterwards;
        CResultState eState;
    };
    const CCase cases[] = {
        {"nothing since", [](CVeldoApp&) {}, CResultState::Current},
        {"another immediate run", [](CVeldoApp& a) { KeepResults(a, K::Immediate); },
         CResultState::Current},
        // A run made again at the same nodes of the same input computes what they went on from.
        {"the one-dimensional run made again", [](CVeldoApp& a) { KeepResults(a, K::Ultimate); },
         CResultState::Current},
        {"a one-dimensional run at another node",
         [](CVeldoApp& a) {
             a.m_dNodeX[0] += 1.0;
             KeepResults(a, K::Ultimate);
         },
         CResultState::Stale},
        {"a one-dimensional run of two nodes",
         [](CVeldoApp& a) {
             a.m_nSettleRunNodes = 2;
             KeepResults(a, K::Ultimate);
         },
         CResultState::Stale},
        {"a one-dimensional run stopped", [](CVeldoApp& a) { DropResults(a, K::Ultimate); },
         CResultState::Stale},
    };
    for (const CCase& c : cases) {
        const auto app = std::make_unique<CVeldoApp>();
        app->m_nSettleRunNodes = 1;
        app->m_dNodeX[0] = 95.0;
        KeepResults(*app, K::Ultimate);
        KeepResults(*app, K::TimeRate);
        KeepResults(*app, K::Creep);
        c.afterwards(*app);
        EXPECT_EQ(ResultState(*app, K::TimeRate), c.eState) << c.sWhat;
        EXPECT_EQ(ResultState(*app, K::Creep), c.eState) << c.sWhat;
    }
}

} // namespace
