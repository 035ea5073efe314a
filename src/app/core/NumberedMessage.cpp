/*
 * Builds the numbered messages that the checks return. The heading is the kind word plus "No." and
 * the number, and the text is expanded from a printf-like template whose placeholders %d, %g, %'g
 * and %.Nf take the given values in order. CMessageUnits turns stored SI lengths, stresses and
 * diffusivities into display-unit quantities, each carrying its unit label and decimals. Each
 * placeholder prints such a quantity with its unit after the number, and all number text comes
 * from NumberText.
 */
#include "app/core/NumberedMessage.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"

#include <charconv>
#include <cmath>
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

// A quantity gives its converted value and an int widens to double; any other value must hold a
// double, or std::get throws.
double Number(const CMessageValue& value) {
    if (const auto* pQuantity = std::get_if<CMessageQuantity>(&value))
        return pQuantity->dValue;
    if (const auto* pInt = std::get_if<int>(&value))
        return *pInt;
    return std::get<double>(value);
}

// The unit written after a quantity's number; nothing after a plain number.
std::string UnitAfter(const CMessageValue& value) {
    const auto* pQuantity = std::get_if<CMessageQuantity>(&value);
    return pQuantity && !pQuantity->sUnit.empty() ? " " + pQuantity->sUnit : std::string();
}

// Fixed decimals stop telling anything beyond the digits a double holds.
constexpr double kLargestFixed = 1e15;

// "%g": a quantity with the decimals of its kind; six significant digits where fixed decimals
// would bury it in digits or show a value that is not zero as zero; plain numbers and values that
// are not finite in their shortest form.
std::string GeneralValueText(const CMessageValue& value) {
    const double x = Number(value);
    const auto* pQuantity = std::get_if<CMessageQuantity>(&value);
    // Negative decimals mark a kind without fixed decimals; these, plain numbers and non-finite
    // values use the shortest round-trip form.
    if (!pQuantity || pQuantity->nDecimals < 0 || !std::isfinite(x))
        return GeneralText(x);
    const std::string sFixed =
        std::abs(x) < kLargestFixed ? FixedText(x, pQuantity->nDecimals) : "";
    // The fixed text is kept only if it shows a non-zero digit. For example, 0.0004 with 2
    // decimals gives "0.00", which falls through to "0.0004". Values of 1e15 or more give an empty
    // fixed text and fall through as well.
    if (sFixed.find_first_of("123456789") != std::string::npos)
        return sFixed;
    // An exact zero keeps its decimals ("0.00"), where %g would print "0".
    if (x == 0.0)
        return FixedText(0.0, pQuantity->nDecimals);
    // Six significant digits, as "%g": "2.12791e+300", "-0.0004".
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

} // namespace

// Caret unit labels are on only when the flag is exactly 1.
CMessageUnits::CMessageUnits(int nUnits, int bCaretUnitLabels)
    : m_nUnits(nUnits), m_bCaret(bCaretUnitLabels == 1), m_factors(UnitFactorsOf(nUnits)) {}

// Unlike Stress and Diffusivity, the length unit word ignores the caret flag.
CMessageQuantity CMessageUnits::Length(double dMetres) const {
    return {dMetres * m_factors.m_dLengthFactor, std::string(UnitWord(EUnit::Length, m_nUnits)),
            kMessageLengthDecimals};
}

CMessageQuantity CMessageUnits::Stress(double dKpa) const {
    return {dKpa * m_factors.m_dStressFactor, UnitText(EUnit::Stress, m_nUnits, m_bCaret ? 1 : 0),
            kMessageStressDecimals};
}

CMessageQuantity CMessageUnits::Diffusivity(double dSquareMetresPerDay) const {
    return {dSquareMetresPerDay * m_factors.m_dAreaFactor,
            UnitText(EUnit::Consolidation, m_nUnits, m_bCaret ? 1 : 0),
            kMessageDiffusivityDecimals};
}

CCheckMessage FormatNumberedMessage(CMessageKind eKind, int nNumber, int nCaptionCode,
                                    std::string_view sText,
                                    std::initializer_list<CMessageValue> values) {
    CCheckMessage message;
    message.m_sErrorNo = KindText(eKind);
    // Number 0 gives the bare kind word, such as "Warning".
    if (nNumber != 0)
        message.m_sErrorNo += " No." + IntText(nNumber);
    message.m_nCaptionCode = nCaptionCode;
    std::string& s = message.m_sWhatIsWrong;
    const CMessageValue* next = values.begin();
    for (std::size_t i = 0; i < sText.size(); ++i) {
        // A lone '%' at the end of the template is copied as text.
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
        // When the values run out, the placeholder takes int 0.
        const CMessageValue value = next != values.end() ? *next++ : CMessageValue{0};
        if (sText[i + 1] == 'd') {
            assert(std::holds_alternative<int>(value));
            s += IntText(static_cast<int>(Number(value)));
            ++i;
        } else if (sText[i + 1] == 'g') {
            assert(!std::holds_alternative<int>(value));
            s += GeneralValueText(value) + UnitAfter(value);
            ++i;
        } else if (sText[i + 1] == '\'') {
            // "%'g"
            assert(i + 2 < sText.size() && sText[i + 2] == 'g');
            assert(!std::holds_alternative<int>(value));
            s += GroupedText(Number(value)) + UnitAfter(value);
            i += 2;
        } else {
            // "%.Nf"
            assert(i + 3 < sText.size() && sText[i + 1] == '.' && sText[i + 3] == 'f');
            assert(!std::holds_alternative<int>(value));
            // Only the single digit after the point is read as the count of decimals, so "%.2f"
            // prints 2 decimals and the counts run from 0 to 9.
            s += FixedText(Number(value), sText[i + 2] - '0') + UnitAfter(value);
            i += 3;
        }
    }
    assert(next == values.end() && "a message has fewer placeholders than values");
    return message;
}
