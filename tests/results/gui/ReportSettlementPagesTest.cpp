// The report's drawing of the geometry, the consolidation input page and the settlement pages
// with the creep table.
#include "app/core/PrintSelection.h"
#include "app/core/ResultInput.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "results/core/report/ReportText.h"
#include "results/core/report/SettlementPageLayout.h"
#include "results/gui/ReportViewTest.h"
#include "results/gui/ResultsKept.h"
#include "support/ProjectBuilder.h"
#include "support/StressTestModels.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

class ReportSettlementPages : public CReportViewTest {
protected:
    // The texts of the consolidation table's heading and first two rows must not run into each
    // other nor past the right rule.
    void ExpectNoOverprint(const CDCRecorder& recorder, const std::string& sCase) {
        std::vector<CDCRecord> table = TextsOnLines(recorder, -1470, -2730);
        // The Pc - Po heading's subscripts and primes sit inside the symbol text.
        std::erase_if(table, [](const CDCRecord& text) {
            return text.m_sText == "p" || text.m_sText == "o" || text.m_sText == "'" ||
                   text.m_sText.startsWith('(');
        });
        ExpectTextsApart(std::move(table), sCase);
    }
};

std::vector<const CDCRecord*> Polygons(const CDCRecorder& recorder) {
    std::vector<const CDCRecord*> polygons;
    for (const CDCRecord& record : recorder.m_records) {
        if (record.m_eOp == CDCOp::Polygon) {
            polygons.push_back(&record);
        }
    }
    return polygons;
}

// The first text that starts with sStart; a failure and an empty record at (0, 0) when none does.
CDCRecord FirstText(const CDCRecorder& recorder, const std::string& sStart) {
    const std::vector<CDCRecord> found = TextsStartingWith(recorder, sStart);
    if (!found.empty()) {
        return found[0];
    }
    ADD_FAILURE() << "no text starts with \"" << sStart << "\"";
    CDCRecord none;
    none.m_logical = {CPoint{}};
    return none;
}

// One foundation soil whose boundary passes 1 m right of and 1 m above the reference point; at
// the saved scale 1 it fits the page (its last point 8 m right of the reference).
void OneSoilAboveTheReference() {
    CProjectBuilder(theApp).Units(0).ReferenceZ(50.0).FoundationLayers(1);
    theApp.m_dSavedScale = 1.0;
    theApp.m_dRefX = 100.0;
    theApp.m_nFoundMergedX = 2;
    theApp.m_dFoundMergedX[1] = 101.0;
    theApp.m_dFoundMergedX[2] = 108.0;
    theApp.m_dFoundZAtMergedX[0][0] = 51.0;
    theApp.m_dFoundZAtMergedX[0][1] = 51.0;
    // 5000 / 650 m below the reference and more: held on the drawing's bottom.
    theApp.m_dFoundZAtMergedX[0][2] = 50.0 - 9.0;
    theApp.m_nFoundColor[0] = 25;
    CProjectBuilder(theApp).Geometry(kGeometry2D).EmbankmentLayers(0);
}

TEST_F(ReportSettlementPages, GeometryPageMapsTheSectionToTwips) {
    for (const bool bBlackWhite : {false, true}) {
        theApp.ResetProjectData();
        OneSoilAboveTheReference();
        theApp.m_bPrintBlackWhite = bBlackWhite ? 1 : 0;
        Prepare();
        const CDCRecorder recorder = DrawRoutine([this](CDC& dc) { m_view.DrawGeometryPage(dc); });
        EXPECT_EQ(TextAt(recorder, 1200, -1050), "DRAWING OF SPECIFIED GEOMETRY");
        const std::vector<const CDCRecord*> polygons = Polygons(recorder);
        ASSERT_EQ(polygons.size(), 1u);
        EXPECT_EQ(polygons[0]->m_logical, (std::vector<CPoint>{{0, -7350},
                                                               {6450, -7350},
                                                               {11000, -13000},
                                                               {11600, -13000},
                                                               {11600, -13000},
                                                               {0, -13000}}));
        // Drawn at the saved scale, so no scale line; cut to the page frame between the header
        // and the footer.
        EXPECT_EQ(TextAt(recorder, 1200, -1260), "");
        EXPECT_EQ(polygons[0]->m_clip, (CRect{0, -14480, 11205, -620}));
        EXPECT_EQ(polygons[0]->m_pen,
                  CPen(PS_SOLID, 20, bBlackWhite ? RGB(0, 0, 0) : RGB(255, 255, 0)));
        EXPECT_EQ(polygons[0]->m_brush.m_crColor,
                  bBlackWhite ? RGB(255, 255, 255) : PaletteColor(25));
    }
}

// Sections the saved scale would carry off the page are drawn smaller about the reference
// point, as large as the page takes, with the scale under the title: a 210 m embankment, a 200 m
// footing and a new project's 20 m of soils.
TEST_F(ReportSettlementPages, GeometryPageScalesDownASectionTooLargeForIt) {
    struct CCase {
        const char* sName;
        std::function<void()> setUp;
        int nUnits;
        // Twips a metre that bring the farthest point onto the page's edge (5400 twips from
        // the reference on either side, 6500 above it).
        double dTwipsPerMetre;
    };
    const CCase cases[] = {
        {"embankment",
         [] {
             // Toes 105 m left and right of the reference, soils from 100 m left of it.
             SetFlatModel(theApp);
             SetEmbankment(theApp, 20.0, -5.0, 205.0, {{60.0, 108.0}, {140.0, 108.0}});
         },
         0, 5300.0 / 105.0},
        {"footing",
         [] {
             SetFlatModel(theApp);
             AddFooting(theApp, 200.0, 200.0, 100.0, 0.0, 50.0);
             theApp.m_nFootingOrderY[0] = 0;
             theApp.m_dMaxFootingLoad = 50.0;
         },
         1, 5300.0 / 100.0},
        // Soils at 100, 99, ... from 90 to 110 m.
        {"new project", [] {}, 0, 5300.0 / 10.0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.sName);
        theApp.ResetProjectData();
        c.setUp();
        theApp.m_nUnits = c.nUnits;
        theApp.m_dRefX = 100.0;
        theApp.m_dRefZ = 100.0;
        theApp.m_dSavedScale = 1.0;
        Prepare();
        const CDCRecorder recorder = DrawRoutine([this](CDC& dc) { m_view.DrawGeometryPage(dc); });
        EXPECT_EQ(TextAt(recorder, 1200, -1260), ReducedScaleText(c.dTwipsPerMetre, c.nUnits));
        const std::vector<const CDCRecord*> polygons = Polygons(recorder);
        ASSERT_FALSE(polygons.empty());
        int nLeftmost = 11600;
        int nRightmost = 0;
        for (const CDCRecord* pPolygon : polygons) {
            EXPECT_EQ(pPolygon->m_clip, (CRect{0, -14480, 11205, -620}));
            for (const CPoint& p : pPolygon->m_logical) {
                // The soils' fills keep their edges at x 0 and 11600, which the clip cuts.
                if (p.x != 0 && p.x != 11600) {
                    EXPECT_TRUE(p.x >= 500 && p.x <= 11200) << p.x;
                    nLeftmost = std::min(nLeftmost, p.x);
                    nRightmost = std::max(nRightmost, p.x);
                }
                EXPECT_TRUE(p.y >= -13000 && p.y <= -1500) << p.y;
            }
        }
        // The section reaches the page's edge on one side at least, and the reference point
        // stays where it was: X 100 m at x 5800 on the ground at -8000.
        EXPECT_TRUE(nLeftmost <= 501 || nRightmost >= 11199) << nLeftmost << " " << nRightmost;
        const bool bReference = std::any_of(polygons.begin(), polygons.end(), [](const auto* p) {
            return std::find(p->m_logical.begin(), p->m_logical.end(), CPoint{5800, -8000}) !=
                   p->m_logical.end();
        });
        EXPECT_TRUE(bReference);
    }
}

TEST_F(ReportSettlementPages, FootingBlocksShowTheirShareOfTheLargestLoad) {
    struct CCase {
        double dMaxLoad;
        int yTop;
    };
    // Half the largest load stands 1000 twips high; no load at all leaves the blocks flat.
    for (const CCase& c : {CCase{200.0, -7000}, CCase{0.0, -8000}}) {
        theApp.ResetProjectData();
        OneSoilAboveTheReference();
        theApp.m_nFoundLayers = 0;
        theApp.m_nGeometryType = 0;
        theApp.m_nFootings = 1;
        theApp.m_nFootingOrderY[0] = 0;
        theApp.m_dFootingX[0] = 102.0;
        theApp.m_dFootingL[0] = 2.0;
        theApp.m_dFootingQ[0] = c.dMaxLoad / 2;
        theApp.m_dMaxFootingLoad = c.dMaxLoad;
        Prepare();
        const CDCRecorder recorder = DrawRoutine([this](CDC& dc) { m_view.DrawGeometryPage(dc); });
        const std::vector<const CDCRecord*> polygons = Polygons(recorder);
        ASSERT_EQ(polygons.size(), 1u) << c.dMaxLoad;
        EXPECT_EQ(
            polygons[0]->m_logical,
            (std::vector<CPoint>{{7750, c.yTop}, {6450, c.yTop}, {6450, -8000}, {7750, -8000}}))
            << c.dMaxLoad;
    }
}

// Two layers in OCR mode, the second not consolidating.
void TwoOcrLayers() {
    CProjectBuilder(theApp)
        .Units(0)
        .FoundationLayers(2)
        .Consolidates(0)
        .Consolidates(1, false)
        .Ocr(0, 1.5)
        .Compressibility(0, 0.45, 0.05, 1.2)
        .Cv(0, 0.0123, 2);
}

TEST_F(ReportSettlementPages, ConsolidationRowsOfIndependentLayers) {
    TwoOcrLayers();
    Prepare();
    const CDCRecorder recorder =
        DrawRoutine([this](CDC& dc) { m_view.DrawConsolidationInputPage(dc); });
    EXPECT_EQ(TextAt(recorder, 1200, -1050), "INPUT DATA FOR CONSOLIDATION");
    const CDCRecord alpha = FirstText(recorder, "  --  ");
    EXPECT_EQ(alpha.m_sText.toStdString(), "  --  α = ");
    EXPECT_EQ(TextsStartingWith(recorder, " 1/2").size(), 1u);
    struct CCell {
        int x;
        std::string sRow1, sRow2;
    };
    const CCell cells[] = {{600, "1", "2"},         {1200, "Yes", "No"},    {2000, "1.50", "N/A"},
                           {2800, "0.450", "N/A"},  {3600, "0.050", "N/A"}, {4400, "1.200", "N/A"},
                           {5200, "0.0123", "N/A"}, {6000, "Bottom", "N/A"}};
    for (const CCell& cell : cells) {
        EXPECT_EQ(TextAt(recorder, cell.x, -2520), cell.sRow1) << cell.x;
        EXPECT_EQ(TextAt(recorder, cell.x, -2730), cell.sRow2) << cell.x;
    }
    EXPECT_EQ(TextAt(recorder, 5200, -1470), "Cv");
    EXPECT_EQ(TextAt(recorder, 5000, -1890), "[m ²/day]");
}

TEST_F(ReportSettlementPages, PreconsolidationPressuresEndAtTheirColumns) {
    TwoOcrLayers();
    CProjectBuilder(theApp).Units(1).CaretLabels(1).PreconsolidationByPop(true);
    theApp.m_dPopTop[0] = 1.0;
    theApp.m_dPopBottom[0] = 2.0;
    Prepare();
    const CDCRecorder recorder =
        DrawRoutine([this](CDC& dc) { m_view.DrawConsolidationInputPage(dc); });
    // 1 kPa = 20.9 lb/ft2, 2 kPa = 41.8 lb/ft2, ending at 630 + 9u and 830 + 13u.
    const CDCRecord top = FirstText(recorder, "20.9");
    const CDCRecord bottom = FirstText(recorder, "41.8");
    EXPECT_EQ(top.m_logical[0].y, -2520);
    EXPECT_EQ(top.m_logical[0].x + TextWidth(top), 2250);
    EXPECT_EQ(bottom.m_logical[0].x + TextWidth(bottom), 3170);
    EXPECT_EQ(TextAt(recorder, 640, -2520), "1");
    EXPECT_EQ(TextAt(recorder, 1180, -2520), "Yes");
    EXPECT_EQ(TextAt(recorder, 1900, -2730), "N/A");
    EXPECT_EQ(TextAt(recorder, 2820, -2730), "N/A");
    EXPECT_EQ(TextAt(recorder, 1900, -1890), "boundaries in [lb/ft^2]");
}

TEST_F(ReportSettlementPages, SubLayersOfTheInhomogeneousLayer) {
    CProjectBuilder(theApp).Units(0).FoundationLayers(4);
    theApp.m_nConsolLayerModel = 1;
    theApp.m_nInhomogeneousLayer = 3;
    theApp.m_nDrainage[2] = 2;
    theApp.m_nSubLayerCount[2] = 4;
    for (int k = 0; k < 4; ++k) {
        theApp.m_nSubLayerOverConsolidated[2][k] = k % 2;
        theApp.m_nSubLayerPercent[2][k] = 25;
        theApp.m_dSubLayerBoundaryZ[k] = 100.0 - 2.5 * k;
        theApp.m_dSubLayerCc[2][k] = 0.456;
    }
    theApp.m_dSubLayerBoundaryZ[4] = 90.0;
    KeepResults(theApp, CResultKind::Ultimate); // the run that walked the elevations
    Prepare();
    const CDCRecorder recorder =
        DrawRoutine([this](CDC& dc) { m_view.DrawConsolidationInputPage(dc); });
    EXPECT_EQ(TextAt(recorder, 1200, -1260),
              "For Single Inhomogeneous foundation layer # 3 draining at bottom");
    EXPECT_EQ(TextAt(recorder, 600, -1680), "Sub-Layer  #");
    EXPECT_EQ(TextAt(recorder, 1000, -2310), "[NC/OC]");
    for (int k = 0; k < 4; ++k) {
        const int y = -2730 - 210 * k;
        EXPECT_EQ(TextAt(recorder, 600, y), std::to_string(k + 1));
        EXPECT_EQ(TextAt(recorder, 1200, y), k % 2 != 0 ? "OC" : "NC");
        EXPECT_EQ(TextAt(recorder, 2800, y), "0.46");
        EXPECT_EQ(TextAt(recorder, 6300, y), "25");
    }
    // Elevations at c = 40 and 45.
    EXPECT_EQ(TextAt(recorder, 9000, -2730), "100.00");
    EXPECT_EQ(TextAt(recorder, 10000, -3360), "90.00");
    EXPECT_EQ(TextAt(recorder, 600, -3570), "");

    // A sub-layer changed since: the elevations, which a run of the input shown would walk
    // anew, are left out with the run's results, the heading too.
    theApp.m_dSubLayerCc[2][0] = 0.5;
    const CDCRecorder changed =
        DrawRoutine([this](CDC& dc) { m_view.DrawConsolidationInputPage(dc); });
    EXPECT_EQ(TextAt(changed, 9000, -2730), "");
    EXPECT_EQ(TextAt(changed, 10000, -3360), "");
    EXPECT_EQ(TextAt(changed, 6300, -2730), "25");
    for (const CDCRecord& record : changed.m_records)
        EXPECT_EQ(record.m_sText.toStdString().find("E l e v a t i o n"), std::string::npos);

    // A model that names no layer yet prints the line without one and no sub-layer rows.
    theApp.m_nInhomogeneousLayer = -1;
    const CDCRecorder none =
        DrawRoutine([this](CDC& dc) { m_view.DrawConsolidationInputPage(dc); });
    EXPECT_EQ(TextAt(none, 1200, -1260), "For Single Inhomogeneous foundation layer # ");
    EXPECT_EQ(TextAt(none, 600, -2730), "");
}

TEST_F(ReportSettlementPages, DrainAndCreepLinesFollowFiftyLayers) {
    CProjectBuilder(theApp).Units(0).FoundationLayers(50);
    theApp.m_bPrintSection[kPrintPvd] = 1;
    theApp.m_bPrintSection[kPrintCreepInput] = 1;
    theApp.m_nPvdPattern = 0;
    theApp.m_dPvdSpacingSquare = 2.0;
    theApp.m_nDwMethod = 0;
    theApp.m_dDw = 0.0662085;
    theApp.m_dFn = 2.780312;
    theApp.m_dFs = 1.5;
    theApp.m_nFrMethod = 0;
    theApp.m_dFrFraction = 0.139016;
    theApp.m_dCreepT2T1 = 10.0;
    Prepare();
    const CDCRecorder recorder =
        DrawRoutine([this](CDC& dc) { m_view.DrawConsolidationInputPage(dc); });
    EXPECT_EQ(TextAt(recorder, 600, -12810), "50");
    EXPECT_EQ(TextAt(recorder, 1200, -13440),
              "PVD :  Square Pattern where D = 1.13 x 2.00 = 2.26 m.");
    EXPECT_EQ(TextAt(recorder, 1750, -13650),
              "dw =  2 x (a + b) / 3.14 = 66.2 mm.  --> F(n) = 2.78.  Fs for disturbance = 1.500");
    EXPECT_EQ(TextAt(recorder, 1750, -13860), "and Fr' = 0.139");
    EXPECT_EQ(TextAt(recorder, 1200, -14070),
              "Secondary Comprassion (Creep) :   Settlement is calculated at t2/t1 = 10.0");
}

// Texts on one line must not run into each other nor past the right rule, whichever extra
// columns are ticked.
TEST_F(ReportSettlementPages, ExtraColumnsNeverOverprint) {
    for (const int bPop : {0, 1}) {
        for (const int bCvVaries : {0, 1}) {
            theApp.ResetProjectData();
            TwoOcrLayers();
            theApp.m_bLayerConsolidates[1] = 1;
            theApp.m_nFoundLayers = 2;
            theApp.m_bPreconsolidationByPop = bPop;
            theApp.m_bCvVaries = bCvVaries;
            theApp.m_dCh[0] = 0.0123;
            theApp.m_dShearS[0] = 25.0;
            theApp.m_dShearM[0] = 0.25;
            theApp.m_dCalphaOverCc[0] = 0.04;
            theApp.m_dPopTop[0] = 100.0;
            theApp.m_dPopBottom[0] = 250.0;
            for (int n : {kPrintPvd, kPrintShearStrength, kPrintCreepInput}) {
                theApp.m_bPrintSection[n] = 1;
            }
            Prepare();
            const CDCRecorder recorder =
                DrawRoutine([this](CDC& dc) { m_view.DrawConsolidationInputPage(dc); });
            ExpectNoOverprint(recorder, "Pc-Po " + std::to_string(bPop) + ", Cv varies " +
                                            std::to_string(bCvVaries));
        }
    }
}

// The drain input takes any ch in a consolidating layer that no drain passes, and the
// consolidation dialog any Cv, Cc, OCR or Pc - Po above its lower bound: a value of 1e300 prints
// in exponent form within its column, while the ordinary values of the layer above print as ever.
TEST_F(ReportSettlementPages, ValuesTooLargeForTheirColumnKeepToIt) {
    for (const int bPop : {0, 1}) {
        for (const int bCvVaries : {0, 1}) {
            for (const bool bAllExtras : {false, true}) {
                const std::string sCase = "Pc-Po " + std::to_string(bPop) + ", Cv varies " +
                                          std::to_string(bCvVaries) + ", all extras " +
                                          std::to_string(bAllExtras);
                theApp.ResetProjectData();
                TwoOcrLayers();
                theApp.m_bLayerConsolidates[1] = 1;
                theApp.m_bPreconsolidationByPop = bPop;
                theApp.m_bCvVaries = bCvVaries;
                theApp.m_bPvdInstalled[0] = 1;
                theApp.m_dCh[0] = 0.0123;
                theApp.m_dCvAtTime[0][0] = 0.0123;
                theApp.m_dCvStageTable[0][0] = 0.0123;
                theApp.m_dPopTop[0] = 100.0;
                theApp.m_dPopBottom[0] = 250.0;
                for (double* p :
                     {&theApp.m_dCh[1], &theApp.m_dCv[1], &theApp.m_dCvAtTime[1][0],
                      &theApp.m_dCvStageTable[1][0], &theApp.m_dOcr[1], &theApp.m_dPopTop[1],
                      &theApp.m_dPopBottom[1], &theApp.m_dCc[1], &theApp.m_dCr[1], &theApp.m_dE0[1],
                      &theApp.m_dShearS[1], &theApp.m_dShearM[1], &theApp.m_dCalphaOverCc[1]}) {
                    *p = 1e300;
                }
                theApp.m_bPrintSection[kPrintPvd] = 1;
                theApp.m_bPrintSection[kPrintShearStrength] = bAllExtras ? 1 : 0;
                theApp.m_bPrintSection[kPrintCreepInput] = bAllExtras ? 1 : 0;
                Prepare();
                const CDCRecorder recorder =
                    DrawRoutine([this](CDC& dc) { m_view.DrawConsolidationInputPage(dc); });
                ExpectNoOverprint(recorder, sCase);
                const CConsolidationColumns col = ConsolidationPageColumns(theApp);
                EXPECT_EQ(TextAt(recorder, col.nCh, -2520), "0.0123") << sCase;
                EXPECT_EQ(TextAt(recorder, col.nCv, -2520), "0.0123") << sCase;
                const std::string sHugeCh = TextAt(recorder, col.nCh, -2730);
                EXPECT_TRUE(sHugeCh.starts_with("1.") && sHugeCh.ends_with("E+300"))
                    << sCase << ": " << sHugeCh;
            }
        }
    }
}

// The drain and creep lines under the table hold a kh, qw and t2/t1 of any size within the page.
TEST_F(ReportSettlementPages, DrainAndCreepLinesStayOnThePage) {
    TwoOcrLayers();
    theApp.m_bPrintSection[kPrintPvd] = 1;
    theApp.m_bPrintSection[kPrintCreepInput] = 1;
    theApp.m_nPvdPattern = 1;
    theApp.m_dPvdSpacingTriangle = 2.0;
    theApp.m_nFrMethod = 1;
    theApp.m_dKh = 1e300;
    theApp.m_dQw = 1e300;
    theApp.m_dCreepT2T1 = 1e300;
    Prepare();
    const CDCRecorder recorder =
        DrawRoutine([this](CDC& dc) { m_view.DrawConsolidationInputPage(dc); });
    const CDCRecord fr = FirstText(recorder, "and Fr' varies");
    EXPECT_EQ(fr.m_sText.toStdString(),
              "and Fr' varies (depending on kh = 1.00000E+300 [m./ day] and qw = 1.00000E+300 "
              "[m \u00b3./ day]  )");
    for (const CDCRecord& line : {fr, FirstText(recorder, "Secondary")}) {
        EXPECT_LE(line.m_logical[0].x + TextWidth(line), 11200) << line.m_sText.toStdString();
    }
    // Ordinary values of the same lines as ever: 2 m at 1.05 gives 2.10 m.
    EXPECT_EQ(FirstText(recorder, "PVD :").m_sText.toStdString(),
              "PVD :  Triangle Pattern where D = 1.05 x 2.00 = 2.10 m.");
}

TEST_F(ReportSettlementPages, ImmediateSettlementOfEachLayer) {
    CProjectBuilder(theApp).Units(1).CaretLabels(0).FoundationLayers(3);
    theApp.m_nElasticNodes = 4;
    for (int i = 0; i < 4; ++i) {
        theApp.m_dElasticNodeX[i] = 10.0 * i;
        theApp.m_dElasticNodeGroundZ[i] = 100.0;
        for (int j = 0; j < 3; ++j) {
            theApp.m_dElasticLayerSettlement[i][j] = 0.01 * (j + 1);
        }
    }
    CProjectBuilder(theApp).Elastic(0, 1000.0, 0.3);
    Prepare();
    const CDCRecorder recorder =
        DrawRoutine([this](CDC& dc) { m_view.DrawImmediateSettlementPage(dc, 0, 4); });
    EXPECT_EQ(TextAt(recorder, 1200, -1050), "IMMEDIATE SETTLEMENT, Si");
    EXPECT_EQ(TextAt(recorder, 5000, -2100), "[lb/ft ²]");
    EXPECT_EQ(TextAt(recorder, 6000, -1890), "   μ");
    // Node 1 and its layers on -2520 to -2940, an empty line, node 2 from -3360.
    EXPECT_EQ(TextAt(recorder, 600, -2520), "1");
    EXPECT_EQ(TextAt(recorder, 4000, -2940), "3");
    EXPECT_EQ(TextAt(recorder, 600, -3360), "2");
    // 1000 kPa = 20885 lb/ft2, no decimals; 0.06 m = 0.19685 ft in total.
    EXPECT_EQ(TextAt(recorder, 5000, -2520), "20885");
    EXPECT_EQ(TextAt(recorder, 6000, -2520), "0.3000");
    EXPECT_EQ(TextAt(recorder, 7000, -2730), "0.0656");
    EXPECT_EQ(TextAt(recorder, 8000, -2520), "328.08");
    EXPECT_EQ(TextAt(recorder, 9000, -2520), "327.89");
    EXPECT_EQ(TextAt(recorder, 10000, -2520), "0.20");
    // Four nodes of four lines each from line 11: the note on line 28.
    EXPECT_EQ(TextAt(recorder, 600, -5880),
              "*Note:  Final Z is calculated assuming only 'Immediate Settlement' exists.");
}

// A soft thick soil under a high load settles 1e13 m. Each settlement, and the final elevation
// that follows from it, prints within its column, in exponent form where its fixed decimals would
// not fit; the values beside them print as ever.
TEST_F(ReportSettlementPages, HugeSettlementsKeepToTheirColumns) {
    CProjectBuilder(theApp)
        .Units(0)
        .FoundationLayers(2)
        .Elastic(0, 1000.0, 0.3)
        .Elastic(1, 1000.0, 0.3);
    theApp.m_nElasticNodes = 1;
    theApp.m_dElasticNodeX[0] = 10.0;
    theApp.m_dElasticNodeGroundZ[0] = 100.0;
    theApp.m_dElasticLayerSettlement[0][0] = 1e13;
    theApp.m_dElasticLayerSettlement[0][1] = 0.0123;
    theApp.m_dNodeX[0] = 100.0;
    theApp.m_dNodeZ[0] = 50.0;
    theApp.m_dNodeSc[0] = 1e13;
    Prepare();
    const char* const sHuge = "1\\.[0-9]+E\\+13";
    struct CCell {
        int x;
        int y;
        std::string sPattern;
    };
    const struct {
        const char* sPage;
        std::function<void(CDC&)> draw;
        int yTop;
        int yBottom;
        std::vector<CCell> cells;
    } pages[] = {
        {"immediate",
         [this](CDC& dc) { m_view.DrawImmediateSettlementPage(dc, 0, 1); },
         -2520,
         -2730,
         {{2000, -2520, "10\\.00"},
          {7000, -2520, sHuge}, // Si of the first layer
          {7000, -2730, "0\\.0123"},
          {8000, -2520, "100\\.00"},
          {9000, -2520, std::string("-") + sHuge}, // 100 m less the total
          {10000, -2520, sHuge}}},
        {"ultimate",
         [this](CDC& dc) { m_view.DrawUltimateSettlementPage(dc, 0, 1, false); },
         -2310,
         -2310,
         {{4000, -2310, "50\\.00"},
          {5000, -2310, sHuge},
          // The last column has room up to the right rule: 50 m less 1e13 m fits in full.
          {6000, -2310, "-9999999999950\\.00"}}},
    };
    for (const auto& page : pages) {
        const CDCRecorder recorder = DrawRoutine(page.draw);
        for (const CCell& cell : page.cells) {
            EXPECT_THAT(TextAt(recorder, cell.x, cell.y), testing::MatchesRegex(cell.sPattern))
                << page.sPage << " at " << cell.x << ", " << cell.y;
        }
        ExpectTextsApart(TextsOnLines(recorder, page.yTop, page.yBottom), page.sPage);
    }
}

// One node and five layers; the third does not consolidate, the fourth has no thickness.
void OneNodeWithCreep() {
    CProjectBuilder(theApp).Units(0).FoundationLayers(5);
    theApp.m_dNodeX[0] = 100.0;
    theApp.m_dNodeZ[0] = 50.0;
    theApp.m_dNodeSc[0] = 0.25;
    theApp.m_dCreepTotal = 0.0706;
    theApp.m_dCreepT2T1 = 10.0;
    for (int j = 0; j < 5; ++j) {
        CProjectBuilder(theApp).Consolidates(j, j != 2);
        theApp.m_dCc[j] = 0.5;
        theApp.m_dCalphaOverCc[j] = 0.04;
        theApp.m_dE0[j] = 1.0;
        theApp.m_dCreepH[j] = j == 3 ? 0.0 : 2.0;
        theApp.m_dCreepSs[j] = 0.02;
    }
    theApp.m_bPrintSection[kPrintUltimateResults] = 1;
    theApp.m_bPrintSection[kPrintCreepResults] = 1;
}

TEST_F(ReportSettlementPages, UltimatePageCarriesTheCreepTable) {
    OneNodeWithCreep();
    Prepare();
    const CDCRecorder recorder =
        DrawRoutine([this](CDC& dc) { m_view.DrawUltimateSettlementPage(dc, 0, 1, true); });
    EXPECT_EQ(TextAt(recorder, 1200, -1050), "ULTIMATE SETTLEMENT, Sc");
    EXPECT_EQ(TextAt(recorder, 600, -2310), "1");
    EXPECT_EQ(TextAt(recorder, 5000, -2310), "0.25");
    EXPECT_EQ(TextAt(recorder, 6000, -2310), "49.75");
    EXPECT_EQ(TextAt(recorder, 600, -2730),
              "*Note:  Final Z is calculated assuming only 'Ultimate Settlement' exists.");
    EXPECT_EQ(TextAt(recorder, 1200, -3150), "SECONDARY SETTLEMENT (Creep), Ss");
    EXPECT_EQ(FirstText(recorder, "  --  Total").m_sText.toStdString(),
              "  --  Total Secondary Compression (Creep) = 0.071 m.");
    EXPECT_EQ(TextAt(recorder, 600, -3570), "Layer");
    EXPECT_EQ(TextAt(recorder, 8000, -3990), "   [ m.]");
    struct CRow {
        int y;
        std::vector<std::string> texts; // at 600, 2200, 3200, 4200, 5200, 6200, 7200, 8200
    };
    const CRow rows[] = {
        {-4410, {"1", "Yes", "0.5000", "0.0200", "1.0000", "2.00", "10.0", "0.020"}},
        {-4830, {"3", "No", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A"}},
        // No thickness: 0.00 and 0.000.
        {-5040, {"4", "Yes", "0.5000", "0.0200", "1.0000", "0.00", "10.0", "0.000"}},
        // The lowest layer has no bottom.
        {-5250, {"5", "Yes", "0.5000", "0.0200", "1.0000", "N/A", "10.0", "N/A"}},
    };
    for (const CRow& row : rows) {
        std::vector<std::string> texts;
        for (int x : {600, 2200, 3200, 4200, 5200, 6200, 7200, 8200}) {
            texts.push_back(TextAt(recorder, x, row.y));
        }
        EXPECT_EQ(texts, row.texts) << row.y;
    }
}

// The creep dialog takes a t2/t1 up to 1e9, and a huge settlement makes a huge creep: the ratio
// keeps to its column and the total to the page, while the rest of the table prints as ever.
TEST_F(ReportSettlementPages, CreepRatioAndTotalKeepToThePage) {
    OneNodeWithCreep();
    theApp.m_dCreepT2T1 = 1e9;
    theApp.m_dCreepTotal = 1e300;
    Prepare();
    const CDCRecorder recorder = DrawRoutine([this](CDC& dc) { m_view.DrawCreepResultsPage(dc); });
    // "1000000000.0" takes some 990 twips of the 960 from 7200 to a blank before Ss at 8200;
    // "1.0E+09" some 590.
    EXPECT_EQ(TextAt(recorder, 7200, -2310), "1.0E+09");
    EXPECT_EQ(TextAt(recorder, 6200, -2310), "2.00");
    EXPECT_EQ(TextAt(recorder, 8200, -2310), "0.020");
    ExpectTextsApart(TextsOnLines(recorder, -2310, -2310), "first layer");
    const CDCRecord total = FirstText(recorder, "  --  Total");
    EXPECT_TRUE(total.m_sText.endsWith("E+300 m.")) << total.m_sText.toStdString();
    ExpectTextsApart({total}, "total");
}

// The creep table follows the ultimate settlement of its node once, while the creep is current:
// not after its input changed, nor beside a run of more nodes.
TEST_F(ReportSettlementPages, CreepTablePrintsOnceWhileItsResultsAreCurrent) {
    const struct {
        const char* sName;
        std::function<void()> after; // what follows the runs
        std::size_t nUltimatePages;
        std::size_t nCreepTables;
    } cases[] = {
        {"current", [] {}, 1, 1},
        {"Calpha/Cc changed", [] { theApp.m_dCalphaOverCc[0] = 0.05; }, 1, 0},
        {"t2/t1 changed", [] { theApp.m_dCreepT2T1 = 100.0; }, 1, 0},
        // 26 nodes: two node pages, the creep of a single node no more.
        {"a run of 26 nodes", [] { KeepUltimateResults(theApp, 26); }, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        theApp.ResetProjectData();
        OneNodeWithCreep();
        theApp.m_bCalcCreep = 1;
        KeepUltimateResults(theApp, 1);
        KeepResults(theApp, CResultKind::Creep);
        c.after();
        Prepare();
        const CDCRecorder recorder = PrintPages(1, m_info.m_nMaxPage);
        EXPECT_EQ(TextsStartingWith(recorder, "ULTIMATE SETTLEMENT").size(), c.nUltimatePages);
        EXPECT_EQ(TextsStartingWith(recorder, "SECONDARY SETTLEMENT").size(), c.nCreepTables);
    }
}

} // namespace
