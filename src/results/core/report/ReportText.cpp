#include "results/core/report/ReportText.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"

#include <algorithm>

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

// Cuts sText into at most nMaxLines lines from its first character on. A line starting at p is
// the rest of the text when restFits(p); else it holds the nFit = fitting(p) characters from p,
// or ends at the last blank among characters p + nFit down to p + nShortest (nShortest >= 1),
// dropping that blank, when there is one.
template <class RestFits, class Fitting>
std::vector<std::string> WrapAtBlanks(std::string_view sText,
                                      const std::vector<std::size_t>& starts, std::size_t nMaxLines,
                                      std::size_t nShortest, RestFits restFits, Fitting fitting) {
    const std::size_t nLength = starts.size() - 1;
    const auto isBlank = [&](std::size_t n) { return n < nLength && sText[starts[n]] == ' '; };
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (lines.size() < nMaxLines && p < nLength) {
        if (restFits(p)) {
            lines.push_back(Characters(sText, starts, p, nLength));
            break;
        }
        const std::size_t nFit = fitting(p);
        std::size_t j = nFit;
        while (j >= nShortest && !isBlank(p + j)) {
            --j;
        }
        if (j >= nShortest) {
            lines.push_back(Characters(sText, starts, p, p + j));
            p += j + 1;
        } else {
            lines.push_back(Characters(sText, starts, p, p + nFit));
            p += nFit;
        }
    }
    return lines;
}

} // namespace

std::vector<std::string> WrapDescription(std::string_view sText) {
    const std::vector<std::size_t> starts = CharacterStarts(sText);
    const std::size_t nLength = starts.size() - 1;
    return WrapAtBlanks(
        sText, starts, kDescriptionLines, kShortestBrokenLine,
        [&](std::size_t p) { return nLength - p < kDescriptionWidth; },
        [](std::size_t) { return kDescriptionWidth; });
}

std::vector<std::string> WrapToWidth(std::string_view sText, int nWidth,
                                     const std::function<int(std::string_view)>& textWidth,
                                     std::size_t nMaxLines) {
    const std::vector<std::size_t> starts = CharacterStarts(sText);
    const std::size_t nLength = starts.size() - 1;
    const std::size_t nMostChars = static_cast<std::size_t>(std::max(nWidth, 1));
    const auto fits = [&](std::size_t p, std::size_t nEnd) {
        return nEnd - p <= nMostChars && textWidth(Characters(sText, starts, p, nEnd)) <= nWidth;
    };
    // The characters that fit from p, by halving: at least one, at most nMostChars.
    const auto fitting = [&](std::size_t p) {
        std::size_t nFit = 1;
        std::size_t nTooMany = std::min(nLength - p, nMostChars) + 1;
        while (nTooMany - nFit > 1) {
            const std::size_t nTry = nFit + (nTooMany - nFit) / 2;
            if (fits(p, p + nTry)) {
                nFit = nTry;
            } else {
                nTooMany = nTry;
            }
        }
        return nFit;
    };
    return WrapAtBlanks(
        sText, starts, nMaxLines, 1, [&](std::size_t p) { return fits(p, nLength); }, fitting);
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
