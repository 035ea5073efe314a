#include "app/core/NumberedMessage.h"

#include "app/core/NumberText.h"

#include <cstddef>

namespace {

std::string_view KindText(CMessageKind eKind) {
    switch (eKind) {
    case CMessageKind::Error:
        return "Error";
    case CMessageKind::Warning:
        return "Warning";
    case CMessageKind::Restriction:
        return "Restriction";
    }
    return "";
}

} // namespace

CCheckMessage FormatNumberedMessage(CMessageKind eKind, int nNumber, int nCaptionCode,
                                    std::string_view sText,
                                    std::initializer_list<CMessageValue> values) {
    CCheckMessage message;
    message.m_sErrorNo = KindText(eKind);
    if (nNumber != 0)
        message.m_sErrorNo += " No." + IntText(nNumber);
    message.m_nCaptionCode = nCaptionCode;
    std::string& s = message.m_sWhatIsWrong;
    const CMessageValue* next = values.begin();
    for (std::size_t i = 0; i < sText.size(); ++i) {
        if (sText[i] != '%' || i + 1 == sText.size()) {
            s += sText[i];
            continue;
        }
        if (sText[i + 1] == '%') {
            s += '%';
            ++i;
            continue;
        }
        assert(next != values.end() && "a message has more placeholders than values");
        const CMessageValue value = next != values.end() ? *next++ : CMessageValue{0};
        if (sText[i + 1] == 'd') {
            assert(std::holds_alternative<int>(value));
            s += IntText(std::holds_alternative<int>(value)
                             ? std::get<int>(value)
                             : static_cast<int>(std::get<double>(value)));
            ++i;
        } else if (sText[i + 1] == 'g') {
            assert(std::holds_alternative<double>(value));
            s += GeneralText(std::holds_alternative<double>(value) ? std::get<double>(value)
                                                                   : std::get<int>(value));
            ++i;
        } else {
            // "%.Nf"
            assert(i + 3 < sText.size() && sText[i + 1] == '.' && sText[i + 3] == 'f');
            assert(std::holds_alternative<double>(value));
            const double d = std::holds_alternative<double>(value) ? std::get<double>(value)
                                                                   : std::get<int>(value);
            s += FixedText(d, sText[i + 2] - '0');
            i += 3;
        }
    }
    assert(next == values.end() && "a message has fewer placeholders than values");
    return message;
}
