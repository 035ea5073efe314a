// How the writers lay out a table from the description of its columns: the text file's placed
// headings, the spreadsheet's cells, the units in each medium, the value fields, the dialog's
// band and the report's headings.
#include "results/core/ResultColumns.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

// A column names only what it shows.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Row numbers, a stress under a group heading and a length.
constexpr CResultColumn kColumns[] = {
    {.screen = {{{1, 1, "#"}}}, .text = {{{2, "No"}}}, .sheet = {"No"}, .report = {{{600, "No"}}}},
    {.unit = EUnit::Stress,
     .screen = {{{0, 2, "Group"}, {1, 1, "s"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 1,
     .text = {{{8, "Stress"}, {7, "[%u]", 12}}},
     .sheet = {"Stress", "[%u]"},
     .nFieldWidth = 12,
     .nFileDecimals = 2,
     .report = {{{2000, "Stress"}, {2000, "[%u]"}}},
     .nReportX = 2000,
     .nReportDecimals = 1},
    {.unit = EUnit::Length,
     .screen = {{{1, 1, "Z\n[ %u ]"}}},
     .nScreenDecimals = 0,
     .text = {{{}, {22, "[%u]", 6}}},
     .sheet = {"", "[%u]"},
     .nFieldWidth = 8,
     .nFileDecimals = 3,
     .report = {{{}, {3000, "[ %u.]"}}},
     .nReportX = 3000,
     .nReportDecimals = 2},
};
const CResultTable kTable{kColumns, 2, 2, ECaretRule::NotMinusOne, ECaretRule::OnlyOne};

CExportFrame Headings(CExportKind eKind, int nUnits, int bCaret) {
    CExportFrame frame;
    SetExportHeadings(frame, kTable, eKind, nUnits, bCaret);
    return frame;
}

TEST(ResultColumns, TextFilePlacesEachTextAtItsCharacterColumn) {
    // Hand-placed: "No" from character 2, "Stress" from 8; the stress unit from 7 and the length
    // unit from 22, each filled with blanks to its width (12, 6). "²" is one character, as it is
    // one byte on disk.
    struct {
        int nUnits;
        int bCaret;
        const char* sUnits;
    } const cases[] = {
        {0, 0, "       [kPa]          [m]   "},
        {1, 1, "       [lb/ft^2]      [ft]  "},
        {1, 0, "       [lb/ft \u00b2]      [ft]  "},
        {1, -1, "       [lb/ft \u00b2]      [ft]  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bCaret);
        const CExportFrame frame = Headings(CExportKind::Text, c.nUnits, c.bCaret);
        EXPECT_EQ(frame.m_headingLines, std::vector<std::string>{"  No    Stress"});
        EXPECT_EQ(frame.m_sUnitsLine, c.sUnits);
    }
}

TEST(ResultColumns, ATextPlacedByItsEndEndsThereWhateverTheUnitsWord) {
    constexpr CResultColumn kEnding[] = {
        {}, {.unit = EUnit::Length, .text = {{EndingAt(10, "[%u] ")}}}};
    const CResultTable table{kEnding, 1, 0};
    EXPECT_EQ(ExportHeadingLines(table, CExportKind::Text, 0, 0).front(), "      [m] ");
    EXPECT_EQ(ExportHeadingLines(table, CExportKind::Text, 1, 0).front(), "     [ft] ");
}

TEST(ResultColumns, ABandHeadingMayStandOverAnotherColumn) {
    // A table whose second column shows as two on screen: its headings take band columns 1 and
    // 2, the third column's band column 3.
    constexpr CResultColumn kSplit[] = {
        {}, {.screen = {{{0, 1, "No", 0}, {0, 1, "Yes", 1}}}}, {.screen = {{{0, 1, "Value", 1}}}}};
    const CResultTable table{kSplit, 1, 0};
    std::vector<int> columns;
    for (const CBandHeading& heading : ScreenHeadings(table, 0, 0)) {
        columns.push_back(heading.nColumn);
    }
    EXPECT_EQ(columns, (std::vector<int>{1, 2, 3}));
}

TEST(ResultColumns, SpreadsheetCellsEndWithTheLastCellThatHasText) {
    const CExportFrame frame = Headings(CExportKind::Spreadsheet, 0, 0);
    EXPECT_EQ(frame.m_headingLines, std::vector<std::string>{"No\tStress"});
    EXPECT_EQ(frame.m_sUnitsLine, "\t[kPa]\t[m]");
}

TEST(ResultColumns, EachMediumKeepsTheCaretFormForTheFlagsItsRuleNames) {
    const CResultColumn stress{.unit = EUnit::Stress};
    struct {
        ECaretRule eRule;
        int bFlag;
        const char* sExpected;
    } const cases[] = {
        {ECaretRule::AnyNonzero, 1, "lb/ft^2"},        {ECaretRule::AnyNonzero, -1, "lb/ft^2"},
        {ECaretRule::AnyNonzero, 0, "lb/ft \u00b2"},   {ECaretRule::NotMinusOne, 2, "lb/ft^2"},
        {ECaretRule::NotMinusOne, -1, "lb/ft \u00b2"}, {ECaretRule::OnlyOne, 1, "lb/ft^2"},
        {ECaretRule::OnlyOne, 2, "lb/ft \u00b2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bFlag);
        EXPECT_EQ(WithUnit("%u", stress, c.eRule, 1, c.bFlag), c.sExpected);
    }
    // A column without a unit leaves the text as it is.
    EXPECT_EQ(WithUnit("[%u]", CResultColumn{}, ECaretRule::AnyNonzero, 0, 0), "[%u]");
}

TEST(ResultColumns, ValuesTakeTheirColumnsFieldsAndDecimals) {
    const std::array<double, 2> values{-1234.567, 0.0005};
    EXPECT_EQ(ExportFields(kTable, values), (std::vector<std::string>{"    -1234.57", "   0.001"}));
    EXPECT_EQ(ScreenFormats(kTable), (std::vector<std::string>{"0.0", "0"}));
}

// On the report a value keeps to the room from its column's x to the next column's (xLast after
// the last column), a blank's width clear of it. Measured here at 100 twips a character, the
// 1000 twips between the columns hold 9 characters.
TEST(ResultColumns, ReportValuesKeepToTheirColumns) {
    const auto width = [](std::string_view s) { return 100 * static_cast<int>(s.size()); };
    const struct {
        int nColumn;
        double dValue;
        int xLast;
        const char* sExpected;
    } cases[] = {
        {2, 12.346, 4000, "12.35"},
        {1, 1234567.8, 4000, "1234567.8"}, // 9 characters: just fits
        // One more: the stress column ends at the length column's 3000, not at xLast.
        {1, -1234567.8, 4000, "-1.2E+06"},
        {2, 1e13, 4000, "1.00E+13"},     // the last column's room runs to xLast
        {2, 123456.78, 3800, "1.2E+05"}, // 7 characters: "1.23E+05" would be 8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReportValue(kTable, c.nColumn, c.dValue, c.xLast, width), c.sExpected)
            << c.dValue;
    }
}

TEST(ResultColumns, DialogBandNamesEveryHeadingWithItsRowAndSpan) {
    const std::vector<CBandHeading> headings = ScreenHeadings(kTable, 1, 0);
    ASSERT_EQ(headings.size(), 4u);
    const CBandHeading expected[] = {
        {1, 0, 1, "#"}, {0, 1, 2, "Group"}, {1, 1, 1, "s"}, {1, 2, 1, "Z\n[ ft ]"}};
    for (std::size_t k = 0; k < headings.size(); ++k) {
        EXPECT_EQ(headings[k].nRow, expected[k].nRow);
        EXPECT_EQ(headings[k].nColumn, expected[k].nColumn);
        EXPECT_EQ(headings[k].nSpan, expected[k].nSpan);
        EXPECT_EQ(headings[k].sText, expected[k].sText);
    }
    EXPECT_EQ(ScreenUnit(kTable, 1, 1, -1), "[ lb/ft \u00b2 ]");
    EXPECT_EQ(ScreenUnit(kTable, 2, 1, 0), "");
}

TEST(ResultColumns, ReportDrawsTheHeadingsColumnByColumnAndTheUnitsLast) {
    const std::vector<CReportHeading> headings = ReportHeadings(kTable, 1, 1);
    ASSERT_EQ(headings.size(), 4u);
    const CReportHeading expected[] = {
        {600, 0, "No"}, {2000, 0, "Stress"}, {2000, 1, "[lb/ft^2]"}, {3000, 1, "[ ft.]"}};
    for (std::size_t k = 0; k < headings.size(); ++k) {
        EXPECT_EQ(headings[k].x, expected[k].x);
        EXPECT_EQ(headings[k].nLine, expected[k].nLine);
        EXPECT_EQ(headings[k].sText, expected[k].sText);
    }
}

} // namespace
