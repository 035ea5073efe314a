// The tabulated geometry of the report: the committed boundary points of the foundation soils
// and of the embankment layers (or the simple embankment's centre line), and the points of the
// phreatic surface.
#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "results/gui/report/CVeldoView.h"
#include "results/gui/report/ReportPage.h"

#include <algorithm>

namespace {

// Where a table of points puts its columns: the point numbers, X (with the coordinates heading;
// "(X)" and its unit 200 twips to the right) and Z, and the soils' descriptions after them.
struct CPointColumns {
    int nPointHeading;
    int nPoint;
    int nX;
    int nZ;
    int nDescription;
};
constexpr CPointColumns kFoundationColumns{2000, 2000, 3000, 4000, 5000};
constexpr CPointColumns kEmbankmentColumns{2400, 2600, 3400, 4400, 5400};

// Headings of the coordinate columns, rows from y nTop down.
void DrawCoordinateHeadings(CDC& dc, int nTop, const CPointColumns& columns,
                            const char* sCoordinates, const std::string& sUnit) {
    ReportText(dc, columns.nX, nTop, sCoordinates);
    ReportText(dc, columns.nX + 200, nTop - kReportLineHeight, "(X)");
    ReportText(dc, columns.nZ, nTop - kReportLineHeight, "(Z)");
    ReportText(dc, columns.nX + 200, nTop - 2 * kReportLineHeight, sUnit);
    ReportText(dc, columns.nZ, nTop - 2 * kReportLineHeight, sUnit);
}

// Headings of a table of points, at y -1470, -1680 and -1890.
void DrawPointHeadings(CDC& dc, const CPointColumns& columns, const std::string& sUnit) {
    ReportText(dc, columns.nPointHeading, -1470, "Point");
    ReportText(dc, columns.nPointHeading, -1680, "  #");
    DrawCoordinateHeadings(dc, -1470, columns, "Coordinates (X, Z) :", sUnit);
}

// The soil number and description columns' headings, rows from y nTop down.
void DrawSoilHeadings(CDC& dc, int nTop, const char* sSoil, int nDescriptionX) {
    ReportText(dc, 600, nTop, sSoil);
    ReportText(dc, 600, nTop - kReportLineHeight, "Soil");
    ReportText(dc, 600, nTop - 2 * kReportLineHeight, "  #");
    ReportText(dc, nDescriptionX, nTop - kReportLineHeight, "D E S C R I P T I O N");
}

// A point's row; Z keeps to the room before xZEnd, where the next column or the page ends.
void DrawPointRow(CDC& dc, const CPointColumns& columns, int y, int nPoint, double dX, double dZ,
                  int xZEnd) {
    ReportText(dc, columns.nPoint, y, IntText(nPoint));
    ReportNumber(dc, columns.nX, y, dX, 2, columns.nZ);
    ReportNumber(dc, columns.nZ, y, dZ, 2, xZEnd);
}

// A page that continues a layer of the page before says so in its title.
std::string TableTitle(const char* sTitle, const CPlannedPage& page) {
    return ReportContinuedTitle(sTitle, page.m_nFirstRow > 0);
}

} // namespace

void CVeldoView::DrawFoundationGeometryTablePage(CDC& dc, const CPlannedPage& page) {
    CReportPageFonts fonts(dc);
    fonts.Title();
    ReportText(dc, 1200, -1050, TableTitle("TABULATED GEOMETRY: INPUT OF FOUNDATION SOILS", page));
    fonts.Body();
    DrawSoilHeadings(dc, -1470, "Found.", 5600);
    DrawPointHeadings(dc, kFoundationColumns, CoordinateUnitLabel());
    for (const CTableLayerRows& layer : LayOutTablePage(theApp, CGeometryTable::Foundation, page)) {
        const int a = layer.m_nLayer;
        ReportText(dc, 600, ReportLineY(layer.m_nLine), IntText(a + 1));
        ReportText(dc, kFoundationColumns.nDescription, ReportLineY(layer.m_nLine),
                   theApp.m_sFoundDescription[a]);
        for (int r = layer.m_nFirstRow; r < layer.m_nEndRow; ++r) {
            // The committed foundation points sit in slots 1 to n.
            DrawPointRow(dc, kFoundationColumns, ReportLineY(layer.m_nLine + r - layer.m_nFirstRow),
                         r + 1, theApp.m_dFoundXSaved[a][r + 1] * m_dLengthFactor,
                         theApp.m_dFoundZSaved[a][r + 1] * m_dLengthFactor,
                         kFoundationColumns.nDescription);
        }
    }
}

void CVeldoView::DrawEmbankmentGeometryTablePage(CDC& dc, const CPlannedPage& page) {
    CReportPageFonts fonts(dc);
    fonts.Title();
    ReportText(dc, 1200, -1050, TableTitle("TABULATED GEOMETRY: INPUT OF EMBANKMENT SOILS", page));
    fonts.Body();
    const std::string sUnit = " " + Bracketed(UnitWord(EUnit::Length, m_nUnits), false);
    if (EmbankmentTabulatedByPoints(theApp)) {
        DrawSoilHeadings(dc, -1470, "Embank.", 6000);
        DrawPointHeadings(dc, kEmbankmentColumns, CoordinateUnitLabel());
        for (const CTableLayerRows& layer :
             LayOutTablePage(theApp, CGeometryTable::Embankment, page)) {
            const int a = layer.m_nLayer;
            const int y = ReportLineY(layer.m_nLine);
            ReportText(dc, kEmbankmentColumns.nDescription, y, theApp.m_sEmbankDescription[a]);
            ReportText(dc, 600, y, IntText(a + 1));
            if (layer.m_nFirstRow == 0) {
                // The layer's ends stand left of its points' numbers.
                ReportNumberInText(dc, 1000, y, "X1 = ", theApp.m_dEmbX1[a] * m_dLengthFactor, 2,
                                   sUnit, kEmbankmentColumns.nPoint);
                ReportNumberInText(dc, 1000, ReportLineY(layer.m_nLine + 1),
                                   "X2 = ", theApp.m_dEmbX2[a] * m_dLengthFactor, 2, sUnit,
                                   kEmbankmentColumns.nPoint);
            }
            for (int k = layer.m_nFirstRow; k < layer.m_nEndRow; ++k) {
                DrawPointRow(
                    dc, kEmbankmentColumns, ReportLineY(layer.m_nLine + k - layer.m_nFirstRow),
                    k + 1, theApp.m_dEmbXSaved[a][k] * m_dLengthFactor,
                    theApp.m_dEmbZSaved[a][k] * m_dLengthFactor, kEmbankmentColumns.nDescription);
            }
        }
    } else if (theApp.m_nGeometryType == kGeometry2D) {
        ReportText(dc, 800, -1470,
                   "Embankment footprint width = " +
                       ReportNumberInLine(theApp.m_dEmbankWidth * m_dLengthFactor, 2) + sUnit +
                       ".  Side slope of embakment: " +
                       ReportNumberInLine(theApp.m_dEmbankSlope, 2) + " degrees.");
        DrawSoilHeadings(dc, -1890, "Embank.", 6000);
        DrawCoordinateHeadings(dc, -1890, kEmbankmentColumns,
                               "Coordinates (X, Z) of center line :", CoordinateUnitLabel());
        const int nEnd = std::min(page.m_nEnd, ReportEmbankLayerCount(theApp));
        for (int a = std::max(0, page.m_nFirst); a < nEnd; ++a) {
            const int y = -2730 - kReportLineHeight * (a - page.m_nFirst);
            ReportText(dc, kEmbankmentColumns.nDescription, y, theApp.m_sEmbankDescription[a]);
            ReportText(dc, 600, y, IntText(a + 1));
            ReportNumber(dc, kEmbankmentColumns.nX, y, theApp.m_dCenterLineX * m_dLengthFactor, 2,
                         kEmbankmentColumns.nZ);
            ReportNumber(dc, kEmbankmentColumns.nZ, y, theApp.m_dEmbankCrest[a] * m_dLengthFactor,
                         2, kEmbankmentColumns.nDescription);
        }
    }
}

void CVeldoView::DrawWaterInputPage(CDC& dc, int nFirst, int nEnd) {
    CReportPageFonts fonts(dc);
    fonts.Title();
    ReportText(dc, 1200, -1050, "INPUT DATA OF WATER");
    fonts.Body();
    DrawPointHeadings(dc, kFoundationColumns, CoordinateUnitLabel());
    const int nLast = std::min(nEnd - 1, ReportPhreaticPointCount(theApp));
    for (int i = std::max(1, nFirst); i <= nLast; ++i) {
        DrawPointRow(dc, kFoundationColumns, -2310 - kReportLineHeight * (i - nFirst), i,
                     theApp.m_dPhreaticX[i] * m_dLengthFactor,
                     theApp.m_dPhreaticZ[i] * m_dLengthFactor, ReportRuleEnd(m_nRightMargin));
    }
}
