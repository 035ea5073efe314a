// Generation of the complex geometry from the simple 2D geometry.
#include "app/core/ComplexGeometry.h"
#include "app/core/VeldoApp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<CVeldoApp> NewApp() {
    return std::make_unique<CVeldoApp>();
}

TEST(ComplexGeometry, DefaultSimpleGeometryBecomesPolylines) {
    // Defaults: 2 layers with crests 101 and 102 on a foundation top of 100 at the centre line
    // 100, footprint 10, slope 30 degrees. With t = tan(30 * 0.017453292519444445), the runs are
    // r0 = 1 / t = 1.7320508075..., r1 = 2 / t = 3.4641016151...; the corners are
    // 95 + r0, 95 + r1, 105 - r1, 105 - r0 (evaluated with python3).
    auto app = NewApp();
    const int nFoundMergedBefore = app->m_nFoundMergedX;
    EXPECT_FALSE(GenerateComplexGeometry(*app));

    const double x[] = {96.73205080762874, 98.46410161525748, 101.53589838474252,
                        103.26794919237126};
    const double row0[] = {101, 101, 101, 101}; // layer 0's crest throughout
    const double row1[] = {101, 102, 102, 101}; // on layer 0 outside its own crest
    EXPECT_EQ(app->m_nEmbMergedX, 4);
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(app->m_dEmbMergedX[j], x[j], 1e-12) << j;
        EXPECT_EQ(app->m_dEmbZAtMergedX[0][j], row0[j]) << j;
        EXPECT_EQ(app->m_dEmbZAtMergedX[1][j], row1[j]) << j;
        EXPECT_EQ(app->m_dEmbZAtMergedX[19][j], row1[j]) << j; // rows above follow layer 1
        for (int L = 0; L < 2; ++L) {
            EXPECT_EQ(app->m_dEmbXSaved[L][j], app->m_dEmbMergedX[j]);
            EXPECT_EQ(app->m_dEmbXWork[L][j], app->m_dEmbMergedX[j]);
            EXPECT_EQ(app->m_dEmbZSaved[L][j], L == 0 ? row0[j] : row1[j]);
            EXPECT_EQ(app->m_dEmbZWork[L][j], L == 0 ? row0[j] : row1[j]);
        }
    }
    for (int L = 0; L < 2; ++L) {
        EXPECT_EQ(app->m_nEmbPtsSaved[L], 4);
        EXPECT_EQ(app->m_nEmbPtsWork[L], 4);
    }
    for (int L = 0; L < kMaxEmbankLayers; ++L) {
        EXPECT_EQ(app->m_dEmbX1[L], 95.0);
        EXPECT_EQ(app->m_dEmbX2[L], 105.0);
        EXPECT_EQ(app->m_dEmbZ1[L], 100.0);
        EXPECT_EQ(app->m_dEmbZ2[L], 100.0);
    }

    // Foundation: soil s (top 100 - s) is one point at X = 100; the rest rises from 10000.
    EXPECT_EQ(app->m_dFoundMergedX[0], -10000.0);
    EXPECT_EQ(app->m_dFoundMergedX[1], 100.0);
    EXPECT_EQ(app->m_dFoundMergedX[2], 10020.0);
    EXPECT_EQ(app->m_dFoundMergedX[114], 11140.0);
    for (int s : {0, 1, 49}) {
        const double e = 100.0 - s;
        EXPECT_EQ(app->m_nFoundPtsSaved[s], 1);
        EXPECT_EQ(app->m_nFoundPtsWork[s], 1);
        EXPECT_EQ(app->m_dFoundXWork[s][0], 100.0);
        EXPECT_EQ(app->m_dFoundXWork[s][114], 11140.0);
        EXPECT_EQ(app->m_dFoundXSaved[s][0], -10000.0);
        EXPECT_EQ(app->m_dFoundXSaved[s][1], 100.0);
        EXPECT_EQ(app->m_dFoundXSaved[s][2], 10120.0); // 100 + 10000 + 10 * 2
        EXPECT_EQ(app->m_dFoundXSaved[s][99], 11090.0);
        EXPECT_EQ(app->m_dFoundZAtMergedX[s][114], e);
        EXPECT_EQ(app->m_dFoundZSaved[s][99], e);
        EXPECT_EQ(app->m_dFoundZWork[s][0], e);
    }
    EXPECT_EQ(app->m_dRefX, 100.0);
    EXPECT_EQ(app->m_dRefZ, 100.0);
    EXPECT_EQ(app->m_nRefNode, 0);
    EXPECT_EQ(app->m_nFoundMergedX, nFoundMergedBefore);

    // The next foundation merge: the single point at 100, then the upper limit.
    app->m_bWaterPresent = 0;
    EXPECT_EQ(app->MergeFoundationLayers(), 2);
    EXPECT_EQ(app->m_dFoundMergedX[2], 10000000.0);
}

TEST(ComplexGeometry, RefusedGeometryLeavesEverythingAsItWas) {
    struct Case {
        double dSlope;
        double dCrest0;
        double dCrest1;
        const char* why;
    };
    const Case cases[] = {
        {30.0, 101.0, 103.0, "layer 1's run 5.196 exceeds 5; layer 0 alone would fit"},
        {0.0, 100.0, 102.0, "flat slope with the crest on the foundation: 0 / 0"},
        {120.0, 101.0, 102.0, "slope beyond 90 degrees"},
    };
    for (const Case& c : cases) {
        auto app = NewApp();
        app->m_dEmbankSlope = c.dSlope;
        app->m_dEmbankCrest[0] = c.dCrest0;
        app->m_dEmbankCrest[1] = c.dCrest1;
        const auto embX = app->m_dEmbMergedX;
        const auto embZ = app->m_dEmbZAtMergedX;
        const auto embX1 = app->m_dEmbX1;
        const auto foundX = app->m_dFoundMergedX;
        const auto foundXSaved = app->m_dFoundXSaved;
        const int nEmbMerged = app->m_nEmbMergedX;

        const auto refusal = GenerateComplexGeometry(*app);
        ASSERT_TRUE(refusal) << c.why;
        EXPECT_EQ(refusal->m_sErrorNo, "Error No.1006") << c.why;
        EXPECT_EQ(app->m_dEmbMergedX, embX) << c.why;
        EXPECT_EQ(app->m_dEmbZAtMergedX, embZ) << c.why;
        EXPECT_EQ(app->m_dEmbX1, embX1) << c.why;
        EXPECT_EQ(app->m_dFoundMergedX, foundX) << c.why;
        EXPECT_EQ(app->m_dFoundXSaved, foundXSaved) << c.why;
        EXPECT_EQ(app->m_nEmbMergedX, nEmbMerged) << c.why;
    }
}

} // namespace
