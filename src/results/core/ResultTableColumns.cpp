/*
 * Describes the columns of each results table as a constexpr array of CResultColumn, and hands
 * each array out through an accessor that wraps it, once, in a function-local static CResultTable
 * with its file and report heading line counts and caret rules. Columns are written with
 * designated initializers, so whatever a column leaves out keeps its default: nAt -1, empty texts,
 * no unit, no report x. Recurring shapes, such as a number with a word and a bracketed unit on two
 * consecutive file lines, optionally with headings stacked above, come from constexpr builders
 * that the arrays call. Each array's first entry is the row-number column, which is left empty in
 * the total settlements table.
 */
#include "results/core/ResultTableColumns.h"

// A column names only what it shows; every member it leaves out keeps its default (no text, no
// unit, no place on the report page).
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// A number column whose symbol stands on the band's row nSymbolRow and whose word stands on the
// files' last heading line nWordLine from character nAt, the unit in brackets on the line below
// from nUnitAt, each value nFieldWidth wide with nFileDecimals decimals.
struct CLineColumn {
    // The kind whose word fills every "%u" of the column's unit texts.
    EUnit unit;
    // Text of the band heading on row nSymbolRow, written with the same HTML entities and tags as
    // the other band texts.
    std::string_view sSymbol;
    // The word written in both files on line nWordLine.
    std::string_view sWord;
    // Character column of the word in the text file.
    int nAt;
    // Character column of "[%u]" on line nWordLine + 1 of the text file.
    int nUnitAt;
};
// Puts the symbol on the band, and in both files the word on line nWordLine and "[%u]" on the line
// below it. With LayerStress's nWordLine 2, {Stress, ..., "Sigma'-o", 40, 41} gives text[2] =
// "Sigma'-o" at 40 and text[3] = "[%u]" at 41. nWordLine must leave room for that next line, so it
// is at most kColumnLines - 2.
constexpr CResultColumn LineColumn(const CLineColumn& c, int nSymbolRow, int nWordLine,
                                   std::string_view sScreenUnit, int nScreenDecimals,
                                   int nFileDecimals) {
    CResultColumn column;
    column.unit = c.unit;
    // Row nSymbolRow with span 1; nShift keeps its default 0, so the symbol stands over this
    // column.
    column.screen[0] = {nSymbolRow, 1, c.sSymbol};
    column.sScreenUnit = sScreenUnit;
    column.nScreenDecimals = nScreenDecimals;
    const auto n = static_cast<std::size_t>(nWordLine);
    // These entries leave nWidth 0 and bEndsAt false: the word starts at nAt and nothing pads it.
    column.text[n] = {c.nAt, c.sWord};
    column.text[n + 1] = {c.nUnitAt, "[%u]"};
    column.sheet[n] = c.sWord;
    column.sheet[n + 1] = "[%u]";
    // Every column built here is ten characters wide in the text file, whatever its decimals;
    // nReportX stays -1, so the report page prints none of them.
    column.nFieldWidth = 10;
    column.nFileDecimals = nFileDecimals;
    return column;
}

// The column with a heading above what it has: on the band before its other headings (unless
// screen has no row) and on the files' heading line nLine.
constexpr CResultColumn Above(CResultColumn column, CScreenHeading screen, int nLine,
                              CPlacedText text, std::string_view sCell) {
    // A heading with no row leaves the band as it is; only the file lines change.
    if (screen.nRow >= 0) {
        // Walks down from the last slot so that each heading moves before its slot is overwritten;
        // the heading in the last slot is dropped. A LineColumn uses only slot 0, so two nested
        // Above calls fill all three slots: in the stress increase table, the dSigma-z column ends
        // up with the surcharge heading, then "Normal Stress", then its symbol.
        for (std::size_t k = column.screen.size() - 1; k > 0; --k) {
            column.screen[k] = column.screen[k - 1];
        }
        column.screen[0] = screen;
    }
    column.text[static_cast<std::size_t>(nLine)] = text;
    column.sheet[static_cast<std::size_t>(nLine)] = sCell;
    return column;
}

// A stress near the top or near the bottom of a layer in the layer table.
constexpr CResultColumn LayerStress(const CLineColumn& c) {
    return LineColumn(c, 1, 2, "[%u]", 1, 2);
}

// A column of the stress increments along a line of nodes.
constexpr CResultColumn Increment(const CLineColumn& c) {
    return LineColumn(c, 2, 2, "[ %u ]", 2, 2);
}

constexpr CResultColumn kUltimateSettlement[] = {
    {.screen = {{{0, 1, "Node\n#"}}},
     .text = {{{3, "Node"}, {5, "#"}}},
     .sheet = {"Node", "#"},
     .report = {{{600, "Node"}, {600, "  #"}}}},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "\nX"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 3,
     .text = {{{}, {18, "X"}, {17, "[%u]"}}},
     .sheet = {"", "X", "[%u]"},
     .nFieldWidth = 18,
     .nFileDecimals = 3,
     .report = {{{}, {2200, "X"}, {2000, "[ %u.]"}}},
     .nReportX = 2000,
     .nReportDecimals = 2},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "\nY"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 3,
     .text = {{{}, {29, "Y"}, {28, "[%u]"}}},
     .sheet = {"", "Y", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 3,
     .report = {{{}, {3200, "Y"}, {3000, "[ %u.]"}}},
     .nReportX = 3000,
     .nReportDecimals = 2},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Original\nZ"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 4,
     .text = {{{36, "Original"}, {40, "Z"}, {39, "[%u]"}}},
     .sheet = {"Original", "Z", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 4,
     .report = {{{4100, "Original"}, {4200, "Z"}, {4000, "[ %u.]"}}},
     .nReportX = 4000,
     .nReportDecimals = 2},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Settlement\nSc"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 4,
     .text = {{{47, "Settlement"}, {50, "Sc"}, {50, "[%u]"}}},
     .sheet = {"Settlement", "Sc", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 4,
     .report = {{{5100, "Settlement"}, {5200, "Sc"}, {5000, "[ %u.]"}}},
     .nReportX = 5000,
     .nReportDecimals = 2},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Final\nZ"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 4,
     .text = {{{60, "Final"}, {62, "Z"}, {61, "[%u]"}}},
     .sheet = {"Final", "Z", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 4,
     .report = {{{6100, "Final"}, {6200, "Z *"}, {6000, "[ %u.]"}}},
     .nReportX = 6000,
     .nReportDecimals = 2},
};

// A heading wraps to its column's width; its brackets keep to their words.
constexpr CResultColumn kLayerSettlement[] = {
    {.screen = {{{0, 1, "Layer<br>#"}}},
     .text = {{{3, "Layer"}, {5, "#"}}},
     .sheet = {"Layer", "#"}},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Z<br>(&nbsp;top of Layer&nbsp;)"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 3,
     .text = {{{13, "Z"}, {10, "Top of"}, {10, "Layer"}, {11, "[%u]"}}},
     .sheet = {"Z", "Top of", "Layer", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 3},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Z<br>(&nbsp;bottom of Layer&nbsp;)"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 3,
     .text = {{{22, "Z"}, {19, "Bottom of"}, {19, "Layer"}, {20, "[%u]"}}},
     .sheet = {"Z", "Bottom of", "Layer", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 3},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Sc (&nbsp;j&nbsp;)"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 4,
     .text = {{{}, {31, "Sc(j)"}, {}, {31, "[%u]"}}},
     .sheet = {"", "Sc(j)", "", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 4},
    Above(Above(LayerStress({EUnit::Stress, "&sigma;'<sub>o</sub>", "Sigma'-o", 40, 41}),
                {0, 3, "Near top of Layer"}, 0, {47, "Near top of layer"}, "Near top of layer"),
          {}, 1, {39, "------------------------------"},
          "----------------------------------------------"),
    LayerStress({EUnit::Stress, "&sigma;'<sub>p</sub>", "Sigma'-p", 50, 51}),
    LayerStress({EUnit::Stress, "d&sigma;<sub>z</sub>", "dSigma-z", 60, 61}),
    Above(Above(LayerStress({EUnit::Stress, "&sigma;'<sub>o</sub>", "Sigma'-o", 70, 71}),
                {0, 3, "Near bottom of Layer"}, 0, {77, "Near bottom of layer"},
                "Near bottom of layer"),
          {}, 1, {72, "------------------------------   "},
          "----------------------------------------------   "),
    LayerStress({EUnit::Stress, "&sigma;'<sub>p</sub>", "Sigma'-p", 80, 81}),
    LayerStress({EUnit::Stress, "d&sigma;<sub>z</sub>", "dSigma-z", 90, 91}),
};

// The stress increments along a line of nodes.
constexpr CResultColumn kStressIncrease[] = {
    {.screen = {{{2, 1, "#"}}}, .text = {{{}, {}, {5, "#"}}}, .sheet = {"", "", "#"}},
    Above(Increment({EUnit::Length, "Z", "Z", 12, 11}), {1, 1, "Elevation,"}, 1, {9, "Elevation"},
          "Elevation"),
    Above(Increment({EUnit::Length, "X", "X", 21, 20}), {1, 2, "----------"}, 1, {}, ""),
    Increment({EUnit::Length, "Y", "Y", 30, 29}),
    Above(Above(Increment({EUnit::Stress, "d&sigma;<sub>z</sub>", "dSigma-z", 40, 41}),
                {1, 3, "----------&nbsp; Normal Stress &nbsp;----------"}, 1,
                {40, "-------Norma Stress---------"}, "Norma Stress"),
          {0, 8, "S T R E S S &nbsp; D U E &nbsp; T O &nbsp;&nbsp; S U R C H A R G E :"}, 0,
          {55, "S T R E S S   D U E   T O   S U R C H A R G E"},
          "S T R E S S   D U E   T O   S U R C H A R G E"),
    Increment({EUnit::Stress, "d&sigma;<sub>x</sub>", "dSigma-x", 50, 51}),
    Increment({EUnit::Stress, "d&sigma;<sub>y</sub>", "dSigma-y", 60, 61}),
    Above(Increment({EUnit::Stress, "&tau;<sub>xy</sub>", "Tau-xy", 70, 71}),
          {1, 3, "----------&nbsp; Shear Stress &nbsp;----------"}, 1,
          {70, "-----Shear Stress-----------"}, "Shear Stress"),
    Increment({EUnit::Stress, "&tau;<sub>yz</sub>", "Tau-yz", 80, 81}),
    Increment({EUnit::Stress, "&tau;<sub>zx</sub>", "Tau-zx", 90, 91}),
    Above(Increment({EUnit::Stress, "&tau;<sub>max</sub><br>(X--Z)", "(X-Z)", 100, 101}), {}, 1,
          {100, "Tau-max"}, "Tau-max"),
    Above(Increment({EUnit::Stress, "&tau;<sub>max</sub><br>(Y--Z)", "(Y-Z)", 110, 111}), {}, 1,
          {110, "Tau-max"}, "Tau-max"),
};

// The vertical stresses along a line of nodes: overburden, pore water, effective, increment and
// their sum.
constexpr CResultColumn kOverburden[] = {
    {.screen = {{{1, 1, "#"}}}, .text = {{{}, {}, {4, "#"}}}, .sheet = {"", "", "#"}},
    {.unit = EUnit::Length,
     .screen = {{{0, 3, "Elevation"}, {1, 1, "Z"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 2,
     .text = {{{}, {}, {11, "Elevation"}, {14, "Z"}, {13, "[%u]"}}},
     .sheet = {"", "", "Elevation", "Z", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 2},
    {.unit = EUnit::Length,
     .screen = {{{1, 1, "X"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 2,
     .text = {{{}, {}, {}, {24, "X"}, {23, "[%u]"}}},
     .sheet = {"", "", "", "X", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 2},
    {.unit = EUnit::Length,
     .screen = {{{1, 1, "Y"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 2,
     .text = {{{}, {}, {}, {34, "Y"}, {33, "[%u]"}}},
     .sheet = {"", "", "", "Y", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 2},
    {.unit = EUnit::Stress,
     .screen = {{{0, 1, "Overburden Total Stress,"}, {1, 1, "&sigma;<sub>o,z</sub>"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 2,
     .text = {{{43, "Overburden"}, {43, "Total"}, {43, "Stress,"}, {43, "Sigma-oz"}, {44, "[%u]"}}},
     .sheet = {"Overburden", "Total", "Stress,", "Sigma-oz", "[%u]"},
     .nFieldWidth = 12,
     .nFileDecimals = 2},
    {.unit = EUnit::Stress,
     .screen = {{{0, 1, "Water Pressure"}, {1, 1, "u"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 2,
     .text = {{{55, "Water"}, {55, "Pressure,"}, {}, {55, "u"}, {56, "[%u]"}}},
     .sheet = {"Water", "Pressure,", "", "u", "[%u]"},
     .nFieldWidth = 12,
     .nFileDecimals = 2},
    {.unit = EUnit::Stress,
     .screen = {{{0, 1, "Overburden Effective Stress,"},
                 {1, 1, "&sigma;'<sub>o</sub> = &sigma;<sub>o,z</sub> &minus; u"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 2,
     .text =
         {{{67, "Overburden"}, {67, "Effective"}, {67, "Stress,"}, {67, "Sigma'-o"}, {68, "[%u]"}}},
     .sheet = {"Overburden", "Effective", "Stress,", "Sigma'-o", "[%u]"},
     .nFieldWidth = 12,
     .nFileDecimals = 2},
    {.unit = EUnit::Stress,
     .screen = {{{0, 1, "Normal Stress Increment,"}, {1, 1, "d&sigma;<sub>z</sub>"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 2,
     .text =
         {{{79, "Normal"}, {79, "Stress"}, {79, "Increment,"}, {79, "dSigma-z    "}, {80, "[%u]"}}},
     .sheet = {"Normal", "Stress", "Increment,", "dSigma-z", "[%u]"},
     .nFieldWidth = 12,
     .nFileDecimals = 2},
    {.unit = EUnit::Stress,
     .screen = {{{0, 1, "Superimposed Vertical Stress ="},
                 {1, 1, "= &sigma;'<sub>o</sub> + d&sigma;<sub>z</sub>"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 2,
     .text = {{{91, "Superimposed"}, {91, "Vertical"}, {91, "Stress,"}, {}, {92, "[%u]", 6}}},
     .sheet = {"Superimposed", "Vertical", "Stress,", "", "[%u]"},
     .nFieldWidth = 12,
     .nFileDecimals = 2},
};

// The immediate settlement of one node, layer by layer.
constexpr CResultColumn kElastic[] = {
    {.screen = {{{0, 1, "Layer\n   #"}}},
     .text = {{{3, "Layer"}, {5, "#"}}},
     .sheet = {"Layer", "#"}},
    {.unit = EUnit::Stress,
     .screen = {{{0, 1, "Young's Modulus, E"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 0,
     .text = {{{16, "Young's"}, {16, "Modulus,"}, {18, "E"}, {16, "[%u]"}}},
     .sheet = {"Young's", "Modulus,", "E", "[%u]"},
     .nFieldWidth = 14,
     .nFileDecimals = 0,
     .nReportX = 5000,
     .nReportDecimals = 0},
    {.screen = {{{0, 1, "Poisson's Ratio, \u03bc"}}},
     .nScreenDecimals = 4,
     .text = {{{31, "Poisson's"}, {31, "Ratio"}, {32, "Muu"}}},
     .sheet = {"Poisson's", "Ratio", "Muu"},
     .nFieldWidth = 18,
     .nFileDecimals = 4,
     .nReportX = 6000,
     .nReportDecimals = 4},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Approximate elastic (immediate) settlement of each layer,   ( Si ) k :"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 4,
     .text = {{{44, "Approximate elastic "},
               {44, "(immediate) settlement"},
               {44, "of each layer, (Si) k:"},
               {51, "[%u]"}}},
     .sheet = {"Approximate elastic ", "(immediate) settlement", "of each layer, (Si) k:", "[%u]"},
     .nFieldWidth = 18,
     .nFileDecimals = 4,
     .nReportX = 7000,
     .nReportDecimals = 4},
};

// The secondary compression of every foundation layer at one vertical. The grid shows whether a
// layer consolidates as a picture; both files write it as a word.
constexpr CResultColumn kCreep[] = {
    {.text = {{{}, {}, {3, "#"}}}, .sheet = {"", "", "   #"}},
    {.screen = {{{0, 1, "Layer\rUndergoing\rConsolidation"}}},
     .text = {{{10, "Layer"}, {10, "Undegoing"}, {8, "Consolidation"}}},
     .sheet = {"Layer", "Undegoing", "Consolidation"},
     .nFieldWidth = 10},
    {.screen = {{{0, 1, "C\u03b1 / Cc"}}},
     .nScreenDecimals = 4,
     .text = {{{23, "C-alpha"}, {23, "over"}, {23, "Cc"}}},
     .sheet = {"C-alpha", "over", "Cc"},
     .nFieldWidth = 10,
     .nFileDecimals = 4},
    {.screen = {{{0, 1, "Cc"}}},
     .nScreenDecimals = 4,
     .text = {{{33, "Cc"}}},
     .sheet = {"Cc"},
     .nFieldWidth = 10,
     .nFileDecimals = 4,
     .nReportX = 3200,
     .nReportDecimals = 4},
    {.screen = {{{0, 1, "C\u03b1"}}},
     .nScreenDecimals = 4,
     .text = {{{41, "C-alpha"}}},
     .sheet = {"C-alpha"},
     .nFieldWidth = 10,
     .nFileDecimals = 4,
     .nReportX = 4200,
     .nReportDecimals = 4},
    {.screen = {{{0, 1, "e\u2080"}}},
     .nScreenDecimals = 4,
     .text = {{{51, "e-sub-0"}}},
     .sheet = {"e-sub-0"},
     .nFieldWidth = 10,
     .nFileDecimals = 4,
     .nReportX = 5200,
     .nReportDecimals = 4},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "H\r[ %u ]"}}},
     .nScreenDecimals = 2,
     .text = {{{64, "H"}, {}, {63, "[%u]"}}},
     .sheet = {"H", "", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 2,
     .nReportX = 6200,
     .nReportDecimals = 2},
    {.screen = {{{0, 1, "t\u2082 / t\u2081"}}},
     .nScreenDecimals = 1,
     .text = {{{72, "t2/t1"}}},
     .sheet = {"t2/t1"},
     .nFieldWidth = 10,
     .nFileDecimals = 1,
     .nReportX = 7200,
     .nReportDecimals = 1},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Ss\r[ %u ]"}}},
     .nScreenDecimals = 3,
     .text = {{{83, "Ss"}, {}, {83, "[%u]"}}},
     .sheet = {"Ss", "", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 3,
     .nReportX = 8200,
     .nReportDecimals = 3},
};

// The fifteen cases of a run history.
constexpr CResultColumn kRunHistory[] = {
    {.report = {{{600, "Case"}, {600, "  #"}}}},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "X\r\r\r\r[ %u ]"}}},
     .nScreenDecimals = 2,
     .report =
         {{{1800, "Location of 1D"}, {1800, "    Section :"}, {1600, "(X)"}, {1600, "[ %u.]"}}},
     .nReportX = 1400,
     .nReportDecimals = 2},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Y\r\r\r\r[ %u ]"}}},
     .nScreenDecimals = 2,
     .report = {{{}, {}, {2600, "(Y)"}, {2600, "[ %u.]"}}},
     .nReportX = 2400,
     .nReportDecimals = 2},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Ultimate\rSettlement,\rSc\r\r[ %u ]"}}},
     .nScreenDecimals = 3,
     .report = {{{3400, "Ultimate"}, {3400, "Settlement,"}, {3400, "      Sc"}, {3400, "[ %u.]"}}},
     .nReportX = 3400,
     .nReportDecimals = 3},
    {.screen = {{{0, 1, "After...\r\r\r\r[ days ]"}}},
     .nScreenDecimals = 1,
     .report = {{{4400, "After..."}, {}, {}, {4400, "[ days ]"}}},
     .nReportX = 4400,
     .nReportDecimals = 1},
    // Settled so far, to the same decimals as the ultimate settlement beside it.
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Actual\rSettlement\r\r\r[ %u ]"}}},
     .nScreenDecimals = 3,
     .report = {{{5400, "Actual"}, {5400, "Settlement,"}, {}, {5400, "[ %u.]"}}},
     .nReportX = 5400,
     .nReportDecimals = 3},
    {.screen = {{{0, 1, "U-ave.\r(min. for\rall consol.\rlayers)\r[ % ]"}}},
     .nScreenDecimals = 1,
     .report =
         {{{6400, "U-ave"}, {6400, "(min.for all"}, {6400, " consol.layers)"}, {6400, "[ % ]"}}},
     .nReportX = 6400,
     .nReportDecimals = 1},
    {.screen = {{{0, 1, "R E M A R K S"}}},
     .report = {{{7400, "       U S E R ' S "}, {7400, "D E S C R I P T I O N "}}},
     .nReportX = 7400},
};

// The settlement of a layer at one of the tabulated times, in the total settlements table.
constexpr CResultColumn SettlementAtTime(std::string_view sScreen, std::string_view sFile,
                                         int nAt) {
    // One file line only: SettlementAtTime("t(3)", "t3", 37) puts "t(3)" on band row 0 and "t3" at
    // character 37 of the text file's single heading line, with four decimals on screen and in the
    // files.
    CResultColumn column;
    column.unit = EUnit::Length;
    column.screen[0] = {0, 1, sScreen};
    column.sScreenUnit = "[ %u ]";
    column.nScreenDecimals = 4;
    // The text file's time headings stand ten characters apart; the last ends in two blanks.
    column.text[0] = {nAt, sFile, sFile == "t10" ? 5 : 0};
    // The spreadsheet cell repeats the file's short name rather than the band's text.
    column.sheet[0] = sFile;
    // Ten characters per field, matching the ten characters between time headings.
    column.nFieldWidth = 10;
    column.nFileDecimals = 4;
    return column;
}

// The settlement of every layer at the tabulated times t0 to t10; its rows have no numbers.
constexpr CResultColumn kTotalSettlements[] = {
    {},
    SettlementAtTime("t(0)", "t0", 7),
    SettlementAtTime("t(1)", "t1", 17),
    SettlementAtTime("t(2)", "t2", 27),
    SettlementAtTime("t(3)", "t3", 37),
    SettlementAtTime("t(4)", "t4", 47),
    SettlementAtTime("t(5)", "t5", 57),
    SettlementAtTime("t(6)", "t6", 67),
    SettlementAtTime("t(7)", "t7", 77),
    SettlementAtTime("t(8)", "t8", 87),
    SettlementAtTime("t(9)", "t9", 97),
    SettlementAtTime("t(10)", "t10", 107),
};

// The consolidation of every layer with vertical drains. On screen the drain column shows its two
// answers side by side, and the layer's heading stands over the grid's first column.
constexpr CResultColumn kPvdResults[] = {
    {.text = {{{3, "Layer"}}}, .sheet = {"Layer", "  #"}},
    {.screen = {{{0, 1, "Layer Undergoing Consolidation", -1}}},
     .text = {{{}, {1, "Undergoing"}, {0, "Consolidation"}, {4, "NO / YES"}}},
     .sheet = {"Layer", "Undergoing", "Consolidation", "NO/YES"}},
    {.screen = {{{0, 1, "PVD installed through layer :\nNo", -1}, {0, 1, "\nYes"}}},
     .text = {{{17, "PVD installed"}, {17, "Through Layer:"}, {}, {21, "NO / YES"}}},
     .sheet = {"PVD installed", "Through Layer:", "", "NO/YES"}},
    {.screen = {{{0, 1, "Uv\n[ % ]"}}},
     .nScreenDecimals = 2,
     .text = {{{39, "Uv"}, {}, {}, {39, "[%]"}}},
     .sheet = {"Uv", "", "", "[%]"},
     .nFieldWidth = 18,
     .nFileDecimals = 2},
    {.screen = {{{0, 1, "Uh\n[ % ]"}}},
     .nScreenDecimals = 2,
     .text = {{{49, "Uh"}, {}, {}, {49, "[%]"}}},
     .sheet = {"Uh", "", "", "[%]"},
     .nFieldWidth = 10,
     .nFileDecimals = 2},
    {.screen = {{{0, 1, "Uave.\n[ % ]"}}},
     .nScreenDecimals = 2,
     .text = {{{59, "Uave."}, {}, {}, {60, "[%]"}}},
     .sheet = {"Uave.", "", "", "[%]"},
     .nFieldWidth = 10,
     .nFileDecimals = 2},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Sc-ult"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 3,
     .text = {{{67, "Sc-ult"}, {}, {}, EndingAt(72, "[%u]")}},
     .sheet = {"Sc-ult", "", "", "[%u]"},
     .nFieldWidth = 10,
     .nFileDecimals = 3},
    {.unit = EUnit::Length,
     .screen = {{{0, 1, "Sc ( t )"}}},
     .sScreenUnit = "[ %u ]",
     .nScreenDecimals = 3,
     .text = {{{78, "Sc(t)"}, {}, {}, EndingAt(83, "[%u] ")}},
     .sheet = {"Sc(t)", "", "", "[%u] "},
     .nFieldWidth = 10,
     .nFileDecimals = 3},
};

} // namespace

// Three file lines and three report lines, each set with its units last; both caret rules keep
// their AnyNonzero default. As with every accessor below, the table is built on the first call and
// the same object is returned afterwards.
const CResultTable& UltimateSettlementColumns() {
    static const CResultTable table{kUltimateSettlement, 3, 3};
    return table;
}

const CResultTable& LayerSettlementColumns() {
    static const CResultTable table{kLayerSettlement, 4, 0};
    return table;
}

const CResultTable& StressIncreaseColumns() {
    static const CResultTable table{kStressIncrease, 4, 0, ECaretRule::NotMinusOne};
    return table;
}

const CResultTable& OverburdenColumns() {
    static const CResultTable table{kOverburden, 5, 0, ECaretRule::NotMinusOne};
    return table;
}

const CResultTable& ElasticColumns() {
    // Only a caret flag of 1 asks the files for the caret; 0 and -1 both write the superscript.
    static const CResultTable table{kElastic, 4, 0, ECaretRule::NotMinusOne, ECaretRule::OnlyOne};
    return table;
}

const CResultTable& CreepColumns() {
    static const CResultTable table{kCreep, 3, 0};
    return table;
}

const CResultTable& RunHistoryColumns() {
    static const CResultTable table{kRunHistory, 0, 4};
    return table;
}

// A single file line, which SetExportHeadings takes as the units line, leaving no heading lines
// above it. The first column is wholly default: PlacedLine skips it, but CellLine gives it an
// empty cell, so t0 lands in the spreadsheet's second cell.
const CResultTable& TotalSettlementColumns() {
    static const CResultTable table{kTotalSettlements, 1, 0};
    return table;
}

const CResultTable& PvdResultColumns() {
    static const CResultTable table{kPvdResults, 4, 0};
    return table;
}
