// The water editors' rules: the unit weight check, the negative pressure check, the commits
// with their sorting and slot fillers, the hydrostatic pressure of a mouse addition and the
// picks.
#include "editors/core/WaterInput.h"

#include "app/core/AppMessages.h"
#include "app/core/UnitFactors.h"
#include "app/core/VeldoApp.h"
#include "support/NumberedMessages.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

const CUnitFactors kSi{};
const CUnitFactors kEnglish{
    .m_dLengthFactor = 3.28084, .m_dStressFactor = 20.8846, .m_dUnitWeightFactor = 6.365627};

TEST(WaterInput, UnitWeightOfWaterIsLimitedToFiveToFifteenKilonewtons) {
    // 5 and 15 kN/m3 are 31.828 and 95.484 lb/ft3 (6.365627 lb/ft3 per kN/m3).
    const struct {
        int nUnits;
        int bCaret;
        double dGamma;
        std::optional<CCheckMessage> expected; // none: accepted
    } cases[] = {
        {0, 0, 5.0, std::nullopt},
        {0, 0, 15.0, std::nullopt},
        {0, 0, 4.999, NumberedMessage(CAppMessage::WaterUnitWeightSI)},
        {0, 1, 20.0, NumberedMessage(CAppMessage::WaterUnitWeightSICaret)},
        {1, 0, 95.4, std::nullopt},
        {1, 0, 31.83, std::nullopt},
        {1, 0, 95.5, NumberedMessage(CAppMessage::WaterUnitWeightEnglish)},
        {1, 1, 31.8, NumberedMessage(CAppMessage::WaterUnitWeightEnglishCaret)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckGammaWater(c.dGamma, c.nUnits, c.bCaret), c.expected) << c.dGamma;
    }
}

TEST(WaterInput, NegativePressureIsRefused) {
    const std::vector<CWaterRow> rows{{0.0, 5.0}, {-2.0, -0.001}};
    const auto message = CheckNegativePressure(rows);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, NumberedMessage(CAppMessage::NegativeWaterPressure));
    const std::vector<CWaterRow> zero{{0.0, 0.0}};
    EXPECT_FALSE(CheckNegativePressure(zero));
}

TEST(WaterInput, EmptyOrOverfullPressureTableIsRefusedWithTheProjectUnchanged) {
    auto app = std::make_unique<CVeldoApp>();
    const int nBefore = app->m_nPressurePoints;
    const double dZBefore = app->m_dPressureZ[0];
    EXPECT_TRUE(CommitWaterPressure(*app, {}, 9.81, kSi));
    EXPECT_TRUE(CommitWaterPressure(*app, std::vector<CWaterRow>(kMaxPressureRows + 1), 9.81, kSi));
    EXPECT_EQ(app->m_nPressurePoints, nBefore);
    EXPECT_EQ(app->m_dPressureZ[0], dZBefore);
    // A full table fills every slot, the last one included.
    std::vector<CWaterRow> full(kMaxPressureRows);
    for (int i = 0; i < kMaxPressureRows; ++i)
        full[static_cast<std::size_t>(i)] = {static_cast<double>(i), 1.0};
    ASSERT_FALSE(CommitWaterPressure(*app, full, 9.81, kSi));
    EXPECT_EQ(app->m_nPressurePoints, kMaxPressureRows);
    EXPECT_EQ(app->m_dPressureZ[114], 114.0);
}

TEST(WaterInput, PressureLinesAreStoredByAscendingElevationWithFillers) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_dPressureZ[114] = 7.0;
    // Entered in feet and lb/ft2, top row last.
    ASSERT_FALSE(CommitWaterPressure(*app, {{-3.28084, 208.846}, {-6.56168, 417.692}, {0.0, 0.0}},
                                     62.4, kEnglish));
    EXPECT_EQ(app->m_nPressurePoints, 3);
    EXPECT_DOUBLE_EQ(app->m_dPressureZ[0], -2.0);
    EXPECT_DOUBLE_EQ(app->m_dPressureU[0], 20.0);
    EXPECT_DOUBLE_EQ(app->m_dPressureZ[1], -1.0);
    EXPECT_DOUBLE_EQ(app->m_dPressureZ[2], 0.0);
    EXPECT_EQ(app->m_dPressureZ[3], kWaterSlotFiller);
    EXPECT_EQ(app->m_dPressureZ[113], kWaterSlotFiller);
    EXPECT_EQ(app->m_dPressureU[113], 0.0); // the U of the last row, the top one
    EXPECT_EQ(app->m_dPressureZ[114], 7.0);
    EXPECT_DOUBLE_EQ(app->m_dGammaWater, 62.4 / 6.365627);
}

TEST(WaterInput, PhreaticPointsAreStoredByAscendingXWithFillers) {
    auto app = std::make_unique<CVeldoApp>();
    // Entered right to left; the two points at X = 4 form a vertical step and keep their order.
    ASSERT_FALSE(CommitPhreaticSurface(*app, true, {{8.0, 4.0}, {4.0, 2.0}, {4.0, 3.0}, {0.0, 0.0}},
                                       9.81, kSi));
    EXPECT_EQ(app->m_nPhreaticPoints, 4);
    EXPECT_EQ(app->m_bWaterPresent, 1);
    const double expectedX[] = {0.0, 4.0, 4.0, 8.0, kWaterSlotFiller};
    const double expectedZ[] = {0.0, 2.0, 3.0, 4.0, 4.0};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(app->m_dPhreaticX[k], expectedX[k - 1]) << k;
        EXPECT_EQ(app->m_dPhreaticZ[k], expectedZ[k - 1]) << k;
    }
    // The fillers carry the Z of the last point, the rightmost one.
    EXPECT_EQ(app->m_dPhreaticZ[114], 4.0);
    EXPECT_EQ(app->m_dPhreaticX[114], kWaterSlotFiller);
}

TEST(WaterInput, EmptyPhreaticTableIsRefusedOnlyWithWater) {
    auto app = std::make_unique<CVeldoApp>();
    ASSERT_FALSE(CommitPhreaticSurface(*app, true, {{0.0, 1.0}, {5.0, 1.0}}, 9.81, kSi));
    EXPECT_TRUE(CommitPhreaticSurface(*app, true, {}, 12.0, kSi));
    EXPECT_EQ(app->m_dGammaWater, 9.81);
    // Without water the stored points stay for a later "Yes".
    ASSERT_FALSE(CommitPhreaticSurface(*app, false, {}, 10.0, kSi));
    EXPECT_EQ(app->m_bWaterPresent, 0);
    EXPECT_EQ(app->m_nPhreaticPoints, 2);
    EXPECT_EQ(app->m_dPhreaticX[2], 5.0);
    EXPECT_EQ(app->m_dGammaWater, 10.0);
    EXPECT_TRUE(CommitPhreaticSurface(*app, true, std::vector<CWaterRow>(kMaxPhreaticPoints + 1),
                                      9.81, kSi));
}

TEST(WaterInput, MouseAdditionGivesTheHydrostaticPressure) {
    EXPECT_NEAR(HydrostaticPressure(-1.0, 0.0, 9.81, 1.0), 9.81, 1e-12);
    EXPECT_EQ(HydrostaticPressure(0.5, 0.0, 9.81, 1.0), 0.0);
    // One foot below the reference point with 62.44 lb/ft3 gives 62.44 lb/ft2.
    EXPECT_NEAR(HydrostaticPressure(2.0 - 1.0 / 3.28084, 2.0, 62.44, 3.28084), 62.44, 1e-9);
}

TEST(WaterInput, PicksTakeTheLastRowWithinReach) {
    const std::vector<double> lines{100.0, 103.0, 97.0, 110.0};
    EXPECT_EQ(LastRowWithin(lines, 100.0, 4.0), 2);
    EXPECT_EQ(LastRowWithin(lines, 106.5, 4.0), 3);
    EXPECT_EQ(LastRowWithin(lines, 114.0, 4.0), -1); // the edge itself is outside
    EXPECT_EQ(LastRowWithin({}, 0.0, 4.0), -1);

    // Points: both coordinates within 3 pixels, the last one in table order.
    const std::vector<CDrawPoint> points{{100, 100}, {103, 97}, {100, 104}, {96, 100}};
    EXPECT_EQ(LastPointWithin(points, {100, 100}, 4), 1); // 3 pixels off in both is still in
    EXPECT_EQ(LastPointWithin(points, {98, 101}, 4), 3);
    EXPECT_EQ(LastPointWithin(points, {100, 107}, 4), 2);
    EXPECT_EQ(LastPointWithin(points, {107, 100}, 4), -1);
}

TEST(WaterInput, PressureDiagramScalesTheLargestPressureTo150Pixels) {
    // Client 600 x 400: axis at x 580, reference level y0 = 184.
    const double ys[] = {300.0, 250.0};
    const double small[] = {4.0, 2.0}; // below 10: the scale is that of U = 10, 15 px per unit
    const CPressureDiagram low = PressureDiagram(600, 400, 184.0, ys, small);
    EXPECT_EQ(low.m_dPixelsPerUnit, 15.0);
    const CDrawOutline expected{{520, 300}, {550, 250}, {550, 184},
                                {580, 184}, {580, 400}, {520, 400}};
    EXPECT_EQ(low.m_outline, expected);
    const double large[] = {200.0, 100.0};
    const CPressureDiagram high = PressureDiagram(600, 400, 184.0, ys, large);
    EXPECT_EQ(high.m_dPixelsPerUnit, 0.75);
    EXPECT_EQ(high.m_rowPoints.front(), (CDrawPoint{430, 300}));
    EXPECT_TRUE(PressureDiagram(600, 400, 184.0, {}, {}).m_outline.empty());
}

} // namespace
