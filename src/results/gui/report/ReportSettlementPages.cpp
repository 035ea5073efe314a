// The report's consolidation pages: the consolidation input of the layers (or of the sub-layers
// of the single inhomogeneous layer) with the drain, strength and creep data, the immediate and
// the ultimate settlements of the last runs, and the creep of each layer.
#include "app/core/NumberText.h"
#include "app/core/PrintSelection.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "results/core/ResultColumns.h"
#include "results/core/ResultTableColumns.h"
#include "results/core/SettlementResultTables.h"
#include "results/core/report/SettlementPageLayout.h"
#include "results/gui/report/CVeldoView.h"
#include "results/gui/report/ReportPage.h"
#include "settlement/core/SecondaryCompression.h"

#include <algorithm>
#include <array>

namespace {

const char* DrainageWord(int nDrainage) {
    return nDrainage == 0 ? "Top & Bot." : nDrainage == 1 ? "Top" : "Bottom";
}

// The immediate page's columns of a node: its X and Y, the layer number, then, after the layer
// table's E, Poisson's ratio and Si(k) (ElasticColumns), the initial and the final Z and the
// total settlement.
constexpr int kImmediateX = 2000;
constexpr int kImmediateY = 3000;
constexpr int kImmediateLayer = 4000;
// kImmediateInitialZ also bounds the three per-layer values, E, Poisson's ratio and Si(k), which
// are drawn between kImmediateLayer and here.
constexpr int kImmediateInitialZ = 8000;
constexpr int kImmediateFinalZ = 9000;
constexpr int kImmediateTotal = 10000;

} // namespace

// The label follows the view's unit system m_nUnits and the application's caret-label choice, as
// CvUnitLabel does for Cv.
std::string CVeldoView::StressUnitLabel() const {
    return ReportUnitLabel(EUnit::StressKn, m_nUnits, theApp.m_bCaretUnitLabels);
}

std::string CVeldoView::CvUnitLabel() const {
    return ReportUnitLabel(EUnit::Consolidation, m_nUnits, theApp.m_bCaretUnitLabels);
}

// Draws a title, then a four-row heading whose columns come from ConsolidationPageColumns (a
// column with a negative x is not on the page). It then draws one line per layer, or per sub-layer
// in the single inhomogeneous model, and finally the optional PVD and creep lines below the last
// row.
void CVeldoView::DrawConsolidationInputPage(CDC& dc) {
    CReportPageFonts fonts(dc);
    const CVeldoApp& app = theApp;
    const CConsolidationColumns col = ConsolidationPageColumns(app);
    // u is the layout's step. Several fixed positions below are offset by multiples of it, such as
    // 1200 + 5 * u.
    const int u = col.nStep;
    const bool bSingle = app.m_nConsolLayerModel == 1;
    const bool bPop = app.m_bPreconsolidationByPop != 0;
    const bool bE0NotGiven = app.m_bE0NotGiven == 1;
    // Whether Cv varies is read from the layout (the staged Cv column has an x), not from the
    // application's flag directly.
    const bool bCvVaries = col.nCvStaged >= 0;
    // Any nonzero unit system counts as English. This changes dw's decimals and its closing
    // period.
    const bool bEnglish = m_nUnits != 0;

    fonts.Title();
    const std::string sTitle = "INPUT DATA FOR CONSOLIDATION";
    ReportText(dc, 1200, -1050, sTitle);
    // The width is measured while the title font is still selected, so " -- a = " and the scheme
    // value follow the title exactly.
    const int nTitleWidth = ReportTextWidth(dc, sTitle);
    fonts.Symbol();
    ReportText(dc, 1200 + nTitleWidth, -1050, "  --  a = ");
    fonts.Body();
    // Scheme 0 prints " 1/2"; any other scheme prints " 1/6".
    ReportText(dc, 1900 + nTitleWidth, -1050, app.m_nFdScheme == 0 ? " 1/2" : " 1/6");

    // A negative nLayer means no layer is named. It also stops the sub-layer rows below.
    const int nLayer = ReportInhomogeneousLayer(app);
    if (bSingle) {
        // A project that names no layer yet gets the line without one.
        ReportText(dc, 1200, -1260,
                   nLayer < 0 ? std::string("For Single Inhomogeneous foundation layer # ")
                              : "For Single Inhomogeneous foundation layer # " +
                                    IntText(nLayer + 1) + " draining at " +
                                    (app.m_nDrainage[nLayer] == 0   ? "top & bottom."
                                     : app.m_nDrainage[nLayer] == 1 ? "top"
                                                                    : "bottom"));
    }

    // The heading fills lines d+2 to d+5, and data rows start at line d+7, leaving line d+6 empty.
    const int d = ConsolidationFirstLine(app);
    const int row1 = ReportLineY(d + 2);
    const int row2 = ReportLineY(d + 3);
    const int row3 = ReportLineY(d + 4);
    const int row4 = ReportLineY(d + 5);

    // Number and Yes/No (or NC/OC) columns.
    ReportText(dc, col.nNumber, row1, bSingle ? "Sub-Layer  #" : "Layer  #");
    ReportText(dc, col.nNumber, row2, "Underging");
    ReportText(dc, col.nNumber, row3, "Consolidation");
    ReportText(dc, 1000, row4, bSingle ? "[NC/OC]" : "[Yes/No]");

    // Preconsolidation.
    if (!bPop) {
        ReportText(dc, col.nPrecon, row1, "OCR");
        ReportText(dc, col.nPrecon, row2, "  =");
        ReportText(dc, col.nPrecon, row3, "Pc / Po");
    } else {
        fonts.Symbol();
        // The bracketed expression sits 80 above row1. The letters p and o are drawn on row1
        // itself, so they sit as subscripts, with their primes 100 above them.
        ReportText(dc, col.nPrecon, row1 + 80, "(s    - s    )");
        fonts.Body();
        for (const auto& [x, sLetter] : {std::pair{1200 + 5 * u, "p"}, {1700 + 5 * u, "o"}}) {
            ReportText(dc, x, row1, sLetter);
            ReportText(dc, x, row1 + 100, "'");
        }
        ReportText(dc, col.nPrecon, row2, bSingle ? "given at sub-layer's" : "given at layer's");
        ReportText(dc, col.nPrecon, row3,
                   "boundaries in " +
                       ReportUnitLabel(EUnit::Stress, m_nUnits, theApp.m_bCaretUnitLabels));
        ReportText(dc, col.nPrecon, row4, "at Top     Bottom");
    }

    // Compression indices and void ratio.
    if (bE0NotGiven) {
        // Without e0, Cc and Cr are headed as ratios over (1+e0), and the e0 cells print N/A.
        ReportText(dc, col.nCc, row1, "   Cc /");
        ReportText(dc, col.nCr, row1, "   Cr /");
        ReportText(dc, col.nCc, row2, "(1+e0)");
        ReportText(dc, col.nCr, row2, "(1+e0)");
    } else {
        ReportText(dc, col.nCc, row1, "Cc");
        ReportText(dc, col.nCr, row1, "Cr");
    }
    ReportText(dc, col.nE0, row1, "e0");

    // Coefficient of consolidation.
    if (!bCvVaries) {
        ReportText(dc, col.nCv, row1, "Cv");
    } else {
        ReportText(dc, col.nCv, row1, "Cv - Varies");
        ReportText(dc, col.X(19), row2, "Single Stage    Stagged");
        ReportText(dc, col.X(24), row3, "   Constr.");
        ReportText(dc, col.X(20), row4, "Start at:");
        ReportText(dc, col.X(24), row4, "   Start at:");
    }
    ReportText(dc, col.X(20), row3, CvUnitLabel());

    // Drainage, or the share of the thickness.
    if (!bSingle) {
        ReportText(dc, col.nDrainage, row1, "Drains at :");
    } else {
        // In the single model this column holds the sub-layer's share of the thickness. Its
        // heading is shifted 150 left, while its values are drawn 300 right of the column.
        ReportText(dc, col.nDrainage - 150, row1, "% thickness");
        ReportText(dc, col.nDrainage - 150, row2, "of sub-layer");
        ReportText(dc, col.nDrainage, row3, "from total");
        ReportText(dc, col.nDrainage, row4, "thickness");
    }

    // The Ch column is drawn whenever the PVD column is, with no separate check of nCh.
    if (col.nPvd >= 0) {
        ReportText(dc, col.nPvd, row1, "PVD");
        ReportText(dc, col.nPvd, row2, "through");
        ReportText(dc, col.nPvd, row3, "Layer");
        ReportText(dc, col.nPvd, row4, "No/Yes");
        ReportText(dc, col.nCh, row1, "Ch=Coeff.");
        ReportText(dc, col.nCh, row2, "for horiz.");
        ReportText(dc, col.nCh, row3, "drainage");
        ReportText(dc, col.nCh, row4, CvUnitLabel());
    }
    if (col.nShearS >= 0) {
        ReportText(dc, col.nShearS, row1, "Shear Strength Data");
        ReportText(dc, col.nShearS + u, row3, "S");
        ReportText(dc, col.nShearM + u, row3, "m");
    }
    if (col.nCreep >= 0) {
        // The layout decides whether CREEP heads row1 or row2.
        ReportText(dc, col.nCreep, col.nCreepHeadingRow == 1 ? row1 : row2, "CREEP");
        ReportText(dc, col.nCreep, row3, "Ca/Cc");
    }
    if (col.nUpper >= 0) {
        ReportText(dc, col.nUpper, row1, "  E l e v a t i o n");
        ReportText(dc, col.nUpper, row2, "Upper     Lower");
        ReportText(dc, col.nUpper, row3, "  b o u n d a r y");
        // The lower boundary's unit starts 14 characters after the upper's.
        const std::string sLength = Bracketed(UnitWord(EUnit::Length, m_nUnits), false);
        ReportText(dc, col.nUpper, row4,
                   "   " + sLength + std::string(14 - sLength.size(), ' ') + sLength);
    }

    // ReportLineY(d + 2) is row1, so the two rules frame the heading: one 100 above row1 and one
    // 940 below it.
    ReportRule(dc, m_nRightMargin, row1 + 100);
    ReportRule(dc, m_nRightMargin, ReportLineY(d + 2) - 940);

    // The dialogs take most of these values without an upper bound (the runs check them): each
    // keeps to the room before the next column.
    const int nRuleEnd = ReportRuleEnd(m_nRightMargin);
    // The rightmost column's bound comes from NextColumnAfter, which is also given the rule's end
    // nRuleEnd.
    const auto cell = [&](int x, int y, double dValue, int nDecimals) {
        ReportNumber(dc, x, y, dValue, nDecimals, col.NextColumnAfter(x, nRuleEnd));
    };
    // The pressures at the top and the bottom of a layer end at their x, after its Yes or NC/OC.
    const auto pops = [&](int y, const char* sState, int xTop, int xBottom, double dTop,
                          double dBottom) {
        // The top value's room starts after the state word ("Yes", "OC" or "NC"), so the two
        // cannot overlap. The bottom value's room starts where the top value ends. Both values are
        // scaled to the report's stress unit and shown with one decimal.
        ReportNumberEndingAt(dc, col.nYesNo + ReportTextWidth(dc, sState), xTop, y,
                             dTop * m_dStressFactor, 1);
        ReportNumberEndingAt(dc, xTop, xBottom, y, dBottom * m_dStressFactor, 1);
    };

    int nRows = 0;
    if (!bSingle) {
        const int nLayers = ReportFoundLayerCount(app);
        for (int j = 0; j < nLayers; ++j) {
            const int y = ReportLineY(d + 7 + j);
            ReportText(dc, col.nNumber, y, IntText(j + 1));
            // A layer that does not consolidate gets N/A in each column present. The second
            // pressure position appears in the list only in (Pc-Po) mode, and every negative x is
            // skipped.
            if (app.m_bLayerConsolidates[j] == 0) {
                ReportText(dc, col.nYesNo, y, "No");
                for (int x : {col.nPrecon, bPop ? 1200 + 9 * u : -1, col.nCc, col.nCr, col.nE0,
                              col.nCv, col.nCvStaged, col.nDrainage, col.nPvd, col.nCh, col.nShearS,
                              col.nShearM, col.nCreep}) {
                    if (x >= 0) {
                        ReportText(dc, x, y, "N/A");
                    }
                }
                // Skips the value cells of a non-consolidating layer.
                continue;
            }
            ReportText(dc, col.nYesNo, y, "Yes");
            if (!bPop) {
                cell(col.nPrecon, y, app.m_dOcr[j], 2);
            } else {
                // Layers end their pressures at 630 + 9u and 830 + 13u. Sub-layers use 800 + 9u
                // and 900 + 13u.
                pops(y, "Yes", 630 + 9 * u, 830 + 13 * u, app.m_dPopTop[j], app.m_dPopBottom[j]);
            }
            // Layers show Cc, Cr and e0 with three decimals; sub-layers show them with two.
            cell(col.nCc, y, app.m_dCc[j], 3);
            cell(col.nCr, y, app.m_dCr[j], 3);
            if (bE0NotGiven) {
                ReportText(dc, col.nE0, y, "N/A");
            } else {
                cell(col.nE0, y, app.m_dE0[j], 3);
            }
            if (!bCvVaries) {
                // Cv is scaled by the area factor. When Cv varies, the two columns show only the
                // first tabulated time's value and the first stage's value.
                cell(col.nCv, y, app.m_dCv[j] * m_dAreaFactor, 4);
            } else {
                cell(col.nCv, y, app.m_dCvAtTime[j][0] * m_dAreaFactor, 4);
                cell(col.nCvStaged, y, app.m_dCvStageTable[j][0] * m_dAreaFactor, 4);
            }
            ReportText(dc, col.nDrainage, y, DrainageWord(app.m_nDrainage[j]));
            if (col.nPvd >= 0) {
                ReportText(dc, col.nPvd, y, app.m_bPvdInstalled[j] != 0 ? "Yes" : "No");
                cell(col.nCh, y, app.m_dCh[j] * m_dAreaFactor, 4);
            }
            if (col.nShearS >= 0) {
                cell(col.nShearS, y, app.m_dShearS[j], 3);
                cell(col.nShearM, y, app.m_dShearM[j], 3);
            }
            if (col.nCreep >= 0) {
                cell(col.nCreep, y, app.m_dCalphaOverCc[j], 4);
            }
        }
        // nRows places the PVD and creep lines below the last row.
        nRows = nLayers;
    } else if (nLayer >= 0) {
        const int j = nLayer;
        // The sub-layer count is clamped to 0..kSubLayers, so a negative count draws no rows and a
        // large count stops at the tables' size.
        nRows = std::clamp(app.m_nSubLayerCount[j], 0, kSubLayers);
        for (int k = 0; k < nRows; ++k) {
            const int y = ReportLineY(d + 7 + k);
            ReportText(dc, col.nNumber, y, IntText(k + 1));
            // Any nonzero flag prints OC; zero prints NC.
            const char* sState = app.m_nSubLayerOverConsolidated[j][k] != 0 ? "OC" : "NC";
            ReportText(dc, col.nYesNo, y, sState);
            if (!bPop) {
                cell(col.nPrecon, y, app.m_dSubLayerOcr[j][k], 2);
            } else {
                pops(y, sState, 800 + 9 * u, 900 + 13 * u, app.m_dSubLayerPopTop[j][k],
                     app.m_dSubLayerPopBottom[j][k]);
            }
            cell(col.nCc, y, app.m_dSubLayerCc[j][k], 2);
            cell(col.nCr, y, app.m_dSubLayerCr[j][k], 2);
            if (bE0NotGiven) {
                ReportText(dc, col.nE0, y, "N/A");
            } else {
                cell(col.nE0, y, app.m_dSubLayerE0[j][k], 2);
            }
            cell(col.nCv, y, app.m_dSubLayerCv[j][k] * m_dAreaFactor, 4);
            ReportText(dc, col.nDrainage + 300, y, IntText(app.m_nSubLayerPercent[j][k]));
            if (col.nShearS >= 0) {
                // Every sub-layer shows the shear strength of its parent layer j.
                cell(col.nShearS, y, app.m_dShearS[j], 3);
                cell(col.nShearM, y, app.m_dShearM[j], 3);
            }
            if (col.nUpper >= 0) {
                // Sub-layer k lies between boundaries k and k + 1, so n sub-layers read n + 1
                // boundary elevations.
                cell(col.nUpper, y, app.m_dSubLayerBoundaryZ[k] * m_dLengthFactor, 2);
                cell(col.nLower, y, app.m_dSubLayerBoundaryZ[k + 1] * m_dLengthFactor, 2);
            }
        }
    }

    // This flag controls both whether the three PVD lines are drawn and where the creep line goes.
    const bool bPvdLines = IsPrintSectionTicked(app, kPrintPvd);
    if (bPvdLines) {
        const bool bSquare = app.m_nPvdPattern == 0;
        const double dSpacing =
            (bSquare ? app.m_dPvdSpacingSquare : app.m_dPvdSpacingTriangle) * m_dLengthFactor;
        // The influence diameter is 1.13 × spacing for a square pattern and 1.05 × spacing for a
        // triangle. For example, a spacing of 2.00 gives 2.26 (square) or 2.10 (triangle).
        const double dFactor = bSquare ? 1.13 : 1.05;
        // The rows end on line d+6+nRows, so the PVD lines take lines d+9 to d+11 (+nRows), after
        // two empty lines.
        ReportText(dc, 1000 + u, ReportLineY(d + 9 + nRows),
                   std::string("PVD :  ") +
                       (bSquare ? "Square Pattern where D = 1.13 x "
                                : "Triangle Pattern where D = 1.05 x ") +
                       ReportNumberInLine(dSpacing, 2) + " = " +
                       ReportNumberInLine(dSpacing * dFactor, 2) + LengthSentenceEnd(m_nUnits));
        // dw is drawn with 3 decimals in English units and 1 otherwise. Method 0 shows
        // 2(a+b)/3.14, method 1 shows (a+b)/2, and any other method shows the value alone.
        const double dDw = app.m_dDw * m_dMmPerM * m_dDrainSizeFactor;
        ReportText(dc, 1550 + u, ReportLineY(d + 10 + nRows),
                   std::string("dw = ") +
                       (app.m_nDwMethod == 0   ? " 2 x (a + b) / 3.14 = "
                        : app.m_nDwMethod == 1 ? " (a + b) / 2 = "
                                               : "") +
                       ReportNumberInLine(dDw, bEnglish ? 3 : 1) + " " +
                       std::string(UnitWord(EUnit::Millimetre, m_nUnits)) + (bEnglish ? "" : ".") +
                       "  --> F(n) = " + ReportNumberInLine(app.m_dFn, 2) +
                       ".  Fs for disturbance = " + ReportNumberInLine(app.m_dFs, 3));
        // A nonzero Fr method prints kh (area/day over length) and qw (length × area per day) in
        // report units. Otherwise it prints the fixed Fr' fraction.
        const std::string sFr =
            app.m_nFrMethod != 0
                ? "and Fr' varies (depending on kh = " +
                      ReportNumberInLine(app.m_dKh * m_dAreaFactor / m_dLengthFactor, 5) + " [" +
                      std::string(UnitWord(EUnit::Length, m_nUnits)) + "./ day]" + " and qw = " +
                      ReportNumberInLine(app.m_dQw * m_dLengthFactor * m_dAreaFactor, 5) + " [" +
                      UnitText(EUnit::Volume, m_nUnits, app.m_bCaretUnitLabels) + "./ day] " + " )"
                : "and Fr' = " + ReportNumberInLine(app.m_dFrFraction, 3);
        ReportText(dc, 1550 + u, ReportLineY(d + 11 + nRows), sFr);
    }
    if (IsPrintSectionTicked(app, kPrintCreepInput)) {
        // The creep line follows the PVD lines on line d+12+nRows, or takes line d+11+nRows
        // without them.
        ReportText(dc, 1000 + u, ReportLineY(d + (bPvdLines ? 12 : 11) + nRows),
                   "Secondary Comprassion (Creep) :  " +
                       std::string(" Settlement is calculated at t2/t1 = ") +
                       ReportNumberInLine(app.m_dCreepT2T1, 1));
    }
}

// Nodes nFirst..nEnd-1, clipped to 0..kSettleNodes, each take a block of one line per layer. A
// node's first line also carries its number, X, Y, initial Z, final Z and total settlement. Each
// line of the block carries one layer's number, E, Poisson's ratio and Si(k).
void CVeldoView::DrawImmediateSettlementPage(CDC& dc, int nFirst, int nEnd) {
    CReportPageFonts fonts(dc);
    const CVeldoApp& app = theApp;
    fonts.Title();
    ReportText(dc, 1200, -1050, "IMMEDIATE SETTLEMENT, Si");
    fonts.Body();
    const std::string sLength = CoordinateUnitLabel();
    struct CHeading {
        int x;
        int nRow; // 1 to 4
        std::string sText;
    };
    const CHeading headings[] = {
        {600, 1, "Node"},
        {600, 2, "  #"},
        {1700, 1, "Settlement along section:"},
        {2200, 2, "X"},
        {2000, 4, sLength},
        {3200, 2, "Y"},
        {3000, 4, sLength},
        {4000, 1, "Layer"},
        {4000, 3, " (k)"},
        {5000, 1, "Young's"},
        {5000, 2, "Modulus,"},
        {5000, 3, "   E"},
        {5000, 4, StressUnitLabel()},
        {6000, 1, "Poisson's"},
        {6000, 2, "Ratio,"},
        {7000, 1, "Settlement"},
        {7000, 2, "of each"},
        {7000, 3, "layer, Si(k)"},
        {7000, 4, sLength},
        {8000, 1, "Initial"},
        {8000, 2, "Z"},
        {8000, 4, sLength},
        {9000, 1, "Final"},
        {9000, 2, "Z *"},
        {9000, 4, sLength},
        {9800, 1, "Total Settlement"},
        {9800, 2, "Sum of Si(k),"},
        {10000, 4, sLength},
    };
    for (const CHeading& h : headings) {
        // Heading row r is drawn at -1260 minus r line heights, so rows 1 to 4 descend below
        // -1260.
        ReportText(dc, h.x, -1260 - kReportLineHeight * h.nRow, h.sText);
    }
    fonts.Symbol();
    ReportText(dc, 6000, -1890, "   m");
    fonts.Body();
    ReportRule(dc, m_nRightMargin, -1370);
    ReportRule(dc, m_nRightMargin, -2310);

    // A soft thick layer under a high load settles more than any column has room for: such a
    // value keeps to its column in exponent form.
    const int nLayers = ReportFoundLayerCount(app);
    const CResultTable& layers = ElasticColumns();
    int t = 11;
    for (int i = std::max(0, nFirst); i < std::min(nEnd, kSettleNodes); ++i) {
        // The total comes already scaled to report length. Final Z is ground minus total; for
        // example, a ground of 10.00 with a total of 0.25 gives 9.75.
        const double dTotal = ElasticNodeTotal(app, i, m_dLengthFactor);
        const int y = ReportLineY(t + 1);
        const double dGround = app.m_dElasticNodeGroundZ[i] * m_dLengthFactor;
        ReportText(dc, 600, y, IntText(i + 1));
        ReportNumber(dc, kImmediateX, y, app.m_dElasticNodeX[i] * m_dLengthFactor, 2, kImmediateY);
        ReportNumber(dc, kImmediateY, y, app.m_dElasticNodeY[i] * m_dLengthFactor, 2,
                     kImmediateLayer);
        ReportNumber(dc, kImmediateInitialZ, y, dGround, 2, kImmediateFinalZ);
        ReportNumber(dc, kImmediateFinalZ, y, dGround - dTotal, 2, kImmediateTotal);
        ReportNumber(dc, kImmediateTotal, y, dTotal, 2, ReportRuleEnd(m_nRightMargin));
        for (int j = 0; j < nLayers; ++j) {
            const int yLayer = ReportLineY(t + 1 + j);
            ReportText(dc, kImmediateLayer, yLayer, IntText(j + 1));
            // values[0..2] go to the layer table's columns 1..3. E is scaled by the stress factor,
            // Poisson's ratio is unscaled, and Si(k) is scaled by the length factor.
            const double values[] = {app.m_dYoungModulus[j] * m_dStressFactor,
                                     app.m_dFoundPoisson[j],
                                     app.m_dElasticLayerSettlement[i][j] * m_dLengthFactor};
            for (int c = 1; c <= 3; ++c) {
                ReportColumnValue(dc, layers, c, yLayer, values[c - 1], kImmediateInitialZ);
            }
        }
        // Short pages keep an empty line between nodes.
        t += nLayers + (nEnd < 10 ? 1 : 0);
    }
    ReportText(dc, 600, ReportLineY(t + 1),
               "*Note:  Final Z is calculated assuming only 'Immediate Settlement' exists.");
}

// The page's first line d depends on whether the creep table follows. Each node then takes two
// lines and fills columns 1..5 from Settlement1DRow, with its number in column 0.
void CVeldoView::DrawUltimateSettlementPage(CDC& dc, int nFirst, int nEnd, bool bCreepTable) {
    CReportPageFonts fonts(dc);
    const CVeldoApp& app = theApp;
    const int d = UltimateFirstLine(app, bCreepTable);
    fonts.Title();
    ReportText(dc, 1200, ReportLineY(d), "ULTIMATE SETTLEMENT, Sc");
    fonts.Body();
    const CResultTable& table = UltimateSettlementColumns();
    const int row1 = ReportLineY(d + 2);
    ReportColumnHeadings(dc, table, d + 2, m_nUnits, theApp.m_bCaretUnitLabels);
    ReportRule(dc, m_nRightMargin, row1 + 100);
    // The rules frame the heading: 100 above row1 and 790 below it.
    ReportRule(dc, m_nRightMargin, row1 - 790);

    const int nStart = std::max(0, nFirst);
    const int nStop = std::min(nEnd, kSettleNodes);
    for (int i = nStart; i < nStop; ++i) {
        const int y = ReportLineY(d + 6 + 2 * (i - nStart));
        ReportText(dc, table.columns[0].report[0].nAt, y, IntText(i + 1));
        const std::array<double, 5> row = Settlement1DRow(app, i);
        for (std::size_t c = 0; c < row.size(); ++c) {
            ReportColumnValue(dc, table, static_cast<int>(c) + 1, y, row[c],
                              ReportRuleEnd(m_nRightMargin));
        }
    }
    // An empty range gives nNodes 0. With 3 nodes on lines d+6, d+8 and d+10, the note lands on
    // line d+12.
    const int nNodes = std::max(0, nStop - nStart);
    ReportText(dc, 600, ReportLineY(d + 5 + 2 * nNodes + 1),
               "*Note:  Final Z is calculated assuming only 'Ultimate Settlement' exists.");
    if (bCreepTable) {
        // The creep table's title line follows from d and the number of node lines drawn.
        DrawCreepTable(dc, CreepTitleLineBelowNodes(d, nNodes));
    }
}

void CVeldoView::DrawCreepResultsPage(CDC& dc) {
    DrawCreepTable(dc, kCreepPageTitleLine);
}

// w is the title's line. The headings fill lines w+2 to w+4, and layer j's row is on line w+6+j.
void CVeldoView::DrawCreepTable(CDC& dc, int w) {
    CReportPageFonts fonts(dc);
    const CVeldoApp& app = theApp;
    const bool bE0NotGiven = app.m_bE0NotGiven == 1;
    // Only the model of separate layers (0) fills H, t2/t1 and Ss. In other models these cells
    // stay empty, even the N/A cells of non-consolidating layers.
    const bool bMultiple = app.m_nConsolLayerModel == 0;
    fonts.Title();
    const std::string sTitle = "SECONDARY SETTLEMENT (Creep), Ss";
    ReportText(dc, 1200, ReportLineY(w), sTitle);
    const int nTitleWidth = ReportTextWidth(dc, sTitle);
    fonts.Body();
    ReportNumberInText(
        dc, 1200 + nTitleWidth, ReportLineY(w),
        "  --  Total Secondary Compression (Creep) = ", app.m_dCreepTotal * m_dLengthFactor, 3,
        LengthSentenceEnd(m_nUnits), ReportRuleEnd(m_nRightMargin));

    const int h1 = w + 2;
    const int y1 = ReportLineY(h1);
    const int y2 = ReportLineY(h1 + 1);
    const int y3 = ReportLineY(h1 + 2);
    ReportText(dc, 600, y1, "Layer");
    ReportText(dc, 600, y2, "  #");
    ReportText(dc, 2200, y1, "Underging");
    ReportText(dc, 2000, y2, "Consolidation");
    ReportText(dc, 3200, y1, bE0NotGiven ? "     Cc /" : "Cc");
    ReportText(dc, 4200, y1, bE0NotGiven ? "C-alpha/" : "C-alpha");
    if (bE0NotGiven) {
        ReportText(dc, 3200, y2, "   (1+e0)");
        ReportText(dc, 4200, y2, "   (1+e0)");
    }
    ReportText(dc, 5200, y1, "e-zero");
    ReportText(dc, 6200, y1, "H");
    ReportText(dc, 6000, y3, CoordinateUnitLabel());
    ReportText(dc, 7200, y1, "t1/t2");
    ReportText(dc, 8100, y1, "Settlement");
    ReportText(dc, 8200, y2, "Ss");
    ReportText(dc, 8000, y3, "   " + CoordinateUnitLabel());
    ReportRule(dc, m_nRightMargin, y1 + 100);
    ReportRule(dc, m_nRightMargin, y1 - 790);

    const CCreepTable table = CreepRows(app, m_dLengthFactor);
    const CResultTable& columns = CreepColumns();
    // Cc and e0 come as the consolidation dialog took them, without an upper bound, and t2/t1 up
    // to 1e9 as the creep dialog took it.
    auto value = [&](int nColumn, int y, double x) {
        ReportColumnValue(dc, columns, nColumn, y, x, ReportRuleEnd(m_nRightMargin));
    };
    for (int j = 0; j < table.nLayers; ++j) {
        const CCreepRow& row = table.rows[j];
        const int y = ReportLineY(h1 + 4 + j);
        ReportText(dc, 600, y, IntText(j + 1));
        ReportText(dc, 2200, y, row.bConsolidates ? "Yes" : "No");
        if (!row.bConsolidates) {
            for (int x : {3200, 4200, 5200}) {
                ReportText(dc, x, y, "N/A");
            }
            if (bMultiple) {
                for (int x : {6200, 7200, 8200}) {
                    ReportText(dc, x, y, "N/A");
                }
            }
            continue;
        }
        // The column numbers match those the N/A branches use for nReportX, so text and numbers
        // share one position.
        value(3, y, row.dCc);
        value(4, y, row.dCalpha);
        if (bE0NotGiven) {
            ReportText(dc, columns.columns[5].nReportX, y, "N/A");
        } else {
            value(5, y, row.dE0);
        }
        if (!bMultiple) {
            continue;
        }
        // The lowest layer has no bottom, so neither a thickness nor a creep settlement.
        auto valueIfApplicable = [&](int nColumn, double x) {
            if (row.bApplicable) {
                value(nColumn, y, x);
            } else {
                ReportText(dc, columns.columns[nColumn].nReportX, y, "N/A");
            }
        };
        valueIfApplicable(6, row.dH);
        // t2/t1 is printed even for the lowest layer, which gets N/A for H and Ss.
        value(7, y, row.dT2T1);
        // A thickness of 0.0001 or less prints Ss as 0 rather than the row's value.
        valueIfApplicable(8, row.dH > 0.0001 ? row.dSs : 0.0);
    }
}
