/*
 * Turns the column descriptions of a CResultTable into the texts each medium writes: band headings
 * and cell formats for the dialog's grid, heading lines and fixed-width fields for text and
 * spreadsheet files, and placed headings and fitted numbers for the report page. Every heading
 * passes through WithUnit, which fills "%u" with the unit word in the caret form that the table's
 * rule for that medium derives from the caller's flag. The functions keep no state and read only
 * the table and their arguments. Column 0 holds the row numbers, so every list of values starts at
 * column 1.
 */
#include "results/core/ResultColumns.h"

#include "app/core/NumberText.h"

#include <algorithm>
#include <cassert>

namespace {

// Maps the caller's flag to the one UnitText gets for this medium: AnyNonzero passes it on,
// NotMinusOne turns -1 into 0, and OnlyOne keeps 1 and turns every other flag into 0. For a flag
// of -1 the three rules give -1, 0 and 0; for 1 they all give 1. The return after the switch
// passes the flag unchanged for a value outside the three enumerators.
int CaretFlag(ECaretRule eRule, int bCaretUnitLabels) {
    switch (eRule) {
    case ECaretRule::AnyNonzero:
        return bCaretUnitLabels;
    case ECaretRule::NotMinusOne:
        return bCaretUnitLabels == -1 ? 0 : bCaretUnitLabels;
    case ECaretRule::OnlyOne:
        return bCaretUnitLabels == 1 ? 1 : 0;
    }
    return bCaretUnitLabels;
}

const CResultColumn& ColumnOf(const CResultTable& table, int nColumn) {
    // The bounds check runs only where assert is compiled in; callers must keep nColumn within the
    // table's columns.
    assert(nColumn >= 0 && nColumn < static_cast<int>(table.columns.size()));
    return table.columns[static_cast<std::size_t>(nColumn)];
}

// The characters of a UTF-8 text: "²" is one, as it is one byte in the file.
std::size_t CharacterCount(std::string_view sText) {
    // Counts every byte whose top two bits are not 10, so the continuation bytes of a multibyte
    // character add nothing: "m²" is three bytes and two characters.
    return static_cast<std::size_t>(
        std::count_if(sText.begin(), sText.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// One line of a text file's headings: each column's text from its character column on.
std::string PlacedLine(const CResultTable& table, int nLine, int nUnits, int bCaretUnitLabels) {
    std::string sLine;
    std::size_t nChars = 0;
    // Pads with blanks up to character n and never removes any, so a text that runs past the next
    // column's start pushes that column's text right, directly after it with no blank between.
    auto fillTo = [&](std::size_t n) {
        if (n > nChars) {
            sLine.append(n - nChars, ' ');
            nChars = n;
        }
    };
    for (const CResultColumn& column : table.columns) {
        // nLine is below nFileLines, which ExportHeadingLines asserts is at most kColumnLines, the
        // size of this array.
        const CPlacedText& placed = column.text[static_cast<std::size_t>(nLine)];
        // A negative nAt leaves this column out of the line, adding neither text nor blanks.
        if (placed.nAt < 0) {
            continue;
        }
        const std::string sText =
            WithUnit(placed.sText, column, table.eFileCaret, nUnits, bCaretUnitLabels);
        const std::size_t nTextChars = CharacterCount(sText);
        const std::size_t nAt = static_cast<std::size_t>(placed.nAt);
        // A text that ends at nAt starts its length before it, clamped at 0: with EndingAt(72,
        // "[%u]"), a two-character unit word makes a four-character text that starts at 68, and a
        // seven-character word makes nine characters starting at 63.
        fillTo(placed.bEndsAt ? nAt - std::min(nAt, nTextChars) : nAt);
        // nStart is where the text really began after padding, so nWidth counts from there.
        const std::size_t nStart = nChars;
        sLine += sText;
        nChars += nTextChars;
        // With nWidth 6 and a five-character text, one blank follows it; with nWidth 0 nothing is
        // added, so a line ends at its last text.
        fillTo(nStart + static_cast<std::size_t>(placed.nWidth));
    }
    return sLine;
}

// One line of a spreadsheet's headings: the columns' cells between tabs.
std::string CellLine(const CResultTable& table, int nLine, int nUnits, int bCaretUnitLabels) {
    // Every column contributes a cell, empty ones included, so each heading stays in its own
    // column's cell.
    std::vector<std::string> cells;
    for (const CResultColumn& column : table.columns) {
        cells.push_back(WithUnit(column.sheet[static_cast<std::size_t>(nLine)], column,
                                 table.eFileCaret, nUnits, bCaretUnitLabels));
    }
    // Only the empty cells at the end are dropped; an empty cell between two texts stays to keep
    // the later cells in place.
    while (!cells.empty() && cells.back().empty()) {
        cells.pop_back();
    }
    return JoinFields(cells, CExportKind::Spreadsheet);
}

} // namespace

// Scans byte by byte. A "%u" is replaced only when the column has a unit, so on a column without
// one "[%u]" is copied as it stands; "[ % ]" is always copied, since "% " is not "%u".
std::string WithUnit(std::string_view sText, const CResultColumn& column, ECaretRule eCaret,
                     int nUnits, int bCaretUnitLabels) {
    std::string s;
    for (std::size_t i = 0; i < sText.size(); ++i) {
        if (sText.substr(i, 2) == "%u" && column.unit) {
            s += UnitText(*column.unit, nUnits, CaretFlag(eCaret, bCaretUnitLabels));
            // Skips the 'u' of the pair just replaced.
            ++i;
        } else {
            s += sText[i];
        }
    }
    return s;
}

// Length labels are built from UnitWord and so ignore the caret flag; every other unit goes
// through UnitText with the flag, then Bracketed.
std::string ReportUnitLabel(EUnit unit, int nUnits, int bCaretUnitLabels) {
    if (unit == EUnit::Length) {
        return "[ " + std::string(UnitWord(unit, nUnits)) + ".]";
    }
    return Bracketed(UnitText(unit, nUnits, bCaretUnitLabels), false);
}

std::string DecimalsFormat(int nDecimals) {
    // nDecimals 3 gives "0.000"; 0 or a negative count gives "0".
    return nDecimals > 0 ? "0." + std::string(static_cast<std::size_t>(nDecimals), '0') : "0";
}

std::vector<std::string> ScreenFormats(const CResultTable& table) {
    std::vector<std::string> formats;
    // Starts at 1 to skip the row-number column, so formats[k] belongs to column k + 1.
    for (std::size_t c = 1; c < table.columns.size(); ++c) {
        formats.push_back(DecimalsFormat(table.columns[c].nScreenDecimals));
    }
    return formats;
}

std::vector<CBandHeading> ScreenHeadings(const CResultTable& table, int nUnits,
                                         int bCaretUnitLabels) {
    std::vector<CBandHeading> headings;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const CResultColumn& column = table.columns[c];
        for (const CScreenHeading& heading : column.screen) {
            // A heading with a negative row is an unused slot of the column's array.
            if (heading.nRow >= 0) {
                // nShift moves the heading off the column that gives it: a heading with nShift -1
                // on column 1 lands over band column 0.
                headings.push_back({heading.nRow, static_cast<int>(c) + heading.nShift,
                                    heading.nSpan,
                                    WithUnit(heading.sText, column, table.eScreenCaret, nUnits,
                                             bCaretUnitLabels)});
            }
        }
    }
    return headings;
}

std::string ScreenUnit(const CResultTable& table, int nColumn, int nUnits, int bCaretUnitLabels) {
    const CResultColumn& column = ColumnOf(table, nColumn);
    // A column with an empty sScreenUnit gives an empty text.
    return WithUnit(column.sScreenUnit, column, table.eScreenCaret, nUnits, bCaretUnitLabels);
}

std::vector<std::string> ExportHeadingLines(const CResultTable& table, CExportKind eKind,
                                            int nUnits, int bCaretUnitLabels) {
    // nFileLines counts the units line, so there is at least one line and at most kColumnLines,
    // the size of the text and sheet arrays indexed below.
    assert(table.nFileLines >= 1 && table.nFileLines <= kColumnLines);
    std::vector<std::string> lines;
    for (int n = 0; n < table.nFileLines; ++n) {
        // Text files place each column's text entries; every other kind takes its cells.
        lines.push_back(eKind == CExportKind::Text ? PlacedLine(table, n, nUnits, bCaretUnitLabels)
                                                   : CellLine(table, n, nUnits, bCaretUnitLabels));
    }
    return lines;
}

void SetExportHeadings(CExportFrame& frame, const CResultTable& table, CExportKind eKind,
                       int nUnits, int bCaretUnitLabels) {
    frame.m_headingLines = ExportHeadingLines(table, eKind, nUnits, bCaretUnitLabels);
    // The last line is the units line: moving it out and popping the emptied entry leaves the
    // lines above it as headings. A table with one file line thus gets a units line and no heading
    // lines.
    frame.m_sUnitsLine = std::move(frame.m_headingLines.back());
    frame.m_headingLines.pop_back();
}

std::vector<std::string> ExportFields(const CResultTable& table, std::span<const double> values) {
    // One value for each column after the row numbers: a table of seven columns takes six values.
    assert(values.size() + 1 == table.columns.size());
    std::vector<std::string> fields;
    for (std::size_t k = 0; k < values.size(); ++k) {
        // values[k] goes to column k + 1 because column 0 holds the row numbers and has no values.
        fields.push_back(ExportField(table, static_cast<int>(k) + 1, values[k]));
    }
    return fields;
}

std::string ExportField(const CResultTable& table, int nColumn, double dValue) {
    const CResultColumn& column = ColumnOf(table, nColumn);
    // Right-aligned in nFieldWidth characters with nFileDecimals decimals.
    return FixedText(dValue, column.nFileDecimals, column.nFieldWidth);
}

std::vector<CReportHeading> ReportHeadings(const CResultTable& table, int nUnits,
                                           int bCaretUnitLabels) {
    assert(table.nReportLines >= 1 && table.nReportLines <= kColumnLines);
    const int nUnitLine = table.nReportLines - 1;
    std::vector<CReportHeading> headings;
    // Adds one heading for a column's line unless its nAt is negative; the report always uses
    // AnyNonzero, which keeps the caller's flag as it is.
    auto add = [&](const CResultColumn& column, int nLine) {
        const CPlacedText& placed = column.report[static_cast<std::size_t>(nLine)];
        if (placed.nAt >= 0) {
            headings.push_back(
                {placed.nAt, nLine,
                 WithUnit(placed.sText, column, ECaretRule::AnyNonzero, nUnits, bCaretUnitLabels)});
        }
    };
    // First the lines above the units, column by column, then every column's units line, so the
    // units entries come last in the list.
    for (const CResultColumn& column : table.columns) {
        for (int n = 0; n < nUnitLine; ++n) {
            add(column, n);
        }
    }
    for (const CResultColumn& column : table.columns) {
        add(column, nUnitLine);
    }
    return headings;
}

std::string ReportNumberText(double dValue, int nDecimals, int xFrom, int xTo,
                             const std::function<int(std::string_view)>& width) {
    // The number gets the column's width less one blank: from 2000 to 3000 twips with a 50-twip
    // blank, it has 950 twips.
    return FixedTextWithin(dValue, nDecimals, xTo - xFrom - width(" "), width);
}

std::string ReportValue(const CResultTable& table, int nColumn, double dValue, int xLast,
                        const std::function<int(std::string_view)>& width) {
    const CResultColumn& column = ColumnOf(table, nColumn);
    // The last column has no next x, so xLast bounds it; any other column ends where the next
    // column's value starts.
    const bool bLast = nColumn + 1 == static_cast<int>(table.columns.size());
    const int xEnd = bLast ? xLast : ColumnOf(table, nColumn + 1).nReportX;
    // Columns must be printed at increasing x; the assert checks this where assertions are
    // compiled in.
    assert(xEnd > column.nReportX);
    return ReportNumberText(dValue, column.nReportDecimals, column.nReportX, xEnd, width);
}
