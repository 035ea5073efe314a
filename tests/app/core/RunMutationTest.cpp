// Damaged projects given to every run (support/RunMutation.h): the cases a hostile tester found,
// then a few hundred seeded mutations. Every run ends within seconds and either refuses with a
// message or leaves only finite results. The soak program under fuzz/ runs the same mutations
// by the thousand.
#include "support/RunMutation.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

using namespace run_mutation;

// The NaN and infinity constants are the damage values that several hand-found cases write into
// the project.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// This is the time limit for one run. The check is a strict less-than, so a run lasting exactly 10
// seconds fails.
constexpr double kRunSeconds = 10.0;

// RunAll receives a factory rather than a finished project, so each case describes how to build
// its damaged project instead of handing over one shared instance.
void ExpectEveryRunEndsSoundly(const std::function<std::unique_ptr<CVeldoApp>()>& make,
                               const std::string& sCase) {
    for (const COutcome& o : RunAll(make)) {
        // A run passes if it refused with a message or left only finite results. If it did
        // neither, the failure names the case and the run.
        EXPECT_TRUE(o.bRefused || o.bFinite) << sCase << ": " << o.sRun << " left a number";
        // The duration check applies to refused runs as well, so a refusal that takes too long
        // still fails.
        EXPECT_LT(o.dSeconds, kRunSeconds) << sCase << ": " << o.sRun;
    }
}

// Each hand-found case pairs a base project with one damage applied to it after the base is built.
TEST(RunMutation, TheCasesFoundByHandEndWithAMessageOrFiniteResults) {
    struct Case {
        const char* sName;
        CBase eBase;
        std::function<void(CVeldoApp&)> damage;
    };
    const Case cases[] = {
        {"Cv of 1e308", CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCv[0] = 1e308; }},
        {"stage Cv of 1e308", CBase::Embankment2D,
         [](CVeldoApp& a) { a.m_dCvStageTable[0][0] = 1e308; }},
        {"sub-layer percentage INT_MAX", CBase::SubLayers,
         [](CVeldoApp& a) { a.m_nSubLayerPercent[0][1] = INT_MAX; }},
        {"sub-layer percentage INT_MIN", CBase::SubLayers,
         [](CVeldoApp& a) { a.m_nSubLayerPercent[0][0] = INT_MIN; }},
        {"no foundation layer", CBase::Embankment2D, [](CVeldoApp& a) { a.m_nFoundLayers = 0; }},
        {"-1 foundation layers", CBase::Footings, [](CVeldoApp& a) { a.m_nFoundLayers = -1; }},
        {"INT_MIN foundation layers", CBase::Embankment3D,
         [](CVeldoApp& a) { a.m_nFoundLayers = INT_MIN; }},
        {"NaN section end", CBase::Embankment2D, [](CVeldoApp& a) { a.m_dSettleToX = kNaN; }},
        {"NaN section X", CBase::Embankment3D, [](CVeldoApp& a) { a.m_dSectionX = kNaN; }},
        {"infinite merged X", CBase::Embankment2D,
         [](CVeldoApp& a) { a.m_dFoundMergedX[2] = kInf; }},
        {"embankment unit weight -1e308", CBase::Embankment2D,
         [](CVeldoApp& a) { a.m_dEmbankUnitWeight[1] = -1e308; }},
        {"embankment elevation 1e308", CBase::Embankment3D,
         [](CVeldoApp& a) { a.m_dEmbZAtMergedX[0][1] = 1e308; }},
        {"footing width 1e308", CBase::Footings, [](CVeldoApp& a) { a.m_dFootingB[0] = 1e308; }},
        {"crest a million times too long", CBase::Embankment3D,
         [](CVeldoApp& a) { a.m_dEmbCrestLengthY *= 1e6; }},
        {"Hi of -Inf", CBase::Embankment2D, [](CVeldoApp& a) { a.m_dElasticHi = -kInf; }},
        {"foundation boundary at -Inf", CBase::Embankment2D,
         [](CVeldoApp& a) { a.m_dFoundZAtMergedX[1][3] = -kInf; }},
        {"accuracy slider 101", CBase::Embankment2D, [](CVeldoApp& a) { a.m_nAccuracy[3] = 101; }},
        {"Young's modulus 0", CBase::Footings, [](CVeldoApp& a) { a.m_dYoungModulus[0] = 0.0; }},
        {"NaN unit weight of water", CBase::Embankment2D,
         [](CVeldoApp& a) { a.m_dGammaWater = kNaN; }},
        {"t2/t1 below 1", CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCreepT2T1 = 0.5; }},
        {"C-alpha over Cc of -Inf", CBase::Embankment2D,
         [](CVeldoApp& a) { a.m_dCalphaOverCc[0] = -kInf; }},
        {"infinite drain width", CBase::Drains, [](CVeldoApp& a) { a.m_dDrainWidth = kInf; }},
        {"infinite Fs", CBase::Drains, [](CVeldoApp& a) { a.m_dFs = kInf; }},
        {"infinite drain thickness", CBase::Drains,
         [](CVeldoApp& a) { a.m_dDrainThickness = kInf; }},
        {"infinite square spacing", CBase::Drains,
         [](CVeldoApp& a) { a.m_dPvdSpacingSquare = kInf; }},
        {"infinite triangular spacing", CBase::Drains,
         [](CVeldoApp& a) {
             // The triangular-spacing case also sets m_nPvdPattern to 1, so both fields are
             // changed together in this case.
             a.m_nPvdPattern = 1;
             a.m_dPvdSpacingTriangle = kInf;
         }},
        {"typed Fs not a number", CBase::Drains, [](CVeldoApp& a) { a.m_dFsEntered = kNaN; }},
        {"typed Fs of -Inf", CBase::Drains, [](CVeldoApp& a) { a.m_dFsEntered = -kInf; }},
        {"NaN section start", CBase::Embankment2D, [](CVeldoApp& a) { a.m_dSettleFromX = kNaN; }},
        {"infinite section start", CBase::Footings, [](CVeldoApp& a) { a.m_dSettleFromX = kInf; }},
        {"target of 1e308", CBase::Embankment2D, [](CVeldoApp& a) { a.m_dTimeRateU = 1e308; }},
        {"NaN Poisson's ratio", CBase::Footings, [](CVeldoApp& a) { a.m_dFoundPoisson[0] = kNaN; }},
        {"e0 of 1e308", CBase::Embankment2D, [](CVeldoApp& a) { a.m_dE0[0] = 1e308; }},
        {"footing load -Inf", CBase::Footings, [](CVeldoApp& a) { a.m_dFootingQ[1] = -kInf; }},
    };
    // The lambda captures c by reference. That holds because ExpectEveryRunEndsSoundly uses the
    // factory before the loop moves to the next case.
    for (const Case& c : cases)
        ExpectEveryRunEndsSoundly(
            [&] {
                // The project is built from its base first, and only then damaged. The damage
                // lambdas index into arrays the base has already filled.
                auto app = MakeBase(c.eBase);
                c.damage(*app);
                return app;
            },
            c.sName);
}

// This is the control for the mutation tests. It demands both that no run refuses and that every
// result is finite, which is stricter than the helper's either-or check. A base that already
// failed here would make the mutation results meaningless.
TEST(RunMutation, GenuineBaseProjectsRunToTheEnd) {
    // The mutations start from projects every run computes: none refuses them.
    for (const CBase eBase : kBases)
        for (const COutcome& o : RunAll([eBase] { return MakeBase(eBase); }))
            EXPECT_TRUE(!o.bRefused && o.bFinite)
                << o.sRun << " of base " << static_cast<int>(eBase);
}

// 150 seeds in shards, so that the test runner spreads them over the processors.
class RunMutationSeeds : public ::testing::TestWithParam<unsigned> {};

TEST_P(RunMutationSeeds, EndWithAMessageOrFiniteResults) {
    constexpr unsigned kSeedsPerShard = 25;
    // Shard p covers seeds p * 25 + 1 through p * 25 + 25. For example, shard 2 runs seeds 51 to
    // 75. Seed 0 is never used.
    const unsigned nFirst = GetParam() * kSeedsPerShard + 1;
    for (unsigned nSeed = nFirst; nSeed < nFirst + kSeedsPerShard; ++nSeed) {
        // The base cycles with the seed. With N bases, seed s uses kBases[s % N], so consecutive
        // seeds start from different bases.
        const CBase eBase = kBases[nSeed % std::size(kBases)];
        ExpectEveryRunEndsSoundly(
            [&] {
                auto app = MakeBase(eBase);
                // Mutate receives the seed number, and the same number labels any failure, so a
                // failing seed can be rerun on its own.
                Mutate(*app, nSeed);
                return app;
            },
            "seed " + std::to_string(nSeed));
    }
}

// Range excludes its upper end, so the shards are 0 to 5. Six shards of 25 seeds each cover seeds
// 1 to 150.
INSTANTIATE_TEST_SUITE_P(Shards, RunMutationSeeds, ::testing::Range(0u, 6u));

} // namespace
