#pragma once
// A result table's columns, described once for every place that writes the table: the dialog's
// grid, the text file, the spreadsheet file and the report page. A column gives, for each of
// them, its heading lines and the decimals of its values, and the kind of its unit; the writers
// below and the dialogs and report pages lay the columns out from that alone. The descriptions
// themselves are in ResultTableColumns.h.
//
// The first column of a table is the row number ("Node #", "Layer #"): it has headings but no
// values; the values of a row fill the columns after it, one each.

#include "app/core/TemporaryExport.h"
#include "app/core/UnitWords.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A text at a character column of an export line, or at an x in twips on a report page. In any
// heading text "%u" stands for the word of the column's unit, in the caret form the medium asks
// for ("lb/ft^2" or "lb/ft ²"); the text frames it ("[%u]", "[ %u.]").
struct CPlacedText {
    int nAt = -1; // -1: nothing on this line
    std::string_view sText;
    int nWidth = 0;       // blanks after the text fill it up to this many characters
    bool bEndsAt = false; // nAt is the column just after the text rather than its first
};
// A text that ends just before character column nEnd, whatever the length of its unit word.
constexpr CPlacedText EndingAt(int nEnd, std::string_view sText) {
    return {nEnd, sText, 0, true};
}

// The heading lines a column can have in one medium, the line of its unit among them.
inline constexpr int kColumnLines = 5;

// A heading over a dialog's table: on row nRow of the heading band, over nSpan columns from the
// one that gives it. Lines are parted by "\n" in a plain text, by "<br>" in a rich one.
struct CScreenHeading {
    int nRow = -1; // -1: none
    int nSpan = 1;
    std::string_view sText;
    int nShift = 0; // the band column, counted from the column that gives the heading
};
inline constexpr int kScreenHeadings = 3;

struct CResultColumn {
    std::optional<EUnit> unit; // none for the row numbers and for numbers without a unit

    // The dialog: the heading texts that start over this column (a text may span the next
    // columns too), the text of the unit static under it, and the decimals of the cells.
    std::array<CScreenHeading, kScreenHeadings> screen;
    std::string_view sScreenUnit;
    int nScreenDecimals = 0;

    // Both files: the heading lines down to the units line, placed at character columns in a text
    // file and as cells in a spreadsheet, and each value right-aligned in nFieldWidth characters
    // with nFileDecimals decimals.
    std::array<CPlacedText, kColumnLines> text;
    std::array<std::string_view, kColumnLines> sheet;
    int nFieldWidth = 0;
    int nFileDecimals = 0;

    // The report page: the heading lines at x in twips on consecutive lines, the value at
    // nReportX (-1: the page does not print the column) with nReportDecimals.
    std::array<CPlacedText, kColumnLines> report;
    int nReportX = -1;
    int nReportDecimals = 0;
};

// Which caret flags keep a unit's caret form ("lb/ft^2" rather than "lb/ft ²").
enum class ECaretRule {
    AnyNonzero,  // 1 and -1
    NotMinusOne, // any nonzero flag but -1, which the screen reads as 0
    OnlyOne,     // 1 alone
};

struct CResultTable {
    std::span<const CResultColumn> columns;
    int nFileLines = 0;   // heading lines of both files, the units line last
    int nReportLines = 0; // heading lines of the report page, the units line last
    ECaretRule eScreenCaret = ECaretRule::AnyNonzero;
    ECaretRule eFileCaret = ECaretRule::AnyNonzero; // the report keeps the flag as it is
};

// ---- Units ---------------------------------------------------------------------------------

// sText with every "%u" replaced by the word of the column's unit in the caret form eCaret
// gives the flag.
std::string WithUnit(std::string_view sText, const CResultColumn& column, ECaretRule eCaret,
                     int nUnits, int bCaretUnitLabels);
// The unit as the report writes it under a heading: lengths as "[ m.]" or "[ ft.]", every other
// unit in plain brackets, "[kN/m^2]", in the form the caret flag asks for.
std::string ReportUnitLabel(EUnit unit, int nUnits, int bCaretUnitLabels);

// ---- The dialog ----------------------------------------------------------------------------

// The display format of a grid column with nDecimals decimals: "0", "0.000".
std::string DecimalsFormat(int nDecimals);
// The formats of the value columns (all but the row numbers), in order.
std::vector<std::string> ScreenFormats(const CResultTable& table);
// The headings of the dialog's band, column by column, with the unit's word in their texts.
struct CBandHeading {
    int nRow = 0;
    int nColumn = 0;
    int nSpan = 1;
    std::string sText;
};
std::vector<CBandHeading> ScreenHeadings(const CResultTable& table, int nUnits,
                                         int bCaretUnitLabels);
// The text of the unit static under a column.
std::string ScreenUnit(const CResultTable& table, int nColumn, int nUnits, int bCaretUnitLabels);

// ---- Both files ----------------------------------------------------------------------------

// The heading lines of a file down to the units line: in a text file each column's text placed
// at its character column (blanks fill up to it, nothing follows the last text), in a spreadsheet
// the columns' cells joined by tabs, without the empty cells that end a line.
std::vector<std::string> ExportHeadingLines(const CResultTable& table, CExportKind eKind,
                                            int nUnits, int bCaretUnitLabels);
// Sets the frame's heading lines and units line from them.
void SetExportHeadings(CExportFrame& frame, const CResultTable& table, CExportKind eKind,
                       int nUnits, int bCaretUnitLabels);
// The fields of one row's values, values[k] in column k + 1: each right-aligned in its field
// with the column's file decimals.
std::vector<std::string> ExportFields(const CResultTable& table, std::span<const double> values);
// The field of one value of column nColumn.
std::string ExportField(const CResultTable& table, int nColumn, double dValue);

// ---- The report page ------------------------------------------------------------------------

// A text a report page draws: at x in twips on heading line nLine (0 is the first).
struct CReportHeading {
    int x = 0;
    int nLine = 0;
    std::string sText;
};
// The texts of the report's heading lines, column by column, then the units line.
std::vector<CReportHeading> ReportHeadings(const CResultTable& table, int nUnits,
                                           int bCaretUnitLabels);
// A value printed from xFrom in a column that ends at xTo (twips): with nDecimals decimals where
// they fit a blank's width clear of xTo, else in the exponent form that does (FixedTextWithin).
// width measures a text in twips of the font it is printed in.
std::string ReportNumberText(double dValue, int nDecimals, int xFrom, int xTo,
                             const std::function<int(std::string_view)>& width);
// The value of column nColumn as the report prints it at the column's x: its report decimals
// where they fit before the next column's x (xLast after the table's last column).
std::string ReportValue(const CResultTable& table, int nColumn, double dValue, int xLast,
                        const std::function<int(std::string_view)>& width);
