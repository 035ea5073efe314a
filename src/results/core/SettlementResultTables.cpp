#include "results/core/SettlementResultTables.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"

#include <algorithm>

namespace {

int LayerCount(const CVeldoApp& app) {
    return std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers);
}

int NodeIndex(int nNode) {
    return std::clamp(nNode, 0, kSettleNodes - 1);
}

std::string LengthUnitWord(const CVeldoApp& app) {
    return app.m_nUnits == 0 ? " [m]" : " [ft]";
}

} // namespace

std::array<double, 5> Settlement1DRow(const CVeldoApp& app, int nNode) {
    const int i = NodeIndex(nNode);
    const double f = UnitFactorsOf(app.m_nUnits).m_dLengthFactor;
    const double dZ = app.m_dNodeZ[i] * f;
    const double dSc = app.m_dNodeSc[i] * f;
    return {app.m_dNodeX[i] * f, app.m_dNodeY[i] * f, dZ, dSc, dZ - dSc};
}

std::vector<std::string> Settlement1DExport(const CVeldoApp& app, int nNodes, CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const bool bSi = app.m_nUnits == 0;
    CExportFrame frame;
    frame.m_titleLines = {TitleLine("Results of Consolidation Settlement -- 1D ", eKind),
                          TitleLine("Cumulative Ultimate Consolidation Settlement. ", eKind)};
    frame.m_sDoubleRule = bText ? "  " + RuleOf('=', 70) : RuleOf('=', 49);
    frame.m_sDashRule = bText ? RuleOf('-', 85) : SpreadsheetDashRule(6);
    if (bText) {
        frame.m_headingLines = {"   Node                             Original   Settlement   Final",
                                "     #            X          Y          Z         Sc          Z"};
        frame.m_sUnitsLine =
            bSi ? "                 [m]        [m]        [m]        [m]        [m]"
                : "                 [ft]       [ft]       [ft]       [ft]       [ft]";
    } else {
        frame.m_headingLines = {"Node\t\t\tOriginal\tSettlement\tFinal", "#\tX\tY\tZ\tSc\tZ"};
        frame.m_sUnitsLine = bSi ? "\t[m]\t[m]\t[m]\t[m]\t[m]" : "\t[ft]\t[ft]\t[ft]\t[ft]\t[ft]";
    }
    std::vector<std::string> rows;
    for (int i = 0; i < std::clamp(nNodes, 0, kSettleNodes); ++i) {
        const std::array<double, 5> v = Settlement1DRow(app, i);
        rows.push_back(
            RowStart(i + 1, eKind) +
            JoinFields({FixedText(v[0], 3, 18), FixedText(v[1], 3, 10), FixedText(v[2], 4, 10),
                        FixedText(v[3], 4, 10), FixedText(v[4], 4, 10)},
                       eKind));
    }
    return FramedExport(frame, std::move(rows));
}

std::string LayerSettlementsTitle(int nNode) {
    return "Ultimate Consolidation Settlement of Each Layers at Node # " + IntText(nNode + 1);
}

std::string LayerSettlementsTotal(const CVeldoApp& app, int nNode) {
    return FixedText(app.m_dNodeSc[NodeIndex(nNode)] * UnitFactorsOf(app.m_nUnits).m_dLengthFactor,
                     4) +
           LengthUnitWord(app);
}

std::array<double, 9> LayerSettlementRow(const CVeldoApp& app, int nNode, int j) {
    const int k = NodeIndex(nNode);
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
    const bool bSi = app.m_nUnits == 0;
    const int bCaret = app.m_bCaretUnitLabels;
    CExportFrame frame;
    frame.m_titleLines = {
        TitleLine(LayerSettlementsTitle(nNode), eKind),
        TitleLine("Cumulative (total) ultimate consolidation settlement : ", eKind) +
            LayerSettlementsTotal(app, nNode)};
    frame.m_sDoubleRule = "  " + RuleOf('=', 70);
    frame.m_sDashRule = bText ? RuleOf('-', 102) : SpreadsheetDashRule(10);
    if (bText) {
        frame.m_headingLines = {
            "   Layer     Z        Z                        Near top of layer             Near "
            "bottom of layer",
            "     #    Top of   Bottom of   Sc(j)   " + RuleOf('-', 30) + "   " + RuleOf('-', 30) +
                "   ",
            "          Layer    Layer                Sigma'-o  Sigma'-p  dSigma-z  Sigma'-o  "
            "Sigma'-p  dSigma-z"};
        frame.m_sUnitsLine =
            bSi ? "           [m]      [m]        [m]       [kPa]     [kPa]     [kPa]     [kPa]    "
                  " "
                  "[kPa]     [kPa]"
                : UnitLabel("           [ft]     [ft]       [ft]      [lb/ft^2] [lb/ft^2] "
                            "[lb/ft^2] [lb/ft^2] [lb/ft^2] [lb/ft^2]",
                            bCaret);
    } else {
        frame.m_headingLines = {
            "Layer\tZ\tZ\t\tNear top of layer\t\t\tNear bottom of layer",
            "#\tTop of\tBottom of\tSc(j)\t" + RuleOf('-', 46) + "\t\t\t" + RuleOf('-', 46) + "   ",
            "\tLayer\tLayer\t\tSigma'-o\tSigma'-p\tdSigma-z\tSigma'-o\tSigma'-p\tdSigma-z"};
        frame.m_sUnitsLine =
            bSi ? "\t[m]\t[m]\t[m]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]"
                : UnitLabel("\t[ft]\t[ft]\t[ft]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/"
                            "ft^2]\t[lb/ft^2]",
                            bCaret);
    }
    std::vector<std::string> rows;
    for (int j = 0; j < std::clamp(nLayers, 0, kMaxFoundLayers); ++j) {
        const std::array<double, 9> v = LayerSettlementRow(app, nNode, j);
        std::vector<std::string> fields = {FixedText(v[0], 3, 10),
                                           bText && v[1] <= -1000000.0 ? "     deep "
                                                                       : FixedText(v[1], 3, 10),
                                           FixedText(v[2], 4, 10)};
        for (int c = 3; c < 9; ++c) {
            fields.push_back(app.m_bLayerConsolidates[j] != 0 ? FixedText(v[c], 2, 10)
                             : bText                          ? "     N/A  "
                                                              : "N/A  ");
        }
        rows.push_back(RowStart(j + 1, eKind) + JoinFields(fields, eKind));
    }
    return FramedExport(frame, std::move(rows));
}

double ElasticNodeTotal(const CVeldoApp& app, int nNode, double dLengthFactor) {
    const int k = std::clamp(nNode, 0, kSettleNodes - 1);
    double dTotal = 0.0;
    for (int j = 0; j < LayerCount(app); ++j) {
        dTotal += app.m_dElasticLayerSettlement[k][j] * dLengthFactor;
    }
    return dTotal;
}

std::vector<std::string> ElasticExport(const CVeldoApp& app, int nNode, CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const CUnitFactors f = UnitFactorsOf(app.m_nUnits);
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
            FixedText(ElasticNodeTotal(app, k, f.m_dLengthFactor), 2) + u};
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
            RowStart(j + 1, eKind) +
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
    const CUnitFactors f = UnitFactorsOf(app.m_nUnits);
    const bool bSi = app.m_nUnits == 0;

    CExportFrame frame;
    frame.m_titleLines = {
        TitleLine("Calculated Secondary Compression (Creep)", eKind),
        TitleLine("Total Calculated Secondary Compression = ", eKind) +
            FixedText(bText ? app.m_dCreepTotal * f.m_dLengthFactor : table.dTotal, 3) +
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
            RowStart(j + 1, eKind) +
            JoinFields({row.bConsolidates ? "   YES    " : "   NO     ",
                        field(true, row.dCalphaOverCc, 4), field(true, row.dCc, 4),
                        field(true, row.dCalpha, 4), field(app.m_bE0NotGiven != 1, row.dE0, 4),
                        field(row.bApplicable, row.dH, 2), field(true, row.dT2T1, 1),
                        field(row.bApplicable, row.dSs, 3)},
                       eKind));
    }
    return FramedExport(frame, std::move(rows));
}
