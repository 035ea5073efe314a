// The time-rate table of a layer and export I. The project is built so that every value can be
// told by hand: interval j of layer 1 runs 2^j steps of 1 day (t_k = 2^k - 1 days), the area
// under the isochrone falls from 10 by 1 per time (U_k = 10 k %), the layer settles 0.5 m
// (Sc_k = 0.05 k m), and two depth points at 99.5 and 97.25 m hold Ue = 50 - 5 k and 40 - 4 k kPa.
#include "results/core/TimeRateResultTable.h"
#include "support/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<CVeldoApp> LayerOneProject(int nUnits) {
    auto pApp = NewProject();
    CVeldoApp& a = *pApp;
    CProjectBuilder(a).Units(nUnits).FoundationLayers(3);
    a.m_dLayerSc[0][0] = 0.5;
    a.m_dLayerScUserUe[0] = 0.2;
    a.m_nDepthPoints[0] = 2;
    a.m_dDepthZ[0][0] = 99.5;
    a.m_dDepthZ[0][1] = 97.25;
    for (int k = 0; k < kTimes; ++k) {
        a.m_nTimeIterations[0][k] = 1 << k;
        a.m_dDeltaT[0][k] = 1.0;
        a.m_dUeArea[0][k] = 10.0 - k;
        a.m_dUe[0][k][0] = 50.0 - 5.0 * k;
        a.m_dUe[0][k][1] = 40.0 - 4.0 * k;
    }
    return pApp;
}

// The eleven values of a row as printf writes them, each in a field of ten.
std::string Fields(double dFirst, double dStep, int nDecimals, const char* sAfter = "") {
    std::string s;
    for (int k = 0; k < kTimes; ++k) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%10.*f%s", nDecimals, dFirst + dStep * k, sAfter);
        s += buffer;
    }
    return s;
}

const std::string kDays = "       0.0       1.0       3.0       7.0      15.0      31.0      63.0"
                          "     127.0     255.0     511.0    1023.0";

TEST(TimeRateExport, WritesTheLayerAsText) {
    const std::string sRule = "   " + std::string(131, '-');
    const std::string sHeadings = std::string(30, ' ') +
                                  "t0        t1        t2        t3        t4        t5        t6" +
                                  "        t7        t8        t9        t10  ";
    const std::vector<std::string> expected = {
        "    Time-Rate: Tabulated Results",
        "    Display results for consolidating layer # 1",
        "  " + std::string(80, '='),
        " ",
        sRule,
        sHeadings,
        "        Total number",
        "            of days           0.0       1.0       3.0       7.0      15.0      31.0"
        "      63.0     127.0     255.0     511.0    1023.0",
        "     Average degree of",
        "   consolidation, U [%]" + Fields(0.0, 10.0, 1),
        "",
        sRule,
        sHeadings,
        "  Settlement, Sc [m]   " + Fields(0.0, 0.05, 3),
        " ",
        "",
        sRule,
        "            Z [m]                Excess Pore Water Pressure, Ue [kPa] at the following "
        "time intervals:",
        std::string(24, ' ') + "t0        t1        t2        t3        t4        t5        t6" +
            "        t7        t8        t9        t10  ",
        "   " + std::string(125, '-'),
        "      1     99.50" + Fields(50.0, -5.0, 1),
        "      2     97.25" + Fields(40.0, -4.0, 1)};
    const auto pApp = LayerOneProject(0);
    EXPECT_EQ(TimeRateExport(*pApp, {0, 1, 0}, 1, CExportKind::Text), expected);
}

TEST(TimeRateExport, WritesTheLayerAsSpreadsheet) {
    const std::string sGroups = "----------\t----------\t----------\t----------\t----------\t"
                                "----------\t----------\t----------\t----------\t----------\t"
                                "----------";
    const std::string sTimes = "\tt0\tt1\tt2\tt3\tt4\tt5\tt6\tt7\tt8\tt9\tt10";
    const std::vector<std::string> expected = {
        "\tStaged Construction: Tabulated Results (Stage # 1)",
        "\tDisplay results for consolidating layer # 1",
        "\t" + std::string(80, '='),
        " ",
        "\t\t\t" + sGroups,
        "\t\t" + sTimes,
        "\tTotal number\t",
        "\tof days\t\t" + Fields(0.0, 0.0, 1, "\t"),
        "\tAverage degree of",
        "\tconsolidation, U [%]\t\t" + Fields(0.0, 0.0, 1, "\t"),
        "",
        "\t\t\t" + sGroups,
        "\t\t" + sTimes,
        "\tSettlement, Sc [ft]\t\t" + Fields(0.0, 0.0, 3, "\t"),
        " ",
        "",
        "\t\t\t" + sGroups,
        "#\tZ [ft]\t\tExcess Pore Water Pressure, Ue [lb/ft^2] at the following time intervals:",
        "\t" + sTimes,
        sGroups + "\t----------\t----------"};
    // Stage 1 of a staged run that left nothing: no depth points, no areas, no days.
    auto pApp = NewProject();
    CProjectBuilder(*pApp).Units(1).CaretLabels(1);
    pApp->m_nDepthPoints[0] = 0;
    EXPECT_EQ(TimeRateExport(*pApp, {1, 1, 0}, 1, CExportKind::Spreadsheet), expected);
}

TEST(TimeRateExport, SpreadsheetRowsEndEveryValueWithATab) {
    const auto pApp = LayerOneProject(0);
    const std::vector<std::string> lines =
        TimeRateExport(*pApp, {0, 1, 0}, 1, CExportKind::Spreadsheet);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[7], "\tof days\t\t       0.0\t       1.0\t       3.0\t       7.0\t      15.0\t"
                        "      31.0\t      63.0\t     127.0\t     255.0\t     511.0\t    1023.0\t");
    EXPECT_EQ(lines[20], " 1\t     99.50\t" + Fields(50.0, -5.0, 1, "\t"));
}

TEST(TimeRateLayerTable, TakesItsValuesFromTheRunTheOpenerNames) {
    const auto pApp = LayerOneProject(1);
    CVeldoApp& a = *pApp;
    // Stage 3 of a staged run: the stage began for layer 1 at day 100; its reference area is
    // 20, so U_k = 100 - 100 (10 - k) / 20 = 50 + 5 k; the layer settles 0.4 m under the stage.
    a.m_dStageEndDays[2][0] = 100.0;
    a.m_dStageUeAreaRef[2][0] = 20.0;
    a.m_dStageLayerSc[0] = 0.4;
    for (int k = 0; k < kTimes; ++k) {
        a.m_dStageUeArea[2][0][k] = 10.0 - k;
    }
    const struct {
        const char* name;
        CConsolidationShown source;
        double dDays3, dU3, dScUltimate; // ft; factor 3.28084
    } cases[] = {
        {"time rate", {0, 1, 0}, 7.0, 30.0, 0.5 * 3.28084},
        {"time rate from user Ue0", {0, 1, 1}, 7.0, 30.0, 0.2 * 3.28084},
        {"stage 3", {1, 3, 0}, 107.0, 65.0, 0.4 * 3.28084},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CTimeRateLayerTable table = TimeRateLayerTable(a, c.source, 0);
        EXPECT_DOUBLE_EQ(table.dDays[3], c.dDays3);
        EXPECT_DOUBLE_EQ(table.dU[3], c.dU3);
        EXPECT_DOUBLE_EQ(table.dScUltimate, c.dScUltimate);
        EXPECT_DOUBLE_EQ(table.dSc[3], c.dU3 * c.dScUltimate * 0.01);
    }
    // Z in ft and Ue in lb/ft² of the time-rate run: 97.25 x 3.28084, 40 - 4 x 3 = 28 kPa.
    const CTimeRateLayerTable table = TimeRateLayerTable(a, {0, 1, 0}, 0);
    ASSERT_EQ(table.depthRows.size(), 2u);
    EXPECT_DOUBLE_EQ(table.depthRows[1][0], 97.25 * 3.28084);
    EXPECT_DOUBLE_EQ(table.depthRows[1][4], 28.0 * 20.8846);
}

TEST(TimeRateLayerTable, ALayerWithoutInitialExcessPressureHasNotSettledAtAnyTime) {
    const auto pApp = LayerOneProject(0);
    pApp->m_dUeArea[0][0] = 0.00001;
    const CTimeRateLayerTable table = TimeRateLayerTable(*pApp, {0, 1, 0}, 0);
    for (int k = 0; k < kTimes; ++k) {
        EXPECT_EQ(table.dU[k], 0.0) << k;
        EXPECT_EQ(table.dSc[k], 0.0) << k;
    }
    EXPECT_EQ(table.dDays[10], 1023.0);
}

TEST(TimeRateLayerTable, OffersEveryLayerButTheLowestAndAtLeastOne) {
    auto pApp = std::make_unique<CVeldoApp>();
    for (auto [nLayers, nLast] : {std::pair{1, 1}, {2, 1}, {5, 4}, {50, 49}, {0, 1}}) {
        pApp->m_nFoundLayers = nLayers;
        EXPECT_EQ(LastTimeRateTableLayer(*pApp), nLast) << nLayers;
    }
}

} // namespace
