// The input pages of the report: the layer tables of foundation and embankment (on pages of
// their own or together, with the water points when they fit) and the footings table.
#include "app/core/NumberText.h"
#include "app/core/PrintSelection.h"
#include "app/core/ProjectModes.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "results/gui/report/CVeldoView.h"
#include "results/gui/report/ReportPage.h"

#include <algorithm>
#include <iterator>

namespace {

// The combined pages count lines from here; a section's y values are -210 x a line number.
constexpr int kCombinedFirstLine = 5;
// The stand-alone embankment page puts its table where the combined page would put it below
// a foundation section that was not ticked.
constexpr int kEmbankmentPageTop = -630;

} // namespace

void CVeldoView::DrawFoundationLayersTable(CDC& dc) {
    CReportPageFonts fonts(dc);
    const int nLayers = ReportFoundLayerCount(theApp);
    fonts.Title();
    ReportText(dc, 1200, -1050,
               "INPUT DATA -- FOUNDATION LAYERS -- " + IntText(nLayers) + " layers");
    ReportText(dc, 2000, -1470, "Wet Unit");
    ReportText(dc, 2000, -1680, "Weight,");
    ReportText(dc, 2000, -1890, UnitWeightLabel());
    ReportText(dc, 4000, -1470, "Poisson's Ratio");
    ReportText(dc, 6000, -1470, "Description");
    ReportText(dc, 6000, -1680, "of Soil");
    // The Symbol font prints these Latin letters as the Greek symbols beside the unit weight and
    // Poisson's ratio headings; the body font must be selected again before the rows.
    fonts.Symbol();
    ReportText(dc, 2800, -1630, "g");
    ReportText(dc, 4600, -1680, "m");
    fonts.Body();
    for (int j = 0; j < nLayers; ++j) {
        const int y = -2310 - kReportLineHeight * j;
        ReportText(dc, 1400, y, IntText(j + 1));
        // Each value keeps to its column whatever its size, the unit weight to the heading of
        // Poisson's ratio.
        ReportNumber(dc, 2200, y, theApp.m_dFoundUnitWeight[j] * m_dUnitWeightFactor, 2, 4000);
        ReportNumber(dc, 4400, y, theApp.m_dFoundPoisson[j], 2, 6000);
        ReportText(dc, 6000, y, theApp.m_sFoundDescription[j]);
    }
}

int CVeldoView::DrawEmbankmentLayersTable(CDC& dc, int nTop) {
    CReportPageFonts fonts(dc);
    fonts.Title();
    if (IsFootingGeometry(theApp.m_nGeometryType)) {
        ReportText(dc, 1200, nTop - 420,
                   "INPUT DATA -- MULTIPLE FOOTINGS -- " + IntText(ReportFootingCount(theApp)) +
                       " footings");
        // A footing geometry gets only its title, two lines down, so the count ends on it.
        return 2;
    }
    const int nLayers = ReportEmbankLayerCount(theApp);
    // The Ue remark is added when m_nUe0Source is 1.
    ReportText(dc, 1200, nTop - 420,
               "INPUT DATA -- EMBANKMENT LAYERS -- " + IntText(nLayers) + " layers" +
                   (theApp.m_nUe0Source == 1 ? " -- User input of Ue values" : ""));
    ReportText(dc, 2000, nTop - 840, "Wet Unit");
    ReportText(dc, 2000, nTop - 1050, "Weight,");
    ReportText(dc, 2000, nTop - 1260, UnitWeightLabel());
    ReportText(dc, 4000, nTop - 840, "Description");
    ReportText(dc, 4000, nTop - 1050, "of Soil");
    fonts.Symbol();
    ReportText(dc, 2800, nTop - 1000, "g");
    fonts.Body();
    for (int i = 0; i < nLayers; ++i) {
        const int y = nTop - 1680 - kReportLineHeight * i;
        ReportText(dc, 1400, y, IntText(i + 1));
        ReportNumber(dc, 2200, y, theApp.m_dEmbankUnitWeight[i] * m_dUnitWeightFactor, 2, 4000);
        ReportText(dc, 4000, y, theApp.m_sEmbankDescription[i]);
    }
    return 7 + nLayers;
}

void CVeldoView::DrawFoundationLayersPage(CDC& dc) {
    DrawFoundationLayersTable(dc);
}

// With nTop at -630, the title lands at y -1050 like the other page titles, and the first layer
// lands at -2310, the foundation table's first row; the returned count is not needed here.
void CVeldoView::DrawEmbankmentLayersPage(CDC& dc) {
    DrawEmbankmentLayersTable(dc, kEmbankmentPageTop);
}

// These are the same tables as DrawLayerTablesPage, with the water points added after them.
void CVeldoView::DrawInputTablesPage(CDC& dc) {
    DrawCombinedInputPage(dc, true);
}

void CVeldoView::DrawLayerTablesPage(CDC& dc) {
    DrawCombinedInputPage(dc, false);
}

void CVeldoView::DrawCombinedInputPage(CDC& dc, bool bWater) {
    int a = kCombinedFirstLine;
    if (IsPrintSectionTicked(theApp, kPrintFoundationInput)) {
        DrawFoundationLayersTable(dc);
        a = 10 + ReportFoundLayerCount(theApp);
    }
    if (IsPrintSectionTicked(theApp, kPrintEmbankmentInput)) {
        a += DrawEmbankmentLayersTable(dc, ReportLineY(a));
    }
    // Water is read straight from the print-section flags and is drawn only on the page that asks
    // for it.
    if (!bWater || theApp.m_bPrintSection[kPrintWater] == 0) {
        return;
    }
    // A fresh font set starts in the body font and puts back the font it found selected.
    CReportPageFonts fonts(dc);
    const int nTop = ReportLineY(a);
    fonts.Title();
    ReportText(dc, 1200, nTop - 420, "INPUT DATA OF WATER");
    ReportText(dc, 1400, nTop - 840, "Point");
    ReportText(dc, 1400, nTop - 1050, "  #");
    ReportText(dc, 2200, nTop - 840, "    Coordinates (X, Z) :");
    ReportText(dc, 2400, nTop - 1050, "(X)");
    ReportText(dc, 3400, nTop - 1050, "(Z)");
    ReportText(dc, 2400, nTop - 1260, CoordinateUnitLabel());
    ReportText(dc, 3400, nTop - 1260, CoordinateUnitLabel());
    fonts.Body();
    // Phreatic points are stored from index 1, so point k goes on row k - 1, from y nTop - 1680
    // down.
    for (int k = 1; k <= ReportPhreaticPointCount(theApp); ++k) {
        const int y = nTop - 1680 - kReportLineHeight * (k - 1);
        ReportText(dc, 1400, y, IntText(k));
        // X keeps to the room before the Z column at 3400; Z keeps to the room before the page's
        // right rule.
        ReportNumber(dc, 2200, y, theApp.m_dPhreaticX[k] * m_dLengthFactor, 2, 3400);
        ReportNumber(dc, 3400, y, theApp.m_dPhreaticZ[k] * m_dLengthFactor, 2,
                     ReportRuleEnd(m_nRightMargin));
    }
}

// Draws footings nFirst to nEnd - 1, the first of them on y -2310, so a continuation page starts
// its rows where the first page did.
void CVeldoView::DrawFootingsTablePage(CDC& dc, int nFirst, int nEnd) {
    CReportPageFonts fonts(dc);
    fonts.Title();
    ReportText(dc, 1200, -1050,
               ReportContinuedTitle("TABULATED GEOMETRY: INPUT OF MULTIPLE FOOTINGS -- " +
                                        IntText(ReportFootingCount(theApp)) + " footings",
                                    nFirst > 0));
    fonts.Body();
    const std::string sLength = " " + Bracketed(UnitWord(EUnit::Length, m_nUnits), false);
    const std::string sLoad =
        " " + Bracketed(TightUnitText(EUnit::Stress, m_nUnits, theApp.m_bCaretUnitLabels), false);
    // Each heading's x is also where its column's values start, and column c's values keep to the
    // room before heading c + 1.
    const struct {
        int x;
        const char* sRow1;
        const char* sRow2;
        std::string sRow3;
    } headings[] = {
        {600, "Footing", "", "  #"},
        {2000, "L (in X", "direction)", sLength},
        {3400, "B (in Y", "direction)", sLength},
        {4800, "    X", "of center", sLength},
        {6200, "    Y", "of center", sLength},
        {7600, "  q", "load", sLoad},
    };
    for (const auto& heading : headings) {
        ReportText(dc, heading.x, -1470, heading.sRow1);
        if (*heading.sRow2 != '\0') {
            ReportText(dc, heading.x, -1680, heading.sRow2);
        }
        ReportText(dc, heading.x, -1890, heading.sRow3);
    }
    for (int i = std::max(0, nFirst); i < std::min(nEnd, ReportFootingCount(theApp)); ++i) {
        const int y = -2310 - kReportLineHeight * (i - nFirst);
        ReportText(dc, 600, y, IntText(i + 1));
        // The five values line up with headings 1 to 5; heading 0 is the footing number, drawn
        // above.
        const double values[] = {
            theApp.m_dFootingL[i] * m_dLengthFactor, theApp.m_dFootingB[i] * m_dLengthFactor,
            theApp.m_dFootingX[i] * m_dLengthFactor, theApp.m_dFootingY[i] * m_dLengthFactor,
            theApp.m_dFootingQ[i] * m_dStressFactor};
        // Each value under its heading, within the room before the next heading.
        for (std::size_t c = 1; c < std::size(headings); ++c) {
            // The load q, in the last column, runs to the right rule instead: with a right margin
            // of 300, it stays before x 11200.
            const int xNext =
                c + 1 < std::size(headings) ? headings[c + 1].x : ReportRuleEnd(m_nRightMargin);
            ReportNumber(dc, headings[c].x, y, values[c - 1], 2, xNext);
        }
    }
}
