// The report's tabulated geometry: foundation soils and embankment layers point by point, the
// simple embankment's centre line, the phreatic points, and long layers carried on to pages of
// their own instead of into the footer.
#include "app/core/PrintSelection.h"
#include "results/gui/ReportViewTest.h"
#include "results/gui/report/ReportPage.h"
#include "support/ProjectBuilder.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using ReportGeometryPages = CReportViewTest;

// The lowest text a table page may draw: line 68, above the footer at -14480.
constexpr int kLowestRow = -14280;

// Three soils have 5, 0 and 5 points in metres (units 0, hence "[ m.]"). Foundation points index
// from 1, so [0][5] is soil 1's fifth point, printed with two decimals on its fifth row at -3150.
TEST_F(ReportGeometryPages, FoundationSoilsOneLineAPoint) {
    CProjectBuilder(theApp).Units(0).FoundationLayers(3);
    theApp.m_nFoundPtsSaved[0] = 5;
    theApp.m_nFoundPtsSaved[1] = 0;
    theApp.m_nFoundPtsSaved[2] = 5;
    theApp.m_dFoundXSaved[0][5] = 120.0;
    theApp.m_dFoundZSaved[0][5] = 97.25;
    theApp.m_sFoundDescription[2] = "Sand";
    Prepare();
    const CDCRecorder recorder = DrawRoutine([this](CDC& dc) {
        // The planned page has first 0 and end 3, which covers all three soils of the project.
        m_view.DrawFoundationGeometryTablePage(dc, {CReportPage::FoundationGeometryTable, 0, 3});
    });
    EXPECT_EQ(TextAt(recorder, 1200, -1050), "TABULATED GEOMETRY: INPUT OF FOUNDATION SOILS");
    EXPECT_EQ(TextAt(recorder, 600, -1470), "Found.");
    EXPECT_EQ(TextAt(recorder, 5600, -1680), "D E S C R I P T I O N");
    EXPECT_EQ(TextAt(recorder, 3200, -1890), "[ m.]");
    // Soil 1 and its point 1 on -2310, point 5 on -3150, a gap, soil 2 without points on
    // -3570 and soil 3 directly below it.
    EXPECT_EQ(TextAt(recorder, 600, -2310), "1");
    EXPECT_EQ(TextAt(recorder, 2000, -2310), "1");
    EXPECT_EQ(TextAt(recorder, 2000, -3150), "5");
    EXPECT_EQ(TextAt(recorder, 3000, -3150), "120.00");
    EXPECT_EQ(TextAt(recorder, 4000, -3150), "97.25");
    EXPECT_EQ(TextAt(recorder, 2000, -3360), "");
    EXPECT_EQ(TextAt(recorder, 600, -3570), "2");
    EXPECT_EQ(TextAt(recorder, 2000, -3570), "");
    EXPECT_EQ(TextAt(recorder, 600, -3780), "3");
    EXPECT_EQ(TextAt(recorder, 5000, -3780), "Sand");
    EXPECT_EQ(TextAt(recorder, 2000, -3780), "1");
}

// Units 1 converts every length to feet at 3.28084 ft per metre, including each layer's X1 and X2
// lines.
TEST_F(ReportGeometryPages, EmbankmentLayersKeepTheirEndsApart) {
    CProjectBuilder(theApp).Units(1).Geometry(kGeometry3D).EmbankmentLayers(2);
    theApp.m_nEmbPtsSaved[0] = 0; // still its X1 and X2 lines
    theApp.m_nEmbPtsSaved[1] = 3;
    theApp.m_dEmbX1[0] = 10.0;
    theApp.m_dEmbX2[0] = 20.0;
    // Embankment points index from 0, unlike the foundation's: [1][2] is layer 2's third point, so
    // 1 m prints as 3.28 on point 3's row at -3360.
    theApp.m_dEmbXSaved[1][2] = 1.0;
    theApp.m_sEmbankDescription[1] = "Crest";
    Prepare();
    const CDCRecorder recorder = DrawRoutine([this](CDC& dc) {
        m_view.DrawEmbankmentGeometryTablePage(dc, {CReportPage::EmbankmentGeometryTable, 0, 2});
    });
    EXPECT_EQ(TextAt(recorder, 600, -1470), "Embank.");
    EXPECT_EQ(TextAt(recorder, 2400, -1470), "Point");
    EXPECT_EQ(TextAt(recorder, 3600, -1890), "[ ft.]");
    // 10 m and 20 m in ft: 32.8084 and 65.6168.
    EXPECT_EQ(TextAt(recorder, 1000, -2310), "X1 = 32.81 [ft]");
    EXPECT_EQ(TextAt(recorder, 1000, -2520), "X2 = 65.62 [ft]");
    // Layer 2 starts after layer 1's two lines and its gap.
    EXPECT_EQ(TextAt(recorder, 600, -2940), "2");
    EXPECT_EQ(TextAt(recorder, 5400, -2940), "Crest");
    EXPECT_EQ(TextAt(recorder, 2600, -2940), "1");
    EXPECT_EQ(TextAt(recorder, 2600, -3360), "3");
    EXPECT_EQ(TextAt(recorder, 3400, -3360), "3.28");
    EXPECT_EQ(TextAt(recorder, 1000, -3150), "X2 = 347.77 [ft]"); // 106 m by default
}

// A simple 2D embankment prints its width and slope on one line, then lists the centre line per
// layer. The centre line's X, 100 m, repeats as 328.08 on each layer's row (-2730 and -2940),
// beside that layer's crest Z.
TEST_F(ReportGeometryPages, SimpleEmbankmentListsItsCentreLine) {
    CProjectBuilder(theApp).Units(1).Geometry(kGeometry2D);
    theApp.m_bComplexGeometry = 0;
    theApp.m_nEmbankLayers = 2;
    theApp.m_dEmbankWidth = 30.0;
    theApp.m_dEmbankSlope = 26.5;
    theApp.m_dCenterLineX = 100.0;
    theApp.m_dEmbankCrest[1] = 104.0;
    Prepare();
    const CDCRecorder recorder = DrawRoutine([this](CDC& dc) {
        m_view.DrawEmbankmentGeometryTablePage(dc, {CReportPage::EmbankmentGeometryTable, 0, 2});
    });
    // 30 m = 98.4252 ft; the slope stays in degrees.
    EXPECT_EQ(TextAt(recorder, 800, -1470),
              "Embankment footprint width = 98.43 [ft].  Side slope of embakment: 26.50 "
              "degrees.");
    EXPECT_EQ(TextAt(recorder, 3400, -1890), "Coordinates (X, Z) of center line :");
    EXPECT_EQ(TextAt(recorder, 600, -2730), "1");
    EXPECT_EQ(TextAt(recorder, 3400, -2730), "328.08");
    EXPECT_EQ(TextAt(recorder, 3400, -2940), "328.08");
    EXPECT_EQ(TextAt(recorder, 4400, -2940), "341.21"); // 104 m
}

// A coordinate of -1e6 km, in feet "-3280840000.00" (x 3.28084), some 1130 twips wide, takes
// the exponent form (some 730) between point columns 1000 twips apart; it prints in full where
// its column is the last before the page's right edge.
TEST_F(ReportGeometryPages, CoordinatesKeepToTheirColumns) {
    // This is -1e9 m in feet, given with three significant figures in exponent form, and it is the
    // text every narrow cell must show.
    const std::string sShort = "-3.28E+09";
    struct CCell {
        int x;
        int y;
        std::string sExpected;
    };
    // Each entry sets up one table's project, draws that table and lists the cells to check; only
    // the simple embankment puts its cells on -2730, below its heading lines.
    const struct {
        const char* sPage;
        std::function<void()> setUp;
        std::function<void(CVeldoView&, CDC&)> draw;
        std::vector<CCell> cells; // all on -2310 but the simple embankment's, on -2730
    } pages[] = {
        {"foundation soils",
         [] {
             CProjectBuilder(theApp).FoundationLayers(1);
             theApp.m_nFoundPtsSaved[0] = 1;
             theApp.m_dFoundXSaved[0][1] = -1e9;
             theApp.m_dFoundZSaved[0][1] = -1e9;
         },
         [](CVeldoView& view, CDC& dc) {
             view.DrawFoundationGeometryTablePage(dc, {CReportPage::FoundationGeometryTable, 0, 1});
         },
         {{3000, -2310, sShort}, {4000, -2310, sShort}}},
        {"embankment layers",
         [] {
             CProjectBuilder(theApp).Geometry(kGeometry3D).EmbankmentLayers(1);
             theApp.m_nEmbPtsSaved[0] = 1;
             theApp.m_dEmbX1[0] = -1e9;
             // X1 is also -1e9, so the layer's "X1 = ..." text must take the short form inside its
             // label.
             theApp.m_dEmbXSaved[0][0] = -1e9;
             theApp.m_dEmbZSaved[0][0] = -1e9;
         },
         [](CVeldoView& view, CDC& dc) {
             view.DrawEmbankmentGeometryTablePage(dc, {CReportPage::EmbankmentGeometryTable, 0, 1});
         },
         {{1000, -2310, "X1 = " + sShort + " [ft]"}, {3400, -2310, sShort}, {4400, -2310, sShort}}},
        {"simple embankment",
         [] {
             CProjectBuilder(theApp).Geometry(kGeometry2D);
             theApp.m_bComplexGeometry = 0;
             theApp.m_nEmbankLayers = 1;
             theApp.m_dCenterLineX = -1e9;
             theApp.m_dEmbankCrest[0] = -1e9;
         },
         [](CVeldoView& view, CDC& dc) {
             view.DrawEmbankmentGeometryTablePage(dc, {CReportPage::EmbankmentGeometryTable, 0, 1});
         },
         {{3400, -2730, sShort}, {4400, -2730, sShort}}},
        {"water",
         [] {
             // Phreatic points index from 1, so the page is drawn for point 1 only, with first 1
             // and end 2.
             theApp.m_nPhreaticPoints = 1;
             theApp.m_dPhreaticX[1] = -1e9;
             theApp.m_dPhreaticZ[1] = -1e9;
         },
         [](CVeldoView& view, CDC& dc) { view.DrawWaterInputPage(dc, 1, 2); },
         {{3000, -2310, sShort}, {4000, -2310, "-3280840000.00"}}},
    };
    for (const auto& page : pages) {
        // The project is reset before each table so one entry's -1e9 values cannot show on the
        // next; units 1 then makes every coordinate feet.
        theApp.ResetProjectData();
        CProjectBuilder(theApp).Units(1);
        page.setUp();
        Prepare();
        const CDCRecorder recorder = DrawRoutine([&](CDC& dc) { page.draw(m_view, dc); });
        for (const CCell& cell : page.cells) {
            EXPECT_EQ(TextAt(recorder, cell.x, cell.y), cell.sExpected)
                << page.sPage << " at " << cell.x;
        }
        // Texts on the lines from -2310 to -2730 are also checked against each other, so even the
        // water page's full-width Z must not run into its neighbour.
        ExpectTextsApart(TextsOnLines(recorder, -2310, -2730), page.sPage);
    }
}

TEST_F(ReportGeometryPages, LongLayersContinueOnPlannedPages) {
    UntickAll();
    theApp.m_bPrintSection[kPrintFoundationTable] = 1;
    theApp.m_bPrintSection[kPrintEmbankmentTable] = 1;
    theApp.m_bPrintSection[kPrintWater] = 1;
    CProjectBuilder(theApp).Geometry(kGeometry3D).FoundationLayers(3);
    theApp.m_nFoundPtsSaved[0] = 114;
    theApp.m_nFoundPtsSaved[1] = 5;
    theApp.m_nFoundPtsSaved[2] = 5;
    theApp.m_nEmbankLayers = 1;
    theApp.m_nEmbPtsSaved[0] = 100;
    theApp.m_nPhreaticPoints = 114;
    for (int p = 1; p <= 114; ++p) {
        theApp.m_dFoundXSaved[0][p] = p;
        theApp.m_dPhreaticX[p] = p;
    }
    Prepare();
    // Input page, water 1-50, 51-108, 109-114, soil 1 twice, soils 2-3, layer 1 twice.
    ASSERT_EQ(m_info.m_nMaxPage, 9);
    struct CPageRows {
        int nPage;
        int x;
        std::vector<std::pair<int, std::string>> rows; // line, text
    };
    // Each entry names a page, a column and its expected texts by line; "" marks a line that must
    // stay empty, as after water's last point 114 on page 4. Page 9's empty x 1000 lines show that
    // a carried-on layer does not repeat its X1 and X2.
    const CPageRows pages[] = {
        {3, 2000, {{11, "51"}, {68, "108"}}},
        {4, 2000, {{11, "109"}, {16, "114"}, {17, ""}}},
        {5, 2000, {{11, "1"}, {68, "58"}, {69, ""}}},
        {6, 2000, {{11, "59"}, {66, "114"}, {67, ""}}},
        {6, 600, {{11, "1"}}},
        {7, 600, {{11, "2"}, {17, "3"}}},
        {8, 2600, {{11, "1"}, {68, "58"}}},
        {9, 2600, {{11, "59"}, {52, "100"}}},
        {9, 1000, {{11, ""}, {12, ""}}},
    };
    for (const CPageRows& page : pages) {
        // Plan() entries are 0-based, so page n is entry n - 1; each page is drawn from the plan
        // Prepare made, not from a plan made again.
        const CPlannedPage& planned = m_view.Plan()[static_cast<std::size_t>(page.nPage - 1)];
        const CDCRecorder recorder = DrawRoutine([this, &planned](CDC& dc) {
            // Water pages take the entry's first and end point; the table pages take the whole
            // planned entry.
            if (planned.m_ePage == CReportPage::WaterInput) {
                m_view.DrawWaterInputPage(dc, planned.m_nFirst, planned.m_nEnd);
            } else if (planned.m_ePage == CReportPage::FoundationGeometryTable) {
                m_view.DrawFoundationGeometryTablePage(dc, planned);
            } else {
                m_view.DrawEmbankmentGeometryTablePage(dc, planned);
            }
        });
        for (const auto& [nLine, sText] : page.rows) {
            EXPECT_EQ(TextAt(recorder, page.x, ReportLineY(nLine)), sText)
                << "page " << page.nPage << " line " << nLine;
        }
        for (const CDCRecord& text : recorder.Texts()) {
            EXPECT_GE(text.m_logical[0].y, kLowestRow) << "page " << page.nPage;
        }
        // Pages 6 and 9 carry a list on from the page before (soil 1 and layer 1), so their titles
        // must hold the continuation mark.
        if (page.nPage == 6 || page.nPage == 9) {
            EXPECT_NE(TextAt(recorder, 1200, -1050).find("  (Continues)"), std::string::npos);
        }
    }
}

} // namespace
