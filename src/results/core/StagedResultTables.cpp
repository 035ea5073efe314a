/*
 * Builds the consolidation result tables and their text or spreadsheet exports from the run arrays
 * stored in the project, without changing them. LayerDegree and LayerUltimateSettlement are the
 * two lookups the rest rests on. The drain table reads Uv at t10 through PvdVerticalDegrees, and
 * TotalSettlements multiplies each layer's ultimate settlement by its degree at every tabulated
 * time. The shear tables take their values from ShearTableRows and their day headings from
 * TabulatedDays. Layer, stage and time numbers are clamped before they index the arrays, so an
 * out-of-range number reads the nearest valid row.
 */
#include "results/core/StagedResultTables.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "results/core/ResultTableColumns.h"
#include "staged/core/ConsolidationGrid.h"

#include <algorithm>
#include <cstddef>

namespace {

// Callers clamp or loop from 0 before calling, so n is never negative here.
std::size_t Index(int n) {
    return static_cast<std::size_t>(n);
}

// Clamped to 0..kMaxFoundLayers, so every per-layer loop stays inside the fixed arrays even if the
// project holds a negative or oversized count.
int LayerCount(const CVeldoApp& app) {
    return std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers);
}

// Turns the 1-based stage into a 0-based row: a stage of 0 or below reads row 0, and one above
// kStagedResults reads the last row.
std::size_t StageRow(const CConsolidationShown& shown) {
    return Index(std::clamp(shown.m_nStage, 1, kStagedResults) - 1);
}

// Any stage of 0 or more appends its number in parentheses; -1, the time-rate run, adds nothing.
std::string StageSuffix(int nResultStage) {
    return nResultStage > -1 ? "  (Stage # " + IntText(nResultStage) + ")" : "";
}

} // namespace

std::optional<double> LayerDegree(const CVeldoApp& app, const CConsolidationShown& shown,
                                  int nLayer, int k) {
    // Both indices are clamped, so a time k outside 0..kTimes-1 reads t0 or t10 instead of leaving
    // the array.
    const std::size_t j = Index(std::clamp(nLayer, 0, kMaxFoundLayers - 1));
    const std::size_t t = Index(std::clamp(k, 0, kTimes - 1));
    // A stage is measured against its stored reference area. The time-rate run passes its own t0
    // area as the reference as well.
    if (shown.m_bStaged == 1) {
        const std::size_t s = StageRow(shown);
        const auto& areas = app.m_dStageUeArea[s][j];
        return DegreeAgainstReference(areas[0], app.m_dStageUeAreaRef[s][j], areas[t]);
    }
    const auto& areas = app.m_dUeArea[j];
    return DegreeAgainstReference(areas[0], areas[0], areas[t]);
}

double LayerUltimateSettlement(const CVeldoApp& app, const CConsolidationShown& shown, int nLayer) {
    const std::size_t j = Index(std::clamp(nLayer, 0, kMaxFoundLayers - 1));
    // The staged branch ignores m_nUe0Radio, which only selects between the two time-rate
    // settlements.
    if (shown.m_bStaged == 1) {
        return app.m_dStageLayerSc[j];
    }
    // Time-rate: the user-pressure settlement when the run started from user-defined pressures,
    // else column 0 of m_dLayerSc.
    return shown.m_nUe0Radio == 1 ? app.m_dLayerScUserUe[j] : app.m_dLayerSc[j][0];
}

std::array<double, kMaxFoundLayers> PvdVerticalDegrees(const CVeldoApp& app,
                                                       const CConsolidationShown& shown) {
    // Layers past LayerCount keep the zero from value-initialisation, and so does a layer whose
    // degree is undefined.
    std::array<double, kMaxFoundLayers> uv{};
    for (int j = 0; j < LayerCount(app); ++j) {
        uv[Index(j)] = LayerDegree(app, shown, j, kTimes - 1).value_or(0.0);
    }
    return uv;
}

double LowestVerticalDegree(const CVeldoApp& app, const CConsolidationShown& shown) {
    // With zero layers the loop does not run and 101 comes back; if every layer is undefined the
    // result is 100.
    double dLowest = 101.0;
    for (int j = 0; j < LayerCount(app); ++j) {
        // An undefined degree counts 100 here, not 0 as in PvdVerticalDegrees, so it does not pull
        // the lowest value down.
        dLowest = std::min(dLowest, LayerDegree(app, shown, j, kTimes - 1).value_or(100.0));
    }
    return dLowest;
}

std::vector<std::string> PvdResultsExport(const CVeldoApp& app, const CPvdResults& results,
                                          CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const CResultTable& columns = PvdResultColumns();
    // Only the ultimate settlement, stored in m, is scaled by f; Uh, the combined degree and Sc(t)
    // arrive in display values and are written as given.
    const double f = UnitFactorsOf(app.m_nUnits).m_dLengthFactor;
    const std::array<double, kMaxFoundLayers> uv = PvdVerticalDegrees(app, results.m_shown);

    CExportFrame frame;
    frame.m_titleLines = {TitleLine("Results of Condolidation After " +
                                        FixedText(results.m_dDays, 1) + " days.   (With PVD's)",
                                    eKind)};
    frame.m_sDoubleRule = "  " + RuleOf('=', 70);
    frame.m_sDashRule = bText ? RuleOf('-', 85) : SpreadsheetDashRule(8);
    SetExportHeadings(frame, columns, eKind, app.m_nUnits, app.m_bCaretUnitLabels);

    std::vector<std::string> rows;
    for (int j = 0; j < LayerCount(app); ++j) {
        const std::size_t i = Index(j);
        const bool bConsolidates = app.m_bLayerConsolidates[i] == 1;
        const bool bDrains = app.m_bPvdInstalled[i] == 1;
        // A layer that does not consolidate gets N/A in every value column. In text the
        // four-character "N/A " is preceded by nFieldWidth - 4 blanks, so a field of width 12 gets
        // 8 blanks and stays 12 wide.
        auto value = [&](int nColumn, double x) {
            if (bConsolidates) {
                return ExportField(columns, nColumn, x);
            }
            return bText ? RuleOf(' ', columns.columns[nColumn].nFieldWidth - 4) + "N/A "
                         : std::string("N/A ");
        };
        std::vector<std::string> fields;
        if (bText) {
            // The drain column shows N/A for a layer that does not consolidate, whether or not
            // m_bPvdInstalled is set for it.
            fields = {bConsolidates ? "   YES" : "    NO", !bConsolidates ? "             N/A"
                                                           : bDrains      ? "             YES"
                                                                          : "              NO"};
        } else {
            fields = {bConsolidates ? "YES" : "NO", !bConsolidates ? "N/A"
                                                    : bDrains      ? "YES"
                                                                   : "NO"};
        }
        // Columns 3 to 7 of PvdResultColumns take Uv, Uh, the combined degree, the ultimate
        // settlement and Sc(t); these indices must stay in step with that table.
        fields.push_back(value(3, uv[i]));
        fields.push_back(value(4, results.m_dUh[i]));
        fields.push_back(value(5, results.m_dUCombined[i]));
        fields.push_back(value(6, LayerUltimateSettlement(app, results.m_shown, j) * f));
        fields.push_back(value(7, results.m_dScAtTime[i]));
        rows.push_back(RowStart(j + 1, eKind, 3) + JoinFields(fields, eKind));
    }
    return FramedExport(frame, std::move(rows));
}

CTotalSettlements TotalSettlements(const CVeldoApp& app, const CConsolidationShown& shown) {
    CTotalSettlements table;
    table.m_nLayers = LayerCount(app);
    const double f = UnitFactorsOf(app.m_nUnits).m_dLengthFactor;
    for (int j = 0; j < table.m_nLayers; ++j) {
        // Scaled once per layer, so every settlement and total below is in display length units.
        const double dUltimate = LayerUltimateSettlement(app, shown, j) * f;
        for (int k = 0; k < kTimes; ++k) {
            // Example: an ultimate settlement of 0.50 at a degree of 40 % gives 0.50 × 40 / 100 =
            // 0.20; an undefined degree gives 0.
            const double dSettlement =
                dUltimate * LayerDegree(app, shown, j, k).value_or(0.0) / 100.0;
            table.m_dLayer[Index(j)][Index(k)] = dSettlement;
            // m_dTotal starts at zero from its member initialiser, so after the loop each entry is
            // the sum over layers 0..m_nLayers-1 at that time.
            table.m_dTotal[Index(k)] += dSettlement;
        }
    }
    return table;
}

std::vector<std::string> TotalSettlementsExport(const CTotalSettlements& table,
                                                const CConsolidationShown& shown,
                                                CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const CResultTable& columns = TotalSettlementColumns();
    auto values = [&](const std::array<double, kTimes>& row) { return ExportFields(columns, row); };

    std::vector<std::string> lines;
    // Only a stage puts its number in the title; the time-rate title carries no stage.
    if (shown.m_bStaged == 1) {
        lines.push_back(TitleLine("Cumulative settlement of all consolidating layers.", eKind));
        lines.push_back(TitleLine("Staged Construction: Tabulated Results (Stage # " +
                                      IntText(shown.m_nStage) + ")",
                                  eKind));
    } else {
        lines.push_back(
            TitleLine("Time-Rate: Cumulative settlement of all consolidating layers.", eKind));
    }
    lines.push_back((bText ? "  " : "\t") + RuleOf('=', 80));
    lines.push_back(" ");
    lines.push_back(bText ? "   " + RuleOf('-', 111) : "\t" + SpreadsheetDashRule(kTimes));
    // Only the first line returned by ExportHeadingLines is written.
    lines.push_back(ExportHeadingLines(columns, eKind, 0, 0).front());
    for (int j = 0; j < table.m_nLayers; ++j) {
        // Spreadsheet rows start with a tab, leaving the first cell empty to line up with the
        // tab-led rules above.
        lines.push_back((bText ? "" : "\t") +
                        TabEndedFields(values(table.m_dLayer[Index(j)]), eKind));
    }
    // The spreadsheet leaves the sums to the spreadsheet.
    if (bText) {
        // Text gets two blank lines, a "Total:" line and the row of sums.
        lines.insert(lines.end(), {"", "", "Total:", JoinFields(values(table.m_dTotal), eKind)});
    }
    return lines;
}

std::array<double, kTimes> TabulatedDays(const CVeldoApp& app, int nLayer, int nResultStage) {
    const std::size_t j = Index(std::clamp(nLayer, 0, kMaxFoundLayers - 1));
    // The count starts at the day stored for stage nResultStage and layer j. A stage of -1, or any
    // stage outside 1..kStagedResults, starts at day 0.
    double dDay = nResultStage >= 1 && nResultStage <= kStagedResults
                      ? app.m_dStageEndDays[Index(nResultStage - 1)][j]
                      : 0.0;
    std::array<double, kTimes> days{};
    // Each time takes the running sum before its own step is added, so t0 is the start day and
    // t(k+1) = t(k) + iterations(k) × Δt(k). Example: start 0 with 10 iterations of 0.5 days at k
    // = 0 gives t1 = 5.
    for (std::size_t k = 0; k < days.size(); ++k) {
        days[k] = dDay;
        dDay += app.m_nTimeIterations[j][k] * app.m_dDeltaT[j][k];
    }
    return days;
}

std::string ShearStressUnit(const CVeldoApp& app) {
    return UnitText(EUnit::Stress, app.m_nUnits, app.m_bCaretUnitLabels);
}

std::vector<std::vector<double>> ShearTableRows(const CVeldoApp& app, int nLayer,
                                                bool bWithDrains) {
    const CUnitFactors units = UnitFactorsOf(app.m_nUnits);
    const std::size_t j = Index(std::clamp(nLayer, 0, kMaxFoundLayers - 1));
    // Depth points are clamped to 0..kDepthPoints. A layer that does not consolidate gets 0
    // points, so no rows come back whatever its stored count.
    const int nPoints =
        app.m_bLayerConsolidates[j] == 1 ? std::clamp(app.m_nDepthPoints[j], 0, kDepthPoints) : 0;
    std::vector<std::vector<double>> rows;
    for (int p = 0; p < nPoints; ++p) {
        const std::size_t q = Index(p);
        std::vector<double> row{app.m_dDepthZ[j][q] * units.m_dLengthFactor};
        for (int k = 0; k < kTimes; ++k) {
            // With drains only t0 and t10 are kept, giving three values per row (Z, start, end);
            // without drains a row holds Z and all kTimes strengths.
            if (!bWithDrains || k == 0 || k == kTimes - 1) {
                row.push_back(app.m_dSu[j][Index(k)][q] * units.m_dStressFactor);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ShearTableTitle(int nResultStage) {
    return "Undrained Shear Strength Distribution" + StageSuffix(nResultStage);
}

std::vector<std::string> ShearTableExport(const CVeldoApp& app, int nShownLayer, int nResultStage,
                                          bool bWithDrains, CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    // nShownLayer is 1-based and clamped to 1..kMaxFoundLayers; L - 1 is the 0-based layer passed
    // to the lookups.
    const int L = std::clamp(nShownLayer, 1, kMaxFoundLayers);
    const std::vector<std::vector<double>> strengths = ShearTableRows(app, L - 1, bWithDrains);
    const std::string sTitle = ShearTableTitle(nResultStage);
    const std::string sLayer = "For Layer Number " + IntText(L);

    if (bWithDrains) {
        // The strength unit here has no blank before the superscript.
        const std::string sUnit =
            "  " +
            Bracketed(TightUnitText(EUnit::Stress, app.m_nUnits, app.m_bCaretUnitLabels), true);
        // The depth's unit fills four characters.
        std::string sDepthUnit = Bracketed(UnitWord(EUnit::Length, app.m_nUnits), false);
        // Longer units are kept whole; only shorter ones are padded with blanks.
        sDepthUnit.resize(std::max<std::size_t>(sDepthUnit.size(), 4), ' ');
        CExportFrame frame;
        frame.m_titleLines = {TitleLine(sTitle, eKind), TitleLine(sLayer, eKind)};
        frame.m_sDoubleRule = "  " + RuleOf('=', bText ? 41 : 35);
        frame.m_sDashRule = bText ? RuleOf('-', 48) : SpreadsheetDashRule(4);
        if (bText) {
            frame.m_headingLines = {RuleOf(' ', 22) + "Undrained Shear Strength,",
                                    RuleOf(' ', 30) + "Su" + sUnit,
                                    "     #            Z         Start       End"};
            frame.m_sUnitsLine = RuleOf(' ', 17) + sDepthUnit;
        } else {
            frame.m_headingLines = {"\t\tUndrained Shear Strength,", "\t\t     Su" + sUnit,
                                    "#\tZ\tStart\tEnd"};
            frame.m_sUnitsLine = "\t" + sDepthUnit;
        }
        std::vector<std::string> rows;
        for (std::size_t p = 0; p < strengths.size(); ++p) {
            const std::vector<double>& row = strengths[p];
            // Indices 0 to 2 rely on ShearTableRows returning exactly Z, start and end when
            // bWithDrains is set.
            rows.push_back(RowStart(static_cast<int>(p) + 1, eKind) +
                           JoinFields({FixedText(row[0], 2, 15), FixedText(row[1], 2, 12),
                                       FixedText(row[2], 2, 10)},
                                      eKind));
        }
        return FramedExport(frame, std::move(rows));
    }

    // The spreadsheet rule is 13 tab-ended cells of ten dashes each.
    const std::string sDashes = bText
                                    ? "   " + RuleOf('-', 125)
                                    : TabEndedFields(std::vector<std::string>(13, RuleOf('-', 10)),
                                                     CExportKind::Spreadsheet);
    const std::string sTimes = (bText ? RuleOf(' ', 24) : "\t") + TimeHeadings(eKind);
    std::vector<std::string> days;
    // One day heading per tabulated time, one decimal in a field of 10, counted from the start of
    // the stage shown.
    for (const double dDay : TabulatedDays(app, L - 1, nResultStage)) {
        days.push_back(FixedText(dDay, 1, 10));
    }
    const std::string sLength = "Z " + Bracketed(UnitWord(EUnit::Length, app.m_nUnits), false);
    const std::string sStrength = "Undrained Shear Strength, Su [" + ShearStressUnit(app) +
                                  "] at the following time intervals:";

    std::vector<std::string> lines = {TitleLine(sTitle, eKind, "   "),
                                      "\t" + sLayer,
                                      "  " + RuleOf('=', 80),
                                      " ",
                                      sDashes,
                                      sTimes};
    if (bText) {
        lines.push_back("        Total number");
        lines.push_back("         of days " + JoinFields(days, eKind));
        // The padding is 21 - sLength.size() blanks. A 6-character sLength gets 15 blanks, so 12 +
        // 6 + 15 = 33 characters come before the strength heading.
        lines.insert(lines.end(),
                     {"", sDashes,
                      // The strength heading starts at character 33.
                      RuleOf(' ', 12) + sLength +
                          RuleOf(' ', 21 - static_cast<int>(sLength.size())) + sStrength,
                      sTimes, sDashes});
    } else {
        // In the spreadsheet the day label takes the second cell and the days follow in their own
        // cells.
        lines.push_back("\tTotal number");
        // Each day in the cell of its time, t0 in the third.
        lines.push_back("\tof days\t" + TabEndedFields(days, eKind));
        lines.insert(lines.end(),
                     {"", sDashes, "\t" + sLength + "\t\t" + sStrength, sTimes, sDashes});
    }
    // Each value, Z included, is written with two decimals in a field of 10. Rows are numbered
    // from 1 by depth point.
    for (std::size_t p = 0; p < strengths.size(); ++p) {
        std::vector<std::string> fields;
        for (const double x : strengths[p]) {
            fields.push_back(FixedText(x, 2, 10));
        }
        lines.push_back(RowStart(static_cast<int>(p) + 1, eKind) + TabEndedFields(fields, eKind));
    }
    return lines;
}
