#include "staged/core/DrainInputChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

// Expected values by hand from the formulas (python3): band drain 100 mm x 4 mm by 2(a+b)/π,
// dw = 0.0662085 m; square pattern D = 1.13 S; smear zone 5 x 70 mm.

namespace {

const double kDw = (0.1 + 0.004) * 0.6366197730950255;
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Shown(const std::optional<CCheckMessage>& message) {
    return message ? message->m_sErrorNo + ":" + message->m_sWhatIsWrong : "none";
}

const std::string kSpacingText = "\n The natural log of D over dw should be greater than 3/4. In "
                                 "this case it equals to ";

TEST(DrainInputChecks, OkTakesFnOrItsFirstRefusalInOrder) {
    std::array<CPvdLayerInput, 3> layers{{{1, 0.01, 0.02}, {0, 0.0, -1.0}, {1, 0.01, 0.02}}};
    struct CCase {
        const char* name;
        double dSpacing; // m, square pattern
        double dDw;
        double dFs;
        CPvdLayerInput third; // the last consolidating layer
        std::string sShown;
    };
    const CCase cases[] = {
        {"dw never computed",
         2.0,
         0.0,
         1.5,
         {1, 0.01, 0.02},
         "Error No.1305:\n The value for Dw was not calculated.\nPlease click on \"Modify Input "
         "Data\" next to the equation for F(n)"},
        // ln(0.14012 / 0.0662085) = 0.7497: the log is refused before the small D.
        {"spacing 0.124 m",
         0.124,
         kDw,
         -1.0,
         {1, 0.0, 0.02},
         "Error No.1302:" + kSpacingText + "0.75.\nPlease correct."},
        {"no spacing",
         0.0,
         kDw,
         1.5,
         {1, 0.01, 0.02},
         "Error No.1302:" + kSpacingText + "-inf.\nPlease correct."},
        // D = 0.14916 m, ln(D/dw) = 0.812.
        {"spacing 0.132 m",
         0.132,
         kDw,
         -1.0,
         {1, 0.01, 0.02},
         "Error No.1301:\n D, diameter of cylinder of influence is smaller than  0.15 "
         "m.\nPlease correct."},
        {"negative Fs",
         2.0,
         kDw,
         -0.254,
         {1, 0.0, 0.02},
         "Warning No.1302:\n Fs should not be negative. Calculations show that Fs = "
         "-0.25.\nPlease correct."},
        {"Cv 0",
         2.0,
         kDw,
         1.5,
         {1, 0.0, -1.0},
         "Error No.1900:Cv should be greater than zero.\n(See foundation Layer # 3 .)"},
        {"ch below 0",
         2.0,
         kDw,
         1.5,
         {1, 0.01, -0.001},
         "Error No.1900:The coefficient of consolidation for horizontal drainage, ch, should not "
         "be negative.\n(See foundation Layer # 3 .)"},
        {"Cv not a number",
         2.0,
         kDw,
         1.5,
         {1, std::nan(""), 0.02},
         "Error No.1900:Cv should be greater than zero.\n(See foundation Layer # 3 .)"},
        // An infinite spacing would give an infinite D, and an F(n) refused for a ratio "negative".
        {"spacing infinite",
         kInf,
         kDw,
         1.5,
         {1, 0.01, 0.02},
         "Error No.2164:D, the diameter of the cylinder of influence, is inf m.\nIt should lie "
         "from 0.15 m to 1,000 m.\nPlease correct the drain data."},
        {"D above 1,000 m",
         1000.0,
         kDw,
         1.5,
         {1, 0.01, 0.02},
         "Error No.2164:D, the diameter of the cylinder of influence, is 1130 m.\nIt should lie "
         "from 0.15 m to 1,000 m.\nPlease correct the drain data."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        layers[2] = c.third;
        const CDrainValue fn = CheckPvdInput(1.13 * c.dSpacing, c.dDw, c.dFs, 0, layers);
        EXPECT_EQ(Shown(fn.m_message), c.sShown);
    }
    // A layer that does not consolidate is not checked; ch 0 is taken.
    layers[2] = {1, 0.01, 0.0};
    const CDrainValue fn = CheckPvdInput(2.26, kDw, 0.0, 0, layers);
    EXPECT_EQ(Shown(fn.m_message), "none");
    EXPECT_NEAR(fn.m_dValue, 2.780312, 5e-7); // ln(2.26 / 0.0662085) - 0.75
    // The boundary of the log: S = 0.12404 m gives ln(D/dw) = 0.750014, then D below 0.15 m.
    EXPECT_EQ(CheckPvdInput(1.13 * 0.12404, kDw, 0.0, 1, layers).m_message->m_sErrorNo,
              "Error No.1301");
}

TEST(DrainInputChecks, NoticeAfterTheDwDialogOnlyInforms) {
    EXPECT_EQ(Shown(SpacingFactorNotice(2.26, kDw)), "none");
    EXPECT_EQ(SpacingFactorNotice(2.26, 0.0)->m_sErrorNo, "Error No.1305");
    EXPECT_EQ(SpacingFactorNotice(0.0, kDw)->m_sErrorNo, "Error No.1303");
    EXPECT_EQ(Shown(SpacingFactorNotice(0.14012, kDw)),
              "Warning No.1302:" + kSpacingText + "0.75.\nPlease correct.");
}

TEST(DrainInputChecks, DwDialogRefusesADiameterRatioNotAboveZero) {
    EXPECT_FALSE(CheckDiameterOverDw(2.26, kDw));
    EXPECT_EQ(Shown(CheckDiameterOverDw(0.0, kDw)),
              "Error No.1212:\n The calculated value of D over dw is negative.  Natural log of "
              "negative value will yield an error. .\nPlease correct.");
}

TEST(DrainInputChecks, FsDialogWarnsThenRefusesWhatTheSmearFactorCannotTake) {
    struct CCase {
        const char* name;
        int nMethod;
        double dFsEntered, dKhOverKs, dMandrel, dRatio, dDw;
        std::string sErrorNo; // empty: accepted
    };
    const CCase cases[] = {
        {"defaults", 1, 1.5, 2.0, 0.07, 5.0, kDw, ""},
        {"typed Fs below 0, method 1", 1, -0.1, 2.0, 0.07, 5.0, kDw, "Warning No.1311"},
        {"kh/ks 0.99, method 0", 0, 1.5, 0.99, 0.07, 5.0, kDw, "Warning No.1312"},
        {"kh/ks 1", 1, 1.5, 1.0, 0.07, 5.0, kDw, ""},
        // ln(0) (1 - 1) would be NaN, which no "Fs < 0" test catches.
        {"rm 0 with kh/ks 1", 1, 1.5, 1.0, 0.0, 5.0, kDw, "Warning No.1313"},
        {"ratio 0", 1, 1.5, 2.0, 0.07, 0.0, kDw, "Warning No.1313"},
        {"dw never computed", 1, 1.5, 2.0, 0.07, 5.0, 0.0, "Error No.1305"},
        {"rm 0 with Fs typed", 0, 1.5, 2.0, 0.0, 5.0, 0.0, ""},
        // A typed Fs that is no finite value, or one from an infinite kh/ks, is refused.
        {"typed Fs infinite", 0, kInf, 2.0, 0.07, 5.0, kDw, "Error No.2165"},
        {"typed Fs not a number", 0, std::nan(""), 2.0, 0.07, 5.0, kDw, "Error No.2165"},
        {"typed Fs above 1,000,000", 0, 2e6, 2.0, 0.07, 5.0, kDw, "Error No.2165"},
        {"kh/ks infinite", 1, 1.5, kInf, 0.07, 5.0, kDw, "Error No.2165"},
        {"typed Fs infinite, method 1", 1, kInf, 2.0, 0.07, 5.0, kDw, ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto message =
            CheckSmearInput(c.nMethod, c.dFsEntered, c.dKhOverKs, c.dMandrel, c.dRatio, c.dDw);
        EXPECT_EQ(message ? message->m_sErrorNo : "", c.sErrorNo);
    }
    EXPECT_EQ(Shown(CheckSmearInput(1, -0.1, 2.0, 0.07, 5.0, kDw)),
              "Warning No.1311:\n Fs should not be negative .\nPlease correct.");
    EXPECT_EQ(Shown(CheckSmearInput(0, 1.5, 0.5, 0.07, 5.0, kDw)),
              "Warning No.1312:\n The ration of kh over ks sould be greater than 1.0.\nPlease "
              "correct.");
    EXPECT_FALSE(CheckSmearFactor(0.0));
    EXPECT_EQ(CheckSmearFactor(std::nan(""))->m_sErrorNo, "Warning No.1302");
}

} // namespace
