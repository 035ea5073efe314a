/*
 * Builds the numbers of one layer's time-rate table and turns them into the lines of export I.
 * TimeRateLayerTable gathers the tabulated days, the average degree, the settlement and the Ue
 * profile at each depth point, scaling lengths and stresses by the project's unit factors.
 * TimeRateExport calls it with the 1-based layer less one and lays the same values out aligned
 * with blanks for the text file or split into cells by tabs for the spreadsheet. Both title
 * functions feed the export's first two lines.
 */
#include "results/core/TimeRateResultTable.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"

#include <algorithm>
#include <iterator>

namespace {

// The values of a row at the tabulated times, ten wide: side by side in the text file, each
// followed by a tab in the spreadsheet.
std::string TimeRow(const std::array<double, kTimes>& values, int nDecimals, CExportKind eKind) {
    std::vector<std::string> fields;
    for (double x : values) {
        fields.push_back(FixedText(x, nDecimals, 10));
    }
    return TabEndedFields(fields, eKind);
}

} // namespace

CTimeRateLayerTable TimeRateLayerTable(const CVeldoApp& app, const CConsolidationShown& shown,
                                       int L) {
    // An out-of-range layer is pulled to the nearest valid index rather than refused, so L = -1
    // reads layer 0.
    L = std::clamp(L, 0, kMaxFoundLayers - 1);
    const bool bStaged = shown.m_bStaged == 1;
    // s is the 0-based stage: a stage number of 0 or below reads stage 1's arrays, one above
    // kStagedResults the last stage's.
    const int s = std::clamp(shown.m_nStage, 1, kStagedResults) - 1;
    const CUnitFactors f = UnitFactorsOf(app.m_nUnits);

    CTimeRateLayerTable table;
    table.dScUltimate = LayerUltimateSettlement(app, shown, L) * f.m_dLengthFactor;
    // TabulatedDays is given the 1-based stage in staged mode and -1 otherwise.
    table.dDays = TabulatedDays(app, L, bStaged ? s + 1 : -1);
    for (int k = 0; k < kTimes; ++k) {
        // A time without a degree counts as 0 %, so its settlement is 0 too; otherwise Sc is U
        // percent of the ultimate settlement, e.g. U = 40 with Sc_ult 0.25 m gives 0.4 x 0.25 =
        // 0.1 m.
        table.dU[k] = LayerDegree(app, shown, L, k).value_or(0.0);
        table.dSc[k] = table.dU[k] * table.dScUltimate * 0.01;
    }

    // The stored count is held to kDepthPoints so that a damaged count cannot index beyond
    // m_dDepthZ or the Ue arrays.
    const int nPoints = std::clamp(app.m_nDepthPoints[L], 0, kDepthPoints);
    for (int p = 0; p < nPoints; ++p) {
        std::array<double, kTimes + 1> row{};
        row[0] = app.m_dDepthZ[L][p] * f.m_dLengthFactor;
        for (int k = 0; k < kTimes; ++k) {
            // Staged mode reads the chosen stage's Ue array, the time-rate mode the run's own;
            // both are scaled by the same stress factor.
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

std::string TimeRateTableTitle(const CConsolidationShown& shown) {
    return shown.m_bStaged == 1
               ? "Staged Construction: Tabulated Results (Stage # " + IntText(shown.m_nStage) + ")"
               : "Time-Rate: Tabulated Results";
}

std::string TimeRateLayerTitle(int nLayer) {
    return "Display results for consolidating layer # " + IntText(nLayer);
}

std::vector<std::string> TimeRateExport(const CVeldoApp& app, const CConsolidationShown& shown,
                                        int nLayer, CExportKind eKind) {
    const CTimeRateLayerTable table = TimeRateLayerTable(app, shown, nLayer - 1);
    const std::string sStressUnit =
        Bracketed(UnitText(EUnit::Stress, app.m_nUnits, app.m_bCaretUnitLabels), false);
    const std::string sWaterHeading =
        "Excess Pore Water Pressure, Ue " + sStressUnit + " at the following time intervals:";

    // The literal pieces of each kind of file: the text file aligns with blanks, the spreadsheet
    // puts the cells in columns with tabs.
    const bool bText = eKind == CExportKind::Text;
    const std::string sRule =
        bText ? "   " + RuleOf('-', 131) : "\t\t\t" + SpreadsheetDashRule(kTimes);
    const std::string sHeadings = (bText ? RuleOf(' ', 30) : "\t\t") + TimeHeadings(eKind);
    // In the text file the settlement's label fills 23 characters, the depth's 33.
    const std::string sLength = Bracketed(UnitWord(EUnit::Length, app.m_nUnits), false);
    std::string sSettlement = "  Settlement, Sc " + sLength;
    std::string sZ = "            Z " + sLength;
    if (bText) {
        // resize pads a short label with blanks and cuts a long one, so the values start in the
        // same column whatever the unit word.
        sSettlement.resize(23, ' ');
        sZ.resize(33, ' ');
    } else {
        sSettlement = "\tSettlement, Sc " + sLength + "\t\t";
        // The heading in the cell of t1, over which it starts in the text file.
        sZ = "#\tZ " + sLength + "\t\t";
    }
    std::vector<std::string> lines = {
        TitleLine(TimeRateTableTitle(shown), eKind),
        TitleLine(TimeRateLayerTitle(nLayer), eKind),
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
        (bText ? RuleOf(' ', 24) : "\t") + TimeHeadings(eKind),
        bText ? "   " + RuleOf('-', 125) : SpreadsheetDashRule(kTimes + 2)};
    // Each depth row starts with its running number from 1, then Z with 2 decimals and the Ue
    // values with 1 decimal, every field 10 wide.
    for (std::size_t p = 0; p < table.depthRows.size(); ++p) {
        const auto& row = table.depthRows[p];
        const int n = static_cast<int>(p) + 1;
        std::vector<std::string> fields = {FixedText(row[0], 2, 10)};
        std::transform(row.begin() + 1, row.end(), std::back_inserter(fields),
                       [](double dUe) { return FixedText(dUe, 1, 10); });
        lines.push_back(RowStart(n, eKind) + TabEndedFields(fields, eKind));
    }
    return lines;
}
