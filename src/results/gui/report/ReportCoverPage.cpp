// The cover page of the report: the framed title, the logo above it when asked for, the
// project identification, the description, the company, the file and the kind of analysis.
#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"
#include "results/core/report/ReportText.h"
#include "results/gui/report/CDibBitmap.h"
#include "results/gui/report/CVeldoView.h"
#include "results/gui/report/ReportPage.h"

#include <QString>

namespace {

// The column where the cover page's labels start.
constexpr int kLabelX = 1200;
// The column where the values start, on the same baseline as their labels.
constexpr int kValueX = 3000;

} // namespace

// Draws the cover page between the common header and footer; the drawing objects it selects are
// restored through keep when it returns.
void CVeldoView::DrawProjectIdentificationPage(CDC& dc) {
    const CKeepDrawingObjects keep(dc);
    const CFont title = ReportFont("Times New Roman", 400);
    const CFont text = ReportFont("Times New Roman", 200);
    const CFont label = ReportFont("Britannic Bold", 200);
    // With m_nRightMargin at 300 this is x 11200, the same right end as the header rules.
    const int nRight = 11500 - m_nRightMargin;

    dc.SelectObject(title);
    const QString sTitle = QString::fromStdString(theApp.m_sProjectTitle);
    // Centres the title in 11500 − 300 twips; a title 4000 twips wide starts at (11500 − 4000 −
    // 300) / 2 = 3600.
    dc.TextOut((11500 - dc.GetTextExtent(sTitle).cx - m_nRightMargin) / 2, -3300, sTitle);

    dc.SelectObject(CPen(PS_SOLID, 2, RGB(0, 0, 0)));
    // Three rules 10 twips apart above and below the title, with three vertical rules down each
    // side of the page.
    for (int y : {-4300, -4310, -4320, -2900, -2910, -2920}) {
        dc.MoveTo(500, y);
        dc.LineTo(nRight, y);
    }
    for (int x : {nRight, nRight - 10, nRight - 20, 500, 510, 520}) {
        dc.MoveTo(x, 0);
        dc.LineTo(x, -15100);
    }
    // Repeating the first point closes the box around the title, so Polyline takes 5 points.
    const CPoint box[] = {{600, -3000}, {11100, -3000}, {11100, -4200}, {600, -4200}, {600, -3000}};
    dc.Polyline(box, 5);

    // The logo is drawn only when the logo choice is 1; if it fails to load, the page is drawn
    // without it.
    if (theApp.m_bPrintLogo == 1) {
        CDibBitmap logo;
        if (logo.Load(theApp.m_sLogoPath)) {
            // The height is negative because y grows upwards, so the logo fills the band from y
            // −700 down to −2800.
            logo.Draw(dc, 600, -700, 10500, -2100);
        }
    }

    dc.SelectObject(label);
    ReportText(dc, kLabelX, -4830, "PROJECT IDENTIFICATION");
    dc.SelectObject(text);
    // Identification rows are 210 twips apart, from y −5250 to −6090.
    const struct {
        int y;
        const char* sLabel;
        std::string sValue;
    } identification[] = {
        {-5250, "Title:", theApp.m_sProjectTitle},
        {-5460, "Project Number:", theApp.m_sProjectNumber + " - " + theApp.m_sProjectNumber2},
        {-5670, "Client:", theApp.m_sClient},
        {-5880, "Designer:", theApp.m_sDesignerName},
        {-6090, "Station Number:", theApp.m_sStationNumber},
    };
    for (const auto& line : identification) {
        ReportText(dc, kLabelX, line.y, line.sLabel);
        ReportText(dc, kValueX, line.y, line.sValue);
    }

    // Below the title block texts lie on lines of 210 twips.
    dc.SelectObject(label);
    ReportText(dc, kLabelX, ReportLineY(31), "Description:");
    dc.SelectObject(text);
    int nLine = 31;
    for (const std::string& sLine : WrapDescription(theApp.m_sProjectDescription)) {
        ReportText(dc, 2000, ReportLineY(++nLine), sLine);
    }

    dc.SelectObject(label);
    // The heading leaves one blank line after the description, and the Name line leaves another
    // after the heading.
    ReportText(dc, kLabelX, ReportLineY(nLine + 2), "Company's information:");
    dc.SelectObject(text);
    nLine += 4;
    ReportText(dc, kLabelX, ReportLineY(nLine), "Name:");
    ReportText(dc, kValueX, ReportLineY(nLine), theApp.m_sCompanyName);
    ++nLine;
    ReportText(dc, kLabelX, ReportLineY(nLine), "Street:");
    ReportText(dc, kValueX, ReportLineY(nLine), theApp.m_sCompanyStreet);
    // The third address line is printed only when it has more than one character.
    if (QString::fromStdString(theApp.m_sCompanyAddress3).size() > 1) {
        ReportText(dc, kValueX, ReportLineY(++nLine), theApp.m_sCompanyAddress3);
    }
    ReportText(dc, kValueX, ReportLineY(++nLine),
               theApp.m_sCompanyCity + ", " + theApp.m_sCompanyState + "  " + theApp.m_sCompanyZip);
    const std::pair<const char*, const std::string&> contacts[] = {
        {"Telephone #:", theApp.m_sCompanyPhone},
        {"Fax #:", theApp.m_sCompanyFax},
        {"E-Mail:", theApp.m_sCompanyEmail},
    };
    for (const auto& [sLabel, sValue] : contacts) {
        ++nLine;
        ReportText(dc, kLabelX, ReportLineY(nLine), sLabel);
        ReportText(dc, kValueX, ReportLineY(nLine), sValue);
    }

    // One blank line separates the contact lines from the file block.
    nLine += 2;
    dc.SelectObject(label);
    ReportText(dc, kLabelX, ReportLineY(nLine), "Original file path and name:");
    dc.SelectObject(text);
    ReportText(dc, 4000, ReportLineY(nLine),
               ShortenText(theApp.m_sFilePath, 60, 10, " ..... ", 50));
    ++nLine;
    dc.SelectObject(label);
    ReportText(dc, kLabelX, ReportLineY(nLine), "Original date and time of creating this file:");
    dc.SelectObject(text);
    ReportText(dc, 6000, ReportLineY(nLine), theApp.m_sProjectDate);

    nLine += 3;
    dc.SelectObject(label);
    ReportText(dc, kLabelX, ReportLineY(nLine), "GEOMETRY:");
    dc.SelectObject(text);
    // The entries are indexed by the geometry type, and IsKnownGeometry guards that index; for an
    // unknown type the line after GEOMETRY: stays empty.
    const char* const kAnalyses[] = {" Analysis of a Multiple Footings",
                                     " Analysis of a 2D geometry",
                                     " Analysis of a 3D-Approximate geometry"};
    if (IsKnownGeometry(theApp.m_nGeometryType)) {
        ReportText(dc, kValueX, ReportLineY(nLine), kAnalyses[theApp.m_nGeometryType]);
    }
}
