// The shared shape of the numbered messages: number line, placeholders and caption code.
#include "app/core/NumberedMessage.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(NumberedMessage, NumberLineIsTheKindAndItsNumber) {
    for (const auto& [eKind, nNumber, sExpected] : {
             std::tuple{CMessageKind::Error, 1304, "Error No.1304"},
             std::tuple{CMessageKind::Warning, 1313, "Warning No.1313"},
             std::tuple{CMessageKind::Restriction, 2002, "Restriction No.2002"},
             std::tuple{CMessageKind::Error, 0, "Error"}, // an unnumbered message
         })
        EXPECT_EQ(FormatNumberedMessage(eKind, nNumber, 0, "text", {}).m_sErrorNo, sExpected);
}

TEST(NumberedMessage, PlaceholdersAreFilledInOrder) {
    const CCheckMessage message = FormatNumberedMessage(
        CMessageKind::Error, 2006, POLICING_CAPTION_CAPACITY,
        "Layer # %d stays at %.2f%% of %.1f, step %d; 5 %", {3, 45.678, 90.0, -7});
    EXPECT_EQ(message.m_sWhatIsWrong, "Layer # 3 stays at 45.68% of 90.0, step -7; 5 %");
    EXPECT_EQ(message.m_nCaptionCode, POLICING_CAPTION_CAPACITY);
}

// A quantity writes its unit after its number; the limits of a range are grouped.
TEST(NumberedMessage, QuantitiesCarryTheirUnits) {
    const CMessageUnits si(0, 0);
    const CMessageUnits english(1, 0);
    const CMessageUnits caret(1, 1);
    const char* sText = "At %.2f the value %g lies outside %'g to %'g.";
    const struct {
        CMessageValue at, value, lo, hi;
        const char* sExpected;
    } cases[] = {
        {si.Length(2.0), si.Stress(-5.0), si.Stress(0.0), si.Stress(1e6),
         "At 2.00 m the value -5.00 kPa lies outside 0 kPa to 1,000,000 kPa."},
        {english.Length(2.0), english.Stress(-5.0), english.Stress(0.0), english.Stress(1e6),
         "At 6.56 ft the value -104.42 lb/ft \u00b2 lies outside 0 lb/ft \u00b2 to 20,884,600 "
         "lb/ft \u00b2."},
        {caret.Length(2.0), caret.Diffusivity(1.0), 0.5, -1e7,
         "At 6.56 ft the value 10.7639 ft^2/day lies outside 0.5 to -10,000,000."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            FormatNumberedMessage(CMessageKind::Error, 1, 0, sText, {c.at, c.value, c.lo, c.hi})
                .m_sWhatIsWrong,
            c.sExpected);
}

// "%g" writes a quantity with the decimals of its kind, whatever digits a conversion left, and
// has six significant digits where fixed decimals would not be legible or would hide the value.
// By hand: dw = 2 (1,000 + 1,000) / pi = 1,273.2395 m = 4,177.2952 ft; 3,048 m = 10,000.0003 ft;
// 1 m2/day = 10.763911 ft2/day.
TEST(NumberedMessage, GeneralQuantitiesShowTheDecimalsOfTheirKind) {
    const CMessageUnits si(0, 0);
    const CMessageUnits english(1, 0);
    const struct {
        CMessageValue value;
        const char* sExpected;
    } cases[] = {
        {si.Length(2000.0 / 3.1415926535897931 * 2.0), "1273.240 m"},
        {english.Length(2000.0 / 3.1415926535897931 * 2.0), "4177.295 ft"},
        {english.Length(3048.0), "10000.000 ft"},
        {english.Stress(-5.0), "-104.42 lb/ft \u00b2"},
        {english.Diffusivity(0.02), "0.2153 ft \u00b2/day"},
        {si.Length(-0.0), "0.000 m"},
        {si.Length(-0.0004), "-0.0004 m"}, // fixed decimals would show it as nought
        {si.Length(1e300), "1e+300 m"},
        {si.Stress(-1e300), "-1e+300 kPa"},
        {MessageFactor(6.98131700797732e3), "6981.317"},
        {MessageFactor(1e300), "1e+300"},
        {MessageFactor(2.1279053767536398e300), "2.12791e+300"},
        {2.0 / 3.0, "0.6666666666666666"}, // a plain number: its shortest form
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            FormatNumberedMessage(CMessageKind::Error, 1, 0, "is %g.", {c.value}).m_sWhatIsWrong,
            std::string("is ") + c.sExpected + ".");
}

enum class CProbeMessage { First, Second };

TEST(NumberedMessage, RowsAreFoundByName) {
    // Rows of one number and kind, told apart by their names alone.
    constexpr CMessageRow<CProbeMessage> rows[] = {
        {CProbeMessage::Second, CMessageKind::Error, 1203, 0, "second %d"},
        {CProbeMessage::First, CMessageKind::Error, 1203, POLICING_CAPTION_RESTRICTION, "first"},
    };
    const CCheckMessage first = MessageFromTable(rows, CProbeMessage::First, {});
    EXPECT_EQ(first, (CCheckMessage{"Error No.1203", "first", POLICING_CAPTION_RESTRICTION}));
    const CCheckMessage second = MessageFromTable(rows, CProbeMessage::Second, {4});
    EXPECT_EQ(second, (CCheckMessage{"Error No.1203", "second 4", 0}));
}

} // namespace
