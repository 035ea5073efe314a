#include "results/core/report/ReportText.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"

namespace {

constexpr std::size_t kDescriptionLines = 6;
constexpr std::size_t kDescriptionWidth = 70;
constexpr std::size_t kShortestBrokenLine = 40;

// Byte offsets of the characters of a UTF-8 text, and the text's length as the last entry.
std::vector<std::size_t> CharacterStarts(std::string_view sText) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < sText.size(); ++i) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(sText[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    starts.push_back(sText.size());
    return starts;
}

// Characters nFirst to nEnd - 1.
std::string Characters(std::string_view sText, const std::vector<std::size_t>& starts,
                       std::size_t nFirst, std::size_t nEnd) {
    return std::string(sText.substr(starts[nFirst], starts[nEnd] - starts[nFirst]));
}

} // namespace

std::vector<std::string> WrapDescription(std::string_view sText) {
    const std::vector<std::size_t> starts = CharacterStarts(sText);
    const std::size_t nLength = starts.size() - 1;
    const auto isBlank = [&](std::size_t n) { return n < nLength && sText[starts[n]] == ' '; };
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (lines.size() < kDescriptionLines && p < nLength) {
        if (nLength - p < kDescriptionWidth) {
            lines.push_back(Characters(sText, starts, p, nLength));
            break;
        }
        std::size_t j = kDescriptionWidth;
        while (j >= kShortestBrokenLine && !isBlank(p + j)) {
            --j;
        }
        if (j >= kShortestBrokenLine) {
            lines.push_back(Characters(sText, starts, p, p + j));
            p += j + 1;
        } else {
            lines.push_back(Characters(sText, starts, p, p + kDescriptionWidth));
            p += kDescriptionWidth;
        }
    }
    return lines;
}

std::string ShortenText(std::string_view sText, std::size_t nLimit, std::size_t nHead,
                        std::string_view sGap, std::size_t nTail) {
    const std::vector<std::size_t> starts = CharacterStarts(sText);
    const std::size_t nLength = starts.size() - 1;
    if (nLength <= nLimit) {
        return std::string(sText);
    }
    return Characters(sText, starts, 0, nHead) + std::string(sGap) +
           Characters(sText, starts, nLength - nTail, nLength);
}

std::string ReducedScaleText(double dTwipsPerMetre, int nUnits) {
    // 1440 twips to the inch of paper, 0.0254 m to the inch.
    constexpr double kTwipsPerInch = 1440.0;
    constexpr double kMetresPerInch = 0.0254;
    constexpr double kFeetPerMetre = 3.28084;
    const double dRatio = kTwipsPerInch / (kMetresPerInch * dTwipsPerMetre);
    const std::string sPaper =
        (nUnits == 0 ? "1 cm = " + FixedText(dRatio / 100.0, 2)
                     : "1 in. = " + FixedText(dRatio * kMetresPerInch * kFeetPerMetre, 2)) +
        " " + std::string(UnitWord(EUnit::Length, nUnits));
    return "Scale 1 : " + FixedText(dRatio, 0) + " (" + sPaper +
           "), reduced from the saved scale to fit the section on the page";
}
