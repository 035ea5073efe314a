#include "results/core/TimeRateResultTable.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"

#include <algorithm>

namespace {

// An area at most this small carries no excess pore pressure to dissipate.
constexpr double kNoArea = 0.00001;

const char* const kTimeHeadings = "t0        t1        t2        t3        t4        t5        t6"
                                  "        t7        t8        t9        t10  ";

std::string SpreadsheetTimeHeadings() {
    std::string s;
    for (int k = 0; k < kTimes; ++k) {
        s += "\tt" + IntText(k);
    }
    return s;
}

// The values of a row of the text file side by side, of the spreadsheet each followed by a tab.
std::string TimeRow(const std::array<double, kTimes>& values, int nDecimals, CExportKind eKind) {
    std::string s;
    for (double x : values) {
        s += FixedText(x, nDecimals, 10);
        if (eKind == CExportKind::Spreadsheet) {
            s += '\t';
        }
    }
    return s;
}

} // namespace

CTimeRateLayerTable TimeRateLayerTable(const CVeldoApp& app, const CTimeRateTableSource& source,
                                       int L) {
    L = std::clamp(L, 0, kMaxFoundLayers - 1);
    const bool bStaged = source.nTableMode == 1;
    const int s = std::clamp(source.nStage, 1, kStagedResults) - 1;
    CUnitFactors f;
    SetUnitFactors(f, app.m_nUnits);

    CTimeRateLayerTable table;
    double dScUltimate = app.m_dLayerSc[L][0];
    if (bStaged) {
        dScUltimate = app.m_dStageLayerSc[L];
    } else if (source.bUserUe0 != 0) {
        dScUltimate = app.m_dLayerScUserUe[L];
    }
    table.dScUltimate = dScUltimate * f.m_dLengthFactor;

    const double dA0 = bStaged ? app.m_dStageUeArea[s][L][0] : app.m_dUeArea[L][0];
    const double dRef = bStaged ? app.m_dStageUeAreaRef[s][L] : dA0;
    const bool bLoaded = dA0 > kNoArea && dRef > kNoArea;
    double dDays = bStaged ? app.m_dStageEndDays[s][L] : 0.0;
    for (int k = 0; k < kTimes; ++k) {
        if (k > 0) {
            dDays += app.m_nTimeIterations[L][k - 1] * app.m_dDeltaT[L][k - 1];
        }
        table.dDays[k] = dDays;
        const double dArea = bStaged ? app.m_dStageUeArea[s][L][k] : app.m_dUeArea[L][k];
        table.dU[k] = bLoaded ? 100.0 - 100.0 * dArea / dRef : 0.0;
        table.dSc[k] = table.dU[k] * table.dScUltimate * 0.01;
    }

    const int nPoints = std::clamp(app.m_nDepthPoints[L], 0, kDepthPoints);
    for (int p = 0; p < nPoints; ++p) {
        std::array<double, kTimes + 1> row{};
        row[0] = app.m_dDepthZ[L][p] * f.m_dLengthFactor;
        for (int k = 0; k < kTimes; ++k) {
            row[k + 1] =
                (bStaged ? app.m_dStageUe[s][L][k][p] : app.m_dUe[L][k][p]) * f.m_dStressFactor;
        }
        table.depthRows.push_back(row);
    }
    return table;
}

int LastTimeRateTableLayer(const CVeldoApp& app) {
    return std::clamp(app.m_nFoundLayers - 1, 1, kMaxFoundLayers - 1);
}

std::string TimeRateTableTitle(const CTimeRateTableSource& source) {
    return source.nTableMode == 1
               ? "Staged Construction: Tabulated Results (Stage # " + IntText(source.nStage) + ")"
               : "Time-Rate: Tabulated Results";
}

std::string TimeRateLayerTitle(int nLayer) {
    return "Display results for consolidating layer # " + IntText(nLayer);
}

std::vector<std::string> TimeRateExport(const CVeldoApp& app, const CTimeRateTableSource& source,
                                        int nLayer, CExportKind eKind) {
    const CTimeRateLayerTable table = TimeRateLayerTable(app, source, nLayer - 1);
    const bool bSi = app.m_nUnits == 0;
    const std::string sStressUnit = bSi ? "[kPa]" : UnitLabel("[lb/ft^2]", app.m_bCaretUnitLabels);
    const std::string sWaterHeading =
        "Excess Pore Water Pressure, Ue " + sStressUnit + " at the following time intervals:";

    // The literal pieces of each kind of file: the text file aligns with blanks, the spreadsheet
    // puts the cells in columns with tabs.
    const bool bText = eKind == CExportKind::Text;
    const std::string sIndent = bText ? "    " : "\t";
    const std::string sRule =
        bText ? "   " + RuleOf('-', 131) : "\t\t\t" + SpreadsheetDashRule(kTimes);
    const std::string sHeadings =
        bText ? RuleOf(' ', 30) + kTimeHeadings : "\t\t" + SpreadsheetTimeHeadings();
    const char* const sSettlement =
        bText ? (bSi ? "  Settlement, Sc [m]   " : "  Settlement, Sc [ft]  ")
              : (bSi ? "\tSettlement, Sc [m]\t\t" : "\tSettlement, Sc [ft]\t\t");
    const char* const sZ =
        bText ? (bSi ? "            Z [m]                " : "            Z [ft]               ")
              : (bSi ? "#\tZ [m]\t\t\t" : "#\tZ [ft]\t\t\t");
    std::vector<std::string> lines = {
        sIndent + TimeRateTableTitle(source),
        sIndent + TimeRateLayerTitle(nLayer),
        (bText ? "  " : "\t") + RuleOf('=', 80),
        " ",
        sRule,
        sHeadings,
        bText ? "        Total number" : "\tTotal number\t",
        (bText ? "            of days    " : "\tof days\t\t") + TimeRow(table.dDays, 1, eKind),
        bText ? "     Average degree of" : "\tAverage degree of",
        (bText ? "   consolidation, U [%]" : "\tconsolidation, U [%]\t\t") +
            TimeRow(table.dU, 1, eKind),
        "",
        sRule,
        sHeadings,
        sSettlement + TimeRow(table.dSc, 3, eKind),
        " ",
        "",
        sRule,
        sZ + sWaterHeading,
        bText ? RuleOf(' ', 24) + kTimeHeadings : "\t" + SpreadsheetTimeHeadings(),
        bText ? "   " + RuleOf('-', 125) : SpreadsheetDashRule(kTimes + 2)};
    for (std::size_t p = 0; p < table.depthRows.size(); ++p) {
        const auto& row = table.depthRows[p];
        const int n = static_cast<int>(p) + 1;
        std::array<double, kTimes> ue{};
        std::copy(row.begin() + 1, row.end(), ue.begin());
        lines.push_back(bText ? NumberedRowStart(n, 6) + FixedText(row[0], 2, 10) +
                                    TimeRow(ue, 1, eKind)
                              : " " + IntText(n) + "\t" + FixedText(row[0], 2, 10) + "\t" +
                                    TimeRow(ue, 1, eKind));
    }
    return lines;
}
