#include "results/core/SettlementResultTables.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"

#include <algorithm>

namespace {

CUnitFactors FactorsOf(const CVeldoApp& app) {
    CUnitFactors factors;
    SetUnitFactors(factors, app.m_nUnits);
    return factors;
}

int LayerCount(const CVeldoApp& app) {
    return std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers);
}

// The start of a row of layer n: in a text file the number ends in the seventh column, in a
// spreadsheet it follows a blank and is followed by a tab.
std::string LayerRowStart(int n, CExportKind eKind) {
    return eKind == CExportKind::Text ? NumberedRowStart(n, 6) : " " + IntText(n) + "\t";
}

// The title and heading lines of a text file start with blanks where the spreadsheet has a tab.
std::string TitleLine(const char* sText, CExportKind eKind) {
    return (eKind == CExportKind::Text ? "    " : "\t") + std::string(sText);
}

} // namespace

double ElasticNodeTotal(const CVeldoApp& app, int nNode) {
    const int k = std::clamp(nNode, 0, kSettleNodes - 1);
    double dTotal = 0.0;
    for (int j = 0; j < LayerCount(app); ++j) {
        dTotal += app.m_dElasticLayerSettlement[k][j];
    }
    return dTotal;
}

std::vector<std::string> ElasticExport(const CVeldoApp& app, int nNode, CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const CUnitFactors f = FactorsOf(app);
    const int k = std::clamp(nNode, 0, kSettleNodes - 1);
    const std::string u = app.m_nUnits == 0 ? " m." : " ft.";
    // Only a flag of 1 asks for the caret; 0 and -1 both write the superscript.
    const int bCaret = app.m_bCaretUnitLabels == 1 ? 1 : 0;

    CExportFrame frame;
    frame.m_titleLines = {
        TitleLine("Immediate Settlement Si -- Node # ", eKind) + IntText(k + 1),
        TitleLine("Specified Zf-ordinate at which settlement integration isterminated, Hi = ",
                  eKind) +
            FixedText(app.m_dElasticNodeHi[k] * f.m_dLengthFactor, 2) + u,
        TitleLine("Total settlement at ground surface ( Si )k :  ", eKind) +
            FixedText(ElasticNodeTotal(app, k) * f.m_dLengthFactor, 2) + u};
    frame.m_sDoubleRule = "  " + RuleOf('=', bText ? 70 : 35);
    frame.m_sDashRule = bText ? RuleOf('-', 72) : SpreadsheetDashRule(4);
    if (bText) {
        frame.m_headingLines = {
            "   Layer        Young's        Poisson's    Approximate elastic ",
            "     #          Modulus,       Ratio        (immediate) settlement",
            "                  E             Muu         of each layer, (Si) k:"};
        frame.m_sUnitsLine =
            app.m_nUnits == 0
                ? "                [kPa]                              [m]"
                : UnitLabel("                [lb/ft^2]                          [ft]", bCaret);
    } else {
        frame.m_headingLines = {"Layer\tYoung's\tPoisson's\tApproximate elastic ",
                                "#\tModulus,\tRatio\t(immediate) settlement",
                                "\tE\tMuu\tof each layer, (Si) k:"};
        frame.m_sUnitsLine =
            app.m_nUnits == 0 ? "\t[kPa]\t\t[m]" : UnitLabel("\t[lb/ft^2]\t\t[ft]", bCaret);
    }
    std::vector<std::string> rows;
    for (int j = 0; j < LayerCount(app); ++j) {
        rows.push_back(
            LayerRowStart(j + 1, eKind) +
            JoinFields({FixedText(app.m_dYoungModulus[j] * f.m_dStressFactor, 0, 14),
                        FixedText(app.m_dFoundPoisson[j], 4, 18),
                        FixedText(app.m_dElasticLayerSettlement[k][j] * f.m_dLengthFactor, 4, 18)},
                       eKind));
    }
    return FramedExport(frame, std::move(rows));
}

std::vector<std::string> CreepExport(const CVeldoApp& app, const CCreepTable& table,
                                     CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const CUnitFactors f = FactorsOf(app);
    const bool bSi = app.m_nUnits == 0;

    CExportFrame frame;
    frame.m_titleLines = {TitleLine("Calculated Secondary Compression (Creep)", eKind),
                          TitleLine("Total Calculated Secondary Compression = ", eKind) +
                              FixedText(table.dTotal * f.m_dLengthFactor, 3) +
                              (bSi ? " [m]." : " [ft].")};
    frame.m_sDoubleRule = bText ? "  " + RuleOf('=', 70) : "\t" + RuleOf('=', 52);
    frame.m_sDashRule = bText ? RuleOf('-', 88) : SpreadsheetDashRule(9);
    if (bText) {
        frame.m_headingLines = {
            "          Layer        C-alpha   Cc      C-alpha   e-sub-0      H       t2/t1      Ss",
            "          Undegoing    over"};
        frame.m_sUnitsLine = bSi ? "   #    Consolidation  Cc                                      "
                                   "[m]                 [m]"
                                 : "   #    Consolidation  Cc                                      "
                                   "[ft]                [ft]";
    } else {
        frame.m_headingLines = {"\tLayer\tC-alpha\tCc\tC-alpha\te-sub-0\tH\tt2/t1\tSs",
                                "\tUndegoing\tover"};
        frame.m_sUnitsLine = bSi ? "   #\tConsolidation\tCc\t\t\t\t[m]\t\t[m]"
                                 : "   #\tConsolidation\tCc\t\t\t\t[ft]\t\t[ft]";
    }

    const std::string sNotApplicable = "     N/A  ";
    std::vector<std::string> rows;
    for (int j = 0; j < std::clamp(table.nLayers, 0, kMaxFoundLayers); ++j) {
        const CCreepRow& row = table.rows[j];
        auto field = [&](bool bShown, double x, int nDecimals) {
            return row.bConsolidates && bShown ? FixedText(x, nDecimals, 10) : sNotApplicable;
        };
        rows.push_back(
            LayerRowStart(j + 1, eKind) +
            JoinFields({row.bConsolidates ? "   YES    " : "   NO     ",
                        field(true, row.dCalphaOverCc, 4), field(true, row.dCc, 4),
                        field(true, row.dCalpha, 4), field(app.m_bE0NotGiven != 1, row.dE0, 4),
                        field(row.bApplicable, row.dH * f.m_dLengthFactor, 2),
                        field(true, row.dT2T1, 1),
                        field(row.bApplicable, row.dSs * f.m_dLengthFactor, 3)},
                       eKind));
    }
    return FramedExport(frame, std::move(rows));
}
