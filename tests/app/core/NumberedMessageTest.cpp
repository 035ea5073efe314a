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
