// Exports D (immediate settlement of one node) and J (creep). The expected files are the
// layouts written out by hand, with the numbers as printf writes them in the C locale:
// E x 20.8846 lb/ft² per kPa with "%14.0f", lengths x 3.28084 ft per m.
#include "results/core/SettlementResultTables.h"
#include "support/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every line, the last one included, gets CR LF, which is the form ExportBytes output is compared
// against.
std::string Crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& sLine : lines) {
        s += sLine + "\r\n";
    }
    return s;
}

// Two layers, E 5000 and 12000 kPa, Poisson's ratios 0.30 and 0.35; node 2 settles 0.0123 m in
// layer 1 and 0.0045 m in layer 2 (total 0.0168 m) with Hi = 12.5 m. Node 1 holds other values
// so that a writer reading the wrong node shows.
std::unique_ptr<CVeldoApp> TwoLayerTwoNodeProject(int nUnits, int bCaret) {
    auto pApp = NewProject();
    CVeldoApp& a = *pApp;
    CProjectBuilder(a)
        .Units(nUnits)
        .CaretLabels(bCaret)
        .FoundationLayers(2)
        .Elastic(0, 5000.0, 0.30)
        .Elastic(1, 12000.0, 0.35);
    // Node index 0 gets larger settlements and Hi 3.0, so a report of node index 1 must show none
    // of them.
    a.m_dElasticLayerSettlement[0][0] = 0.5;
    a.m_dElasticLayerSettlement[0][1] = 0.25;
    a.m_dElasticNodeHi[0] = 3.0;
    a.m_dElasticLayerSettlement[1][0] = 0.0123;
    a.m_dElasticLayerSettlement[1][1] = 0.0045;
    a.m_dElasticNodeHi[1] = 12.5;
    return pApp;
}

// The text rule spans 72 columns; the spreadsheet rule has one tab-separated run of ten dashes for
// each of its four columns.
const std::string kTextRule = std::string(72, '-');
const std::string kSheetRule = "----------\t----------\t----------\t----------";

// Builds eleven header lines, with the units line at index 9 and a closing rule at index 10, then
// the two layer rows. Only Hi, the total, the length unit, the units line and the rows differ
// between unit forms.
std::vector<std::string> ElasticText(const std::string& sHi, const std::string& sTotal,
                                     const std::string& u, const std::string& sUnits,
                                     const std::string& sRow1, const std::string& sRow2) {
    return {"    Immediate Settlement Si -- Node # 2",
            "    Specified Zf-ordinate at which settlement integration isterminated, Hi = " + sHi +
                u,
            "    Total settlement at ground surface ( Si )k :  " + sTotal + u,
            "  " + std::string(70, '='),
            " ",
            kTextRule,
            "   Layer        Young's        Poisson's    Approximate elastic ",
            "     #          Modulus,       Ratio        (immediate) settlement",
            "                  E             Muu         of each layer, (Si) k:",
            sUnits,
            kTextRule,
            sRow1,
            sRow2};
}

// Hi and the total show two decimals, moduli none, and Poisson's ratios and layer settlements
// four. So the SI total of 0.0168 becomes 0.02, and 0.04035 ft and 0.01476 ft become 0.0404 and
// 0.0148.
TEST(ElasticExport, WritesTheShownNodeAsTextInEveryUnitForm) {
    struct CCase {
        const char* name;
        int nUnits, bCaret;
        std::vector<std::string> expected;
    };
    const CCase cases[] = {
        {"SI", 0, 1,
         ElasticText("12.50", "0.02", " m.",
                     "                [kPa]                              [m]",
                     "      1          5000            0.3000            0.0123",
                     "      2         12000            0.3500            0.0045")},
        // 5000 x 20.8846 = 104423.0, 12000 x 20.8846 = 250615.2; 0.0123 x 3.28084 = 0.04035,
        // 0.0045 x 3.28084 = 0.01476; Hi 41.0105 ft; total 0.05512 ft.
        {"English, caret", 1, 1,
         ElasticText("41.01", "0.06", " ft.",
                     "                [lb/ft^2]                          [ft]",
                     "      1        104423            0.3000            0.0404",
                     "      2        250615            0.3500            0.0148")},
        {"English, superscript", 1, 0,
         ElasticText("41.01", "0.06", " ft.",
                     "                [lb/ft \xB2]                          [ft]",
                     "      1        104423            0.3000            0.0404",
                     "      2        250615            0.3500            0.0148")},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pApp = TwoLayerTwoNodeProject(c.nUnits, c.bCaret);
        // Node index 1 is headed Node # 2; the whole report is compared byte for byte, line
        // endings included.
        EXPECT_EQ(ExportBytes(ElasticExport(*pApp, 1, CExportKind::Text)), Crlf(c.expected));
    }
}

TEST(ElasticExport, WritesTheShownNodeAsSpreadsheet) {
    struct CCase {
        const char* name;
        int nUnits, bCaret;
        std::vector<std::string> expected;
    };
    // Spreadsheet lines replace the text indents with a leading tab or with tabs between fields,
    // and the double rule is 35 long instead of 70.
    auto sheet = [](const std::string& sHi, const std::string& sTotal, const std::string& u,
                    const std::string& sUnits, const std::string& sRow1, const std::string& sRow2) {
        return std::vector<std::string>{
            "\tImmediate Settlement Si -- Node # 2",
            "\tSpecified Zf-ordinate at which settlement integration isterminated, Hi = " + sHi + u,
            "\tTotal settlement at ground surface ( Si )k :  " + sTotal + u,
            "  " + std::string(35, '='),
            " ",
            kSheetRule,
            "Layer\tYoung's\tPoisson's\tApproximate elastic ",
            "#\tModulus,\tRatio\t(immediate) settlement",
            "\tE\tMuu\tof each layer, (Si) k:",
            sUnits,
            kSheetRule,
            sRow1,
            sRow2};
    };
    // Here a caret flag of -1 gives the same label as 0, and in SI the flag leaves the units line
    // unchanged. Layer numbers are padded to two places, and each value keeps its text-width field
    // after its tab.
    const CCase cases[] = {
        {"SI", 0, 0,
         sheet("12.50", "0.02", " m.", "\t[kPa]\t\t[m]",
               " 1\t          5000\t            0.3000\t            0.0123",
               " 2\t         12000\t            0.3500\t            0.0045")},
        {"English, superscript", 1, -1,
         sheet("41.01", "0.06", " ft.", "\t[lb/ft \xB2]\t\t[ft]",
               " 1\t        104423\t            0.3000\t            0.0404",
               " 2\t        250615\t            0.3500\t            0.0148")},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pApp = TwoLayerTwoNodeProject(c.nUnits, c.bCaret);
        EXPECT_EQ(ExportBytes(ElasticExport(*pApp, 1, CExportKind::Spreadsheet)), Crlf(c.expected));
    }
}

TEST(ElasticExport, NumbersLayersFromTenOneColumnEarlier) {
    const auto pApp = TwoLayerTwoNodeProject(0, 1);
    pApp->m_nFoundLayers = 10;
    // Only layers 9 and 10 get values; layers 3 to 8 stay as NewProject left them.
    for (int j : {8, 9}) {
        pApp->m_dYoungModulus[j] = 1000.0;
        pApp->m_dFoundPoisson[j] = 0.25;
        pApp->m_dElasticLayerSettlement[1][j] = 0.001;
    }
    const std::vector<std::string> lines = ElasticExport(*pApp, 1, CExportKind::Text);
    // Eleven header lines come first, then one row per layer, ten here.
    ASSERT_EQ(lines.size(), 11u + 10u);
    // The layer number keeps a fixed width, so the two-digit 10 starts one column to the left of
    // 9.
    EXPECT_EQ(lines[11 + 8], "      9          1000            0.2500            0.0010");
    EXPECT_EQ(lines[11 + 9], "     10          1000            0.2500            0.0010");
}

// Three layers with tops 100, 97 and 93: layer 1 does not consolidate; layer 2 consolidates
// (Cc 0.6, e0 0.7, Cα/Cc 0.05, 4 m thick: Cα = 0.03, Ss = 0.03 / 1.7 x 4 = 0.070588 m at
// t2/t1 = 10); layer 3 consolidates (Cc 0.5, e0 1.0, Cα/Cc 0.04: Cα = 0.02) but is the lowest,
// whose thickness is unknown.
std::unique_ptr<CVeldoApp> CreepProject(int nUnits, int bE0NotGiven) {
    auto pApp = NewProject();
    CVeldoApp& a = *pApp;
    // E0Given takes the inverse of the flag, so bE0NotGiven 0 means e0 is given.
    CProjectBuilder(a).Units(nUnits).FoundationLayers(3).E0Given(bE0NotGiven == 0);
    a.m_dCreepT2T1 = 10.0;
    const double cc[] = {0.4, 0.6, 0.5}, e0[] = {0.9, 0.7, 1.0}, ratio[] = {0.05, 0.05, 0.04};
    for (int j = 0; j < 3; ++j) {
        // The test j != 0 makes the first layer the only one that does not consolidate.
        CProjectBuilder(a).Consolidates(j, j != 0);
        a.m_dCc[j] = cc[j];
        a.m_dE0[j] = e0[j];
        a.m_dCalphaOverCc[j] = ratio[j];
    }
    return pApp;
}

std::vector<std::string> CreepLines(CVeldoApp& app, CExportKind eKind) {
    // Only three tops are set and the rest of the array stays zero. The length factor for the
    // project's units goes into the computation, whose table CreepExport then formats.
    std::array<double, kMaxFoundLayers + 1> tops{};
    tops[0] = 100.0;
    tops[1] = 97.0;
    tops[2] = 93.0;
    return CreepExport(
        app, ComputeSecondaryCompression(app, tops, UnitFactorsOf(app.m_nUnits).m_dLengthFactor),
        eKind);
}

TEST(CreepExport, WritesTheTextReportWithNotApplicableFields) {
    // The N/A field is ten characters wide, the same as a numeric field.
    const std::string na = "     N/A  ";
    const std::string sHead[] = {
        "    Calculated Secondary Compression (Creep)",
        "",
        "  " + std::string(70, '='),
        " ",
        std::string(88, '-'),
        "          Layer        C-alpha   Cc      C-alpha   e-sub-0      H       t2/t1      Ss",
        "          Undegoing    over"};
    struct CCase {
        const char* name;
        int nUnits, bE0NotGiven;
        std::string sTotal, sUnits, sRow2, sRow3;
    };
    // The total counts layer 2 alone, because layer 3 has no thickness and its Ss is N/A. Layer 1
    // shows NO followed by seven N/A fields.
    const CCase cases[] = {
        {"SI, e0 given", 0, 0, "0.071 [m].",
         "   #    Consolidation  Cc                                      [m]                 [m]",
         "      2   YES        0.0500    0.6000    0.0300    0.7000      4.00      10.0     0.071",
         "      3   YES        0.0400    0.5000    0.0200    1.0000" + na + "      10.0" + na},
        // e0 not given: Ss = 0.03 x 4 = 0.120 m.
        {"SI, e0 not given", 0, 1, "0.120 [m].",
         "   #    Consolidation  Cc                                      [m]                 [m]",
         "      2   YES        0.0500    0.6000    0.0300" + na + "      4.00      10.0     0.120",
         "      3   YES        0.0400    0.5000    0.0200" + na + na + "      10.0" + na},
        // 4 m = 13.12336 ft; 0.070588 m = 0.231589 ft.
        {"English", 1, 0, "0.232 [ft].",
         "   #    Consolidation  Cc                                      [ft]                [ft]",
         "      2   YES        0.0500    0.6000    0.0300    0.7000     13.12      10.0     0.232",
         "      3   YES        0.0400    0.5000    0.0200    1.0000" + na + "      10.0" + na},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pApp = CreepProject(c.nUnits, c.bE0NotGiven);
        // The head's second line is an empty placeholder; each case puts its total there, then
        // adds the units line, a rule and the three layer rows.
        std::vector<std::string> expected(std::begin(sHead), std::end(sHead));
        expected[1] = "    Total Calculated Secondary Compression = " + c.sTotal;
        expected.insert(expected.end(),
                        {c.sUnits, std::string(88, '-'),
                         "      1   NO     " + na + na + na + na + na + na + na, c.sRow2, c.sRow3});
        EXPECT_EQ(ExportBytes(CreepLines(*pApp, CExportKind::Text)), Crlf(expected));
    }
}

TEST(CreepExport, WritesTheSpreadsheetWithTabsBetweenFields) {
    const std::string na = "     N/A  ";
    // Nine ten-dash fields, one for each creep column.
    const std::string sRule =
        "----------\t----------\t----------\t----------\t----------\t----------"
        "\t----------\t----------\t----------";
    // SI with e0 not given, so the total is 0.120 m as in the matching text case. The
    // consolidation field is padded to ten characters as "   NO     " or "   YES    ".
    const auto pApp = CreepProject(0, 1);
    const std::vector<std::string> expected = {
        "\tCalculated Secondary Compression (Creep)",
        "\tTotal Calculated Secondary Compression = 0.120 [m].",
        "\t" + std::string(52, '='),
        " ",
        sRule,
        "\tLayer\tC-alpha\tCc\tC-alpha\te-sub-0\tH\tt2/t1\tSs",
        "\tUndegoing\tover",
        "   #\tConsolidation\tCc\t\t\t\t[m]\t\t[m]",
        sRule,
        " 1\t   NO     \t" + na + "\t" + na + "\t" + na + "\t" + na + "\t" + na + "\t" + na + "\t" +
            na,
        " 2\t   YES    \t    0.0500\t    0.6000\t    0.0300\t" + na + "\t      4.00\t      10.0\t" +
            "     0.120",
        " 3\t   YES    \t    0.0400\t    0.5000\t    0.0200\t" + na + "\t" + na + "\t      10.0\t" +
            na};
    EXPECT_EQ(ExportBytes(CreepLines(*pApp, CExportKind::Spreadsheet)), Crlf(expected));
}

// Totals and creep at a rounding tie, in English units: the layers are converted first and the
// creep is worked out from the thickness in feet. Converting a total or a creep computed in metres
// lands on the other side of the last digit.
TEST(SettlementExports, EnglishTotalsAndCreepRoundAsTheDisplayedLayers) {
    // Export D: 0.01 m and 0.03114799868326404 m are 0.0328084 ft and 0.1021916 ft, together
    // 0.135 ft, written 0.14; (sum in m) x 3.28084 gives 0.13499999999999998, written 0.13.
    auto pApp = TwoLayerTwoNodeProject(1, 1);
    pApp->m_dElasticLayerSettlement[1][0] = 0.01;
    pApp->m_dElasticLayerSettlement[1][1] = 0.03114799868326404;
    // Index 2 is the total line in both file kinds, and each must show 0.14 ft rather than 0.13.
    for (const CExportKind eKind : {CExportKind::Text, CExportKind::Spreadsheet})
        EXPECT_NE(ElasticExport(*pApp, 1, eKind)[2].find("( Si )k :  0.14 ft."), std::string::npos);

    // Export J: layer 2 made 0.3809999878080004 m thick, 1.25 ft, with Cα = 0.04 x 0.5 = 0.02,
    // e0 1 and t2/t1 10: Ss = 0.02 / 2 x 1.25 = 0.0125 ft, written 0.013 (Ss in m times the
    // factor gives 0.012499999999999999, written 0.012). Layer 3, the lowest, has no bottom.
    auto pCreep = CreepProject(1, 0);
    CVeldoApp& a = *pCreep;
    // Layer 2 becomes Cc 0.5, e0 1.0 and Cα/Cc 0.04, giving Cα 0.02.
    a.m_dCalphaOverCc[1] = 0.04;
    a.m_dCc[1] = 0.5;
    a.m_dE0[1] = 1.0;
    // These tops make layer 1 one metre thick and layer 2 0.3809999878080004 m thick, which is the
    // 1.25 ft above.
    std::array<double, kMaxFoundLayers + 1> tops{};
    tops[0] = 1.0;
    tops[1] = 0.0;
    tops[2] = -0.3809999878080004;
    // The factor is passed directly rather than through UnitFactorsOf.
    const CCreepTable table = ComputeSecondaryCompression(a, tops, 3.28084);
    const std::vector<std::string> text = CreepExport(a, table, CExportKind::Text);
    EXPECT_EQ(text[1], "    Total Calculated Secondary Compression = 0.013 [ft].");
    // Index 10 is layer 2's row; the seven head lines, the units line, a rule and layer 1's row
    // come before it.
    EXPECT_EQ(
        text[10],
        "      2   YES        0.0400    0.5000    0.0200    1.0000      1.25      10.0     0.013");
    const std::vector<std::string> sheet = CreepExport(a, table, CExportKind::Spreadsheet);
    EXPECT_EQ(sheet[1], "\tTotal Calculated Secondary Compression = 0.013 [ft].");
    // The last ten characters hold the Ss field.
    EXPECT_EQ(sheet[10].substr(sheet[10].size() - 10), "     0.013");
}

// Export B. Node 1 and node 12 stand at X 100 m, Y 0, ground 100 m and settle 0.1234 m; in
// English units 100 m = 328.084 ft, 0.1234 m = 0.40486 ft and 328.084 - 0.40486 = 327.6791 ft.
std::unique_ptr<CVeldoApp> SectionProject(int nUnits) {
    auto pApp = NewProject();
    CProjectBuilder(*pApp).Units(nUnits);
    // Only node indexes 0 and 11 get values; the nodes between keep zero coordinates and
    // settlement, as node 2's row shows.
    for (int i : {0, 11}) {
        pApp->m_dNodeX[i] = 100.0;
        pApp->m_dNodeY[i] = 0.0;
        pApp->m_dNodeZ[i] = 100.0;
        pApp->m_dNodeSc[i] = 0.1234;
    }
    return pApp;
}

TEST(Settlement1DExport, WritesTheNodesAsTextAndSpreadsheet) {
    const std::string sTextRule = std::string(85, '-');
    const std::string sSheetRule = "----------\t----------\t----------\t----------\t----------\t"
                                   "----------";
    const std::vector<std::string> textFrame = {
        "    Results of Consolidation Settlement -- 1D ",
        "    Cumulative Ultimate Consolidation Settlement. ",
        "  " + std::string(70, '='),
        " ",
        sTextRule,
        "   Node                             Original   Settlement   Final",
        "     #            X          Y          Z         Sc          Z",
        "                 [m]        [m]        [m]        [m]        [m]",
        sTextRule};
    const auto pSi = SectionProject(0);

    std::vector<std::string> expected = textFrame;
    // Final Z is original Z less Sc: 100 - 0.1234 = 99.8766. X and Y show three decimals, and Z
    // and Sc four.
    expected.push_back("      1           100.000     0.000  100.0000    0.1234   99.8766");
    EXPECT_EQ(ExportBytes(Settlement1DExport(*pSi, 1, CExportKind::Text)), Crlf(expected));

    const std::vector<std::string> sheet = {
        "\tResults of Consolidation Settlement -- 1D ",
        "\tCumulative Ultimate Consolidation Settlement. ",
        std::string(49, '='),
        " ",
        sSheetRule,
        "Node\t\t\tOriginal\tSettlement\tFinal",
        "#\tX\tY\tZ\tSc\tZ",
        "\t[m]\t[m]\t[m]\t[m]\t[m]",
        sSheetRule,
        " 1\t           100.000\t     0.000\t  100.0000\t    0.1234\t   99.8766"};
    // The spreadsheet double rule is 49 long with no indent, and each value keeps its text field
    // width after a tab.
    EXPECT_EQ(ExportBytes(Settlement1DExport(*pSi, 1, CExportKind::Spreadsheet)), Crlf(sheet));

    // With no nodes only the frame is written.
    EXPECT_EQ(Settlement1DExport(*pSi, 0, CExportKind::Text), textFrame);

    const auto pEnglish = SectionProject(1);
    // The second argument is the number of nodes written; twelve takes the list to node index 11,
    // headed 12.
    const std::vector<std::string> lines = Settlement1DExport(*pEnglish, 12, CExportKind::Text);
    ASSERT_EQ(lines.size(), textFrame.size() + 12);
    // Index 7 is the units line and rows start at index 9, so index 10 is node 2.
    EXPECT_EQ(lines[7], "                 [ft]       [ft]       [ft]       [ft]       [ft]");
    EXPECT_EQ(lines.back(), "     12           328.084     0.000  328.0840    0.4049  327.6791");
    // Node 2 settles nothing: its final elevation is its original one.
    EXPECT_EQ(lines[10], "      2             0.000     0.000    0.0000    0.0000    0.0000");
}

// Export E of node index 1 (node 0 holds other values). Layer 1 consolidates between 100 and
// 95 m and settles 0.1 m; layer 2, the deepest, from 95 m down to the stored -1,000,000 m, does
// not consolidate.
std::unique_ptr<CVeldoApp> LayersProject(int nUnits, int bCaret) {
    auto pApp = NewProject();
    CVeldoApp& a = *pApp;
    CProjectBuilder(a).Units(nUnits).CaretLabels(bCaret).FoundationLayers(2).Consolidates(0);
    // Node index 0 holds Sc 0.5 and tops 90, 80 and 70, so a report of node index 1 must show none
    // of them.
    a.m_dNodeSc = {0.5, 0.1};
    a.m_dNodeLayerTopZ[0] = {90.0, 80.0, 70.0};
    // The third top is layer 2's bottom: the text report writes it as deep, and the spreadsheet
    // writes the number itself.
    a.m_dNodeLayerTopZ[1] = {100.0, 95.0, -1000000.0};
    a.m_dNodeLayerSc[1][0] = 0.1;
    // Layer 1's stresses are set at its top and bottom and are printed with two decimals, so 20.5
    // appears as 20.50.
    a.m_dNodeLayerSigmaOTop[1][0] = 20.5;
    a.m_dNodeLayerSigmaPTop[1][0] = 30.0;
    a.m_dNodeLayerDSzTop[1][0] = 40.25;
    a.m_dNodeLayerSigmaOBottom[1][0] = 60.0;
    a.m_dNodeLayerSigmaPBottom[1][0] = 70.0;
    a.m_dNodeLayerDSzBottom[1][0] = 35.1;
    a.m_dNodeLayerSigmaOTop[1][1] = 99.0; // not shown: layer 2 does not consolidate
    return pApp;
}

TEST(LayerSettlementsExport, WritesDeepAndNotApplicableAsTheFileKindAsks) {
    const std::string na = "     N/A  ";
    // The text rule is 102 dashes. Layer 2 does not consolidate, so its row shows Sc 0.0000 and
    // six N/A fields.
    const std::string sRule = std::string(102, '-');
    const std::vector<std::string> text = {
        "    Ultimate Consolidation Settlement of Each Layers at Node # 2",
        "    Cumulative (total) ultimate consolidation settlement : 0.1000 [m]",
        "  " + std::string(70, '='),
        " ",
        sRule,
        "   Layer     Z        Z                        Near top of layer             Near bottom "
        "of layer",
        "     #    Top of   Bottom of   Sc(j)   " + std::string(30, '-') + "   " +
            std::string(30, '-') + "   ",
        "          Layer    Layer                Sigma'-o  Sigma'-p  dSigma-z  Sigma'-o  Sigma'-p  "
        "dSigma-z",
        "           [m]      [m]        [m]       [kPa]     [kPa]     [kPa]     [kPa]     [kPa]    "
        " [kPa]",
        sRule,
        "      1   100.000    95.000    0.1000     20.50     30.00     40.25     60.00     70.00   "
        " "
        " 35.10",
        "      2    95.000     deep     0.0000" + na + na + na + na + na + na};
    EXPECT_EQ(ExportBytes(LayerSettlementsExport(*LayersProject(0, 0), 1, 2, CExportKind::Text)),
              Crlf(text));

    const std::string sSheetRule = "----------\t----------\t----------\t----------\t----------\t"
                                   "----------\t----------\t----------\t----------\t----------";
    // In the spreadsheet, N/A loses its leading spaces and becomes "N/A  ", and each group heading
    // is underlined with 46 dashes.
    const std::vector<std::string> sheet = {
        "\tUltimate Consolidation Settlement of Each Layers at Node # 2",
        "\tCumulative (total) ultimate consolidation settlement : 0.1000 [m]",
        "  " + std::string(70, '='),
        " ",
        sSheetRule,
        "Layer\tZ\tZ\t\tNear top of layer\t\t\tNear bottom of layer",
        "#\tTop of\tBottom of\tSc(j)\t" + std::string(46, '-') + "\t\t\t" + std::string(46, '-') +
            "   ",
        "\tLayer\tLayer\t\tSigma'-o\tSigma'-p\tdSigma-z\tSigma'-o\tSigma'-p\tdSigma-z",
        "\t[m]\t[m]\t[m]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]\t[kPa]",
        sSheetRule,
        " 1\t   100.000\t    95.000\t    0.1000\t     20.50\t     30.00\t     40.25\t     60.00\t"
        "     70.00\t     35.10",
        " 2\t    95.000\t-1000000.000\t    0.0000\tN/A  \tN/A  \tN/A  \tN/A  \tN/A  \tN/A  "};
    EXPECT_EQ(
        ExportBytes(LayerSettlementsExport(*LayersProject(0, 0), 1, 2, CExportKind::Spreadsheet)),
        Crlf(sheet));
}

TEST(LayerSettlementsExport, WritesEnglishUnitsInEitherLabelForm) {
    // 100 m = 328.084 ft, 95 m = 311.680 ft, 0.1 m = 0.3281 ft; 20.5 kPa x 20.8846 = 428.13
    // lb/ft², 35.1 kPa = 733.05 lb/ft²; the deepest bottom is -3,280,840 ft.
    const struct {
        int bCaret;
        CExportKind eKind;
        std::string sUnits;
        std::string sRow1;
        std::string sRow2Start;
    } cases[] = {
        {0, CExportKind::Text,
         "           [ft]     [ft]       [ft]      [lb/ft \xB2] [lb/ft \xB2] [lb/ft \xB2] [lb/ft "
         "\xB2] [lb/ft \xB2] [lb/ft \xB2]",
         "      1   328.084   311.680    0.3281    428.13    626.54    840.61   1253.08   1461.92  "
         "  733.05",
         "      2   311.680     deep "},
        {1, CExportKind::Spreadsheet,
         "\t[ft]\t[ft]\t[ft]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]\t[lb/ft^2]",
         " 1\t   328.084\t   311.680\t    0.3281\t    428.13\t    626.54\t    840.61\t   1253.08\t"
         "   1461.92\t    733.05",
         " 2\t   311.680\t-3280840.000\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bCaret);
        const std::vector<std::string> lines =
            LayerSettlementsExport(*LayersProject(1, c.bCaret), 1, 2, c.eKind);
        // Ten header lines, then the two layer rows.
        ASSERT_EQ(lines.size(), 12u);
        // The total Sc of 0.1 m is 0.3281 ft.
        EXPECT_TRUE(lines[1].ends_with(": 0.3281 [ft]")) << lines[1];
        // The units line goes through ExportBytes, so its label is compared in written form with
        // its CR LF ending.
        EXPECT_EQ(ExportBytes({lines[8]}), Crlf({c.sUnits}));
        EXPECT_EQ(lines[10], c.sRow1);
        // Only the start of row 2 is checked: the text report still writes deep, and the
        // spreadsheet writes the converted -3,280,840 ft.
        EXPECT_TRUE(lines[11].starts_with(c.sRow2Start)) << lines[11];
    }
}

} // namespace
