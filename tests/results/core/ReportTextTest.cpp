// Texts of the report cut by counting characters (the cover page's description and the paths)
// or wrapped to a measured width, and the scale line of a reduced geometry drawing.
#include "results/core/report/ReportText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string Repeat(const std::string& sText, int n) {
    std::string sAll;
    for (int i = 0; i < n; ++i) {
        sAll += sText;
    }
    return sAll;
}

std::vector<std::size_t> Lengths(const std::vector<std::string>& lines) {
    std::vector<std::size_t> lengths;
    for (const std::string& sLine : lines) {
        lengths.push_back(sLine.size());
    }
    return lengths;
}

TEST(ReportText, WrapsTheDescriptionAtBlanks) {
    struct CCase {
        std::string sText;
        std::vector<std::size_t> lengths;
    };
    const std::string x39y35 = std::string(39, 'x') + " " + std::string(35, 'y');
    const CCase cases[] = {
        {"", {}},
        {std::string(69, 'a'), {69}},
        {std::string(70, 'a'), {70}},
        {std::string(71, 'a'), {70, 1}},
        // The blank at 70 breaks the line right there.
        {std::string(70, 'a') + " " + std::string(5, 'b'), {70, 5}},
        // The only blank among characters 40 to 70 at 62.
        {std::string(62, 'a') + " " + std::string(20, 'b'), {62, 20}},
        // Blanks at 39 and 75 only: a hard cut after 70, the blank at 39 kept inside the line.
        {x39y35 + " " + std::string(10, 'z'), {70, 16}},
        // Six lines of 69 ("word " x 14 less its blank), the rest dropped.
        {Repeat("word ", 100), {69, 69, 69, 69, 69, 69}},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(Lengths(WrapDescription(c.sText)), c.lengths) << c.sText;
    }
    const std::vector<std::string> lines = WrapDescription(x39y35 + " " + std::string(10, 'z'));
    EXPECT_EQ(lines[1], std::string(5, 'y') + " " + std::string(10, 'z'));
}

TEST(ReportText, CountsCharactersNotBytes) {
    // 70 characters of two bytes each are one line; the 71st starts the next.
    const std::string sText = Repeat("é", 71);
    const std::vector<std::string> lines = WrapDescription(sText);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Repeat("é", 70));
    EXPECT_EQ(lines[1], "é");
    EXPECT_EQ(ShortenText(Repeat("é", 61), 60, 10, " ..... ", 50),
              Repeat("é", 10) + " ..... " + Repeat("é", 50));
}

TEST(ReportText, WrapsToAMeasuredWidthAtBlanks) {
    // 10 units a character, 30 a W: ten plain characters fill the width of 100.
    const auto width = [](std::string_view sText) {
        return static_cast<int>(10 * sText.size() +
                                20 * std::count(sText.begin(), sText.end(), 'W'));
    };
    struct CCase {
        std::string sText;
        std::size_t nMaxLines;
        std::vector<std::string> lines;
    };
    const CCase cases[] = {
        {"", 9, {}},
        // Texts that fit stay as they are, a lone blank too.
        {" ", 9, {" "}},
        {"short text", 9, {"short text"}},
        // "aaaa bbbb c" would be 110: the line ends at the blank before "cccc", which goes.
        {"aaaa bbbb cccc", 9, {"aaaa bbbb", "cccc"}},
        // Ten characters fill a line exactly; the blank after them goes.
        {"aaaaaaaaaa bb", 9, {"aaaaaaaaaa", "bb"}},
        // A word longer than a line is cut after its tenth character.
        {"abcdefghijklmnopqrstuvwxy", 9, {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {" abcdefghijklm", 9, {" abcdefghi", "jklm"}},
        // Measured, not counted: "WWW WWW" is 7 characters but 190 wide; "WWW " is 100.
        {"WWW WWW", 9, {"WWW", "WWW"}},
        {"WWWW", 9, {"WWW", "W"}},
        // Beyond the last line nothing is printed.
        {"aaaa bbbb cccc dddd eeee", 2, {"aaaa bbbb", "cccc dddd"}},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(WrapToWidth(c.sText, 100, width, c.nMaxLines), c.lines) << c.sText;
    }
}

TEST(ReportText, WrapsAHugeTextByMeasuringLinesOnly) {
    // A damaged file's remark of a million characters: three lines are measured, none of them
    // longer than the width's number of characters.
    std::size_t nLongestMeasured = 0;
    const auto width = [&nLongestMeasured](std::string_view sText) {
        nLongestMeasured = std::max(nLongestMeasured, sText.size());
        return static_cast<int>(10 * sText.size());
    };
    const std::vector<std::string> lines = WrapToWidth(std::string(1000000, 'x'), 100, width, 3);
    EXPECT_EQ(lines, std::vector<std::string>(3, std::string(10, 'x')));
    EXPECT_LE(nLongestMeasured, 100u);
}

TEST(ReportText, ShortensLongPaths) {
    std::string sPath;
    for (int i = 0; sPath.size() < 101; ++i) {
        sPath += static_cast<char>('a' + i % 26);
    }
    // Header: over 100 characters, 3 + "....." + the last 90.
    EXPECT_EQ(ShortenText(sPath, 100, 3, ".....", 90), "abc....." + sPath.substr(11));
    EXPECT_EQ(ShortenText(sPath.substr(0, 100), 100, 3, ".....", 90), sPath.substr(0, 100));
    // Cover: over 60 characters, 10 + " ..... " + the last 50.
    const std::string sCover = sPath.substr(0, 61);
    EXPECT_EQ(ShortenText(sCover, 60, 10, " ..... ", 50),
              sCover.substr(0, 10) + " ..... " + sCover.substr(11));
    EXPECT_EQ(ShortenText(sCover, 60, 10, " ..... ", 50).size(), 67u);
}

TEST(ReportText, ReducedScaleGivesTheRatioAndTheLengthOnACentimetreOrAnInch) {
    // 650 twips a metre: a metre is 650 / 1440 in. = 0.011465 m of paper, 1 : 87.22; a
    // centimetre of paper (566.93 twips) holds 0.8722 m, an inch (1440 twips) 2.2154 m =
    // 7.268 ft. 50 twips a metre: 1 : 1133.86, 11.34 m on a centimetre, 94.49 ft on an inch.
    const std::string sTail = "), reduced from the saved scale to fit the section on the page";
    EXPECT_EQ(ReducedScaleText(650.0, 0), "Scale 1 : 87 (1 cm = 0.87 m" + sTail);
    EXPECT_EQ(ReducedScaleText(650.0, 1), "Scale 1 : 87 (1 in. = 7.27 ft" + sTail);
    EXPECT_EQ(ReducedScaleText(50.0, 0), "Scale 1 : 1134 (1 cm = 11.34 m" + sTail);
    EXPECT_EQ(ReducedScaleText(50.0, 1), "Scale 1 : 1134 (1 in. = 94.49 ft" + sTail);
}

} // namespace
