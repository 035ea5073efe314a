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
         "At 2.00 m the value -5 kPa lies outside 0 kPa to 1,000,000 kPa."},
        {english.Length(2.0), english.Stress(-5.0), english.Stress(0.0), english.Stress(1e6),
         "At 6.56 ft the value -104.423 lb/ft \u00b2 lies outside 0 lb/ft \u00b2 to 20,884,600 "
         "lb/ft \u00b2."},
        {caret.Length(2.0), caret.Diffusivity(1.0), 0.5, -1e7,
         "At 6.56 ft the value 10.763911 ft^2/day lies outside 0.5 to -10,000,000."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            FormatNumberedMessage(CMessageKind::Error, 1, 0, sText, {c.at, c.value, c.lo, c.hi})
                .m_sWhatIsWrong,
            c.sExpected);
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
