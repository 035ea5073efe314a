// Expected values: hand calculations from the strain, preconsolidation and sub-layer rules.
#include "settlement/core/ConsolidationSoil.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/ConsolidationStrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

TEST(ConsolidationStrain, FollowsTheNormalAndOverConsolidatedBranches) {
    // The cases pass bOc as the over-consolidation flag, then σ'o, σ'p and σ'f in the argument
    // order ConsolidationStrain takes.
    struct CCase {
        const char* name;
        bool bOc;
        double s0, sp, sf, expected;
    };
    // Cc 0.5, Cr 0.05.
    const CCase cases[] = {
        {"N.C. ignores σ'p", false, 50, 100, 150, 0.5 * std::log10(3.0)},
        {"O.C. below σ'p", true, 50, 200, 150, 0.05 * std::log10(3.0)},
        {"O.C. at σ'p", true, 50, 150, 150, 0.05 * std::log10(3.0)},
        {"O.C. past σ'p", true, 50, 100, 150, 0.05 * std::log10(2.0) + 0.5 * std::log10(1.5)},
    };
    // The expected values use the same log10 terms, so the results should agree to rounding, hence
    // 1e-15.
    for (const CCase& c : cases)
        EXPECT_NEAR(ConsolidationStrain(0.5, 0.05, c.bOc, c.s0, c.sp, c.sf), c.expected, 1e-15)
            << c.name;
    // σ'o 50, σ'p 100, σ'f 150 O.C.: 0.1031, not the 0.2536 of a mixed-flag rule.
    EXPECT_NEAR(ConsolidationStrain(0.5, 0.05, true, 50, 100, 150), 0.10309712931103968, 1e-12);
    // 2.0 × 0.11 = 0.22 divided by 1 + 1.2 = 2.2 gives 0.1. With the flag set the expected 0.22
    // shows that the 1 + e0 divisor is dropped.
    EXPECT_DOUBLE_EQ(SliceSettlement(2.0, 0.11, 1.2, false), 0.1);
    EXPECT_DOUBLE_EQ(SliceSettlement(2.0, 0.11, 1.2, true), 0.22);
}

// Each sub-layer k gets its own values: OCR 2, 3 and 4, POP top 10, 20 and 30, POP bottom 100, 200
// and 300, Cc 0.1, 0.2 and 0.3. Any value read back therefore shows which sub-layer was used.
struct CSoilFixture {
    std::unique_ptr<CVeldoApp> app = std::make_unique<CVeldoApp>();
    CSoilFixture() {
        // Layer 0 from 10 down to 0 in sub-layers of 20, 30 and 50 %: bases at 8, 5 and 0.
        CVeldoApp& a = *app;
        // Model 1 is the one the preconsolidation cases label "single"; that test switches it per
        // case.
        a.m_nConsolLayerModel = 1;
        a.m_nSubLayerCount[0] = 3;
        const int percent[] = {20, 30, 50};
        for (int k = 0; k < 3; ++k) {
            a.m_nSubLayerPercent[0][k] = percent[k];
            a.m_dSubLayerOcr[0][k] = k + 2.0;
            a.m_dSubLayerPopTop[0][k] = 10.0 * (k + 1);
            a.m_dSubLayerPopBottom[0][k] = 100.0 * (k + 1);
            a.m_dSubLayerCc[0][k] = 0.1 * (k + 1);
        }
    }
};

// A point on a sub-layer base belongs to the upper sub-layer: 8.0 gives 0 and 5.0 gives 1. Points
// at or above the top (10.0) or below the base (-0.1) give 0. CompressionPropertiesAt must pick
// the same sub-layer, checked through its Cc.
TEST(ConsolidationSoil, FindsTheSubLayerOfAPoint) {
    CSoilFixture f;
    const auto bounds = ComputeSubLayerBounds(*f.app, 0, 10.0, 0.0);
    EXPECT_DOUBLE_EQ(bounds[0], 8.0);
    EXPECT_DOUBLE_EQ(bounds[1], 5.0);
    EXPECT_DOUBLE_EQ(bounds[2], 0.0);
    const struct {
        double z;
        int k;
    } cases[] = {{9.5, 0}, {8.0, 0}, {7.9, 1}, {5.0, 1}, {0.0, 2}, {-0.1, 0}, {10.0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SubLayerAt(*f.app, 0, c.z, 10.0, 0.0), c.k) << c.z;
        EXPECT_DOUBLE_EQ(CompressionPropertiesAt(*f.app, 0, c.z, 10.0, 0.0).dCc, 0.1 * (c.k + 1))
            << c.z;
    }
}

TEST(ConsolidationSoil, TakesThePreconsolidationStressFromOcrOrPop) {
    CSoilFixture f;
    CVeldoApp& a = *f.app;
    struct CCase {
        const char* name;
        int nModel, bPop;
        double z, dTop, dBottom, expected;
    };
    // σ'o 100 throughout.
    const CCase cases[] = {
        {"single OCR, depth 20 % is the first sub-layer", 1, 0, 8.0, 10, 0, 200.0},
        {"single OCR, depth 21 %", 1, 0, 7.9, 10, 0, 300.0},
        {"single OCR below the layer: the last sub-layer", 1, 0, -0.1, 10, 0, 400.0},
        {"single POP over the whole layer", 1, 1, 4.0, 10, 0, 100.0 + 30.0 + 270.0 * 0.6},
        {"layer OCR", 0, 0, 4.0, 10, 0, 150.0},
        {"layer POP", 0, 1, 4.0, 10, 0, 100.0 + 5.0 + 15.0 * 0.6},
        {"layer POP, layer thinner than 1 mm", 0, 1, 4.0, 4.0005, 4.0, 105.0},
    };
    // These layer-level values are read only by the model 0 cases; the fixture's sub-layer values
    // stay in place.
    a.m_dOcr[0] = 1.5;
    a.m_dPopTop[0] = 5.0;
    a.m_dPopBottom[0] = 20.0;
    for (const CCase& c : cases) {
        a.m_nConsolLayerModel = c.nModel;
        a.m_bPreconsolidationByPop = c.bPop;
        EXPECT_NEAR(ComputePreconsolidationStress(a, 0, c.z, c.dTop, c.dBottom, 100.0), c.expected,
                    1e-9)
            << c.name;
    }
}

TEST(ConsolidationSoil, TheLayerRuleReadsTheLayersOwnOcrOrPopInEitherModel) {
    // σ'o 100 at z 4 in the layer from 10 to 0: OCR 1.5 gives 150; POP 5 at the top and 20 at
    // the bottom gives 100 + 5 + 15 x 0.6 = 114. The fixture's sub-layer values are not read.
    CSoilFixture f;
    CVeldoApp& a = *f.app;
    a.m_dOcr[0] = 1.5;
    a.m_dPopTop[0] = 5.0;
    a.m_dPopBottom[0] = 20.0;
    // Both models must give the same two results, so m_nConsolLayerModel has no effect on this
    // function.
    for (const int nModel : {0, 1}) {
        a.m_nConsolLayerModel = nModel;
        a.m_bPreconsolidationByPop = 0;
        EXPECT_NEAR(ComputeLayerPreconsolidationStress(a, 0, 4.0, 10.0, 0.0, 100.0), 150.0, 1e-9)
            << nModel;
        a.m_bPreconsolidationByPop = 1;
        EXPECT_NEAR(ComputeLayerPreconsolidationStress(a, 0, 4.0, 10.0, 0.0, 100.0), 114.0, 1e-9)
            << nModel;
    }
}

} // namespace
