#include "results/gui/report/ReportPage.h"

#include "app/core/NumberText.h"
#include "results/core/ResultColumns.h"

#include <QString>

namespace {

QString Shown(std::string_view sText) {
    return QString::fromUtf8(sText.data(), static_cast<qsizetype>(sText.size()));
}

// A value's text for the room from xFrom to xTo, measured in the selected font, a blank's width
// kept clear.
std::string NumberWithin(CDC& dc, int xFrom, int xTo, double dValue, int nDecimals) {
    const int nRoom = xTo - xFrom - ReportTextWidth(dc, " ");
    return FixedTextWithin(dValue, nDecimals, nRoom,
                           [&dc](std::string_view sText) { return ReportTextWidth(dc, sText); });
}

} // namespace

CFont ReportFont(const char* sFace, int nHeight) {
    CFont font;
    font.CreateFont(nHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, sFace);
    return font;
}

CReportPageFonts::CReportPageFonts(CDC& dc)
    : m_dc(dc), m_keep(dc), m_body(ReportFont("Times New Roman", 190)),
      m_title(ReportFont("Britannic Bold", 200)), m_symbol(ReportFont("Symbol", 200)) {
    Body();
}

void ReportText(CDC& dc, int x, int y, std::string_view sText) {
    dc.TextOut(x, y, Shown(sText));
}

void ReportTextRight(CDC& dc, int nRightMargin, int y, std::string_view sText) {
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

void ReportRule(CDC& dc, int nRightMargin, int y) {
    dc.MoveTo(500, y);
    dc.LineTo(11500 - nRightMargin, y);
}

void ReportColumnHeadings(CDC& dc, const CResultTable& table, int nFirstLine, int nUnits,
                          int bCaretUnitLabels) {
    for (const CReportHeading& h : ReportHeadings(table, nUnits, bCaretUnitLabels)) {
        ReportText(dc, h.x, ReportLineY(nFirstLine + h.nLine), h.sText);
    }
}
