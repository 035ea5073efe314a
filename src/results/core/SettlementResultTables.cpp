/*
 * Builds row values and export lines for the settlement result tables. Each value is read from the
 * project's arrays and multiplied by the length or stress factor of the project's units. Every
 * export fills a CExportFrame with title lines and rules, sets the headings from a shared column
 * table, formats each row through that table, and passes the rows to FramedExport. The row helpers
 * return the same numbers that the exports format, so the screen and the files agree. Node and
 * layer indices are clamped into their arrays, so an out-of-range number reads the first or last
 * entry.
 */
#include "results/core/SettlementResultTables.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "results/core/ResultTableColumns.h"

#include <algorithm>

namespace {

int LayerCount(const CVeldoApp& app) {
    return std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers);
}

// For example, -1 reads node 0, and a number past the end reads the last node.
int NodeIndex(int nNode) {
    return std::clamp(nNode, 0, kSettleNodes - 1);
}

// A length's unit after its number: " [m]" or " [ft]".
std::string LengthUnitWord(const CVeldoApp& app) {
    return " " + Bracketed(UnitWord(EUnit::Length, app.m_nUnits), false);
}

} // namespace

std::array<double, 5> Settlement1DRow(const CVeldoApp& app, int nNode) {
    const int i = NodeIndex(nNode);
    const double f = UnitFactorsOf(app.m_nUnits).m_dLengthFactor;
    // The final elevation is the difference of the two converted values. For Z = 10 m and Sc = 0.3
    // m with factor 1, it is 9.7.
    const double dZ = app.m_dNodeZ[i] * f;
    const double dSc = app.m_dNodeSc[i] * f;
    return {app.m_dNodeX[i] * f, app.m_dNodeY[i] * f, dZ, dSc, dZ - dSc};
}

std::vector<std::string> Settlement1DExport(const CVeldoApp& app, int nNodes, CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const CResultTable& table = UltimateSettlementColumns();
    CExportFrame frame;
    frame.m_titleLines = {TitleLine("Results of Consolidation Settlement -- 1D ", eKind),
                          TitleLine("Cumulative Ultimate Consolidation Settlement. ", eKind)};
    frame.m_sDoubleRule = bText ? "  " + RuleOf('=', 70) : RuleOf('=', 49);
    // The spreadsheet count of 6 equals the fields of a row: the node number and the five values.
    frame.m_sDashRule = bText ? RuleOf('-', 85) : SpreadsheetDashRule(6);
    SetExportHeadings(frame, table, eKind, app.m_nUnits, app.m_bCaretUnitLabels);
    std::vector<std::string> rows;
    // Rows are numbered from 1. An nNodes of 0 or less writes the frame with no rows.
    for (int i = 0; i < std::clamp(nNodes, 0, kSettleNodes); ++i) {
        rows.push_back(RowStart(i + 1, eKind) +
                       JoinFields(ExportFields(table, Settlement1DRow(app, i)), eKind));
    }
    return FramedExport(frame, std::move(rows));
}

std::string LayerSettlementsTitle(int nNode) {
    // The index is shown 1-based, so index 2 reads "# 3".
    return "Ultimate Consolidation Settlement of Each Layers at Node # " + IntText(nNode + 1);
}

std::string LayerSettlementsTotal(const CVeldoApp& app, int nNode) {
    return FixedText(app.m_dNodeSc[NodeIndex(nNode)] * UnitFactorsOf(app.m_nUnits).m_dLengthFactor,
                     4) +
           LengthUnitWord(app);
}

std::array<double, 9> LayerSettlementRow(const CVeldoApp& app, int nNode, int j) {
    const int k = NodeIndex(nNode);
    // The bottom of layer jj is read as the top of layer jj + 1.
    const int jj = std::clamp(j, 0, kMaxFoundLayers - 1);
    const CUnitFactors f = UnitFactorsOf(app.m_nUnits);
    const double l = f.m_dLengthFactor;
    const double s = f.m_dStressFactor;
    return {app.m_dNodeLayerTopZ[k][jj] * l,         app.m_dNodeLayerTopZ[k][jj + 1] * l,
            app.m_dNodeLayerSc[k][jj] * l,           app.m_dNodeLayerSigmaOTop[k][jj] * s,
            app.m_dNodeLayerSigmaPTop[k][jj] * s,    app.m_dNodeLayerDSzTop[k][jj] * s,
            app.m_dNodeLayerSigmaOBottom[k][jj] * s, app.m_dNodeLayerSigmaPBottom[k][jj] * s,
            app.m_dNodeLayerDSzBottom[k][jj] * s};
}

std::vector<std::string> LayerSettlementsExport(const CVeldoApp& app, int nNode, int nLayers,
                                                CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const CResultTable& table = LayerSettlementColumns();
    CExportFrame frame;
    frame.m_titleLines = {
        TitleLine(LayerSettlementsTitle(nNode), eKind),
        TitleLine("Cumulative (total) ultimate consolidation settlement : ", eKind) +
            LayerSettlementsTotal(app, nNode)};
    frame.m_sDoubleRule = "  " + RuleOf('=', 70);
    // The count of 10 equals the layer number plus the nine values of LayerSettlementRow.
    frame.m_sDashRule = bText ? RuleOf('-', 102) : SpreadsheetDashRule(10);
    SetExportHeadings(frame, table, eKind, app.m_nUnits, app.m_bCaretUnitLabels);
    std::vector<std::string> rows;
    for (int j = 0; j < std::clamp(nLayers, 0, kMaxFoundLayers); ++j) {
        const std::array<double, 9> v = LayerSettlementRow(app, nNode, j);
        std::vector<std::string> fields = ExportFields(table, v);
        // The bottom of the deepest layer is stored as -1,000,000 m, which meets this test in
        // metres. The spreadsheet keeps the number itself.
        if (bText && v[1] <= -1000000.0) {
            fields[1] = "     deep ";
        }
        if (app.m_bLayerConsolidates[j] == 0) {
            // Only the stress fields from index 3 on are replaced; the top, bottom and Sc stay
            // numeric. Text and spreadsheet use differently padded N/A strings.
            std::fill(fields.begin() + 3, fields.end(), bText ? "     N/A  " : "N/A  ");
        }
        rows.push_back(RowStart(j + 1, eKind) + JoinFields(fields, eKind));
    }
    return FramedExport(frame, std::move(rows));
}

double ElasticNodeTotal(const CVeldoApp& app, int nNode, double dLengthFactor) {
    const int k = std::clamp(nNode, 0, kSettleNodes - 1);
    double dTotal = 0.0;
    // Each layer is converted before it is added, so the total equals the sum of the values that
    // the table shows.
    for (int j = 0; j < LayerCount(app); ++j) {
        dTotal += app.m_dElasticLayerSettlement[k][j] * dLengthFactor;
    }
    return dTotal;
}

std::vector<std::string> ElasticExport(const CVeldoApp& app, int nNode, CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const CUnitFactors f = UnitFactorsOf(app.m_nUnits);
    const int k = std::clamp(nNode, 0, kSettleNodes - 1);
    const std::string u = LengthSentenceEnd(app.m_nUnits);
    const CResultTable& table = ElasticColumns();

    CExportFrame frame;
    frame.m_titleLines = {
        TitleLine("Immediate Settlement Si -- Node # ", eKind) + IntText(k + 1),
        TitleLine("Specified Zf-ordinate at which settlement integration isterminated, Hi = ",
                  eKind) +
            FixedText(app.m_dElasticNodeHi[k] * f.m_dLengthFactor, 2) + u,
        TitleLine("Total settlement at ground surface ( Si )k :  ", eKind) +
            FixedText(ElasticNodeTotal(app, k, f.m_dLengthFactor), 2) + u};
    frame.m_sDoubleRule = "  " + RuleOf('=', bText ? 70 : 35);
    frame.m_sDashRule = bText ? RuleOf('-', 72) : SpreadsheetDashRule(4);
    SetExportHeadings(frame, table, eKind, app.m_nUnits, app.m_bCaretUnitLabels);
    std::vector<std::string> rows;
    // The row count comes from the project's layer count, not from a parameter as in export E.
    for (int j = 0; j < LayerCount(app); ++j) {
        const std::array<double, 3> values = {
            app.m_dYoungModulus[j] * f.m_dStressFactor, app.m_dFoundPoisson[j],
            app.m_dElasticLayerSettlement[k][j] * f.m_dLengthFactor};
        rows.push_back(RowStart(j + 1, eKind) + JoinFields(ExportFields(table, values), eKind));
    }
    return FramedExport(frame, std::move(rows));
}

std::vector<std::string> CreepExport(const CVeldoApp& app, const CCreepTable& table,
                                     CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const CUnitFactors f = UnitFactorsOf(app.m_nUnits);
    const CResultTable& columns = CreepColumns();

    CExportFrame frame;
    frame.m_titleLines = {
        TitleLine("Calculated Secondary Compression (Creep)", eKind),
        TitleLine("Total Calculated Secondary Compression = ", eKind) +
            FixedText(bText ? table.dTotalMetres * f.m_dLengthFactor : table.dTotal, 3) +
            LengthUnitWord(app) + "."};
    frame.m_sDoubleRule = bText ? "  " + RuleOf('=', 70) : "\t" + RuleOf('=', 52);
    frame.m_sDashRule = bText ? RuleOf('-', 88) : SpreadsheetDashRule(9);
    SetExportHeadings(frame, columns, eKind, app.m_nUnits, app.m_bCaretUnitLabels);

    const std::string sNotApplicable = "     N/A  ";
    std::vector<std::string> rows;
    for (int j = 0; j < std::clamp(table.nLayers, 0, kMaxFoundLayers); ++j) {
        const CCreepRow& row = table.rows[j];
        // A field shows N/A when its layer does not consolidate or its column is hidden. Column
        // numbers count the layer number as 0 and the YES/NO field as 1, so C-alpha over Cc is
        // column 2.
        auto field = [&](int nColumn, bool bShown, double x) {
            return row.bConsolidates && bShown ? ExportField(columns, nColumn, x) : sNotApplicable;
        };
        rows.push_back(
            RowStart(j + 1, eKind) +
            JoinFields({row.bConsolidates ? "   YES    " : "   NO     ",
                        field(2, true, row.dCalphaOverCc), field(3, true, row.dCc),
                        field(4, true, row.dCalpha), field(5, app.m_bE0NotGiven != 1, row.dE0),
                        field(6, row.bApplicable, row.dH), field(7, true, row.dT2T1),
                        field(8, row.bApplicable, row.dSs)},
                       eKind));
    }
    return FramedExport(frame, std::move(rows));
}
