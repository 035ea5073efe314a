#pragma once
// The table test of a subsystem's messages: each row names a message with its values and spells
// the number line, caption code and text its box must show.

#include "app/core/NumberedMessage.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

struct CMessageTableRow {
    CCheckMessage message; // NumberedMessage(Name, values)
    const char* sNumber;
    int nCaptionCode;
    std::string sText;
};

inline void ExpectMessageTable(std::initializer_list<CMessageTableRow> rows) {
    for (const CMessageTableRow& row : rows) {
        EXPECT_EQ(row.message.m_sErrorNo, row.sNumber) << row.sText;
        EXPECT_EQ(row.message.m_nCaptionCode, row.nCaptionCode) << row.sText;
        EXPECT_EQ(row.message.m_sWhatIsWrong, row.sText);
    }
}
