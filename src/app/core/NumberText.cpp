#include "app/core/NumberText.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

// A value that shows as zero is shown without a sign: "-0.00" would tell the reader of a table
// that a stress is negative where it is nothing to the decimals shown.
void DropSignOfZero(std::string& s) {
    if (!s.empty() && s[0] == '-' &&
        std::string_view(s).substr(1).find_first_not_of("0.") == std::string_view::npos)
        s.erase(0, 1);
}

// From here on six significant digits would drop integer digits of a limit.
constexpr double kWholeLimits = 1e6;

// The exponent form at its shortest, the last resort of a narrow column: no decimals, no plus
// sign and no leading zeros in the exponent ("1E300" for "1E+300", "-2E-7" for "-2E-07").
std::string ShortExponentText(double x) {
    std::string s = ExponentText(x, 0);
    const std::size_t nE = s.find('E');
    if (nE == std::string::npos)
        return s;
    std::size_t nDigits = nE + 1;
    if (s[nDigits] == '+')
        s.erase(nDigits, 1);
    else
        ++nDigits;
    while (s.size() > nDigits + 1 && s[nDigits] == '0')
        s.erase(nDigits, 1);
    return s;
}

} // namespace

std::string IntText(int n) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

std::string IntText(int n, int nDigits, int nWidth) {
    assert(nDigits >= 1);
    std::string s = IntText(n);
    const std::size_t nSign = n < 0 ? 1 : 0;
    const auto nWanted = static_cast<std::size_t>(nDigits);
    if (s.size() - nSign < nWanted)
        s.insert(nSign, nWanted - (s.size() - nSign), '0');
    if (static_cast<int>(s.size()) < nWidth)
        s.insert(0, static_cast<std::size_t>(nWidth) - s.size(), ' ');
    return s;
}

std::string FixedText(double x, int nDecimals) {
    assert(nDecimals >= 0);
    // A NaN's sign bit means nothing to the reader.
    if (std::isnan(x))
        return "nan";
    // The largest double has 309 integer digits; add the sign, the point and the decimals.
    std::string s(312 + static_cast<std::size_t>(nDecimals), '\0');
    const auto result =
        std::to_chars(s.data(), s.data() + s.size(), x, std::chars_format::fixed, nDecimals);
    s.resize(static_cast<std::size_t>(result.ptr - s.data()));
    DropSignOfZero(s);
    return s;
}

bool SameShown(double a, double b, int nDecimals) {
    return FixedText(a, nDecimals) == FixedText(b, nDecimals);
}

std::string FixedText(double x, int nDecimals, int nWidth) {
    std::string s = FixedText(x, nDecimals);
    if (static_cast<int>(s.size()) < nWidth)
        s.insert(0, static_cast<std::size_t>(nWidth) - s.size(), ' ');
    return s;
}

std::string ExponentText(double x, int nDecimals) {
    assert(nDecimals >= 0);
    if (!std::isfinite(x))
        return FixedText(x, 0);
    // The sign, the mantissa's digit and point, the decimals, "e", the exponent's sign and three
    // digits.
    std::string s(8 + static_cast<std::size_t>(nDecimals), '\0');
    const auto result =
        std::to_chars(s.data(), s.data() + s.size(), x, std::chars_format::scientific, nDecimals);
    s.resize(static_cast<std::size_t>(result.ptr - s.data()));
    s[s.find('e')] = 'E';
    return s;
}

std::string FixedTextWithin(double x, int nDecimals, int nRoom,
                            const std::function<int(std::string_view)>& width) {
    std::string sNarrowest = FixedText(x, nDecimals);
    int nNarrowest = width(sNarrowest);
    if (nNarrowest <= nRoom)
        return sNarrowest;
    for (int d = nDecimals; d >= -1; --d) {
        std::string s = d >= 0 ? ExponentText(x, d) : ShortExponentText(x);
        const int n = width(s);
        if (n <= nRoom)
            return s;
        if (n < nNarrowest) {
            sNarrowest = std::move(s);
            nNarrowest = n;
        }
    }
    return sNarrowest;
}

std::string FixedTextWithin(double x, int nDecimals, int nChars) {
    return FixedTextWithin(x, nDecimals, nChars,
                           [](std::string_view s) { return static_cast<int>(s.size()); });
}

std::string GeneralText(double x) {
    if (std::isnan(x))
        return "nan";
    // The shortest form of any double needs fewer than 32 characters.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    std::string s(buffer, result.ptr);
    DropSignOfZero(s);
    return s;
}

std::string GroupedText(double x) {
    if (!std::isfinite(x))
        return GeneralText(x);
    // Six significant digits, as "%.5e" gives them, read back; a limit of more integer digits
    // keeps them all, or the user reads a bound the check does not apply ("10,763,900" for a
    // check that takes 10,763,911).
    double r = std::round(x);
    if (std::fabs(x) < kWholeLimits) {
        char buffer[32];
        const auto rounded =
            std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 5);
        std::from_chars(buffer, rounded.ptr, r);
    }
    const int nExponent = r == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(r))));
    std::string s = FixedText(r, std::max(0, 5 - nExponent));
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
    }
    const std::size_t nFirst = s[0] == '-' ? 1 : 0;
    const std::size_t nPoint = std::min(s.find('.'), s.size());
    for (std::size_t i = nPoint; i > nFirst + 3; i -= 3)
        s.insert(i - 3, 1, ',');
    return s;
}
