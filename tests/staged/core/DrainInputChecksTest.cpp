#include "staged/core/DrainInputChecks.h"
#include "settlement/core/SettlementMessages.h"
#include "staged/core/StagedMessages.h"
#include "support/NumberedMessages.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

// Expected values by hand from the formulas (python3): band drain 100 mm x 4 mm by 2(a+b)/π,
// dw = 0.0662085 m; square pattern D = 1.13 S; smear zone 5 x 70 mm.

namespace {

const double kDw = (0.1 + 0.004) * 0.6366197730950255;
constexpr double kInf = std::numeric_limits<double>::infinity();
const CMessageUnits kSi(0, 0);

TEST(DrainInputChecks, OkTakesFnOrItsFirstRefusalInOrder) {
    struct CCase {
        const char* name;
        double dSpacing; // m, square pattern
        double dDw;
        double dFs;
        std::optional<CCheckMessage> expected;
    };
    const CCase cases[] = {
        {"dw never computed", 2.0, 0.0, 1.5, NumberedMessage(CStagedMessage::DrainDiameter)},
        // ln(0.14012 / 0.0662085) = 0.7497: the log is refused before the small D.
        {"spacing 0.124 m", 0.124, kDw, -1.0,
         NumberedMessage(CStagedMessage::SpacingFactor, {0.75})},
        {"no spacing", 0.0, kDw, 1.5, NumberedMessage(CStagedMessage::SpacingFactor, {-kInf})},
        // D = 0.14916 m, ln(D/dw) = 0.812.
        {"spacing 0.132 m", 0.132, kDw, -1.0,
         NumberedMessage(CStagedMessage::InfluenceDiameterMetric)},
        {"negative Fs", 2.0, kDw, -0.254,
         NumberedMessage(CStagedMessage::SmearFactorNegative, {-0.25})},
        // An Fs in use that the runs refuse (a project stored so) is refused before it is used.
        {"Fs above 1,000,000", 2.0, kDw, 2e6,
         NumberedMessage(CStagedMessage::DrainFactorRange, {MessageFactor(2e6)})},
        // An infinite spacing would give an infinite D, and an F(n) refused for a ratio "negative".
        {"spacing infinite", kInf, kDw, 1.5,
         NumberedMessage(CStagedMessage::InfluenceDiameterRange,
                         {kSi.Length(kInf), kSi.Length(0.15), kSi.Length(1000.0)})},
        {"D above 1,000 m", 1000.0, kDw, 1.5,
         NumberedMessage(CStagedMessage::InfluenceDiameterRange,
                         {kSi.Length(1130.0), kSi.Length(0.15), kSi.Length(1000.0)})},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CDrainValue fn = CheckPvdInput(1.13 * c.dSpacing, c.dDw, c.dFs, 0);
        EXPECT_EQ(fn.m_message, c.expected);
    }
    const CDrainValue fn = CheckPvdInput(2.26, kDw, 0.0, 0);
    EXPECT_EQ(fn.m_message, std::nullopt);
    EXPECT_NEAR(fn.m_dValue, 2.780312, 5e-7); // ln(2.26 / 0.0662085) - 0.75
    // The boundary of the log: S = 0.12404 m gives ln(D/dw) = 0.750014, then D below 0.15 m.
    EXPECT_EQ(CheckPvdInput(1.13 * 0.12404, kDw, 0.0, 1).m_message->m_sErrorNo, "Error No.1301");
}

// The grid's first refused value, by layer and column, in the project's units: ch above
// 1,000,000 m2/day is 10,763,911 ft2/day (x 10.763911). A ch is checked as the runs check it,
// only where drains pass through the layer; elsewhere only a ch that is no number is refused.
TEST(DrainInputChecks, OkRefusesTheFirstCvOrChOfTheConsolidatingLayers) {
    std::array<CPvdLayerInput, 3> layers{
        {{1, 0.01, 0.02, 1}, {0, 0.0, 1e300, 1}, {1, 0.01, 0.02, 1}}};
    const CMessageUnits kEnglish(1, 0);
    const double kNaN = std::nan("");
    struct CCase {
        const char* name;
        CPvdLayerInput third;
        const CMessageUnits& units;
        bool bCh;
        std::optional<CCheckMessage> expected; // of the third layer
    };
    const CCase cases[] = {
        {"Cv 0", {1, 0.0, -1.0, 1}, kSi, false, LayerCvMessage(3)},
        {"Cv not a number", {1, kNaN, 0.02, 0}, kSi, false, LayerCvMessage(3)},
        {"ch below 0", {1, 0.01, -0.001, 1}, kSi, true, NumberedMessage(CStagedMessage::Ch, {3})},
        {"ch not a number",
         {1, 0.01, kNaN, 1},
         kSi,
         true,
         NumberedMessage(CStagedMessage::Ch, {3})},
        {"ch not a number, no drains",
         {1, 0.01, kNaN, 0},
         kSi,
         true,
         NumberedMessage(CStagedMessage::Ch, {3})},
        {"ch 1e300, SI",
         {1, 0.01, 1e300, 1},
         kSi,
         true,
         NumberedMessage(CStagedMessage::ChRange, {3, CMessageQuantity{1e300, "m \u00b2/day", 4},
                                                   CMessageQuantity{0.0, "m \u00b2/day"},
                                                   CMessageQuantity{1e6, "m \u00b2/day"}})},
        {"ch 1e300, English",
         {1, 0.01, 1e300, 1},
         kEnglish,
         true,
         NumberedMessage(CStagedMessage::ChRange,
                         {3, CMessageQuantity{1e300 * 10.763911, "ft \u00b2/day", 4},
                          CMessageQuantity{0.0, "ft \u00b2/day"},
                          CMessageQuantity{10763911.0, "ft \u00b2/day"}})},
        {"ch 1,000,000 taken", {1, 0.01, 1e6, 1}, kSi, false, std::nullopt},
        {"ch 0 taken", {1, 0.01, 0.0, 1}, kSi, false, std::nullopt},
        {"ch 1e300 taken, no drains", {1, 0.01, 1e300, 0}, kSi, false, std::nullopt},
        {"ch below 0 taken, no drains", {1, 0.01, -0.001, 0}, kSi, false, std::nullopt},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        layers[2] = c.third;
        const auto fault = CheckPvdLayers(layers, c.units);
        ASSERT_EQ(fault.has_value(), c.expected.has_value());
        if (!fault)
            continue;
        EXPECT_EQ(fault->m_nLayer, 2);
        EXPECT_EQ(fault->m_bCh, c.bCh);
        EXPECT_EQ(fault->m_message, *c.expected);
    }
    // The limit keeps every digit the dialog applies: typed in ft2/day and stored / 10.763911,
    // 10,763,911 is taken, 10,763,912 (1,000,000.09 m2/day) is not.
    layers[2] = {1, 0.01, 10763911.0 / 10.763911, 1};
    EXPECT_FALSE(CheckPvdLayers(layers, kEnglish));
    layers[2].dCh = 10763912.0 / 10.763911;
    EXPECT_TRUE(CheckPvdLayers(layers, kEnglish));
    layers[2].dCh = 1e300;
    EXPECT_EQ(CheckPvdLayers(layers, kEnglish)->m_message.m_sWhatIsWrong,
              "ch of foundation layer # 3 is 1.07639e+301 ft \u00b2/day.\nIt should lie from 0 ft "
              "\u00b2/day to 10,763,911 ft \u00b2/day.\nPlease correct the drain data.");
}

// What the drain dialogs and the runs' preflight both refuse, by the same function.
TEST(DrainInputChecks, SharedChecksRefuseWhatTheRunsCannotTake) {
    // (2/3) π kh / qw for kh = 1e300 m/day, qw = 0.3 m3/day.
    const double dCoef = 3.1415926535 * 1e300 * 2.0 / 3.0 / 0.3;
    const struct {
        const char* name;
        std::optional<CCheckMessage> message;
        std::optional<CCheckMessage> expected;
    } cases[] = {
        {"fraction 1e300", CheckDrainResistanceData(0, 1e300, 0.0, 0.0),
         NumberedMessage(CStagedMessage::DrainFactorRange, {1e300})},
        {"fraction -1,000,000 taken", CheckDrainResistanceData(0, -1e6, kInf, kInf), std::nullopt},
        {"kh/qw 1e300 / 0.3", CheckDrainResistanceData(1, 0.05, dCoef, dCoef / 4.0),
         NumberedMessage(CStagedMessage::DrainFactorRange, {MessageFactor(dCoef)})},
        {"two-way coefficient infinite", CheckDrainResistanceData(1, 1e300, 1.0, kInf),
         NumberedMessage(CStagedMessage::DrainFactorRange, {kInf})},
        {"F(n) not a number", CheckDrainFactor(std::nan("")),
         NumberedMessage(CStagedMessage::DrainFactorRange, {std::nan("")})},
        {"dw 1,273 m, SI", CheckDrainDiameterRange(1273.2, 0),
         NumberedMessage(CStagedMessage::DrainSizeRange,
                         {kSi.Length(1273.2), kSi.Length(0.0), kSi.Length(1000.0)})},
        {"dw 1,273 m, English", CheckDrainDiameterRange(1273.2, 1),
         NumberedMessage(CStagedMessage::DrainSizeRange,
                         {CMessageQuantity{1273.2 * 3.28084, "ft", 3}, CMessageQuantity{0.0, "ft"},
                          CMessageQuantity{3280.84, "ft"}})},
        {"dw never computed taken", CheckDrainDiameterRange(0.0, 0), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message, c.expected);
    }
}

TEST(DrainInputChecks, NoticeAfterTheDwDialogOnlyInforms) {
    EXPECT_EQ(SpacingFactorNotice(2.26, kDw), std::nullopt);
    EXPECT_EQ(SpacingFactorNotice(2.26, 0.0)->m_sErrorNo, "Error No.1305");
    EXPECT_EQ(SpacingFactorNotice(0.0, kDw)->m_sErrorNo, "Error No.1303");
    EXPECT_EQ(SpacingFactorNotice(0.14012, kDw),
              NumberedMessage(CStagedMessage::SpacingFactorNotice, {0.75}));
}

TEST(DrainInputChecks, DwDialogRefusesADiameterRatioNotAboveZero) {
    EXPECT_FALSE(CheckDiameterOverDw(2.26, kDw));
    EXPECT_EQ(CheckDiameterOverDw(0.0, kDw), NumberedMessage(CStagedMessage::DiameterOverDw));
}

TEST(DrainInputChecks, FsDialogWarnsThenRefusesWhatTheSmearFactorCannotTake) {
    struct CCase {
        const char* name;
        int nMethod;
        double dFsEntered, dKhOverKs, dMandrel, dRatio, dDw;
        std::string sErrorNo; // empty: accepted
    };
    const CCase cases[] = {
        {"defaults", 1, 1.5, 2.0, 0.07, 5.0, kDw, ""},
        {"typed Fs below 0, method 1", 1, -0.1, 2.0, 0.07, 5.0, kDw, "Warning No.1311"},
        {"kh/ks 0.99, method 0", 0, 1.5, 0.99, 0.07, 5.0, kDw, "Warning No.1312"},
        {"kh/ks 1", 1, 1.5, 1.0, 0.07, 5.0, kDw, ""},
        // ln(0) (1 - 1) would be NaN, which no "Fs < 0" test catches.
        {"rm 0 with kh/ks 1", 1, 1.5, 1.0, 0.0, 5.0, kDw, "Warning No.1313"},
        {"ratio 0", 1, 1.5, 2.0, 0.07, 0.0, kDw, "Warning No.1313"},
        {"dw never computed", 1, 1.5, 2.0, 0.07, 5.0, 0.0, "Error No.1305"},
        {"rm 0 with Fs typed", 0, 1.5, 2.0, 0.0, 5.0, 0.0, ""},
        // A typed Fs that is no finite value, or one from an infinite kh/ks, is refused.
        {"typed Fs infinite", 0, kInf, 2.0, 0.07, 5.0, kDw, "Error No.2165"},
        {"typed Fs not a number", 0, std::nan(""), 2.0, 0.07, 5.0, kDw, "Error No.2165"},
        {"typed Fs above 1,000,000", 0, 2e6, 2.0, 0.07, 5.0, kDw, "Error No.2165"},
        {"kh/ks infinite", 1, 1.5, kInf, 0.07, 5.0, kDw, "Error No.2165"},
        {"typed Fs infinite, method 1", 1, kInf, 2.0, 0.07, 5.0, kDw, ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto message =
            CheckSmearInput(c.nMethod, c.dFsEntered, c.dKhOverKs, c.dMandrel, c.dRatio, c.dDw);
        EXPECT_EQ(message ? message->m_sErrorNo : "", c.sErrorNo);
    }
    EXPECT_EQ(CheckSmearInput(1, -0.1, 2.0, 0.07, 5.0, kDw),
              NumberedMessage(CStagedMessage::FsEnteredNegative));
    EXPECT_EQ(CheckSmearInput(0, 1.5, 0.5, 0.07, 5.0, kDw),
              NumberedMessage(CStagedMessage::PermeabilityRatioLow));
    EXPECT_FALSE(CheckSmearFactor(0.0));
    EXPECT_EQ(CheckSmearFactor(std::nan(""))->m_sErrorNo, "Warning No.1302");
}

} // namespace
