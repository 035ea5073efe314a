// The stress engine against elasticity: Boussinesq and Holl for a loaded rectangle, the
// uniform strip and Osterberg's embankment (with Flamant line loads for the horizontal
// stresses, plane strain for dσy), and the approximate 3D embankment integrated with adaptive
// quadrature. Every expected value was computed outside this program (mpmath quadrature of the
// point-load solution and the closed forms named at each case).

#include "stress/core/StressEngine.h"
#include "support/ProjectBuilder.h"

#include "support/StressTestModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

const CStressSettings kDefault{0, 20, 20, 1.0e-6};

struct CExpected {
    const char* sCase;
    int nComponent;
    double dValue;
};

void ExpectClose(const CStressValues& r, const CExpected& e) {
    // dσz to 0.1 %, the other components to 0.5 % at the default accuracy.
    const double rel = e.nComponent == 0 ? 0.001 : 0.005;
    EXPECT_NEAR(r[e.nComponent], e.dValue, rel * std::abs(e.dValue))
        << e.sCase << ", component " << e.nComponent;
}

TEST(FootingStress, MatchesBoussinesqUnderCornerAndCentreOfRectangle) {
    auto app = MakeFlatModel();
    AddFooting(*app, 10.0, 10.0, 100.0, 0.0, 100.0);
    // 10 m x 10 m, q 100, depth 5. Corner dσz from Holl's corner formula, the others from
    // quadrature of the point-load solution.
    const CStressValues corner = FootingStress(*app, 105.0, 5.0, 95.0, kDefault);
    for (const CExpected& e : {CExpected{"corner", 0, 23.2466}, CExpected{"corner", 1, 7.5626},
                               CExpected{"corner", 2, 7.5626}, CExpected{"corner", 3, 5.2711},
                               CExpected{"corner", 4, -12.1132}, CExpected{"corner", 5, -12.1132}})
        ExpectClose(corner, e);
    const CStressValues centre = FootingStress(*app, 100.0, 0.0, 95.0, kDefault);
    for (const CExpected& e : {CExpected{"centre", 0, 70.0886}, CExpected{"centre", 1, 8.2890},
                               CExpected{"centre", 2, 8.2890}})
        ExpectClose(centre, e);
    EXPECT_NEAR(centre[3], 0.0, 1e-9);
    // Entries 6 and 7 are the maximum shears of the X-Z and Y-Z planes, 8 to 11 σ0 and u.
    EXPECT_DOUBLE_EQ(corner[6], std::hypot((corner[0] - corner[1]) / 2, corner[5]));
    EXPECT_DOUBLE_EQ(corner[7], std::hypot((corner[0] - corner[2]) / 2, corner[4]));
    EXPECT_DOUBLE_EQ(corner[8], 100.0);
    EXPECT_DOUBLE_EQ(corner[9], 0.0);
    EXPECT_DOUBLE_EQ(corner[10], 100.0);
    EXPECT_DOUBLE_EQ(corner[11], 100.0);
}

TEST(FootingStress, RectangleEndsExactlyAtTheFootingEdge) {
    // Just under the middle of an edge at 1 cm depth the stress is that of the edge of a wide
    // load, q/2 (Holl: two 5 m x 10 m corners, 50.00 kPa). A row of rectangles that ran a
    // millimetre past the edge would add about 6 kPa there.
    auto app = MakeFlatModel();
    AddFooting(*app, 10.0, 10.0, 100.0, 0.0, 100.0);
    const CStressValues r = FootingStress(*app, 100.0, 5.0, 99.99, kDefault);
    EXPECT_NEAR(r[0], 50.0, 0.005 * 50.0);
}

TEST(FootingStress, DegenerateFootingsAndPointsLoadNothing) {
    struct CCase {
        const char* sCase;
        double dL, dB, dQ, dZ;
    } cases[] = {
        {"zero width along Y", 10.0, 0.0, 100.0, 95.0},
        {"zero length along X", 0.0, 10.0, 100.0, 95.0},
        {"negative load", 10.0, 10.0, -100.0, 95.0},
        {"point on the load plane", 10.0, 10.0, 100.0, 100.0},
        {"point above the load plane", 10.0, 10.0, 100.0, 101.0},
    };
    for (const CCase& c : cases) {
        auto app = MakeFlatModel();
        AddFooting(*app, c.dL, c.dB, 100.0, 0.0, c.dQ);
        const CStressValues r = FootingStress(*app, 100.0, 0.0, c.dZ, kDefault);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(r[k], 0.0) << c.sCase << ", component " << k;
        EXPECT_DOUBLE_EQ(r[8], 20.0 * (100.0 - c.dZ)) << c.sCase;
    }
}

TEST(EmbankmentStress, MatchesClosedFormsFor2DSections) {
    struct CCase {
        const char* sCase;
        void (*pSet)(CVeldoApp&);
        double dX;
        CExpected expected[4];
    } cases[] = {
        // Uniform strip q 100, width 10, depth 5 (Jürgenson's closed form; dσy = ν(σx + σz)).
        {"strip centre",
         SetUniformStrip,
         100.0,
         {{"", 0, 81.8310}, {"", 1, 18.1690}, {"", 2, 30.0000}, {"", 5, 0.0}}},
        {"strip edge",
         SetUniformStrip,
         105.0,
         {{"", 0, 47.9740}, {"", 5, -25.4648}, {"", 3, 0.0}, {"", 4, 0.0}}},
        // Trapezoid 30 m at the base, 10 m crest, 5 m high, γ 20 (Osterberg for dσz; Flamant
        // line loads integrated across the section for dσx; plane strain for dσy).
        {"trapezoid centre",
         SetTrapezoid,
         100.0,
         {{"", 0, 94.2751}, {"", 1, 43.0451}, {"", 2, 41.1961}, {"", 5, 0.0}}},
        {"trapezoid beyond the toe",
         SetTrapezoid,
         120.0,
         {{"", 1, 17.9696}, {"", 2, 6.2195}, {"", 3, 0.0}, {"", 4, 0.0}}},
    };
    for (const CCase& c : cases) {
        auto app = MakeFlatModel();
        c.pSet(*app);
        const CStressValues r = EmbankmentStress(*app, c.dX, 0.0, 95.0, kDefault);
        for (CExpected e : c.expected) {
            e.sCase = c.sCase;
            // Zero by symmetry; the integration strips are not symmetric, so within 0.01 kPa.
            if (e.dValue == 0.0)
                EXPECT_NEAR(r[e.nComponent], 0.0, 0.01) << c.sCase << " " << e.nComponent;
            else
                ExpectClose(r, e);
        }
    }
}

TEST(EmbankmentStress, Approximate3DMatchesIntegratedLoadInBothModes) {
    // Crest length 20 m, 45 degree end slopes: dσz at (100, 0, 95) from quadrature of the
    // point-load solution over the tapering load, 92.6237 kPa.
    auto app = MakeFlatModel();
    SetApproximate3D(*app);
    const CStressValues central = EmbankmentStress(*app, 100.0, 0.0, 95.0, kDefault);
    EXPECT_NEAR(central[0], 92.6237, 0.001 * 92.6237);
    // The whole-length integration on the centre line of the symmetric embankment agrees and
    // has no shear on the planes of symmetry (within 0.01 kPa: the strips are not symmetric).
    CStressSettings whole = kDefault;
    whole.nMode = 1;
    const CStressValues full = EmbankmentStress(*app, 100.0, 0.0, 95.0, whole);
    EXPECT_NEAR(full[0], 92.6237, 0.001 * 92.6237);
    EXPECT_NEAR(full[1], central[1], 0.005 * central[1]);
    EXPECT_NEAR(full[2], central[2], 0.005 * central[2]);
    for (int k : {3, 4, 5})
        EXPECT_NEAR(full[k], 0.0, 0.01) << "component " << k;
}

// dσx, dσy and τzx at (x, 0, 100 - c) under the approximate 3D embankments of the tests by
// brute force: the load q(X, Y) (kPa) over the footprint 85..115 x -16..16 in square cells of
// side h aligned with every kink of the load, each a point load at its centre, both halves
// along Y.
template <class Load> std::array<double, 3> BruteForce3D(double x, double c, double h, Load q) {
    const double k = (1.0 - 2.0 * 0.3) / 3.0;
    std::array<double, 3> s{};
    const int nx = static_cast<int>(std::lround(30.0 / h));
    const int ny = static_cast<int>(std::lround(16.0 / h));
    for (int i = 0; i < nx; ++i) {
        const double xl = 85.0 + (i + 0.5) * h;
        const double a = xl - x;
        for (int j = 0; j < ny; ++j) {
            const double yl = (j + 0.5) * h;
            const double p = 2.0 * q(xl, yl) * h * h * 3.0 / (2.0 * std::numbers::pi);
            const double r = std::sqrt(a * a + yl * yl + c * c);
            const double r3 = r * r * r;
            const double r5 = r3 * r * r;
            const double base = 1.0 / (r * (r + c)) - c / r3;
            const double t = (2.0 * r + c) / (r3 * (r + c) * (r + c));
            s[0] += p * (c * a * a / r5 + k * (base - a * a * t));
            s[1] += p * (c * yl * yl / r5 + k * (base - yl * yl * t));
            s[2] += p * a * c * c / r5;
        }
    }
    return s;
}

TEST(EmbankmentStress, Approximate3DCentralSectionCarriesEveryComponentToTheSlopeEnd) {
    // Under the crest, under the side slope and beyond the toe, just below the ground and deep,
    // under the trapezoid of the tests and with a second layer whose end slopes run further.
    // dσz of a shallow point stops about 2 m out along Y; the other components need the crest
    // and the end slope beyond (cut there, dσx under the crest at 0.2 m would lose a quarter).
    // The strips along X are the finest the accuracy sliders give: at 20 m depth the default
    // ones are over 1 m wide, and dσx under the crest, a small difference of large parts, is
    // then good to a few per cent whatever happens along Y.
    // Fill heights: the trapezoid (5 m crest 95..105, toes 85 and 115) and the second layer's
    // top (6 m on the crest), each lowered by 1 m per metre beyond |Y| = 10.
    auto beyondCrest = [](double y) { return std::max(y - 10.0, 0.0); };
    auto fill = [&](double top, double y) { return std::max(top - beyondCrest(y), 0.0); };
    auto trapezoid = [&](double x, double y) {
        return fill(std::clamp(std::min(x - 85.0, 115.0 - x) / 2.0, 0.0, 5.0), y);
    };
    auto secondTop = [&](double x, double y) {
        return fill(std::clamp(std::min(x - 85.0, 115.0 - x) * 0.6, 0.0, 6.0), y);
    };
    struct CCase {
        bool bTwoLayers;
        double dX, dC;
    };
    const CCase cases[] = {
        {false, 100.0, 0.2},  {false, 102.0, 0.2},  {false, 110.0, 0.2},  {false, 120.0, 0.2},
        {false, 100.0, 20.0}, {false, 102.0, 20.0}, {false, 110.0, 20.0}, {false, 120.0, 20.0},
        {true, 100.0, 0.2},   {true, 110.0, 0.2},   {true, 102.0, 20.0},  {true, 120.0, 20.0},
    };
    const CStressSettings fineX{0, 100, 20, 1e-6};
    const char* const sComponent[] = {"dσx", "dσy", "τzx"};
    const int nComponent[] = {1, 2, 5};
    for (const CCase& k : cases) {
        auto app = MakeFlatModel();
        SetApproximate3D(*app);
        if (k.bTwoLayers)
            AddCrestLayer(*app);
        const double h = std::min(k.dC / 10.0, 0.1);
        const std::array<double, 3> ref =
            k.bTwoLayers ? BruteForce3D(k.dX, k.dC, h,
                                        [&](double x, double y) {
                                            const double h0 = trapezoid(x, y);
                                            return 20.0 * h0 + 18.0 * (secondTop(x, y) - h0);
                                        })
                         : BruteForce3D(k.dX, k.dC, h,
                                        [&](double x, double y) { return 20.0 * trapezoid(x, y); });
        const CStressValues r = EmbankmentStress(*app, k.dX, 0.0, 100.0 - k.dC, fineX);
        const double largest = std::max({std::abs(ref[0]), std::abs(ref[1]), std::abs(ref[2])});
        const auto where = testing::Message() << " at x " << k.dX << ", c " << k.dC
                                              << (k.bTwoLayers ? ", 2 layers" : "");
        for (int i = 0; i < 3; ++i) {
            // τzx vanishes under the centre line: there it is held to 0.5 % of the others.
            const double scale = k.dX == 100.0 && i == 2 ? largest : std::abs(ref[i]);
            EXPECT_NEAR(r[nComponent[i]], ref[i], 0.005 * scale) << sComponent[i] << where;
        }
        // dσz is summed as the settlement runs sum it, to the last bit.
        EXPECT_EQ(r[0], EmbankmentSettlementStress(*app, k.dX, 0.0, 100.0 - k.dC, fineX,
                                                   app->m_nEmbankLayers)
                            .dSz)
            << where;
    }
}

TEST(EmbankmentStress, NearlyFlatEndSlopesAreIntegratedOverAKilometreAtMost) {
    // An end slope of 0.005 degrees (tangent 0.0002) would run 25 km beyond the crest; the
    // integration stops 1 km beyond it, where the fill is still 4.8 m high. Under the centre
    // the embankment then acts as the 2D trapezoid (Osterberg, 94.2751 kPa).
    auto app = MakeFlatModel();
    SetApproximate3D(*app);
    app->m_dEmbEndSlopeAngle = 0.005;
    for (int mode : {0, 1}) {
        const CStressValues r = EmbankmentStress(*app, 100.0, 0.0, 95.0, {mode, 20, 20, 1e-6});
        EXPECT_NEAR(r[0], 94.2751, 0.002 * 94.2751) << "mode " << mode;
    }
}

TEST(EmbankmentStress, SettlementVariantCountsOnlyItsLayersAndDsz) {
    auto app = MakeFlatModel();
    SetApproximate3D(*app);
    // A second layer 1 m thick on the crest (γ 18) changes the full engine but not the
    // settlement variant asked for the first layer only.
    AddCrestLayer(*app);
    for (int mode : {0, 1}) {
        CStressSettings s = kDefault;
        s.nMode = mode;
        const CSettlementStress one = EmbankmentSettlementStress(*app, 100.0, 0.0, 95.0, s, 1);
        // The settlement variant takes 5 cm minimum widths in mode 1; at 5 m depth they do not
        // come into play, so it agrees with the one-layer embankment.
        app->m_nEmbankLayers = 1;
        const CStressValues base = EmbankmentStress(*app, 100.0, 0.0, 95.0, s);
        app->m_nEmbankLayers = 2;
        EXPECT_NEAR(one.dSz, 92.6237, 0.001 * 92.6237) << "mode " << mode;
        EXPECT_DOUBLE_EQ(one.dSz, base[0]) << "mode " << mode;
        EXPECT_DOUBLE_EQ(one.dSigma0, 100.0);
        EXPECT_GT(EmbankmentStress(*app, 100.0, 0.0, 95.0, s)[0], one.dSz + 1.0);
    }
}

TEST(EmbankmentStress, WithoutLayersOrBelowTheFloorStaysFinite) {
    auto app = MakeFlatModel();
    SetTrapezoid(*app);
    app->m_nEmbankLayers = 0;
    const CStressValues none = EmbankmentStress(*app, 100.0, 0.0, 95.0, kDefault);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(none[k], 0.0);
    EXPECT_DOUBLE_EQ(none[8], 100.0);
    CProjectBuilder(*app).EmbankmentLayers(1).FoundationLayers(0);
    for (double v : EmbankmentStress(*app, 100.0, 0.0, 95.0, kDefault))
        EXPECT_EQ(v, 0.0);
    app->m_nFoundLayers = 1;
    for (double z : {100.0, 100.5})
        for (int mode : {0, 1})
            for (double v : EmbankmentStress(*app, 100.0, 0.0, z, {mode, 20, 20, 1e-6}))
                EXPECT_TRUE(std::isfinite(v)) << "z " << z << " mode " << mode;
}

} // namespace
