// Expected values by hand: Ss = (Cα/Cc × Cc) / (1 + e0) × H × log10(t2/t1), in the display
// length (3.28084 ft per m in English units).
#include "settlement/core/SecondaryCompression.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/SettlementMessages.h"
#include "support/NumberedMessages.h"
#include "support/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// Three layers with tops 100, 97 and 93; layer 2 (index 1) consolidates: Cc 0.6, e0 0.7,
// Cα/Cc 0.05, 4 m thick; t2/t1 10.
struct CCreepFixture {
    // Only index 1 consolidates: top 97, bottom 93, so H is 4 m. The slot after the last top stays
    // 0 unless a test sets it.
    std::unique_ptr<CVeldoApp> app = std::make_unique<CVeldoApp>();
    // tops holds one more slot than there are layers, so the lowest layer's bottom has a place.
    std::array<double, kMaxFoundLayers + 1> tops{};
    CCreepFixture() {
        CVeldoApp& a = *app;
        a.m_nFoundLayers = 3;
        for (int j = 0; j < 3; ++j) {
            a.m_bLayerConsolidates[j] = j == 1 ? 1 : 0;
            a.m_dCc[j] = 0.6;
            a.m_dE0[j] = 0.7;
            a.m_dCalphaOverCc[j] = 0.05;
        }
        // 0 keeps the 1 + e0 divisor; the cases set 1 to drop it.
        a.m_bE0NotGiven = 0;
        a.m_dCreepT2T1 = 10.0;
        tops[0] = 100.0;
        tops[1] = 97.0;
        tops[2] = 93.0;
    }
};

// Cα is Cα/Cc × Cc = 0.05 × 0.6 = 0.03. With e0 given, Ss = 0.03 / 1.7 × 4 × log10(10) = 0.0706 m.
// Without e0 it is 0.03 × 4 = 0.12 m and the row shows e0 as 0. A t2/t1 of 1 gives log10 1 = 0,
// and 100 doubles the result. The length factor scales only the returned rows; the stored values
// stay in metres.
TEST(SecondaryCompression, ComputesTheCreepOfEachConsolidatingLayer) {
    struct CCase {
        const char* name;
        int bE0NotGiven;
        double dT2T1;
        double dSs, dE0Shown; // Ss in m
        double dLengthFactor = 1.0;
    };
    const CCase cases[] = {
        {"e0 given", 0, 10.0, 0.03 / 1.7 * 4.0, 0.7},
        {"e0 not given", 1, 10.0, 0.03 * 4.0, 0.0},
        {"t2/t1 of 1", 0, 1.0, 0.0, 0.7},
        {"t2/t1 of 100", 0, 100.0, 2.0 * 0.03 / 1.7 * 4.0, 0.7},
        {"in feet", 0, 10.0, 0.03 / 1.7 * 4.0, 0.7, 3.28084},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCreepFixture f;
        f.app->m_bE0NotGiven = c.bE0NotGiven;
        f.app->m_dCreepT2T1 = c.dT2T1;
        // Pre-filling every slot with 0.03 makes the zero checks on layers 0 and 2 prove that the
        // run overwrote them.
        f.app->m_dCreepSs.fill(0.03);
        const CCreepTable t = ComputeSecondaryCompression(*f.app, f.tops, c.dLengthFactor);
        EXPECT_EQ(t.nLayers, 3);
        const CCreepRow& row = t.rows[1];
        EXPECT_TRUE(row.bApplicable);
        EXPECT_NEAR(row.dCalpha, 0.03, 1e-15);
        EXPECT_EQ(row.dE0, c.dE0Shown);
        EXPECT_EQ(row.dH, 4.0 * c.dLengthFactor);
        EXPECT_NEAR(row.dSs, c.dSs * c.dLengthFactor, 1e-12);
        EXPECT_NEAR(t.dTotal, c.dSs * c.dLengthFactor, 1e-12);
        // Stored in metres.
        EXPECT_NEAR(f.app->m_dCreepSs[1], c.dSs, 1e-12);
        EXPECT_NEAR(f.app->m_dCreepH[1], 4.0, 1e-12);
        EXPECT_NEAR(f.app->m_dCreepTotal, c.dSs, 1e-12);
        // Layers that do not consolidate: no thickness, no creep.
        for (int j : {0, 2}) {
            EXPECT_FALSE(t.rows[j].bApplicable);
            EXPECT_EQ(f.app->m_dCreepSs[j], 0.0);
            EXPECT_EQ(f.app->m_dCreepH[j], 0.0);
        }
    }
}

// NaN as the lowest layer's bottom keeps it out even though it consolidates. The total is then
// layer 1's 0.0706 m alone.
TEST(SecondaryCompression, LeavesTheBottomlessLowestLayerOut) {
    CCreepFixture f;
    f.app->m_bLayerConsolidates[2] = 1;
    f.tops[3] = std::nan(""); // the bottom no opener gives
    const CCreepTable t = ComputeSecondaryCompression(*f.app, f.tops, 1.0);
    EXPECT_TRUE(t.rows[2].bConsolidates);
    EXPECT_FALSE(t.rows[2].bApplicable);
    EXPECT_EQ(f.app->m_dCreepSs[2], 0.0);
    EXPECT_EQ(f.app->m_dCreepH[2], 0.0);
    EXPECT_NEAR(f.app->m_dCreepTotal, 0.03 / 1.7 * 4.0, 1e-12);
}

// CreepRows scales the stored values by the factor 2: 0.5 becomes 1.0 and 6 becomes 12. The total
// of 1.0 counts row 1 only, and row 2 stays at 0 despite the stored 9.0.
TEST(SecondaryCompression, CreepRowsShowTheStoredResults) {
    CCreepFixture f;
    ComputeSecondaryCompression(*f.app, f.tops, 1.0);
    // What the report reads later: the stored thickness and creep, not a new computation, in
    // the report's display length (here 2 per metre).
    f.app->m_dCreepSs[1] = 0.5;
    f.app->m_dCreepH[1] = 6.0;
    f.app->m_dCreepSs[2] = 9.0; // the bottomless layer stays out whatever is stored
    const CCreepTable t = CreepRows(*f.app, 2.0);
    EXPECT_EQ(t.nLayers, 3);
    EXPECT_TRUE(t.rows[1].bApplicable);
    EXPECT_EQ(t.rows[1].dSs, 1.0);
    EXPECT_EQ(t.rows[1].dH, 12.0);
    EXPECT_NEAR(t.rows[1].dCalpha, 0.03, 1e-15);
    EXPECT_EQ(t.rows[1].dE0, 0.7);
    EXPECT_EQ(t.rows[1].dT2T1, 10.0);
    EXPECT_EQ(t.rows[2].dSs, 0.0);
    EXPECT_EQ(t.dTotal, 1.0);
}

// Layers 1 and 3 consolidate, so layer 2's -5 is not checked. A ratio must be above 0, so 0 fails
// just as -0.1 does. When several layers fail, the message names the last one, 1-based. A t2/t1
// below 1 fails with its own message, and exactly 1 is accepted.
TEST(SecondaryCompression, ChecksTheCreepInput) {
    struct CCase {
        const char* name;
        double r0, r1, r2, dT2T1;
        std::optional<CCheckMessage> expected; // none: accepted
    };
    // Layers 1 and 3 consolidate, layer 2 does not.
    const CCase cases[] = {
        {"accepted, t2/t1 of 1", 0.05, -5.0, 0.04, 1.0, std::nullopt},
        {"layers 1 and 3 at -0.1: the last is named", -0.1, 0.05, -0.1, 10.0,
         NumberedMessage(CSettlementMessage::CreepRatio, {3})},
        {"a ratio of 0", 0.05, 0.05, 0.0, 10.0,
         NumberedMessage(CSettlementMessage::CreepRatio, {3})},
        {"t2/t1 below 1", 0.05, 0.05, 0.05, 0.99,
         NumberedMessage(CSettlementMessage::CreepTimeRatio)},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto app = std::make_unique<CVeldoApp>();
        // Consolidates(1, false) marks index 1 as not consolidating; the other two calls mark
        // indices 0 and 2.
        CProjectBuilder(*app).FoundationLayers(3).Consolidates(0).Consolidates(2).Consolidates(
            1, false);
        std::array<double, kMaxFoundLayers> ratios{};
        ratios[0] = c.r0;
        ratios[1] = c.r1;
        ratios[2] = c.r2;
        EXPECT_EQ(CheckCreepInput(*app, ratios, c.dT2T1), c.expected);
    }
}

// Index 0 does not consolidate, so it keeps its 0.05 instead of the offered 0.2. Index 1 takes
// 0.3, and t2/t1 is stored in any case.
TEST(SecondaryCompression, StoresOnlyTheRatiosOfConsolidatingLayers) {
    auto app = std::make_unique<CVeldoApp>();
    CProjectBuilder(*app).FoundationLayers(2).Consolidates(0, false).Consolidates(1);
    app->m_dCalphaOverCc.fill(0.05);
    std::array<double, kMaxFoundLayers> ratios{};
    ratios[0] = 0.2;
    ratios[1] = 0.3;
    StoreCreepInput(*app, ratios, 20.0);
    EXPECT_EQ(app->m_dCreepT2T1, 20.0);
    EXPECT_EQ(app->m_dCalphaOverCc[0], 0.05);
    EXPECT_EQ(app->m_dCalphaOverCc[1], 0.3);
}

} // namespace
