/*
 * Status texts for the runs: FixedText uses std::to_chars, which ignores the locale, and
 * RunningText counts from 1, so node 0 of 5 reads "Running  1 out of 5".
 */
#include "settlement/core/RunFormat.h"

#include <array>
#include <charconv>

std::string FixedText(double x, int nDecimals) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::fixed, nDecimals);
    return std::string(buffer.data(), result.ptr);
}

std::string RunningText(int i, int nNodes) {
    return "Running  " + std::to_string(i + 1) + " out of " + std::to_string(nNodes);
}
