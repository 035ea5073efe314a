// Overburden, pore water pressure, the initial excess pore pressure of the time-rate run and
// the boundary interpolations, checked by hand calculation on a three-soil section:
//
//   merged X      -100000   0     100   200   (then padding far beyond)
//   ground (b 0)   100      100   110   110
//   top of soil 1   95       95    95    95
//   top of soil 2   90       90    80    80
//   γ 18, 19, 20 kN/m3; phreatic surface 108 at X 0 falling to 100 at X 100 and beyond, γw 10.
//
// At X 50: ground 105, soil 1 from 95, soil 2 from 85, water at 104.

#include "stress/core/StressEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Builds the three-soil section of the header; the arrays hold the four listed X columns, and
// every later slot repeats the X 200 column at X 1e6 + i, so X keeps rising and a lookup past the
// list sees constant elevations and water level.
std::unique_ptr<CVeldoApp> MakeThreeSoils() {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nFoundLayers = 3;
    const double gamma[] = {18.0, 19.0, 20.0};
    const double nu[] = {0.25, 0.3, 0.35};
    const double x[] = {-100000.0, 0.0, 100.0, 200.0};
    const double z[3][4] = {
        {100.0, 100.0, 110.0, 110.0}, {95.0, 95.0, 95.0, 95.0}, {90.0, 90.0, 80.0, 80.0}};
    const double water[] = {108.0, 108.0, 100.0, 100.0};
    for (int b = 0; b < 3; ++b) {
        app->m_dFoundUnitWeight[b] = gamma[b];
        app->m_dFoundPoisson[b] = nu[b];
    }
    for (int i = 0; i < kFoundSlots; ++i) {
        // j stops at the last listed column, so the padding copies its elevations.
        const int j = i < 4 ? i : 3;
        app->m_dFoundMergedX[i] = i < 4 ? x[i] : 1.0e6 + i;
        for (int b = 0; b < 3; ++b)
            app->m_dFoundZAtMergedX[b][i] = z[b][j];
        app->m_dWaterZAtMergedX[i] = water[j];
    }
    app->m_nFoundMergedX = 3;
    app->m_dGammaWater = 10.0;
    return app;
}

TEST(StressColumn, OverburdenAndPorePressureByHand) {
    auto app = MakeThreeSoils();
    struct CCase {
        const char* sCase;
        bool bWater;
        double dX, dZ, dSigma0, dU;
    } cases[] = {
        {"soil 0", false, 50.0, 100.0, 18.0 * 5, 0.0},
        {"on the top of soil 1: the soil above", false, 50.0, 95.0, 18.0 * 10, 0.0},
        {"soil 1", false, 50.0, 90.0, 18.0 * 10 + 19.0 * 5, 0.0},
        {"lowest soil, no floor", false, 50.0, 70.0, 18.0 * 10 + 19.0 * 10 + 20.0 * 15, 0.0},
        {"above the ground: negative", false, 50.0, 106.0, 18.0 * -1, 0.0},
        {"water at 104", true, 50.0, 90.0, 18.0 * 10 + 19.0 * 5, 10.0 * 14},
        {"point above the water", true, 50.0, 104.5, 18.0 * 0.5, 0.0},
        // X 10: ground 101, water 107.2 ponded 6.2 m above it.
        {"ponded water adds to σ0", true, 10.0, 100.0, 18.0 * 1 + 10.0 * 6.2, 10.0 * 7.2},
    };
    // One model serves every case, so the water switch is set on each pass and no case inherits
    // the previous one.
    for (const CCase& c : cases) {
        app->m_bWaterPresent = c.bWater ? 1 : 0;
        // Worked case, water at X 50: the surface falls linearly from 108 at X 0 to 100 at X 100,
        // so it is 104 there, and at Z 90 u = 10 × (104 − 90) = 140.
        const CStressValues r = FootingStress(*app, c.dX, 0.0, c.dZ, {});
        EXPECT_NEAR(r[8], c.dSigma0, 1e-9) << c.sCase;
        EXPECT_NEAR(r[9], c.dU, 1e-9) << c.sCase;
        EXPECT_EQ(r[10], r[8]) << c.sCase;
        EXPECT_EQ(r[11], r[8]) << c.sCase;
        // The settlement variant, asked for one layer, must give the same σ0 and u bit for bit.
        const CSettlementStress s = EmbankmentSettlementStress(*app, c.dX, 0.0, c.dZ, {}, 1);
        EXPECT_EQ(s.dSigma0, r[8]) << c.sCase;
        EXPECT_EQ(s.dU, r[9]) << c.sCase;
    }
}

TEST(StressColumn, PrescribedWaterPressures) {
    auto app = MakeThreeSoils();
    // Mode 1 takes u from the pressure table; the first check shows an empty table gives 0.
    app->m_nWaterMode = 1;
    EXPECT_EQ(app->WaterValueAt(90.0), 0.0) << "no rows";
    app->m_nPressurePoints = 1;
    app->m_dPressureZ[0] = 95.0;
    app->m_dPressureU[0] = 33.0;
    for (double z : {70.0, 95.0, 120.0})
        EXPECT_EQ(app->WaterValueAt(z), 33.0) << "one row, z " << z;
    app->m_nPressurePoints = 3;
    const double pz[] = {80.0, 90.0, 100.0}, pu[] = {200.0, 100.0, 0.0};
    for (int i = 0; i < 3; ++i) {
        app->m_dPressureZ[i] = pz[i];
        app->m_dPressureU[i] = pu[i];
    }
    // Between rows u is linear and past the end rows it holds the end value: Z 85 lies halfway
    // from 80 (200) to 90 (100), giving 150; Z 97.5 is three quarters from 90 (100) to 100 (0),
    // giving 25.
    const double cases[][2] = {{75.0, 200.0}, {80.0, 200.0}, {85.0, 150.0}, {90.0, 100.0},
                               {97.5, 25.0},  {100.0, 0.0},  {130.0, 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(app->WaterValueAt(c[0]), c[1], 1e-12) << "z " << c[0];
    // The engine takes u from the table and adds nothing to σ0.
    const CStressValues r = FootingStress(*app, 50.0, 0.0, 85.0, {});
    EXPECT_NEAR(r[9], 150.0, 1e-12);
    // Soil 0 from 105 to 95 and soil 1 from 95 to 85 give 18 × 10 + 19 × 10 = 370, with no water
    // term added.
    EXPECT_NEAR(r[8], 18.0 * 10 + 19.0 * 10, 1e-9);
}

// The tables are read by relative depth Z/H inside each soil; at X 50 soil 1 runs 95 to 85, so Z
// 92.5 is 0.25, halfway from 10 to 20, giving 15, and Z 86 is 0.9, 0.8 of the way from 20 to 40,
// giving 36.
TEST(StressColumn, InitialExcessPorePressureFromTheUserTable) {
    auto app = MakeThreeSoils();
    app->m_nUserUe0Points[1] = 3;
    const double zh[] = {0.0, 0.5, 1.0}, ue[] = {10.0, 20.0, 40.0};
    for (int i = 0; i < 3; ++i) {
        app->m_dUserUe0ZH[1][i] = zh[i];
        app->m_dUserUe0[1][i] = ue[i];
    }
    // A single point sets soil 2's value at every depth, down to the floor of the lowest soil.
    app->m_nUserUe0Points[2] = 1;
    app->m_dUserUe0ZH[2][0] = 0.5;
    app->m_dUserUe0[2][0] = 7.0;
    struct CCase {
        const char* sCase;
        double dZ, dUe0;
    } cases[] = {
        {"on the top of soil 1: soil 1 here", 95.0, 10.0},
        {"a quarter down soil 1", 92.5, 15.0},
        {"nine tenths down soil 1", 86.0, 36.0},
        {"on the top of soil 2: soil 2 here", 85.0, 7.0},
        {"soil 0 has no table", 100.0, 0.0},
        {"lowest soil, down to the floor", 70.0, 7.0},
        {"above the ground", 106.0, 0.0},
    };
    for (const CCase& c : cases) {
        // Filling with −1 shows which entries InitialStressAt writes: 0, 8 and 9 change and the
        // rest must stay −1.
        app->m_dStressResult.fill(-1.0);
        app->InitialStressAt(50.0, 0.0, c.dZ, 0, 20, 20, 1e-6);
        EXPECT_NEAR(app->m_dStressResult[0], c.dUe0, 1e-9) << c.sCase;
        EXPECT_EQ(app->m_dStressResult[8], InitialStress(*app, 50.0, c.dZ).dSigma0);
        EXPECT_EQ(app->m_dStressResult[1], -1.0) << "entries other than 0, 8 and 9 are kept";
        EXPECT_EQ(app->m_dStressResult[10], -1.0);
    }
}

TEST(StressColumn, InitialExcessPorePressureTakesThePointsByRelativeDepth) {
    // Soil 1 at X 50 runs from 95 down to 85 (H 10 m). The points (0.5, 50 kPa) and then
    // (0.2, 19.9 kPa), as the mouse may add them, make a profile that grows with depth: 19.9
    // above Z/H 0.2, linear to 50 at 0.5, 50 below. The same points in order give the same
    // values, bit for bit.
    auto app = MakeThreeSoils();
    const struct {
        double dZ, dUe0;
    } points[] = {{94.0, 19.9}, {91.5, 19.9 + (50.0 - 19.9) * 0.15 / 0.3}, {87.0, 50.0}};
    auto inOrder = MakeThreeSoils();
    for (CVeldoApp* pApp : {app.get(), inOrder.get()}) {
        // The first model gets the points in the order the mouse may add them (deeper first), the
        // second in rising Z/H.
        const bool bReversed = pApp == app.get();
        pApp->m_nUserUe0Points[1] = 2;
        pApp->m_dUserUe0ZH[1] = {bReversed ? 0.5 : 0.2, bReversed ? 0.2 : 0.5};
        pApp->m_dUserUe0[1] = {bReversed ? 50.0 : 19.9, bReversed ? 19.9 : 50.0};
    }
    for (const auto& p : points) {
        EXPECT_NEAR(InitialStress(*app, 50.0, p.dZ).dUe0, p.dUe0, 1e-9) << p.dZ;
        EXPECT_EQ(InitialStress(*app, 50.0, p.dZ).dUe0, InitialStress(*inOrder, 50.0, p.dZ).dUe0);
    }
}

TEST(StressColumn, BoundaryElevationsAtNodesBetweenAndBeyondTheList) {
    auto app = MakeThreeSoils();
    struct CCase {
        double dX;
        int nBoundary;
        double dZ;
    } cases[] = {
        {100.0, 2, 80.0}, {100.0, 0, 110.0}, {50.0, 0, 105.0},  {50.0, 2, 85.0},
        {0.0, 0, 100.0},  {-2.0e5, 2, 90.0}, {1.0e7, 0, 110.0},
    };
    // Boundaries are linear between the X columns and take the end value beyond them: at X 50 the
    // ground is halfway from 100 to 110, 105, and soil 2 halfway from 90 to 80, 85; X −2e5 gets
    // the first column and X 1e7 the padding.
    for (const CCase& c : cases)
        EXPECT_NEAR(GetBoundaryElevation(*app, c.dX, c.nBoundary), c.dZ, 1e-9)
            << "x " << c.dX << " boundary " << c.nBoundary;
    // Points far outside the list still get finite results from every engine.
    for (double x : {-2.0e5, 1.0e7})
        for (double v : FootingStress(*app, x, 0.0, 50.0, {}))
            EXPECT_TRUE(std::isfinite(v));
}

TEST(StressColumn, EmbankmentBoundaryRunsOutToTheReferenceElevation) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_dRefZ = 100.0;
    app->m_dEmbX1[0] = 85.0;
    app->m_dEmbX2[0] = 115.0;
    app->m_nEmbMergedX = 2;
    app->m_dEmbMergedX[0] = 95.0;
    app->m_dEmbMergedX[1] = 105.0;
    app->m_dEmbZAtMergedX[0][0] = 105.0;
    app->m_dEmbZAtMergedX[0][1] = 105.0;
    // Outside the merged X the fill runs linearly from the reference elevation at X1 or X2 to the
    // first or last merged elevation: X 90 is halfway from 85 (100) to 95 (105), giving 102.5, and
    // beyond 85 or 115 it stays at 100.
    const double cases[][2] = {{80.0, 100.0},  {85.0, 100.0},  {90.0, 102.5},  {95.0, 105.0},
                               {100.0, 105.0}, {110.0, 102.5}, {115.0, 100.0}, {120.0, 100.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(app->LayerBoundaryAt(c[0], 0), c[1], 1e-12) << "x " << c[0];
}

} // namespace
