#pragma once
// The tests name a numbered message and compare with what its name gives
// (NumberedMessage(Name, values)); the texts themselves are spelt once, in the table test of
// each subsystem's messages.

#include "app/core/NumberedMessage.h"

#include <ostream>
#include <string>
#include <utility>

// A failed comparison shows the message as its box does.
inline void PrintTo(const CCheckMessage& message, std::ostream* os) {
    *os << message.m_sErrorNo << ": " << message.m_sWhatIsWrong << " (caption "
        << message.m_nCaptionCode << ")";
}

// The message as the numbered message box shows it, "number line: text".
inline std::string ShownLine(const CCheckMessage& message) {
    return message.m_sErrorNo + ": " + message.m_sWhatIsWrong;
}

// The message as (number line, text), the form in which some tests list the boxes shown.
inline std::pair<std::string, std::string> NumberAndText(const CCheckMessage& message) {
    return {message.m_sErrorNo, message.m_sWhatIsWrong};
}
