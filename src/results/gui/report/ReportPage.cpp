/*
 * Draws and measures the report's texts and numbers in twips on a CDC, converting UTF-8 to QString
 * on each call. The number and wrapping helpers turn a column's x and the x where its room ends
 * into a width. They measure candidate texts with a function that reads the font selected in dc at
 * call time, so a caller must select the drawing font first. ReportPlannedLines repeats the
 * wrapping on an off-screen one-dot image at 1440 dots an inch, so page plans can count lines with
 * no printer.
 */
#include "results/gui/report/ReportPage.h"

#include "app/core/NumberText.h"
#include "results/core/ResultColumns.h"
#include "results/core/report/ReportText.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The view's size is used rather than a terminator, since a string_view need not end in one.
QString Shown(std::string_view sText) {
    return QString::fromUtf8(sText.data(), static_cast<qsizetype>(sText.size()));
}

// Texts measured in the font selected in dc.
std::function<int(std::string_view)> SelectedFontWidth(CDC& dc) {
    // The lambda captures dc by reference, so the function must not outlive dc.
    return [&dc](std::string_view sText) { return ReportTextWidth(dc, sText); };
}

// A value's text for the room from xFrom to xTo, measured in the selected font.
std::string NumberWithin(CDC& dc, int xFrom, int xTo, double dValue, int nDecimals) {
    return ReportNumberText(dValue, nDecimals, xFrom, xTo, SelectedFontWidth(dc));
}

// The drain, creep and embankment lines give each of their numbers this many characters.
constexpr int kNumberInLineChars = 16;

} // namespace

CFont ReportFont(const char* sFace, int nHeight) {
    CFont font;
    font.CreateFont(nHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, sFace);
    return font;
}

CReportPageFonts::CReportPageFonts(CDC& dc)
    : m_dc(dc), m_keep(dc), m_body(ReportFont("Times New Roman", 190)),
      m_title(ReportFont("Britannic Bold", 200)), m_symbol(ReportFont("Symbol", 200)) {
    // The body font is selected as soon as the fonts exist, so a page draws in it until it
    // switches.
    Body();
}

std::string ReportContinuedTitle(std::string_view sTitle, bool bContinues) {
    return std::string(sTitle) + (bContinues ? "  (Continues)" : "");
}

void ReportText(CDC& dc, int x, int y, std::string_view sText) {
    dc.TextOut(x, y, Shown(sText));
}

void ReportTextRight(CDC& dc, int nRightMargin, int y, std::string_view sText) {
    // The text ends 100 twips short of the rule end: with a right margin of 300, it ends at 11100
    // against the rule at 11200.
    ReportTextEndingAt(dc, 11400 - nRightMargin, y, sText);
}

void ReportTextEndingAt(CDC& dc, int xEnd, int y, std::string_view sText) {
    const QString sShown = Shown(sText);
    dc.TextOut(xEnd - dc.GetTextExtent(sShown).cx, y, sShown);
}

int ReportTextWidth(CDC& dc, std::string_view sText) {
    return dc.GetTextExtent(Shown(sText)).cx;
}

void ReportNumber(CDC& dc, int x, int y, double dValue, int nDecimals, int xNext) {
    ReportText(dc, x, y, NumberWithin(dc, x, xNext, dValue, nDecimals));
}

void ReportNumberEndingAt(CDC& dc, int xAfter, int xEnd, int y, double dValue, int nDecimals) {
    ReportTextEndingAt(dc, xEnd, y, NumberWithin(dc, xAfter, xEnd, dValue, nDecimals));
}

void ReportNumberInText(CDC& dc, int x, int y, std::string_view sBefore, double dValue,
                        int nDecimals, std::string_view sAfter, int xEnd) {
    // The value's room runs from where sBefore ends to where sAfter must start, so the whole text
    // ends before xEnd.
    const std::string sValue = NumberWithin(dc, x + ReportTextWidth(dc, sBefore),
                                            xEnd - ReportTextWidth(dc, sAfter), dValue, nDecimals);
    ReportText(dc, x, y, std::string(sBefore) + sValue + std::string(sAfter));
}

void ReportColumnValue(CDC& dc, const CResultTable& table, int nColumn, int y, double dValue,
                       int xLast) {
    ReportText(dc, table.columns[static_cast<std::size_t>(nColumn)].nReportX, y,
               ReportValue(table, nColumn, dValue, xLast, SelectedFontWidth(dc)));
}

std::vector<std::string> ReportWrappedText(CDC& dc, std::string_view sText, int x, int xEnd,
                                           int nMaxLines) {
    // One blank's width comes off the room, and a negative nMaxLines counts as none.
    return WrapToWidth(sText, xEnd - x - ReportTextWidth(dc, " "), SelectedFontWidth(dc),
                       static_cast<std::size_t>(std::max(nMaxLines, 0)));
}

int ReportPlannedLines(std::string_view sText, int x, int xEnd, int nMaxLines) {
    constexpr int kDotsPerMetre = 56693; // 1440 an inch: a twip a dot
    // A 1-by-1 mono image serves as the device, where only its dot density matters; with MM_TWIPS,
    // its widths come out in twips like the page's.
    QImage reference(1, 1, QImage::Format_Mono);
    reference.setDotsPerMeterX(kDotsPerMetre);
    reference.setDotsPerMeterY(kDotsPerMetre);
    CDC dc(&reference);
    dc.SetMapMode(MM_TWIPS);
    const CReportPageFonts fonts(dc);
    // The text wraps into 19/20 of the room, using integer division: x 7000 and xEnd 11200 give a
    // room of 4200, cut to 3990, so the lines must end by 10990.
    return static_cast<int>(
        ReportWrappedText(dc, sText, x, x + (xEnd - x) * 19 / 20, nMaxLines).size());
}

std::string ReportNumberInLine(double dValue, int nDecimals) {
    return FixedTextWithin(dValue, nDecimals, kNumberInLineChars);
}

void ReportRule(CDC& dc, int nRightMargin, int y) {
    dc.MoveTo(500, y);
    dc.LineTo(ReportRuleEnd(nRightMargin), y);
}

void ReportColumnHeadings(CDC& dc, const CResultTable& table, int nFirstLine, int nUnits,
                          int bCaretUnitLabels) {
    for (const CReportHeading& h : ReportHeadings(table, nUnits, bCaretUnitLabels)) {
        ReportText(dc, h.x, ReportLineY(nFirstLine + h.nLine), h.sText);
    }
}
