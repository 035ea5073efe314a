#include "results/core/StressResultTables.h"

#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/TemporaryExport.h"
#include "app/core/UnitFactors.h"
#include "results/core/ResultTableColumns.h"

#include <algorithm>

namespace {

int LineInGrid(int nLine) {
    return std::clamp(nLine, 0, kStressNodes - 1);
}

// The rows of an export, one per node of the line: the row's number, then each value in its
// column's field. A text row numbers its nodes in a column that ends at the seventh character; a
// spreadsheet row starts with a blank and the number, and every cell after it ends with a tab,
// the last one too.
template <std::size_t N, class CRowOf>
std::vector<std::string> ExportRows(const CStressResultNodes& nodes, const CResultTable& table,
                                    CExportKind eKind, CRowOf rowOf) {
    std::vector<std::string> rows;
    for (int i = 0; i < NodesPerLine(nodes); ++i) {
        const std::array<double, N> values = rowOf(i);
        rows.push_back(RowStart(i + 1, eKind) + TabEndedFields(ExportFields(table, values), eKind));
    }
    return rows;
}

// An export of line nLine: the table's frame with the line's subject in the title, and one row
// per node.
template <std::size_t N, class CRowOf>
std::vector<std::string> TableExport(const CResultTable& table, std::string sTitle,
                                     std::string sDoubleRule, std::string sDashRule,
                                     const CStressResultNodes& nodes, int nLine,
                                     const CVeldoApp& app, CExportKind eKind, CRowOf rowOf) {
    CExportFrame frame;
    frame.m_titleLines = {sTitle + NodeLineSubject(nodes, nLine, app.m_nUnits)};
    frame.m_sDoubleRule = std::move(sDoubleRule);
    frame.m_sDashRule = std::move(sDashRule);
    SetExportHeadings(frame, table, eKind, app.m_nUnits, app.m_bCaretUnitLabels);
    return FramedExport(frame, ExportRows<N>(nodes, table, eKind, rowOf));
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
    return app.m_bWaterPresent != 0 || app.m_nWaterMode != kWaterPhreatic;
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
    const bool bText = eKind == CExportKind::Text;
    return TableExport<11>(StressIncreaseColumns(),
                           bText ? "    View computed stresses for "
                                 : "\tView computed stresses for ",
                           bText ? "  " + RuleOf('=', 70) : RuleOf('=', 86),
                           bText ? RuleOf('-', 118) : SpreadsheetDashRule(12), nodes, nLine, app,
                           eKind, [&](int i) { return StressIncreaseRow(nodes, nLine, i, app); });
}

std::vector<std::string> OverburdenExport(const CStressResultNodes& nodes, int nLine,
                                          const CVeldoApp& app, CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const char* const pszTitle = "View computed Overburden Stresses + Water for ";
    // The spreadsheet's title starts with a tab on a horizontal line; the other modes take the
    // text file's, with its four blanks, after the tab.
    std::string sTitle = std::string(bText ? "    " : "\t") + pszTitle;
    if (!bText && nodes.m_nDisplayMode != kNodesHorizontalLine) {
        sTitle = "\t    " + std::string(pszTitle);
    }
    return TableExport<kOverburdenColumns>(
        OverburdenColumns(), sTitle, bText ? "  " + RuleOf('=', 80) : RuleOf('=', 94),
        bText ? RuleOf('-', 103) : SpreadsheetDashRule(9), nodes, nLine, app, eKind,
        [&](int i) { return OverburdenRow(nodes, nLine, i, app); });
}
