#include "results/core/StressResultTables.h"

#include "app/core/NumberText.h"
#include "app/core/TemporaryExport.h"
#include "app/core/UnitFactors.h"

#include <algorithm>

namespace {

int LineInGrid(int nLine) {
    return std::clamp(nLine, 0, kStressNodes - 1);
}

// The rows of an export, one per node of the line: the row's number, then each value in its
// field width with two decimals. A text row numbers its nodes in a column that ends at the
// seventh character; a spreadsheet row starts with a blank and the number, and every cell
// after it ends with a tab, the last one too.
template <std::size_t N, class CRowOf>
std::vector<std::string> ExportRows(const CStressResultNodes& nodes, CExportKind eKind,
                                    const std::array<int, N>& widths, CRowOf rowOf) {
    std::vector<std::string> rows;
    for (int i = 0; i < NodesPerLine(nodes); ++i) {
        const std::array<double, N> values = rowOf(i);
        std::vector<std::string> fields;
        for (std::size_t k = 0; k < N; ++k) {
            fields.push_back(FixedText(values[k], 2, widths[k]));
        }
        rows.push_back(RowStart(i + 1, eKind) + TabEndedFields(fields, eKind));
    }
    return rows;
}

// The fixed lines of one export file, in the order of the frame. The English units line is
// written in the caret form; a caret flag of 0 turns "lb/ft^2" into "lb/ft ²".
struct CExportLayout {
    const char* sTitleStart; // the line's subject follows
    std::string sDoubleRule;
    std::string sDashRule;
    std::vector<std::string> headingLines;
    const char* sUnitsSi;
    const char* sUnitsEnglish;
};

// The lines stand whole, as they are in the files.
// clang-format off
const CExportLayout kStressIncreaseText{
    "    View computed stresses for ",
    "  " + RuleOf('=', 70),
    RuleOf('-', 118),
    {"                                                       S T R E S S   D U E   T O   S U R C H A R G E",
     "         Elevation                      -------Norma Stress---------  -----Shear Stress-----------  Tau-max   Tau-max",
     "     #      Z        X        Y         dSigma-z  dSigma-x  dSigma-y  Tau-xy    Tau-yz    Tau-zx    (X-Z)     (Y-Z)"},
    "           [m]      [m]      [m]         [kPa]     [kPa]     [kPa]     [kPa]     [kPa]     [kPa]     [kPa]     [kPa]",
    "           [ft]     [ft]     [ft]        [lb/ft^2] [lb/ft^2] [lb/ft^2] [lb/ft^2] [lb/ft^2] [lb/ft^2] [lb/ft^2] [lb/ft^2]",
};
const CExportLayout kStressIncreaseSpreadsheet{
    "\tView computed stresses for ",
    RuleOf('=', 86),
    SpreadsheetDashRule(12),
    {"\t\t\t\tS T R E S S   D U E   T O   S U R C H A R G E",
     "\tElevation\t\t\tNorma Stress\t\t\tShear Stress\t\t\tTau-max\tTau-max",
     "#\tZ\tX\tY\tdSigma-z\tdSigma-x\tdSigma-y\tTau-xy\tTau-yz\tTau-zx\t(X-Z)\t(Y-Z)"},
    "\t[m]\t[m]\t[m]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]",
    "\t[ft]\t[ft]\t[ft]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]",
};
// The heading line of Z, X and Y ends in four blanks, and only the SI units line in one.
const CExportLayout kOverburdenText{
    "    View computed Overburden Stresses + Water for ",
    "  " + RuleOf('=', 80),
    RuleOf('-', 103),
    {"                                           Overburden  Water       Overburden  Normal      Superimposed",
     "                                           Total       Pressure,   Effective   Stress      Vertical",
     "    #      Elevation                       Stress,                 Stress,     Increment,  Stress,",
     "              Z         X         Y        Sigma-oz    u           Sigma'-o    dSigma-z    "},
    "             [m]       [m]       [m]        [kPa]       [kPa]       [kPa]       [kPa]       [kPa] ",
    "             [ft]      [ft]      [ft]       [lb/ft^2]   [lb/ft^2]   [lb/ft^2]   [lb/ft^2]   [lb/ft^2]",
};
// The title of a horizontal line; the other modes take the text file's, with its four blanks.
const CExportLayout kOverburdenSpreadsheet{
    "\tView computed Overburden Stresses + Water for ",
    RuleOf('=', 94),
    SpreadsheetDashRule(9),
    {"\t\t\tOverburden\tWater\tOverburden\tNormal\tSuperimposed",
     "\t\t\tTotal\tPressure,\tEffective\tStress\tVertical",
     "#\tElevation\t\tStress,\tStress,\tIncrement,\tStress,",
     "\tZ\tX\tY\tSigma-oz\tu\tSigma'-o\tdSigma-z"},
    "\t[m]\t[m]\t[m]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]",
    "\t[ft]\t[ft]\t[ft]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]",
};
// clang-format on

// Field widths of the values of a row: "%10.2f" for coordinates and stress increments, "%12.2f"
// for the vertical stresses.
constexpr std::array<int, 11> kStressIncreaseWidths{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
constexpr std::array<int, kOverburdenColumns> kOverburdenWidths{10, 10, 10, 12, 12, 12, 12, 12};

// An export of line nLine: the layout's frame with the line's subject in the title, and one row
// per node.
template <std::size_t N, class CRowOf>
std::vector<std::string> TableExport(const CExportLayout& layout, std::string sTitle,
                                     const CStressResultNodes& nodes, int nLine,
                                     const CVeldoApp& app, CExportKind eKind,
                                     const std::array<int, N>& widths, CRowOf rowOf) {
    CExportFrame frame;
    frame.m_titleLines = {sTitle + NodeLineSubject(nodes, nLine, app.m_nUnits)};
    frame.m_sDoubleRule = layout.sDoubleRule;
    frame.m_sDashRule = layout.sDashRule;
    frame.m_headingLines = layout.headingLines;
    frame.m_sUnitsLine = app.m_nUnits == 0
                             ? layout.sUnitsSi
                             : UnitLabel(layout.sUnitsEnglish, app.m_bCaretUnitLabels);
    return FramedExport(frame, ExportRows(nodes, eKind, widths, rowOf));
}

} // namespace

std::array<double, 11> StressIncreaseRow(const CStressResultNodes& nodes, int nLine, int nNode,
                                         const CVeldoApp& app) {
    const int L = LineInGrid(nLine);
    const double f = UnitFactorsOf(app.m_nUnits).m_dStressFactor;
    std::array<double, 11> row{nodes.m_dPointZ[L][nNode], nodes.m_dPointX[L][nNode],
                               nodes.m_dPointY[L][nNode]};
    for (int k = 0; k < 8; ++k) {
        row[3 + k] = app.m_dStressGrid[k][L][nNode] * f;
    }
    return row;
}

bool ProjectHasWater(const CVeldoApp& app) {
    return app.m_bWaterPresent != 0 || app.m_nWaterMode != 0;
}

std::array<double, kOverburdenColumns> OverburdenRow(const CStressResultNodes& nodes, int nLine,
                                                     int nNode, const CVeldoApp& app) {
    const int L = LineInGrid(nLine);
    const double f = UnitFactorsOf(app.m_nUnits).m_dStressFactor;
    std::array<double, kOverburdenColumns> row{};
    row[kOverburdenZ] = nodes.m_dPointZ[L][nNode];
    row[kOverburdenX] = nodes.m_dPointX[L][nNode];
    row[kOverburdenY] = nodes.m_dPointY[L][nNode];
    row[kOverburdenTotal] = app.m_dStressGrid[8][L][nNode] * f;
    row[kOverburdenWater] = ProjectHasWater(app) ? app.m_dStressGrid[9][L][nNode] * f : 0.0;
    row[kOverburdenEffective] = row[kOverburdenTotal] - row[kOverburdenWater];
    row[kOverburdenIncrease] = app.m_dStressGrid[0][L][nNode] * f;
    row[kOverburdenSuperimposed] = row[kOverburdenEffective] + row[kOverburdenIncrease];
    return row;
}

std::vector<std::string> StressIncreaseExport(const CStressResultNodes& nodes, int nLine,
                                              const CVeldoApp& app, CExportKind eKind) {
    const CExportLayout& layout =
        eKind == CExportKind::Text ? kStressIncreaseText : kStressIncreaseSpreadsheet;
    return TableExport(layout, layout.sTitleStart, nodes, nLine, app, eKind, kStressIncreaseWidths,
                       [&](int i) { return StressIncreaseRow(nodes, nLine, i, app); });
}

std::vector<std::string> OverburdenExport(const CStressResultNodes& nodes, int nLine,
                                          const CVeldoApp& app, CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const CExportLayout& layout = bText ? kOverburdenText : kOverburdenSpreadsheet;
    std::string sTitle = layout.sTitleStart;
    if (!bText && nodes.m_nDisplayMode != kNodesOnHorizontalLine) {
        sTitle = "\t" + std::string(kOverburdenText.sTitleStart);
    }
    return TableExport(layout, sTitle, nodes, nLine, app, eKind, kOverburdenWidths,
                       [&](int i) { return OverburdenRow(nodes, nLine, i, app); });
}
