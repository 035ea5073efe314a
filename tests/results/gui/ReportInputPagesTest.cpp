// The report's input pages: the layer tables alone and combined with the water points, and the
// footings table.
#include "app/core/PrintSelection.h"
#include "results/gui/ReportViewTest.h"
#include "support/ProjectBuilder.h"

#include <functional>
#include <vector>

namespace {

using ReportInputPages = CReportViewTest;

// Units(1) gives the lb/ft³ labels, and CaretLabels(0) keeps the superscript ³ where caret labels
// would print "^3", as the embankment case with bCaret shows.
TEST_F(ReportInputPages, FoundationLayersInDisplayUnits) {
    CProjectBuilder(theApp)
        .Units(1)
        .CaretLabels(0)
        .FoundationLayers(50)
        .UnitWeight(0, 20.0)
        .Poisson(0, 0.3);
    theApp.m_sFoundDescription[0] = "Soft clay";
    Prepare();
    const CDCRecorder recorder =
        DrawRoutine([this](CDC& dc) { m_view.DrawFoundationLayersPage(dc); });
    EXPECT_EQ(TextAt(recorder, 1200, -1050), "INPUT DATA -- FOUNDATION LAYERS -- 50 layers");
    // The unit label sits on the third heading line, 840 twips under the title; the symbols at
    // -1630 and -1680 share no common baseline.
    EXPECT_EQ(TextAt(recorder, 2000, -1890), "[lb/ft³]");
    // Symbol letters print as Greek gamma and mu.
    EXPECT_EQ(TextAt(recorder, 2800, -1630), "γ");
    EXPECT_EQ(TextAt(recorder, 4600, -1680), "μ");
    EXPECT_EQ(TextAt(recorder, 1400, -2310), "1");
    // 20.0 x 6.365627 = 127.31254; Poisson's ratio is not converted.
    EXPECT_EQ(TextAt(recorder, 2200, -2310), "127.31");
    EXPECT_EQ(TextAt(recorder, 4400, -2310), "0.30");
    EXPECT_EQ(TextAt(recorder, 6000, -2310), "Soft clay");
    // Rows are 210 twips apart from -2310, so the 50th layer lands on -2310 - 210 x 49 = -12600.
    EXPECT_EQ(TextAt(recorder, 1400, -12600), "50");
}

// Geometry types 1 and 2 draw the embankment table, while type 0 draws the footings heading with
// m_nFootings (7) whatever the layer count; Ue0 source 1 appends the Ue note to the title.
TEST_F(ReportInputPages, EmbankmentPageByGeometryAndUe0Source) {
    struct CCase {
        int nType, nLayers, nUe0Source;
        bool bCaret;
        std::vector<std::string> texts;
    };
    const CCase cases[] = {
        {1,
         0,
         0,
         false,
         {"INPUT DATA -- EMBANKMENT LAYERS -- 0 layers", "Wet Unit", "Weight,", "[kN/m³]",
          "Description", "of Soil", "γ"}},
        {2,
         1,
         1,
         true,
         {"INPUT DATA -- EMBANKMENT LAYERS -- 1 layers -- User input of Ue values", "Wet Unit",
          "Weight,", "[kN/m^3]", "Description", "of Soil", "γ", "1", "18.50", "Fill"}},
        {0, 3, 1, false, {"INPUT DATA -- MULTIPLE FOOTINGS -- 7 footings"}},
    };
    for (const CCase& c : cases) {
        // Each case starts from reset data so that the previous case's layers and flags do not
        // carry over.
        theApp.ResetProjectData();
        CProjectBuilder(theApp).Units(0).Geometry(c.nType).EmbankmentLayers(c.nLayers);
        theApp.m_nUe0Source = c.nUe0Source;
        theApp.m_bCaretUnitLabels = c.bCaret ? 1 : 0;
        theApp.m_nFootings = 7;
        // Layer 0 is filled in every case, but only the case with one layer prints it as "18.50"
        // and "Fill"; with 0 layers only the headings appear.
        theApp.m_dEmbankUnitWeight[0] = 18.5;
        theApp.m_sEmbankDescription[0] = "Fill";
        Prepare();
        const CDCRecorder recorder =
            DrawRoutine([this](CDC& dc) { m_view.DrawEmbankmentLayersPage(dc); });
        EXPECT_EQ(TextsOf(recorder), c.texts) << "type " << c.nType;
        // Whichever table is drawn, its title is the first text recorded and always sits at (1200,
        // -1050).
        EXPECT_EQ(recorder.Texts()[0].m_logical[0], (CPoint{1200, -1050}));
    }
}

TEST_F(ReportInputPages, CombinedPageStacksItsSections) {
    struct CCase {
        const char* sWhat;
        int nType;
        bool bFoundation;
        std::vector<std::pair<CPoint, std::string>> texts;
    };
    const CCase cases[] = {
        // 3 foundation layers: a = 13; the embankment 7 + 2 lines more: a = 22; the water 8
        // headings and 4 points of 3 texts.
        {"all ticks",
         1,
         true,
         {{{1400, -2730}, "3"},
          {{1200, -3150}, "INPUT DATA -- EMBANKMENT LAYERS -- 2 layers"},
          {{2000, -3570}, "Wet Unit"},
          {{2000, -3990}, "[kN/m³]"},
          {{2800, -3730}, "γ"},
          {{1400, -4410}, "1"},
          {{1400, -4620}, "2"},
          {{1200, -5040}, "INPUT DATA OF WATER"},
          {{1400, -5460}, "Point"},
          {{2400, -5880}, "[ m.]"},
          {{1400, -6300}, "1"},
          {{2200, -6300}, "90.00"},
          {{3400, -6930}, "92.50"},
          {{1400, -6930}, "4"}}},
        {"foundation tick off",
         1,
         false,
         {{{1200, -1470}, "INPUT DATA -- EMBANKMENT LAYERS -- 2 layers"},
          {{1200, -3360}, "INPUT DATA OF WATER"}}},
        {"footings",
         0,
         true,
         {{{1200, -3150}, "INPUT DATA -- MULTIPLE FOOTINGS -- 1 footings"},
          {{1200, -3570}, "INPUT DATA OF WATER"}}},
    };
    for (const CCase& c : cases) {
        theApp.ResetProjectData();
        theApp.m_nUnits = 0;
        // Every section is cleared first, so only the three ticks set below decide what the
        // combined page stacks.
        UntickAll();
        theApp.m_bPrintSection[kPrintFoundationInput] = c.bFoundation ? 1 : 0;
        theApp.m_bPrintSection[kPrintEmbankmentInput] = 1;
        theApp.m_bPrintSection[kPrintWater] = 1;
        CProjectBuilder(theApp).Geometry(c.nType).FoundationLayers(3).EmbankmentLayers(2);
        theApp.m_nFootings = 1;
        theApp.m_nPhreaticPoints = 4;
        // Phreatic points count from 1: X of point 1 shows in row 1 at -6300, and Z of point 4 in
        // row 4 at -6300 - 3 x 210 = -6930.
        theApp.m_dPhreaticX[1] = 90.0;
        theApp.m_dPhreaticZ[4] = 92.5;
        Prepare();
        const CDCRecorder recorder =
            DrawRoutine([this](CDC& dc) { m_view.DrawInputTablesPage(dc); });
        for (const auto& [at, sText] : c.texts) {
            EXPECT_EQ(TextAt(recorder, at.x, at.y), sText) << c.sWhat << " at " << at.y;
        }
        // The layer-table page is the same page without the water.
        const CDCRecorder layers = DrawRoutine([this](CDC& dc) { m_view.DrawLayerTablesPage(dc); });
        const std::vector<std::string> texts = TextsOf(layers);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "INPUT DATA OF WATER"), 0) << c.sWhat;
        // The water section adds 8 headings plus 4 points of 3 texts each, so 20 more texts than
        // the layer page.
        EXPECT_EQ(texts.size() + 20u, TextsOf(recorder).size()) << c.sWhat;
    }
}

TEST_F(ReportInputPages, NoTickLeavesTheCombinedPageEmpty) {
    // With no section ticked the page records nothing at all, not even a title or rule.
    UntickAll();
    Prepare();
    const CDCRecorder recorder = DrawRoutine([this](CDC& dc) { m_view.DrawInputTablesPage(dc); });
    EXPECT_TRUE(recorder.m_records.empty());
}

// Whatever size a project's value, it keeps to its column of the input tables: 1e300 prints as
// "1.00E+300", some 760 twips wide, within the 1400 twips or more between these columns.
TEST_F(ReportInputPages, ValuesOfAnySizeKeepToTheirColumns) {
    CProjectBuilder(theApp)
        .Units(0)
        .Geometry(kGeometry2D)
        .FoundationLayers(1)
        .EmbankmentLayers(1)
        .UnitWeight(0, 1e300)
        .Poisson(0, 1e300);
    // The builder sets only the foundation weight and ratio, so the embankment weight and the five
    // footing values are forced to 1e300 directly.
    theApp.m_dEmbankUnitWeight[0] = 1e300;
    theApp.m_nFootings = 1;
    for (double* p : {&theApp.m_dFootingL[0], &theApp.m_dFootingB[0], &theApp.m_dFootingX[0],
                      &theApp.m_dFootingY[0], &theApp.m_dFootingQ[0]}) {
        *p = 1e300;
    }
    Prepare();
    const struct {
        const char* sPage;
        std::function<void(CDC&)> draw;
        // Every checked value lies on the first data row, -2310.
        std::vector<int> columns; // of the values on -2310
    } pages[] = {
        {"foundation layers",
         [this](CDC& dc) { m_view.DrawFoundationLayersPage(dc); },
         {2200, 4400}},
        {"embankment layers", [this](CDC& dc) { m_view.DrawEmbankmentLayersPage(dc); }, {2200}},
        {"footings",
         [this](CDC& dc) { m_view.DrawFootingsTablePage(dc, 0, 1); },
         {2000, 3400, 4800, 6200, 7600}},
    };
    for (const auto& page : pages) {
        const CDCRecorder recorder = DrawRoutine(page.draw);
        for (const int x : page.columns) {
            EXPECT_EQ(TextAt(recorder, x, -2310), "1.00E+300") << page.sPage << " at " << x;
        }
        // Beyond the cell contents, no two texts on that row may overlap or pass the right rule.
        ExpectTextsApart(TextsOnLines(recorder, -2310, -2310), page.sPage);
    }
}

TEST_F(ReportInputPages, FootingsContinueOnASecondPage) {
    // Units(1) turns the stored metres and kPa into feet and lb/ft² on print.
    CProjectBuilder(theApp).Units(1).CaretLabels(0);
    theApp.m_nFootings = 60;
    theApp.m_dFootingL[50] = 2.0;
    theApp.m_dFootingQ[50] = 100.0;
    Prepare();
    const CDCRecorder first =
        DrawRoutine([this](CDC& dc) { m_view.DrawFootingsTablePage(dc, 0, 50); });
    EXPECT_EQ(TextAt(first, 1200, -1050),
              "TABULATED GEOMETRY: INPUT OF MULTIPLE FOOTINGS -- 60 footings");
    EXPECT_EQ(TextAt(first, 600, -2310 - 210 * 49), "50");
    const CDCRecorder second =
        DrawRoutine([this](CDC& dc) { m_view.DrawFootingsTablePage(dc, 50, 60); });
    EXPECT_EQ(TextAt(second, 1200, -1050),
              "TABULATED GEOMETRY: INPUT OF MULTIPLE FOOTINGS -- 60 footings  (Continues)");
    EXPECT_EQ(TextAt(second, 600, -2310), "51");
    // 2 m x 3.28084 = 6.56168 ft; 100 kPa x 20.8846 = 2088.46 lb/ft2.
    EXPECT_EQ(TextAt(second, 2000, -2310), "6.56");
    EXPECT_EQ(TextAt(second, 7600, -2310), "2088.46");
    // The column headings are right-padded with leading blanks, so the spaces are part of the
    // expected text.
    EXPECT_EQ(TextAt(second, 7600, -1470), "  q");
    EXPECT_EQ(TextAt(second, 7600, -1680), "load");
    EXPECT_EQ(TextAt(second, 7600, -1890), " [lb/ft²]");
    EXPECT_EQ(TextAt(second, 2000, -1890), " [ft]");
    // Indices 50 to 59 fill rows 0 to 9, so row 10 stays empty.
    EXPECT_EQ(TextAt(second, 600, -2310 - 210 * 10), "");
}

} // namespace
