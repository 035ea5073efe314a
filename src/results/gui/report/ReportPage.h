#pragma once
// What the report's page routines share: text lines, fonts and the putting back of the font
// that a routine found selected.
//
// Pages are drawn in twips (MM_TWIPS) with y growing upwards, so the page body has negative y.
// Text lines lie 210 twips apart: line n at y = -210 n. Texts are drawn with their top left
// corner at the point given.

#include "app/gui/kit/KeepDrawingObjects.h"
#include "platform/CDC.h"

#include <string>
#include <string_view>
#include <vector>

struct CResultTable;

inline constexpr int kReportLineHeight = 210;

constexpr int ReportLineY(int nLine) {
    return -kReportLineHeight * nLine;
}

// The x of the page's right rule, where the last column of a row ends.
constexpr int ReportRuleEnd(int nRightMargin) {
    return 11500 - nRightMargin;
}

// A report font: face and height in twips (a positive height is the cell height), weight 400.
CFont ReportFont(const char* sFace, int nHeight);

// The fonts of the text pages: body "Times New Roman" 190, title "Britannic Bold" 200 and
// "Symbol" 200, whose Latin letters print as Greek ones. The body font is selected first.
class CReportPageFonts {
public:
    explicit CReportPageFonts(CDC& dc);
    void Body() { m_dc.SelectObject(m_body); }
    void Title() { m_dc.SelectObject(m_title); }
    void Symbol() { m_dc.SelectObject(m_symbol); }

private:
    CDC& m_dc;
    CKeepDrawingObjects m_keep;
    CFont m_body;
    CFont m_title;
    CFont m_symbol;
};

// A page's title, marked when the page goes on with what the page before it held.
std::string ReportContinuedTitle(std::string_view sTitle, bool bContinues);

// Draws UTF-8 text with its top left corner at (x, y).
void ReportText(CDC& dc, int x, int y, std::string_view sText);
// Draws text so that it ends at x 11100 (x = 11400 - right margin - width).
void ReportTextRight(CDC& dc, int nRightMargin, int y, std::string_view sText);
// Draws text so that it ends at xEnd, its width measured with the selected font.
void ReportTextEndingAt(CDC& dc, int xEnd, int y, std::string_view sText);
// Width in logical units of text drawn with the selected font.
int ReportTextWidth(CDC& dc, std::string_view sText);
// Draws a value at (x, y) with nDecimals decimals where they fit before xNext, the start of the
// next column, a blank's width clear of it; a value too large for that room in exponent form
// (FixedTextWithin), so that it never runs across the columns after it.
void ReportNumber(CDC& dc, int x, int y, double dValue, int nDecimals, int xNext);
// The same ending at xEnd, a blank's width clear of xAfter, where the text before it ends.
void ReportNumberEndingAt(CDC& dc, int xAfter, int xEnd, int y, double dValue, int nDecimals);
// Draws sBefore, a value and sAfter as one text from x, the value with nDecimals decimals where
// the whole ends a blank's width before xEnd, else in the exponent form that does.
void ReportNumberInText(CDC& dc, int x, int y, std::string_view sBefore, double dValue,
                        int nDecimals, std::string_view sAfter, int xEnd);
// Draws the value of a result table's column nColumn at the column's x on y (ReportValue), within
// the room before the next column's x, or before xLast after the table's last column.
void ReportColumnValue(CDC& dc, const CResultTable& table, int nColumn, int y, double dValue,
                       int xLast);
// The lines of sText printed from x in the selected font, each ending a blank's width clear of
// xEnd: broken at blanks, a word too long for a line cut, at most nMaxLines (WrapToWidth).
std::vector<std::string> ReportWrappedText(CDC& dc, std::string_view sText, int x, int xEnd,
                                           int nMaxLines);
// The lines ReportWrappedText gives sText in the body font, or more, on any printer: the text is
// measured at 1440 dots an inch within a twentieth less room, since a printer's coarser dots draw
// a text up to some 5 % wider (text drawn wider takes no fewer lines).
int ReportPlannedLines(std::string_view sText, int x, int xEnd, int nMaxLines);
// A value within a line of words, beside another: FixedTextWithin 16 characters, room for any
// value the runs take.
std::string ReportNumberInLine(double dValue, int nDecimals);
// A rule from x 500 to the page's right rule (ReportRuleEnd) at y.
void ReportRule(CDC& dc, int nRightMargin, int y);
// Draws a result table's headings from line nFirstLine down, its units on the last heading line
// in the report's unit labels (nUnits and the caret flag as printing found them).
void ReportColumnHeadings(CDC& dc, const CResultTable& table, int nFirstLine, int nUnits,
                          int bCaretUnitLabels);
