#include "results/core/StagedResultTables.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"

#include <algorithm>
#include <cstddef>

namespace {

// Areas below this (kPa m) are taken as no excess pressure at all.
constexpr double kSmallestArea = 1e-5;

std::size_t Index(int n) {
    return static_cast<std::size_t>(n);
}

double LengthFactor(const CVeldoApp& app) {
    CUnitFactors factors;
    SetUnitFactors(factors, app.m_nUnits);
    return factors.m_dLengthFactor;
}

double StressFactor(const CVeldoApp& app) {
    CUnitFactors factors;
    SetUnitFactors(factors, app.m_nUnits);
    return factors.m_dStressFactor;
}

int LayerCount(const CVeldoApp& app) {
    return std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers);
}

std::size_t StageRow(const CConsolidationShown& shown) {
    return Index(std::clamp(shown.m_nStage, 1, kStagedResults) - 1);
}

// Fields each followed by a tab, as the spreadsheet rows of K and H end.
std::string TabbedFields(const std::vector<std::string>& fields) {
    std::string sRow;
    for (const std::string& sField : fields) {
        sRow += sField + '\t';
    }
    return sRow;
}

std::string Title(const std::string& sText, CExportKind eKind, const char* sTextIndent) {
    return (eKind == CExportKind::Text ? sTextIndent : "\t") + sText;
}

std::string StageSuffix(int nResultStage) {
    return nResultStage > -1 ? "  (Stage # " + IntText(nResultStage) + ")" : "";
}

} // namespace

std::optional<double> LayerDegree(const CVeldoApp& app, const CConsolidationShown& shown,
                                  int nLayer, int k) {
    const std::size_t j = Index(std::clamp(nLayer, 0, kMaxFoundLayers - 1));
    const std::size_t t = Index(std::clamp(k, 0, kTimes - 1));
    if (shown.m_bStaged == 1) {
        const std::size_t s = StageRow(shown);
        const double dRef = app.m_dStageUeAreaRef[s][j];
        if (app.m_dStageUeArea[s][j][0] > kSmallestArea && dRef > kSmallestArea) {
            return 100.0 - 100.0 * app.m_dStageUeArea[s][j][t] / dRef;
        }
        return std::nullopt;
    }
    const double dArea0 = app.m_dUeArea[j][0];
    if (dArea0 > kSmallestArea) {
        return 100.0 - 100.0 * app.m_dUeArea[j][t] / dArea0;
    }
    return std::nullopt;
}

double LayerUltimateSettlement(const CVeldoApp& app, const CConsolidationShown& shown, int nLayer) {
    const std::size_t j = Index(std::clamp(nLayer, 0, kMaxFoundLayers - 1));
    if (shown.m_bStaged == 1) {
        return app.m_dStageLayerSc[j];
    }
    return shown.m_nUe0Radio == 1 ? app.m_dLayerScUserUe[j] : app.m_dLayerSc[j][0];
}

std::array<double, kMaxFoundLayers> PvdVerticalDegrees(const CVeldoApp& app,
                                                       const CConsolidationShown& shown) {
    std::array<double, kMaxFoundLayers> uv{};
    for (int j = 0; j < LayerCount(app); ++j) {
        uv[Index(j)] = LayerDegree(app, shown, j, kTimes - 1).value_or(0.0);
    }
    return uv;
}

double LowestVerticalDegree(const CVeldoApp& app, const CConsolidationShown& shown) {
    double dLowest = 101.0;
    for (int j = 0; j < LayerCount(app); ++j) {
        dLowest = std::min(dLowest, LayerDegree(app, shown, j, kTimes - 1).value_or(100.0));
    }
    return dLowest;
}

std::vector<std::string> PvdResultsExport(const CVeldoApp& app, const CPvdResults& results,
                                          CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const bool bSi = app.m_nUnits == 0;
    const double f = LengthFactor(app);
    const std::array<double, kMaxFoundLayers> uv = PvdVerticalDegrees(app, results.m_shown);

    CExportFrame frame;
    frame.m_titleLines = {Title("Results of Condolidation After " + FixedText(results.m_dDays, 1) +
                                    " days.   (With PVD's)",
                                eKind, "    ")};
    frame.m_sDoubleRule = "  " + RuleOf('=', 70);
    frame.m_sDashRule = bText ? RuleOf('-', 85) : SpreadsheetDashRule(8);
    if (bText) {
        frame.m_headingLines = {
            "   Layer         PVD installed         Uv        Uh        Uave.   Sc-ult     Sc(t)",
            " Undergoing      Through Layer:", "Consolidation"};
        frame.m_sUnitsLine = bSi ? "    NO / YES         NO / YES          [%]       [%]        "
                                   "[%]      [m]       [m] "
                                 : "    NO / YES         NO / YES          [%]       [%]        "
                                   "[%]     [ft]      [ft] ";
    } else {
        frame.m_headingLines = {"Layer\tLayer\tPVD installed\tUv\tUh\tUave.\tSc-ult\tSc(t)",
                                "  #\tUndergoing\tThrough Layer:", "\tConsolidation"};
        frame.m_sUnitsLine = bSi ? "\tNO/YES\tNO/YES\t[%]\t[%]\t[%]\t[m]\t[m] "
                                 : "\tNO/YES\tNO/YES\t[%]\t[%]\t[%]\t[ft]\t[ft] ";
    }

    std::vector<std::string> rows;
    for (int j = 0; j < LayerCount(app); ++j) {
        const std::size_t i = Index(j);
        const bool bConsolidates = app.m_bLayerConsolidates[i] == 1;
        const bool bDrains = app.m_bPvdInstalled[i] == 1;
        auto value = [&](double x, int nDecimals, int nWidth) {
            if (bConsolidates) {
                return FixedText(x, nDecimals, nWidth);
            }
            return bText ? RuleOf(' ', nWidth - 4) + "N/A " : std::string("N/A ");
        };
        std::vector<std::string> fields;
        if (bText) {
            fields = {bConsolidates ? "   YES" : "    NO", !bConsolidates ? "             N/A"
                                                           : bDrains      ? "             YES"
                                                                          : "              NO"};
        } else {
            fields = {bConsolidates ? "YES" : "NO", !bConsolidates ? "N/A"
                                                    : bDrains      ? "YES"
                                                                   : "NO"};
        }
        fields.push_back(value(uv[i], 2, 18));
        fields.push_back(value(results.m_dUh[i], 2, 10));
        fields.push_back(value(results.m_dUCombined[i], 2, 10));
        fields.push_back(value(LayerUltimateSettlement(app, results.m_shown, j) * f, 3, 10));
        fields.push_back(value(results.m_dScAtTime[i], 3, 10));
        rows.push_back((bText ? NumberedRowStart(j + 1, 3) : " " + IntText(j + 1) + "\t") +
                       JoinFields(fields, eKind));
    }
    return FramedExport(frame, std::move(rows));
}

CTotalSettlements TotalSettlements(const CVeldoApp& app, const CConsolidationShown& shown) {
    CTotalSettlements table;
    table.m_nLayers = LayerCount(app);
    const double f = LengthFactor(app);
    for (int j = 0; j < table.m_nLayers; ++j) {
        const double dUltimate = LayerUltimateSettlement(app, shown, j) * f;
        for (int k = 0; k < kTimes; ++k) {
            const double dSettlement =
                dUltimate * LayerDegree(app, shown, j, k).value_or(0.0) / 100.0;
            table.m_dLayer[Index(j)][Index(k)] = dSettlement;
            table.m_dTotal[Index(k)] += dSettlement;
        }
    }
    return table;
}

std::vector<std::string> TotalSettlementsExport(const CTotalSettlements& table,
                                                const CConsolidationShown& shown,
                                                CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    auto values = [](const auto& row) {
        std::vector<std::string> fields;
        for (const double x : row) {
            fields.push_back(FixedText(x, 4, 10));
        }
        return fields;
    };

    std::vector<std::string> lines;
    if (shown.m_bStaged == 1) {
        lines.push_back(Title("Cumulative settlement of all consolidating layers.", eKind, "    "));
        lines.push_back(Title("Staged Construction: Tabulated Results (Stage # " +
                                  IntText(shown.m_nStage) + ")",
                              eKind, "    "));
    } else {
        lines.push_back(
            Title("Time-Rate: Cumulative settlement of all consolidating layers.", eKind, "    "));
    }
    lines.push_back((bText ? "  " : "\t") + RuleOf('=', 80));
    lines.push_back(" ");
    if (bText) {
        lines.push_back("   " + RuleOf('-', 111));
        lines.push_back("       t0        t1        t2        t3        t4        t5        t6     "
                        "   t7        t8        t9        t10  ");
    } else {
        lines.push_back("\t" + SpreadsheetDashRule(kTimes));
        lines.push_back("\tt0\tt1\tt2\tt3\tt4\tt5\tt6\tt7\tt8\tt9\tt10");
    }
    for (int j = 0; j < table.m_nLayers; ++j) {
        const std::vector<std::string> fields = values(table.m_dLayer[Index(j)]);
        lines.push_back(bText ? JoinFields(fields, eKind) : "\t" + TabbedFields(fields));
    }
    // The spreadsheet leaves the sums to the spreadsheet.
    if (bText) {
        lines.insert(lines.end(), {"", "", "Total:", JoinFields(values(table.m_dTotal), eKind)});
    }
    return lines;
}

std::array<double, kTimes> ShearTableDays(const CVeldoApp& app, int nLayer, int nResultStage) {
    const std::size_t j = Index(std::clamp(nLayer, 0, kMaxFoundLayers - 1));
    double dDay = nResultStage >= 1 && nResultStage <= kStagedResults
                      ? app.m_dStageEndDays[Index(nResultStage - 1)][j]
                      : 0.0;
    std::array<double, kTimes> days{};
    for (std::size_t k = 0; k < days.size(); ++k) {
        days[k] = dDay;
        dDay += app.m_nTimeIterations[j][k] * app.m_dDeltaT[j][k];
    }
    return days;
}

std::string ShearStressUnit(const CVeldoApp& app) {
    return app.m_nUnits == 0 ? "kPa" : UnitLabel("lb/ft^2", app.m_bCaretUnitLabels);
}

std::vector<std::string> ShearTableExport(const CVeldoApp& app, int nShownLayer, int nResultStage,
                                          bool bWithDrains, CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    const bool bSi = app.m_nUnits == 0;
    const double fL = LengthFactor(app);
    const double fS = StressFactor(app);
    const int L = std::clamp(nShownLayer, 1, kMaxFoundLayers);
    const std::size_t j = Index(L - 1);
    // A layer that does not consolidate has no strengths, whatever depth points it was left.
    const int nPoints =
        app.m_bLayerConsolidates[j] == 1 ? std::clamp(app.m_nDepthPoints[j], 0, kDepthPoints) : 0;
    const std::string sTitle = "Undrained Shear Strength Distribution" + StageSuffix(nResultStage);
    const std::string sLayer = "For Layer Number " + IntText(L);

    // The row number: right-aligned in the text file, after a blank in the spreadsheet.
    auto rowStart = [&](int r) { return bText ? NumberedRowStart(r, 6) : " " + IntText(r) + "\t"; };

    if (bWithDrains) {
        // The strength unit here has no blank before the superscript.
        const std::string sUnit =
            bSi ? "  [ kPa ]"
                : (app.m_bCaretUnitLabels != 0 ? "  [ lb/ft^2 ]" : "  [ lb/ft\u00B2 ]");
        CExportFrame frame;
        frame.m_titleLines = {Title(sTitle, eKind, "    "), Title(sLayer, eKind, "    ")};
        frame.m_sDoubleRule = "  " + RuleOf('=', bText ? 41 : 35);
        frame.m_sDashRule = bText ? RuleOf('-', 48) : SpreadsheetDashRule(4);
        if (bText) {
            frame.m_headingLines = {RuleOf(' ', 22) + "Undrained Shear Strength,",
                                    RuleOf(' ', 30) + "Su" + sUnit,
                                    "     #            Z         Start       End"};
            frame.m_sUnitsLine = RuleOf(' ', 17) + (bSi ? "[m] " : "[ft]");
        } else {
            frame.m_headingLines = {"\t\tUndrained Shear Strength,", "\t\t     Su" + sUnit,
                                    "#\tZ\tStart\tEnd"};
            frame.m_sUnitsLine = bSi ? "\t[m] " : "\t[ft]";
        }
        std::vector<std::string> rows;
        for (int p = 0; p < nPoints; ++p) {
            const std::size_t q = Index(p);
            rows.push_back(rowStart(p + 1) +
                           JoinFields({FixedText(app.m_dDepthZ[j][q] * fL, 2, 15),
                                       FixedText(app.m_dSu[j][0][q] * fS, 2, 12),
                                       FixedText(app.m_dSu[j][kTimes - 1][q] * fS, 2, 10)},
                                      eKind));
        }
        return FramedExport(frame, std::move(rows));
    }

    const std::string sDashes = bText ? "   " + RuleOf('-', 125)
                                      : TabbedFields(std::vector<std::string>(13, RuleOf('-', 10)));
    std::string sTimes = bText ? RuleOf(' ', 24) + "t0" : "\t\tt0";
    for (int k = 1; k < kTimes; ++k) {
        sTimes += (bText ? RuleOf(' ', 8) : "\t") + "t" + IntText(k);
    }
    if (bText) {
        sTimes += "  ";
    }
    std::vector<std::string> days;
    for (const double dDay : ShearTableDays(app, L - 1, nResultStage)) {
        days.push_back(FixedText(dDay, 1, 10));
    }
    const std::string sLength = bSi ? "Z [m]" : "Z [ft]";
    const std::string sStrength =
        "Undrained Shear Strength, Su [" +
        (bSi ? std::string("kPa") : UnitLabel("lb/ft^2", app.m_bCaretUnitLabels)) +
        "] at the following time intervals:";

    std::vector<std::string> lines = {
        Title(sTitle, eKind, "   "), "\t" + sLayer, "  " + RuleOf('=', 80), " ", sDashes, sTimes};
    if (bText) {
        lines.push_back("        Total number");
        lines.push_back("         of days " + JoinFields(days, eKind));
        lines.insert(lines.end(),
                     {"", sDashes,
                      RuleOf(' ', 12) + sLength + RuleOf(' ', bSi ? 16 : 15) + sStrength, sTimes,
                      sDashes});
    } else {
        lines.push_back("\tTotal number");
        lines.push_back("\tof days " + TabbedFields(days));
        lines.insert(lines.end(),
                     {"", sDashes, "\t" + sLength + "\t\t" + sStrength, sTimes, sDashes});
    }
    for (int p = 0; p < nPoints; ++p) {
        const std::size_t q = Index(p);
        std::vector<std::string> fields = {FixedText(app.m_dDepthZ[j][q] * fL, 2, 10)};
        for (std::size_t k = 0; k < Index(kTimes); ++k) {
            fields.push_back(FixedText(app.m_dSu[j][k][q] * fS, 2, 10));
        }
        lines.push_back(rowStart(p + 1) +
                        (bText ? JoinFields(fields, eKind) : TabbedFields(fields)));
    }
    return lines;
}
