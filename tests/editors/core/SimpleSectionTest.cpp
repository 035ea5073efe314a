// The simple 2D geometry: the simple-section tables and the editors' pictures, checked against
// values worked out by hand from the geometry. With a 30 degree slope the run of a layer h
// metres high is h / tan 30 = h x 1.7320508 m.
#include "editors/core/SimpleSection.h"
#include "app/core/VeldoApp.h"
#include "support/SectionClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kRun1 = 1.7320508075688772; // 1 / tan 30 degrees

CSimpleSection TwoLayers(double dSlope) {
    CSimpleSection section;
    section.m_dGround = 100.0;
    section.m_dCenterX = 100.0;
    section.m_dWidth = 10.0;
    section.m_dSlope = dSlope;
    section.m_crests = {101.0, 102.0};
    section.m_tops = {100.0, 99.0, 98.0};
    return section;
}

TEST(SimpleSection, RebuildsTheSectionOfTwoLayersAndThreeSoils) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_dSimpleFoundZ[3].fill(-7.0); // a row beyond the soils given
    ASSERT_TRUE(RebuildSimpleSection(*app, TwoLayers(30.0)));

    // Sentinel, left toe 100 - 5, the crest edges of layers 0 and 1 one and two runs in, the same
    // on the right from the top layer down, the right toe, then steps of 100 m.
    const double x[] = {-10000.0,          95.0,          95.0 + kRun1, 95.0 + 2 * kRun1,
                        105.0 - 2 * kRun1, 105.0 - kRun1, 105.0,        205.0};
    for (std::size_t j = 0; j < std::size(x); ++j)
        EXPECT_NEAR(app->m_dSimpleSectionX[j], x[j], 1e-9) << j;
    EXPECT_NEAR(app->m_dSimpleSectionX[114], 205.0 + 107 * 100.0, 1e-9);
    EXPECT_EQ(app->m_nSimpleSectionFirst, 1);
    EXPECT_EQ(app->m_nSimpleSectionLast, 6);

    // Layer 0 on its crest between its crest edges; layer 1 rises over layer 0's edges to its
    // own crest; both at the ground elsewhere.
    const std::vector<double> row0 = {100, 100, 101, 101, 101, 101, 100, 100};
    const std::vector<double> row1 = {100, 100, 101, 102, 102, 101, 100, 100};
    for (std::size_t c = 0; c < row0.size(); ++c) {
        EXPECT_EQ(app->m_dSimpleEmbankZ[0][c], row0[c]) << c;
        EXPECT_EQ(app->m_dSimpleEmbankZ[1][c], row1[c]) << c;
    }
    EXPECT_EQ(app->m_dSimpleEmbankZ[1][114], 100.0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(app->m_dSimpleFoundZ[i][0], 100.0 - static_cast<double>(i));
        EXPECT_EQ(app->m_dSimpleFoundZ[i][114], 100.0 - static_cast<double>(i));
    }
    EXPECT_EQ(app->m_dSimpleFoundZ[3][50], -7.0);
}

TEST(SimpleSection, WithoutEmbankmentHoldsTheTwoToesOnly) {
    auto app = std::make_unique<CVeldoApp>();
    CSimpleSection section = TwoLayers(30.0);
    section.m_crests.clear();
    ASSERT_TRUE(RebuildSimpleSection(*app, section));
    EXPECT_EQ(app->m_dSimpleSectionX[1], 95.0);
    EXPECT_EQ(app->m_dSimpleSectionX[2], 105.0);
    EXPECT_EQ(app->m_dSimpleSectionX[3], 205.0);
    EXPECT_EQ(app->m_nSimpleSectionLast, 2);
}

TEST(SimpleSection, RefusesASlopeWithoutAFiniteRunAndWritesNothing) {
    for (const double dSlope : {0.0, -5.0, 90.0, 120.0, std::nan("")}) {
        auto app = std::make_unique<CVeldoApp>();
        app->m_dSimpleSectionX.fill(3.0);
        app->m_dSimpleEmbankZ[0].fill(3.0);
        app->m_dSimpleFoundZ[0].fill(3.0);
        app->m_nSimpleSectionLast = 3;
        EXPECT_FALSE(IsSideSlopeAccepted(dSlope)) << dSlope;
        EXPECT_FALSE(RebuildSimpleSection(*app, TwoLayers(dSlope))) << dSlope;
        EXPECT_EQ(app->m_dSimpleSectionX[1], 3.0) << dSlope;
        EXPECT_EQ(app->m_dSimpleEmbankZ[0][3], 3.0) << dSlope;
        EXPECT_EQ(app->m_dSimpleFoundZ[0][3], 3.0) << dSlope;
        EXPECT_EQ(app->m_nSimpleSectionLast, 3) << dSlope;
    }
    EXPECT_TRUE(IsSideSlopeAccepted(0.001));
    EXPECT_TRUE(IsSideSlopeAccepted(89.999));
}

// The origin of the pictures is the centre line (X 100 m) at the ground (Z 100 m).
CSectionMapping Client() {
    return ClientAround100();
}

TEST(SimpleSection, FoundationBandFillsTheWidthBelowItsTop) {
    // Top 98 m: 2 m below the ground, y = 184 + 40.
    const CPictureOutline outline = FoundationBandOutline(Client(), 98.0);
    const CDrawPoint shape[] = {{300, 224}, {500, 224}, {500, 400}, {0, 400}, {0, 224}};
    for (std::size_t i = 0; i < std::size(shape); ++i)
        EXPECT_EQ(outline[i], shape[i]) << i;
    for (std::size_t i = 5; i < outline.size(); ++i)
        EXPECT_EQ(outline[i], shape[0]) << i;
}

TEST(SimpleSection, TrapezoidStandsOnTheFootprintAndTellsWhenItsSlopesMeet) {
    const struct {
        double dCrest;
        int xLeftTop, xRightTop, yTop;
        bool bMeet;
    } cases[] = {
        // 1 m high: 20 px up, run 20 / tan 30 = 34.64 px inside each toe (toes at 300 -+ 100).
        {101.0, 234, 365, 164, false},
        // 5 m high: run 100 / tan 30 = 173.2 px exceeds the half width of 100 px.
        {105.0, 373, 226, 84, true},
    };
    for (const auto& c : cases) {
        const auto picture = EmbankmentTrapezoidOutline(Client(), c.dCrest, 10.0, 30.0);
        ASSERT_TRUE(picture.has_value());
        const CDrawPoint shape[] = {{300, c.yTop}, {c.xRightTop, c.yTop}, {400, 184},
                                    {200, 184},    {c.xLeftTop, c.yTop},  {300, c.yTop}};
        for (std::size_t i = 0; i < std::size(shape); ++i)
            EXPECT_EQ(picture->m_outline[i], shape[i]) << c.dCrest << " " << i;
        EXPECT_EQ(picture->m_outline[9], shape[0]);
        EXPECT_EQ(picture->m_bSlopesMeet, c.bMeet) << c.dCrest;
    }
    EXPECT_FALSE(EmbankmentTrapezoidOutline(Client(), 101.0, 10.0, 0.0).has_value());
}

} // namespace
