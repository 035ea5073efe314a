// The record of the input each kind of result was computed from: which input changes take which
// results away, and which never do.
#include "app/core/ResultInput.h"

#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"
#include "app/core/file/ProjectItems.h"
#include "support/StaleResults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using K = CResultKind;

// Every kind of result kept from a 2D project with a water table as it stands.
std::unique_ptr<CVeldoApp> ProjectWithEveryResult() {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nGeometryType = kGeometry2D;
    app->m_bWaterPresent = 1;
    KeepEveryResult(*app);
    return app;
}

TEST(ResultInput, EachInputChangeTakesAwayTheResultsOfTheRunsThatReadIt) {
    const std::set<K> kAll(std::begin(kAllResultKinds), std::end(kAllResultKinds));
    // The time rate and the creep go with the one-dimensional run they went on from.
    const std::set<K> kConsolidating = {K::Ultimate, K::Creep, K::TimeRate, K::Staged};
    const std::set<K> kMarching = {K::TimeRate, K::Staged};
    struct CCase {
        const char* sWhat;
        std::function<void(CVeldoApp&)> change;
        std::set<K> stale;
    };
    const CCase cases[] = {
        // The section: every run but the creep reads it; the creep, the foundation's grid.
        {"a soil's unit weight", [](CVeldoApp& a) { a.m_dFoundUnitWeight[0] = 18.0; }, kAll},
        {"a merged abscissa of the foundation", [](CVeldoApp& a) { a.m_dFoundMergedX[2] += 1.0; },
         kAll},
        {"a layer boundary", [](CVeldoApp& a) { a.m_dFoundZAtMergedX[1][2] -= 0.5; }, kAll},
        {"an embankment layer's unit weight",
         [](CVeldoApp& a) { a.m_dEmbankUnitWeight[0] = 40.0; },
         {K::Stress, K::Ultimate, K::Immediate, K::Creep, K::TimeRate, K::Staged}},
        {"an embankment point",
         [](CVeldoApp& a) { a.m_dEmbZWork[0][1] += 1.0; },
         {K::Stress, K::Ultimate, K::Immediate, K::Creep, K::TimeRate, K::Staged}},
        {"the water table",
         [](CVeldoApp& a) { a.m_dWaterZAtMergedX[3] = 97.0; },
         {K::Stress, K::Ultimate, K::Immediate, K::Creep, K::TimeRate, K::Staged}},
        // Stored by the water editor, merged onto the section by the input-data menu's OK.
        {"the phreatic surface",
         [](CVeldoApp& a) { a.m_dPhreaticZ[2] = 80.0; },
         {K::Stress, K::Ultimate, K::Immediate, K::Creep, K::TimeRate, K::Staged}},
        {"the unit weight of water",
         [](CVeldoApp& a) { a.m_dGammaWater = 10.0; },
         {K::Stress, K::Ultimate, K::Immediate, K::Creep, K::TimeRate, K::Staged}},
        {"the water given as pressures",
         [](CVeldoApp& a) { a.m_nWaterMode = kWaterPressures; },
         {K::Stress, K::Ultimate, K::Immediate, K::Creep, K::TimeRate, K::Staged}},
        {"the analysis type",
         [](CVeldoApp& a) { a.m_nGeometryType = kGeometry3D; },
         {K::Stress, K::Ultimate, K::Immediate, K::Creep, K::TimeRate, K::Staged}},
        {"the crest length",
         [](CVeldoApp& a) { a.m_dEmbCrestLengthY = 55.0; },
         {K::Stress, K::Ultimate, K::Immediate, K::Creep, K::TimeRate, K::Staged}},
        {"the accuracy of the stress integration",
         [](CVeldoApp& a) { a.m_nAccuracy[0] = 40; },
         {K::Stress, K::Ultimate, K::Immediate, K::Creep, K::TimeRate, K::Staged}},
        {"the slice thickness", [](CVeldoApp& a) { a.m_nAccuracy[3] = 40; }, kConsolidating},
        // The compressibility.
        {"a compression index", [](CVeldoApp& a) { a.m_dCc[0] = 0.3; }, kConsolidating},
        {"an OCR", [](CVeldoApp& a) { a.m_dOcr[0] = 2.0; }, kConsolidating},
        {"a sub-layer's Cc", [](CVeldoApp& a) { a.m_dSubLayerCc[0][1] = 0.9; }, kConsolidating},
        {"a sub-layer's OCR",
         [](CVeldoApp& a) { a.m_dSubLayerOcr[0][1] = 1.5; },
         {K::Ultimate, K::Creep, K::TimeRate}},
        // What marches the pore pressure in time.
        {"a Cv", [](CVeldoApp& a) { a.m_dCv[0] = 0.5; }, kMarching},
        {"Cv varying", [](CVeldoApp& a) { a.m_bCvVaries = 1; }, kMarching},
        {"a Cv at a time", [](CVeldoApp& a) { a.m_dCvAtTime[0][3] = 0.5; }, {K::TimeRate}},
        {"a stage's Cv", [](CVeldoApp& a) { a.m_dCvStageTable[0][3] = 0.5; }, {K::Staged}},
        {"a sub-layer's Cv", [](CVeldoApp& a) { a.m_dSubLayerCv[0][1] = 0.5; }, {K::TimeRate}},
        {"a drainage face", [](CVeldoApp& a) { a.m_nDrainage[0] = 1; }, kMarching},
        {"the difference scheme", [](CVeldoApp& a) { a.m_nFdScheme = 1; }, kMarching},
        {"drains installed", [](CVeldoApp& a) { a.m_bPvdInstalled[0] = 1; }, kMarching},
        {"a drain's width", [](CVeldoApp& a) { a.m_dDrainWidth = 0.2; }, kMarching},
        {"a strength ratio", [](CVeldoApp& a) { a.m_dShearS[0] = 0.3; }, kMarching},
        // The immediate-settlement and creep data.
        {"a Young's modulus", [](CVeldoApp& a) { a.m_dYoungModulus[1] = 10000.0; }, {K::Immediate}},
        {"Hi", [](CVeldoApp& a) { a.m_dElasticHi = 90.0; }, {K::Immediate}},
        {"a Calpha / Cc", [](CVeldoApp& a) { a.m_dCalphaOverCc[0] = 0.1; }, {K::Creep}},
        {"t2 / t1", [](CVeldoApp& a) { a.m_dCreepT2T1 = 20.0; }, {K::Creep}},
        // What no run of this project reads.
        {"the footings of a project of an embankment",
         [](CVeldoApp& a) { a.m_dFootingQ[0] = 1.0; },
         {}},
        {"the user's initial pressures, while the time rate starts from the load",
         [](CVeldoApp& a) { a.m_dUserUe0[0][0] = 12.0; },
         {}},
        {"a water pressure while the water is a table",
         [](CVeldoApp& a) { a.m_dPressureU[0] = 5.0; },
         {}},
        {"an accuracy that gives the same integration count",
         [](CVeldoApp& a) { a.m_nAccuracy[0] = 1; },
         {}},
        {"consolidation asked for", [](CVeldoApp& a) { a.m_bCalcConsolidation = 0; }, {}},
        {"strength gain asked for", [](CVeldoApp& a) { a.m_bCalcShearStrength = 1; }, {}},
        {"the layer of sub-layers", [](CVeldoApp& a) { a.m_nInhomogeneousLayer = 2; }, {}},
        {"a working point of a soil", [](CVeldoApp& a) { a.m_dFoundXWork[0][2] += 1.0; }, {}},
        {"a committed point of a soil", [](CVeldoApp& a) { a.m_dFoundZSaved[1][2] -= 0.5; }, {}},
        {"the count of merged abscissae", [](CVeldoApp& a) { a.m_nFoundMergedX = 7; }, {}},
        {"the ground nodes under the embankment",
         [](CVeldoApp& a) { a.m_nEmbGroundNodeIndex[0][3] = -1; },
         {}},
        {"padding past an embankment's last point",
         [](CVeldoApp& a) { a.m_dEmbXWork[0][2] = 1121.0; },
         {}},
        {"a phreatic point past the last", [](CVeldoApp& a) { a.m_dPhreaticZ[7] = 80.0; }, {}},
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

// A footing project reads its footings and no embankment.
TEST(ResultInput, AFootingProjectReadsTheFootingsAndNoEmbankment) {
    const auto app = std::make_unique<CVeldoApp>();
    app->m_nGeometryType = kGeometryFootings;
    KeepEveryResult(*app);
    app->m_dEmbankUnitWeight[0] = 40.0;
    app->m_dEmbZWork[0][1] += 1.0;
    EXPECT_EQ(StaleKinds(*app), std::set<K>{});
    app->m_dFootingB[0] = 3.0;
    EXPECT_EQ(StaleKinds(*app),
              (std::set<K>{K::Stress, K::Ultimate, K::Immediate, K::Creep, K::TimeRate}));
}

// The time rate keeps the source of the initial excess pore pressures it started from: its
// results are current while the project stores that source, and read the user's pressures only
// when they started from them.
TEST(ResultInput, TheTimeRateIsCurrentWhileTheProjectStoresTheSourceItStartedFrom) {
    const auto app = ProjectWithEveryResult();
    KeepResults(*app, K::TimeRate, {1}); // a run from the user's pressures, not stored yet
    EXPECT_EQ(ResultState(*app, K::TimeRate), CResultState::Stale);
    EXPECT_EQ(ResultState(*app, K::TimeRate, {1}), CResultState::Current);
    app->m_nUe0Source = 1; // stored by the time-rate dialog's RETURN
    EXPECT_EQ(ResultState(*app, K::TimeRate), CResultState::Current);
    app->m_dUserUe0[0][0] = 12.0;
    EXPECT_EQ(ResultState(*app, K::TimeRate), CResultState::Stale);
    app->m_nUe0Source = 0;
    app->m_dUserUe0[0][0] = 0.0;
    KeepResults(*app, K::TimeRate, {0});
    app->m_dUserUe0[0][0] = 12.0;
    EXPECT_EQ(ResultState(*app, K::TimeRate), CResultState::Current);
    app->m_nUe0Source = 1;
    EXPECT_EQ(ResultState(*app, K::TimeRate), CResultState::Stale);
}

// The items of the project file whose members are not known to be read or not.
struct CUnknownMembers {
    const CVeldoApp& app;
    std::vector<std::string> items;
    int nItem = 0;

    template <class... Parts> void Item(int nNumber, int, const char*, const Parts&... parts) {
        nItem = nNumber;
        project_items::ForEachMember(*this, parts...);
    }
    template <class Member> void operator()(const Member& member) {
        if (!KindsReading(app, &member.get(app), {}))
            items.push_back("item " + std::to_string(nItem));
    }
};

// Every member of the project file's items is known to be read by some runs or by none, so that
// a member added to the file is put in the fingerprints of the runs that read it.
TEST(ResultInput, EveryMemberOfTheProjectFileIsKnownToBeReadOrNot) {
    const auto app = std::make_unique<CVeldoApp>();
    CUnknownMembers visitor{*app, {}};
    project_items::VisitProjectItems(visitor);
    EXPECT_EQ(visitor.items, std::vector<std::string>{});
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
    for (K eKind : kAllResultKinds)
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
