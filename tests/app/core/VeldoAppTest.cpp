// Defaults and File/New reset of the project data model. Expected values are the defaults of the
// data-model tables, typed in here independently of the constructor.
#include "app/core/VeldoApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace {

// Each test gets its own app on the heap through make_unique, so no member a test changes can leak
// into the next one, and a block as large as the stage block (50·50·11·400 = 11,000,000 doubles)
// does not sit on the stack.
std::unique_ptr<CVeldoApp> NewApp() {
    return std::make_unique<CVeldoApp>();
}

// Rows and Cols read array extents at compile time through tuple_size, which std::array provides;
// remove_cvref_t lets a reference or const type through as well. Cols reads value_type, so for a
// [50][115] array Rows gives 50 and Cols gives 115.
template <class A> constexpr std::size_t Rows = std::tuple_size_v<std::remove_cvref_t<A>>;
template <class A>
constexpr std::size_t Cols = std::tuple_size_v<typename std::remove_cvref_t<A>::value_type>;

// The sizes are checked from the member types alone, so a changed dimension shows up here under
// the member's name and not as an out-of-range index in ExpectDefaults.
TEST(VeldoApp, ArraysHaveTheModelDimensions) {
    auto app = NewApp();
    const CVeldoApp& a = *app;
    // Each entry pairs a member's name with its actual and expected extent, and the name is
    // streamed into any failure message.
    struct Dim {
        const char* name;
        std::size_t actual;
        std::size_t expected;
    };
    const Dim dims[] = {
        {"m_nFoundColor", Rows<decltype(a.m_nFoundColor)>, 10},
        {"m_nFootingOrderY", Rows<decltype(a.m_nFootingOrderY)>, 100},
        {"m_dSimpleFoundZ rows", Rows<decltype(a.m_dSimpleFoundZ)>, 50},
        {"m_dSimpleFoundZ cols", Cols<decltype(a.m_dSimpleFoundZ)>, 115},
        {"m_dSimpleEmbankZ rows", Rows<decltype(a.m_dSimpleEmbankZ)>, 20},
        {"m_sFoundDescription", Rows<decltype(a.m_sFoundDescription)>, 50},
        {"m_sEmbankDescription", Rows<decltype(a.m_sEmbankDescription)>, 20},
        {"m_dFootingQ", Rows<decltype(a.m_dFootingQ)>, 100},
        {"m_dStressDomain", Rows<decltype(a.m_dStressDomain)>, 6},
        {"m_dSimpleWaterX", Rows<decltype(a.m_dSimpleWaterX)>, 10},
        {"m_dFoundXSaved cols", Cols<decltype(a.m_dFoundXSaved)>, 115},
        {"m_dFoundZAtMergedX rows", Rows<decltype(a.m_dFoundZAtMergedX)>, 50},
        {"m_dPressureU", Rows<decltype(a.m_dPressureU)>, 115},
        {"m_dEmbMergedX", Rows<decltype(a.m_dEmbMergedX)>, 100},
        {"m_dEmbZSaved rows", Rows<decltype(a.m_dEmbZSaved)>, 20},
        {"m_dEmbZSaved cols", Cols<decltype(a.m_dEmbZSaved)>, 100},
        {"m_nEmbGroundNodeIndex cols", Cols<decltype(a.m_nEmbGroundNodeIndex)>, 100},
        {"m_dCvAtTime cols", Cols<decltype(a.m_dCvAtTime)>, 11},
        {"m_dCvStageTable cols", Cols<decltype(a.m_dCvStageTable)>, 100},
        {"m_dStressGrid", Rows<decltype(a.m_dStressGrid)>, 12},
        {"m_dLayerSc cols", Cols<decltype(a.m_dLayerSc)>, 50},
        {"m_dDepthZ cols", Cols<decltype(a.m_dDepthZ)>, 400},
        {"m_nDepthPoints", Rows<decltype(a.m_nDepthPoints)>, 51},
        {"m_nTimeIterations rows", Rows<decltype(a.m_nTimeIterations)>, 51},
        {"m_dUserUe0 cols", Cols<decltype(a.m_dUserUe0)>, 10},
        {"m_dStageDays", Rows<decltype(a.m_dStageDays)>, 100},
        {"m_dStageEndDays rows", Rows<decltype(a.m_dStageEndDays)>, 51},
        {"m_nSubLayerPercent cols", Cols<decltype(a.m_nSubLayerPercent)>, 10},
        {"m_dSubLayerBoundaryZ", Rows<decltype(a.m_dSubLayerBoundaryZ)>, 11},
        {"m_bPrintSection", Rows<decltype(a.m_bPrintSection)>, 20},
        {"m_dNodeLayerTopZ cols", Cols<decltype(a.m_dNodeLayerTopZ)>, 51},
        {"m_sStageHistDesc", Rows<decltype(a.m_sStageHistDesc)>, 15},
        {"m_dStressResult", Rows<decltype(a.m_dStressResult)>, 12},
    };
    // EXPECT_EQ does not stop the test, so every entry is checked even after a mismatch.
    for (const auto& d : dims)
        EXPECT_EQ(d.actual, d.expected) << d.name;

    // The stage and time-rate blocks: [50][50][11][400] and [50][11][400].
    EXPECT_EQ((CHeapArray<double, 50, 50, 11, 400>::kElements), 50u * 50 * 11 * 400);
    // Each index strips one dimension of the nested block: m_dStageUe[0][0][0] leaves the
    // innermost 400, [0][0] the 11 and [0] the 50. m_dUe[0][0] gives 400 and m_dSu[0] gives 11.
    EXPECT_EQ(std::tuple_size_v<std::remove_cvref_t<decltype(a.m_dStageUe[0][0][0])>>, 400u);
    EXPECT_EQ(std::tuple_size_v<std::remove_cvref_t<decltype(a.m_dStageUe[0][0])>>, 11u);
    EXPECT_EQ(std::tuple_size_v<std::remove_cvref_t<decltype(a.m_dStageUe[0])>>, 50u);
    EXPECT_EQ(std::tuple_size_v<std::remove_cvref_t<decltype(a.m_dSu[0])>>, 11u);
    EXPECT_EQ(std::tuple_size_v<std::remove_cvref_t<decltype(a.m_dUe[0][0])>>, 400u);
}

// Construction and ResetProjectData are both checked against this one list of defaults. Many
// arrays are read at their first and last index, such as [49], [99] or [114], so a fill that stops
// short of the end fails.
void ExpectDefaults(const CVeldoApp& a) {
    // Problem definition and colours.
    EXPECT_EQ(a.m_nGeometryType, -1);
    EXPECT_EQ(a.m_nGeometryReserved, -1);
    // The foundation colours are listed value by value because they follow no rule, while the
    // embankment colours run from 50 to 59.
    const int foundColors[] = {11, 15, 16, 17, 18, 19, 15, 10, 13, 14};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.m_nFoundColor[i], foundColors[i]) << i;
        EXPECT_EQ(a.m_nEmbankColor[i], 50 + i) << i;
    }
    EXPECT_EQ(a.m_nFoundLayers, 2);
    EXPECT_EQ(a.m_nEmbankLayers, 2);
    EXPECT_EQ(a.m_bComplexGeometry, 1);
    EXPECT_EQ(a.m_nFootings, 1);
    EXPECT_EQ(a.m_dFootingL[99], 1.0);
    EXPECT_EQ(a.m_dFootingX[0], 100.0);
    EXPECT_EQ(a.m_dFootingQ[50], 1.0);

    // Simple geometry.
    EXPECT_EQ(a.m_dFoundElevCL[0], 100.0);
    // Layer 49 lies at 51 m and layer 0 at 100 m, which matches the 100 - i rule for foundation
    // boundaries noted further down.
    EXPECT_EQ(a.m_dFoundElevCL[49], 51.0);
    EXPECT_EQ(a.m_dEmbankCrest[19], 120.0);
    // Index 0 of the section abscissae is -10000, well apart from the rest, which run from 90 at
    // index 1 to 1220 at index 114.
    EXPECT_EQ(a.m_dSimpleSectionX[0], -10000.0);
    EXPECT_EQ(a.m_dSimpleSectionX[1], 90.0);
    EXPECT_EQ(a.m_dSimpleSectionX[114], 1220.0);
    // Row 3 of the simple foundation elevations is 97 (100 - 3) in every column, shown here at
    // column 77.
    EXPECT_EQ(a.m_dSimpleFoundZ[3][77], 97.0);
    EXPECT_EQ(a.m_dSimpleEmbankZ[19][114], 100.0);
    EXPECT_EQ(a.m_nSimpleSectionLast, 4);

    // Layer properties.
    EXPECT_EQ(a.m_dFoundUnitWeight[49], 20.0);
    EXPECT_EQ(a.m_dFoundReserved1[0], 28.0);
    EXPECT_EQ(a.m_dFoundPoisson[10], 0.3);
    EXPECT_EQ(a.m_dEmbankReserved1[19], 28.0);
    EXPECT_TRUE(a.m_sFoundDescription[0].empty());

    // Stress-run settings.
    const double domain[] = {95, 105, 98, 92, 90, 110};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a.m_dStressDomain[i], domain[i]) << i;
    EXPECT_EQ(a.m_nNodeCount[3], 5);
    const int accuracy[] = {0, 0, 0, 91};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.m_nAccuracy[i], accuracy[i]) << i;

    // Water.
    EXPECT_EQ(a.m_bWaterPresent, 0);
    EXPECT_EQ(a.m_dGammaWater, 9.81);
    EXPECT_EQ(a.m_nPhreaticPoints, 5);
    EXPECT_EQ(a.m_dSimpleWaterX[3], 109.0);
    EXPECT_EQ(a.m_dSimpleWaterZ[2], 102.5);
    EXPECT_EQ(a.m_dSimpleWaterZAtX[114], -1000000.0);

    // Boundaries: 85 + 5j, 100 - i, 99 + 2j, 102 + i; the working points are the committed points
    // 1, 2, ..., and the merged abscissae have their sentinel.
    EXPECT_EQ(a.m_dFoundMergedX[0], -100000.0);
    EXPECT_EQ(a.m_dFoundMergedX[1], 90.0);
    EXPECT_EQ(a.m_dFoundMergedX[114], 655.0);
    EXPECT_EQ(a.m_dFoundXSaved[7][0], 85.0);
    EXPECT_EQ(a.m_dFoundXSaved[49][114], 655.0);
    // Work index 2 holds committed point 3, 85 + 5·3 = 100, because the working points start at
    // committed point 1.
    EXPECT_EQ(a.m_dFoundXWork[0][2], 100.0);
    EXPECT_EQ(a.m_dFoundZAtMergedX[1][0], 99.0);
    EXPECT_EQ(a.m_dFoundZSaved[49][50], 51.0);
    EXPECT_EQ(a.m_dFoundZWork[2][3], 98.0);
    // Index 0 of the phreatic arrays is not part of the defaults. It starts at zero, and
    // ResetProjectData leaves it as it is, as the two tests below show.
    EXPECT_EQ(a.m_dPhreaticX[2], 95.0);
    EXPECT_EQ(a.m_dPhreaticZ[114], 90.0);
    EXPECT_EQ(a.m_dPressureZ[1], 100.0);
    // The one row of the water-pressure table: no pressure at the ground's elevation.
    EXPECT_EQ(a.m_nPressurePoints, 1);
    // Row 0 of the pressure table sits at the ground's 100 m with zero pressure, and a count of 1
    // makes it the only row.
    EXPECT_EQ(a.m_dPressureZ[0], 100.0);
    EXPECT_EQ(a.m_dPressureU[0], 0.0);
    EXPECT_EQ(a.m_dEmbMergedX[0], 99.0);
    EXPECT_EQ(a.m_dEmbMergedX[99], 297.0);
    // Embankment abscissae follow 99 + 2j and elevations follow 102 + i: point 1 is 101, layer
    // 19's first point is 121, and layer 1 is 103.
    EXPECT_EQ(a.m_dEmbXSaved[19][1], 101.0);
    EXPECT_EQ(a.m_dEmbZAtMergedX[19][0], 121.0);
    EXPECT_EQ(a.m_dEmbZWork[1][99], 103.0);
    EXPECT_EQ(a.m_dEmbX1[19], 76.0);
    EXPECT_EQ(a.m_dEmbX2[1], 106.0);
    EXPECT_EQ(a.m_nEmbGroundNodeIndex[19][99], -1);
    // The embankment stands on the level default ground at 100 m: every end at 100 m, and of the
    // ground nodes (X = 85 + 5 j) only those strictly between layer 1's ends, 95 and 105, are
    // under it.
    for (int i = 0; i < kMaxEmbankLayers; ++i) {
        EXPECT_EQ(a.m_dEmbZ1[i], 100.0) << i;
        EXPECT_EQ(a.m_dEmbZ2[i], 100.0) << i;
    }
    // Ground node j lies at X = 85 + 5j. Node 2 is at 95, exactly layer 1's left end, so it gets
    // -1; node 3 at 100 gets its own index, 3; node 4 at 105 is the right end and gets -1.
    EXPECT_EQ(a.m_nEmbGroundNodeIndex[0][2], -1);
    EXPECT_EQ(a.m_nEmbGroundNodeIndex[0][3], 3);
    EXPECT_EQ(a.m_nEmbGroundNodeIndex[0][4], -1);
    EXPECT_EQ(a.m_nRefNode, 2);
    EXPECT_EQ(a.m_nFoundPtsSaved[49], 5);
    EXPECT_EQ(a.m_nEmbPtsWork[0], 2);
    EXPECT_EQ(a.m_dBirdEyeScale, 0.05);

    // Consolidation and the computations requested.
    EXPECT_EQ(a.m_bCalcConsolidation, 1);
    // The four flags are checked as one sum, so a failure reports the total and not the single
    // flag.
    EXPECT_EQ(a.m_bCalcPvd + a.m_bCalcShearStrength + a.m_bCalcCreep + a.m_bCalcElastic, 0);
    const int consolidates[] = {1, 0, 1, 0, 0};
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(a.m_bLayerConsolidates[j], consolidates[j]) << j;
    EXPECT_EQ(a.m_bLayerConsolidates[49], 0);
    EXPECT_EQ(a.m_bLayerOverConsolidated[1], 1);
    EXPECT_EQ(a.m_bLayerOverConsolidated[0], 0);
    EXPECT_EQ(a.m_dCc[7], 0.6);
    EXPECT_EQ(a.m_dCr[7], 0.07);
    EXPECT_EQ(a.m_dE0[7], 0.7);
    EXPECT_EQ(a.m_dCv[7], 0.02);
    EXPECT_EQ(a.m_dCvStageTable[49][99], 0.02);
    EXPECT_EQ(a.m_nInhomogeneousLayer, -1);
    EXPECT_EQ(a.m_nSubLayerCount[0], 2);
    EXPECT_EQ(a.m_nSubLayerPercent[49][9], 10);
    EXPECT_EQ(a.m_dSubLayerE0[3][4], 0.7);

    // Section, time rate, loading history.
    EXPECT_EQ(a.m_dSettleFromY, -5.0);
    EXPECT_EQ(a.m_dSectionX, 100.0);
    EXPECT_EQ(a.m_dTimeRateU, 80.0);
    EXPECT_EQ(a.m_nUserUe0Points[0], 1);
    EXPECT_EQ(a.m_dUserUe0ZH[49][9], 0.5);
    EXPECT_EQ(a.m_nStages, 0);
    EXPECT_EQ(a.m_dStageDays[99], 365.0);

    // Shear, drains, creep, elastic.
    EXPECT_EQ(a.m_dShearS[0], 0.25);
    EXPECT_EQ(a.m_dShearM[0], 0.8);
    EXPECT_EQ(a.m_dUaveComplete, 99.0);
    EXPECT_EQ(a.m_dCh[3], 0.02);
    EXPECT_EQ(a.m_dDrainThickness, 0.004);
    EXPECT_EQ(a.m_dMandrelDiameter, 0.07);
    EXPECT_EQ(a.m_dKh, 0.0001);
    EXPECT_EQ(a.m_dQw, 0.3);
    EXPECT_EQ(a.m_dCreepT2T1, 10.0);
    EXPECT_EQ(a.m_dCalphaOverCc[9], 0.05);
    EXPECT_EQ(a.m_dYoungModulus[9], 5000.0);
    EXPECT_EQ(a.m_dElasticHi, -100.0);

    // Results: zero except the depth-point counts, the creep values and the node count.
    EXPECT_EQ(a.m_dStressGrid[11][49][49], 0.0);
    // Depth index 50 is checked as the last of the 51 depth-point counts, which default to 1 while
    // the other result arrays are zero.
    EXPECT_EQ(a.m_nDepthPoints[50], 1);
    EXPECT_EQ(a.m_dCreepSs[49], 0.03);
    EXPECT_EQ(a.m_nElasticNodes, 1);
    EXPECT_EQ(a.m_nSettleRunNodes, 0);
    // Every result record starts with m_bKept at 0. The reset test below sets record 2 to check
    // that ResetProjectData clears it again.
    for (const CResultRecord& record : a.m_resultRecords)
        EXPECT_EQ(record.m_bKept, 0);
    EXPECT_EQ(a.m_dStageUe[49][49][10][399], 0.0);
    EXPECT_EQ(a.m_dUe[49][10][399], 0.0);
    EXPECT_EQ(a.m_dSettleHistSc[14], 0.0);
    EXPECT_TRUE(a.m_sStageHistDesc[14].empty());

    // Application state and settings.
    for (const auto* flag :
         {&a.m_sShowWaitNote, &a.m_sShowReserved2, &a.m_sShowStagedHelp, &a.m_sShowHowToHelp,
          &a.m_sShowSimpleComplexHelp, &a.m_sShowCvNote, &a.m_sShowReserved7, &a.m_sShowMsPaintNote,
          &a.m_sShowLogoNote, &a.m_sShowReserved10})
        EXPECT_EQ(*flag, "SHOW");
    EXPECT_EQ(a.m_nUnits, 1);
    EXPECT_EQ(a.m_nSnapMode, 1);
    EXPECT_EQ(a.m_dSavedScale, 1.0);
    EXPECT_EQ(a.m_bHideDialogIds, 1);
    EXPECT_EQ(a.m_bCaretUnitLabels, 0);
    EXPECT_EQ(a.m_bDocOpen, 1);
    EXPECT_EQ(a.m_bPrintSection[0], 1);
    EXPECT_EQ(a.m_bPrintSection[19], 1);
    EXPECT_TRUE(a.m_sCompanyName.empty());
    EXPECT_TRUE(a.m_sLogoPath.empty());
    EXPECT_TRUE(a.m_sFilePath.empty());
}

// Two labels are checked here and not in ExpectDefaults because ResetProjectData treats them on
// their own: m_sUpdateLabel comes back unchanged, and m_sFileUpdateLabel keeps whatever was set
// before the reset.
TEST(VeldoApp, ConstructionGivesEveryGroupItsDefault) {
    auto app = NewApp();
    ExpectDefaults(*app);
    EXPECT_EQ(app->m_sUpdateLabel, "Update #18.1");
    EXPECT_EQ(app->m_sFileUpdateLabel, "***");
    // Members without a default start at zero; three of them are saved in the project file.
    EXPECT_EQ(app->m_dPhreaticX[0], 0.0);
    EXPECT_EQ(app->m_dPhreaticZ[0], 0.0);
    EXPECT_EQ(app->m_dWaterZAtMergedX[0], 0.0);
}

// One member from each group is set away from its default, then ResetProjectData must bring back
// everything in ExpectDefaults. The members File/New keeps must still hold the values set here.
TEST(VeldoApp, ResetRestoresDefaultsAndKeepsWhatFileNewKeeps) {
    auto app = NewApp();
    CVeldoApp& a = *app;
    // The start folder and the file's update label are set before the reset so the test can show
    // that the reset keeps them.
    a.m_sStartDir = "/start";
    a.m_sFileUpdateLabel = "Update #17";

    // A sample of every group, changed.
    a.m_nGeometryType = 2;
    a.m_nFoundColor[3] = 42;
    a.m_nFoundLayers = 50;
    a.m_dSimpleFoundZ[3][77] = -1;
    a.m_sFoundDescription[0] = "Soft clay";
    a.m_dFootingX[0] = 7;
    a.m_dStressDomain[5] = 1;
    a.m_nAccuracy[3] = 5;
    // The two sentinels are swapped: -100000 goes into a saved point and -10000 into the merged
    // sentinel slot, so a reset that leaves either one in place fails.
    a.m_dFoundXSaved[7][0] = -100000.0;
    a.m_dFoundMergedX[0] = -10000.0; // the sentinel of a generated section
    a.m_dPhreaticZ[0] = 12.5;
    a.m_dEmbZWork[1][99] = 0;
    a.m_nEmbGroundNodeIndex[19][99] = 4;
    a.m_bLayerConsolidates[1] = 1;
    a.m_dCvStageTable[49][99] = 9;
    a.m_nSubLayerPercent[49][9] = 100;
    a.m_dStageDays[99] = 1;
    a.m_dKh = 1;
    a.m_dYoungModulus[9] = 1;
    a.m_dStressGrid[11][49][49] = 3;
    a.m_nDepthPoints[50] = 400;
    a.m_dStageUe[49][49][10][399] = 8;
    a.m_dUe[49][10][399] = 8;
    // m_dSu is not in ExpectDefaults, so its return to zero is checked on its own after the reset.
    a.m_dSu[0][0][0] = 8;
    a.m_dCreepSs[49] = 1;
    a.m_nElasticNodes = 50;
    a.m_nSettleRunNodes = 5;
    a.m_resultRecords[2].m_bKept = 1;
    a.m_sStageHistDesc[14] = "row";
    a.m_sShowReserved7 = "NOSHOW";
    a.m_nUnits = 0;
    a.m_nSnapMode = 2;
    a.m_bHideDialogIds = 0;
    a.m_bCaretUnitLabels = 1;
    a.m_bDocOpen = 0;
    a.m_bPrintSection[16] = 0;
    a.m_sCompanyName = "Firm";
    a.m_sFilePath = "/tmp/x.2VL";

    // Every change above has to be made before this one call, since the checks that follow compare
    // against the state it leaves.
    a.ResetProjectData();

    ExpectDefaults(a);
    EXPECT_EQ(a.m_sStartDir, "/start");
    EXPECT_EQ(a.m_sUpdateLabel, "Update #18.1");
    EXPECT_EQ(a.m_sFileUpdateLabel, "Update #17");
    // The phreatic value at index 0 comes through the reset unchanged, as the start folder and the
    // file label do.
    EXPECT_EQ(a.m_dPhreaticZ[0], 12.5);
    EXPECT_EQ(a.m_dSu[0][0][0], 0.0);
}

// theApp is a program-wide object built before any test runs. Its defaults are checked without any
// reset, so they come from the constructor alone.
TEST(VeldoApp, TheProgramObjectHoldsTheDefaults) {
    EXPECT_EQ(theApp.m_nGeometryType, -1);
    EXPECT_EQ(theApp.m_sUpdateLabel, "Update #18.1");
}

} // namespace
