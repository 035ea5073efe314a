// The stress tables along a line and their exports F and G. Expected lines are the layouts of
// the two exports written out by hand, with the numbers as printf("%10.2f") and ("%12.2f") write
// them in the C locale.
#include "results/core/StressResultTables.h"

#include "app/core/TemporaryExport.h"
#include "support/CommaDecimalLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

namespace {

// Exercises the stress increase (F) and overburden-plus-water (G) exports of one node line, in
// text and spreadsheet form. The fixture gives each test a fresh app and node table. Its helpers
// put node coordinates into the node table and stress components into the app's grid, indexed
// [component][line][node]. Each test sets the display mode and points per line, fills nodes, calls
// StressIncreaseExport or OverburdenExport and compares the lines, or the file bytes from
// ExportBytes. Further tests check the row helpers' unit conversion and that a comma-decimal
// locale changes nothing; this constant converts kPa to lb/ft² for the English expectations.
constexpr double kLbPerFt2PerKPa = 20.8846;

// SetUp runs before every test, so a test that switches units, the caret flag or water leaves
// nothing behind for the next one.
class StressResultTables : public ::testing::Test {
protected:
    void SetUp() override {
        m_pApp = std::make_unique<CVeldoApp>();
        m_pApp->m_nUnits = 0; // SI unless a test says otherwise; a new project is English
        m_pNodes = std::make_unique<CStressResultNodes>();
    }
    // Node i of line L at (Z, X, Y) with the stress components given from 0 on, kPa.
    void SetNode(int L, int i, double dZ, double dX, double dY, std::vector<double> components) {
        m_pNodes->m_dPointZ[L][i] = dZ;
        m_pNodes->m_dPointX[L][i] = dX;
        m_pNodes->m_dPointY[L][i] = dY;
        // Only as many components as the list holds are written; the rest keep what the fresh app
        // holds, which the expected rows read as zeros.
        for (size_t k = 0; k < components.size(); ++k) {
            m_pApp->m_dStressGrid[k][L][i] = components[k];
        }
    }
    // Overburden (component 8), pore pressure (9) and dσz (0) of node i of line L, kPa.
    void SetVertical(int L, int i, double dTotal, double dWater, double dIncrease) {
        // Component 0 is also the first entry of SetNode's list, so calling this after SetNode
        // overwrites dσz with dIncrease.
        m_pApp->m_dStressGrid[8][L][i] = dTotal;
        m_pApp->m_dStressGrid[9][L][i] = dWater;
        m_pApp->m_dStressGrid[0][L][i] = dIncrease;
    }
    // The expected byte strings show every line, the last included, ending in "\r\n".
    static std::string Bytes(std::vector<std::string> lines) { return ExportBytes(lines); }

    std::unique_ptr<CVeldoApp> m_pApp;
    std::unique_ptr<CStressResultNodes> m_pNodes;
};

TEST_F(StressResultTables, StressIncreaseTextFileOfAHorizontalLine) {
    m_pNodes->m_nDisplayMode = 0;
    m_pNodes->m_nPointsPerLine = 2;
    // The eight components fill the columns after X, Y and Z in header order: dSigma-z, dSigma-x,
    // dSigma-y, Tau-xy, Tau-yz, Tau-zx and the two Tau-max columns.
    SetNode(0, 0, 98.0, 95.0, 0.0, {25.0, 10.0, 5.0, 1.5, -0.25, 0.125, 12.5, 3.0});
    SetNode(0, 1, 98.0, 105.0, 0.0, {}); // above the ground: the run left zeros
    const std::string sExpected =
        "    View computed stresses for points at elevation 98.00 m.\r\n"
        "  ======================================================================\r\n"
        " \r\n" +
        std::string(118, '-') +
        "\r\n"
        "                                                       S T R E S S   D U E   T O   S U R "
        "C H A R G E\r\n"
        "         Elevation                      -------Norma Stress---------  -----Shear "
        "Stress-----------  Tau-max   Tau-max\r\n"
        "     #      Z        X        Y         dSigma-z  dSigma-x  dSigma-y  Tau-xy    Tau-yz    "
        "Tau-zx    (X-Z)     (Y-Z)\r\n"
        "           [m]      [m]      [m]         [kPa]     [kPa]     [kPa]     [kPa]     [kPa]    "
        " "
        "[kPa]     [kPa]     [kPa]\r\n" +
        std::string(118, '-') +
        "\r\n"
        // 0.125 lies exactly half-way: printf rounds it to the even 0.12.
        "      1     98.00     95.00      0.00     25.00     10.00      5.00      1.50     -0.25"
        "      0.12     12.50      3.00\r\n"
        "      2     98.00    105.00      0.00      0.00      0.00      0.00      0.00      0.00"
        "      0.00      0.00      0.00\r\n";
    // Comparing bytes rather than lines also checks the line endings.
    EXPECT_EQ(Bytes(StressIncreaseExport(*m_pNodes, 0, *m_pApp, CExportKind::Text)), sExpected);
}

TEST_F(StressResultTables, StressIncreaseSpreadsheetKeepsBlanksInCellsAndEndsRowsWithATab) {
    m_pNodes->m_nDisplayMode = 1; // vertical line: the title names its X
    // Only node index 2 is filled, so nodes 0 and 1 stay zero. The title takes X from node 0 of
    // the line, which is why it reads "X = 0.00 m." and not 95.00.
    m_pNodes->m_nPointsPerLine = 3;
    SetNode(0, 2, -2.0, 95.0, 0.0, {12.345, 3.21, 1.0, 0.0, -0.5, 2.2, 4.56, 1.1});
    const std::vector<std::string> lines =
        StressIncreaseExport(*m_pNodes, 0, *m_pApp, CExportKind::Spreadsheet);
    const std::vector<std::string> frame = {
        "\tView computed stresses for points at X = 0.00 m.",
        std::string(86, '='),
        " ",
        "----------\t----------\t----------\t----------\t----------\t----------\t----------\t------"
        "-"
        "---\t----------\t----------\t----------\t----------",
        "\t\t\t\tS T R E S S   D U E   T O   S U R C H A R G E",
        "\tElevation\t\t\tNorma Stress\t\t\tShear Stress\t\t\tTau-max\tTau-max",
        "#\tZ\tX\tY\tdSigma-z\tdSigma-x\tdSigma-y\tTau-xy\tTau-yz\tTau-zx\t(X-Z)\t(Y-Z)",
        "\t[m]\t[m]\t[m]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]",
    };
    // Eight frame lines, then the closing rule, then three rows: 12 lines in all.
    ASSERT_EQ(lines.size(), frame.size() + 1 + 3);
    for (size_t n = 0; n < frame.size(); ++n) {
        EXPECT_EQ(lines[n], frame[n]) << "line " << n;
    }
    // The rule above the headings is repeated under the units line, at index 8.
    EXPECT_EQ(lines[8], frame[3]);
    // Rows are numbered from 1, so index 2 is " 3". 12.345 is written as 12.35, and every data row
    // ends with a tab.
    EXPECT_EQ(lines[11],
              " 3\t     -2.00\t     95.00\t      0.00\t     12.35\t      3.21\t      1.00"
              "\t      0.00\t     -0.50\t      2.20\t      4.56\t      1.10\t");
}

TEST_F(StressResultTables, OverburdenTextWithoutWaterWritesZeroPorePressure) {
    m_pNodes->m_nDisplayMode = 0;
    m_pNodes->m_nPointsPerLine = 1;
    SetNode(0, 0, 98.0, 100.0, 0.0, {});
    // The project has no water, so u is written as 0.00 and the effective stress equals the total:
    // 40. The superimposed stress is 40 + 25 = 65.
    SetVertical(0, 0, 40.0, 30.0, 25.0); // a pore pressure the project has no water for
    const std::vector<std::string> lines =
        OverburdenExport(*m_pNodes, 0, *m_pApp, CExportKind::Text);
    const std::vector<std::string> expected = {
        "    View computed Overburden Stresses + Water for points at elevation 98.00 m.",
        "  ================================================================================",
        " ",
        std::string(103, '-'),
        "                                           Overburden  Water       Overburden  Normal     "
        " "
        "Superimposed",
        "                                           Total       Pressure,   Effective   Stress     "
        " "
        "Vertical",
        "    #      Elevation                       Stress,                 Stress,     Increment, "
        " "
        "Stress,",
        "              Z         X         Y        Sigma-oz    u           Sigma'-o    dSigma-z   "
        " ",
        "             [m]       [m]       [m]        [kPa]       [kPa]       [kPa]       [kPa]     "
        "  "
        "[kPa] ",
        std::string(103, '-'),
        "      1     98.00    100.00      0.00       40.00        0.00       40.00       25.00     "
        "  "
        "65.00",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(StressResultTables, OverburdenSpreadsheetInEnglishUnitsWithWater) {
    m_pApp->m_nUnits = 1;
    m_pApp->m_bCaretUnitLabels = 0;
    // With water present, the pore pressure from component 9 appears in the u column.
    m_pApp->m_bWaterPresent = 1;
    m_pNodes->m_nDisplayMode = 1;
    m_pNodes->m_nPointsPerLine = 2;
    // Coordinates are not converted: 328.084 is written as 328.08 ft, as RowsInDisplayUnits also
    // shows.
    SetNode(0, 0, 300.0, 328.084, 0.0, {});
    SetNode(0, 1, 290.0, 328.084, 0.0, {});
    SetVertical(0, 0, 40.0, 10.0, 25.0);
    SetVertical(0, 1, 60.0, 30.0, 15.0);
    // Each stress times 20.8846 first, then the difference and the sum: 835.384 - 208.846 =
    // 626.538; 626.538 + 522.115 = 1148.653. Node 2: 1253.076 - 626.538 = 626.538; + 313.269.
    const std::string sExpected =
        "\t    View computed Overburden Stresses + Water for points at X = 328.08 ft.\r\n" +
        std::string(94, '=') +
        "\r\n \r\n"
        "----------\t----------\t----------\t----------\t----------\t----------\t----------\t------"
        "-"
        "---\t----------\r\n"
        // Each heading over its own column: "Overburden Total Stress," over Sigma-oz.
        "\t\t\t\tOverburden\tWater\tOverburden\tNormal\tSuperimposed\r\n"
        "\t\t\t\tTotal\tPressure,\tEffective\tStress\tVertical\r\n"
        "#\tElevation\t\t\tStress,\t\tStress,\tIncrement,\tStress,\r\n"
        "\tZ\tX\tY\tSigma-oz\tu\tSigma'-o\tdSigma-z\r\n"
        "\t[ft]\t[ft]\t[ft]\t[lb/ft \xB2]\t[lb/ft \xB2]\t[lb/ft \xB2]\t[lb/ft \xB2]\t[lb/ft "
        "\xB2]\r\n"
        "----------\t----------\t----------\t----------\t----------\t----------\t----------\t------"
        "-"
        "---\t----------\r\n"
        " 1\t    300.00\t    328.08\t      0.00\t      835.38\t      208.85\t      626.54\t      "
        "522.12\t     1148.65\t\r\n"
        " 2\t    290.00\t    328.08\t      0.00\t     1253.08\t      626.54\t      626.54\t      "
        "313.27\t      939.81\t\r\n";
    // With the caret flag off, the English units lines carry the single byte 0xB2 for the
    // superscript two.
    EXPECT_EQ(Bytes(OverburdenExport(*m_pNodes, 0, *m_pApp, CExportKind::Spreadsheet)), sExpected);
}

TEST_F(StressResultTables, UnitsLinesFollowUnitsAndCaretFlag) {
    using CWriter =
        std::vector<std::string> (*)(const CStressResultNodes&, int, const CVeldoApp&, CExportKind);
    const struct {
        CWriter writer;
        CExportKind eKind;
        size_t nLine; // the units line: after the title, rules and headings
        int nUnits;
        int bCaret;
        std::string sExpected;
    } cases[] = {
        {StressIncreaseExport, CExportKind::Text, 7, 1, 1,
         "           [ft]     [ft]     [ft]        [lb/ft^2] [lb/ft^2] [lb/ft^2] [lb/ft^2] "
         "[lb/ft^2] [lb/ft^2] [lb/ft^2] [lb/ft^2]"},
        {StressIncreaseExport, CExportKind::Text, 7, 1, 0,
         "           [ft]     [ft]     [ft]        [lb/ft \u00B2] [lb/ft \u00B2] [lb/ft \u00B2] "
         "[lb/ft \u00B2] [lb/ft \u00B2] [lb/ft \u00B2] [lb/ft \u00B2] [lb/ft \u00B2]"},
        // The exports take any nonzero flag, -1 too, for the caret form.
        {StressIncreaseExport, CExportKind::Spreadsheet, 7, 1, -1,
         "\t[ft]\t[ft]\t[ft]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/"
         "ft^2]\t[lb/ft^2]\t[lb/ft^2]"},
        // English G units end without the blank that ends the SI line.
        {OverburdenExport, CExportKind::Text, 8, 1, 1,
         "             [ft]      [ft]      [ft]       [lb/ft^2]   [lb/ft^2]   [lb/ft^2]   "
         "[lb/ft^2]   [lb/ft^2]"},
        {OverburdenExport, CExportKind::Text, 8, 1, 0,
         "             [ft]      [ft]      [ft]       [lb/ft \u00B2]   [lb/ft \u00B2]   [lb/ft "
         "\u00B2]   [lb/ft \u00B2]   [lb/ft \u00B2]"},
        {OverburdenExport, CExportKind::Spreadsheet, 8, 0, 1,
         "\t[m]\t[m]\t[m]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]"},
    };
    // The node table is empty here; only the units line is compared, and ASSERT_GT keeps the index
    // inside the result.
    for (const auto& c : cases) {
        m_pApp->m_nUnits = c.nUnits;
        m_pApp->m_bCaretUnitLabels = c.bCaret;
        const std::vector<std::string> lines = c.writer(*m_pNodes, 0, *m_pApp, c.eKind);
        ASSERT_GT(lines.size(), c.nLine);
        EXPECT_EQ(lines[c.nLine], c.sExpected);
    }
}

TEST_F(StressResultTables, OverburdenSpreadsheetTitleIndentsAllButTheHorizontalLine) {
    m_pNodes->m_dPointZ[1][0] = 94.0;
    m_pNodes->m_dPointX[1][0] = 100.0;
    const struct {
        int nMode;
        const char* sTitle;
    } cases[] = {
        {0, "\tView computed Overburden Stresses + Water for points at elevation 94.00 m."},
        {1, "\t    View computed Overburden Stresses + Water for points at X = 100.00 m."},
        {2, "\t    View computed Overburden Stresses + Water for a point at X = 100.00 m."},
        {3, "\t    View computed Overburden Stresses + Water for points at elevation 94.00 m."},
    };
    // Mode 0 (horizontal line) indents its title with a tab alone, while modes 1 to 3 add four
    // spaces after the tab.
    for (const auto& c : cases) {
        m_pNodes->m_nDisplayMode = c.nMode;
        // Line 1 of each, as a grid shows it after one step.
        EXPECT_EQ(OverburdenExport(*m_pNodes, 1, *m_pApp, CExportKind::Spreadsheet).front(),
                  c.sTitle);
    }
}

TEST_F(StressResultTables, RowsInDisplayUnits) {
    // Water mode 1 alone makes the pore pressure count, although m_bWaterPresent is never set.
    m_pApp->m_nUnits = 1;
    m_pApp->m_nWaterMode = 1; // prescribed pressures count as water too
    SetNode(2, 4, 10.0, 20.0, 30.0, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0});
    SetVertical(2, 4, 20.0, 30.0, 5.0); // more water pressure than overburden
    // The row holds 11 values: the coordinates at indexes 0 to 2, then the components shifted by
    // three. So increase[4] is component 1 (2.0) and increase[10] is component 7 (8.0).
    const std::array<double, 11> increase = StressIncreaseRow(*m_pNodes, 2, 4, *m_pApp);
    // The coordinates are returned as stored, not multiplied by 3.28084, while the stresses are
    // multiplied by 20.8846.
    EXPECT_DOUBLE_EQ(increase[0], 10.0); // coordinates as the opener gave them
    EXPECT_DOUBLE_EQ(increase[2], 30.0);
    EXPECT_DOUBLE_EQ(increase[4], 2.0 * kLbPerFt2PerKPa);
    EXPECT_DOUBLE_EQ(increase[10], 8.0 * kLbPerFt2PerKPa);

    const auto vertical = OverburdenRow(*m_pNodes, 2, 4, *m_pApp);
    EXPECT_DOUBLE_EQ(vertical[kOverburdenWater], 30.0 * kLbPerFt2PerKPa);
    EXPECT_DOUBLE_EQ(vertical[kOverburdenEffective],
                     20.0 * kLbPerFt2PerKPa - 30.0 * kLbPerFt2PerKPa);
    // A negative effective stress is passed through unclamped: (20 - 30) x 20.8846 = -208.846
    // lb/ft².
    EXPECT_LT(vertical[kOverburdenEffective], 0.0);
    EXPECT_DOUBLE_EQ(vertical[kOverburdenSuperimposed],
                     vertical[kOverburdenEffective] + 5.0 * kLbPerFt2PerKPa);
}

TEST_F(StressResultTables, ExportsAreTheSameUnderACommaDecimalLocale) {
    m_pNodes->m_nDisplayMode = 3;
    m_pNodes->m_nPointsPerLine = 2;
    SetNode(1, 1, 97.5, 102.25, 0.0, {12.345, -0.001, 1.5});
    SetVertical(1, 1, 40.5, 0.0, 12.345);
    // One string gathers both exports in both kinds, so a single comparison covers all four
    // outputs.
    const auto exports = [this] {
        std::string sBytes;
        for (CExportKind eKind : {CExportKind::Text, CExportKind::Spreadsheet}) {
            sBytes += Bytes(StressIncreaseExport(*m_pNodes, 1, *m_pApp, eKind)) +
                      Bytes(OverburdenExport(*m_pNodes, 1, *m_pApp, eKind));
        }
        return sBytes;
    };
    const std::string sInC = exports();
    // -0.001 kPa is written as no stress at all, without a sign.
    ASSERT_NE(sInC.find("    102.25      0.00     12.35      0.00      1.50"), std::string::npos);
    // The C-locale bytes are taken and checked before switching. The test is skipped, not failed,
    // when no comma-decimal locale exists.
    if (!UseCommaDecimalLocale()) {
        GTEST_SKIP() << "no comma-decimal locale can be made on this system";
    }
    // This probe shows that snprintf really writes a comma under the locale just set. Without it,
    // equal outputs could mean only that the locale was never in force.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const std::string sProbe = probe;
    const std::string sInComma = exports();
    // Restores the C numeric locale so that formatting elsewhere in the test program uses a
    // decimal point again.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(sProbe, "1,5") << "the locale was really in force";
    EXPECT_EQ(sInComma, sInC);
}

} // namespace
