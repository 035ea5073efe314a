// Each message of the runs' checks of a stored project, with its exact text, reached through the
// check that gives it on a small genuine project damaged in one value (support/RunMutation.h
// builds the projects; every base passes every check unchanged).
#include "stress/core/StressMessages.h"
#include "stress/core/SurchargeSampling.h"
#include "support/RunMutation.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

using namespace run_mutation;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const CMessageUnits kSi(0, 0);

using CCheck = std::function<std::optional<CCheckMessage>(const CVeldoApp&)>;

std::optional<CCheckMessage> Consolidation(const CVeldoApp& a) {
    return ConsolidationRunFault(a, Section(a, 0));
}
std::optional<CCheckMessage> Immediate(const CVeldoApp& a) {
    return ImmediateRunFault(a, Section(a, 0));
}
std::optional<CCheckMessage> TimeRate(const CVeldoApp& a) {
    return TimeRateRunFault(a, 100.0, 0.0, a.m_nUe0Source);
}
std::optional<CCheckMessage> Stage(const CVeldoApp& a) {
    return StageRunFault(a, 100.0, 0.0);
}
std::optional<CCheckMessage> Creep(const CVeldoApp& a) {
    return CreepRunFault(a, a.m_dSettleFromX);
}
std::optional<CCheckMessage> Surcharge(const CVeldoApp& a) {
    return SurchargeDiagramFault(a, a.m_dRefZ, 100.0);
}

struct CCase {
    CBase eBase;
    std::function<void(CVeldoApp&)> damage;
    CCheck check;
    const char* sNumber;
    const char* sText;
};

TEST(PreflightMessages, EachFaultIsNamedWithItsValue) {
    // clang-format off
    const CCase cases[] = {
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nFoundLayers = 0; }, StressEngineFault, "Error No.2101", "The project holds 0 foundation layers.\nVeldo computes with 1 to 50 foundation layers.\nPlease correct the foundation soils."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nFoundLayers = 51; }, StressEngineFault, "Error No.1007", "Veldo can accept up to 50 layers of foundation soils.  Please modify your input data.\n"},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nEmbankLayers = -1; }, StressEngineFault, "Error No.2102", "The project holds -1 embankment layers.\nVeldo computes with 0 to 20 embankment layers.\nPlease correct the embankment soils."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nFootings = INT_MAX; }, StressEngineFault, "Error No.2103", "The project holds 2147483647 footings.\nVeldo computes with 0 to 100 footings.\nPlease correct the footings."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nGeometryType = -1; }, StressEngineFault, "Error No.2104", "No analysis type is chosen (the project holds -1).\nPlease choose multiple footings, 2D or approximate 3D in the main menu."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFoundMergedX[2] = kInf; }, StressEngineFault, "Error No.2105", "Abscissa # 3 of the foundation layer boundaries is inf m.\nThe abscissae should lie from -20,000,000 m to 20,000,000 m.\nPlease correct the foundation soils."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFoundZAtMergedX[1][3] = -1e308; }, StressEngineFault, "Error No.2106", "The upper boundary of foundation layer # 2 lies at -1e+308 m at abscissa # 4.\nElevations should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the foundation soils."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFoundUnitWeight[1] = 0.05; }, StressEngineFault, "Error No.1001", "Something is wrong with the gamma of foundation soil # 2"},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFoundPoisson[0] = kNaN; }, StressEngineFault, "Error No.1002", "Something is wrong with the Poisson Ratio of soil # 1"},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dWaterZAtMergedX[4] = kNaN; }, StressEngineFault, "Error No.2107", "The phreatic surface lies at nan m at abscissa # 5.\nElevations should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the phreatic surface."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dGammaWater = kNaN; a.m_nUnits = 0; }, StressEngineFault, "Error No.1242", "\n Unit weight of water is restricted to values between 5 and 15 kN/m \u00b3.\nPlease correct."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dGammaWater = 20.0; a.m_nUnits = 0; a.m_bCaretUnitLabels = 1; }, StressEngineFault, "Error No.1242", "\n Unit weight of water is restricted to values between 5 and 15 kN/m^3.\nPlease correct."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dGammaWater = 4.0; a.m_nUnits = 1; }, StressEngineFault, "Error No.1242", "\n Unit weight of water is restricted to values between 32 and 95 lb/ft \u00b3.\nPlease correct."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dGammaWater = 4.0; a.m_nUnits = 1; a.m_bCaretUnitLabels = 1; }, StressEngineFault, "Error No.1242", "\n Unit weight of water is restricted to values between 32 and 95 lb/ft^3.\nPlease correct."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nWaterMode = 1; a.m_nPressurePoints = -1; }, StressEngineFault, "Error No.2108", "The project holds -1 water-pressure rows.\nVeldo computes with 0 to 115 rows.\nPlease correct the water pressures."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nWaterMode = 1; a.m_dPressureZ[0] = kInf; }, StressEngineFault, "Error No.2109", "Water-pressure row # 1 lies at inf m.\nElevations should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the water pressures."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nWaterMode = 1; a.m_dPressureU[0] = -1e-9; }, StressEngineFault, "Error No.1244", "Water pressure should not be negative\nPlease correct."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nWaterMode = 1; a.m_dPressureU[0] = kNaN; }, StressEngineFault, "Error No.2110", "The water pressure of row # 1 is nan kPa.\nWater pressures should lie from 0 kPa to 100,000,000 kPa.\nPlease correct the water pressures."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbX2[1] = 1e308; }, StressEngineFault, "Error No.2111", "X1 or X2 of embankment layer # 2 is 1e+308 m.\nThe ends should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the embankment soils."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbZ1[0] = -kInf; }, StressEngineFault, "Error No.2112", "An end of embankment layer # 1 lies at -inf m.\nElevations should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the embankment soils."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbMergedX[1] = kNaN; }, StressEngineFault, "Error No.2113", "Abscissa # 2 of the embankment layer boundaries is nan m.\nThe abscissae should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the embankment soils."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbZAtMergedX[0][1] = 1e308; }, StressEngineFault, "Error No.2114", "The upper boundary of embankment layer # 1 lies at 1e+308 m at abscissa # 2.\nElevations should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the embankment soils."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbZWork[1][1] = kNaN; }, StressEngineFault, "Error No.2115", "A point of the upper boundary of embankment layer # 2 lies at nan m.\nPoints should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the embankment soils."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbankUnitWeight[1] = -1e308; }, StressEngineFault, "Error No.1011", "Something is wrong with the gamma of embankment soil # 2"},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dRefZ = kInf; }, StressEngineFault, "Error No.2116", "The reference node lies at X = 100 m, Z = inf m.\nIts coordinates should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the ground surface."},
        {CBase::Embankment3D, [](CVeldoApp& a) { a.m_dEmbCrestLengthY = 2e7; }, StressEngineFault, "Error No.2117", "The crest length of the approximate 3D embankment is 2e+07 m.\nIt should lie from 0 m to 100,000 m.\nPlease correct the approximate 3D data."},
        {CBase::Embankment3D, [](CVeldoApp& a) { a.m_dEmbEndSlopeAngle = -1e-9; }, StressEngineFault, "Error No.2118", "The end slope of the approximate 3D embankment is -1e-09 degrees.\nIt should lie from 0 to 90 degrees.\nPlease correct the approximate 3D data."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFootingB[0] = 1e308; }, StressEngineFault, "Error No.2119", "Footing # 1 is 1e+308 m long or wide.\nSizes should lie from 0 m to 100,000 m.\nPlease correct the footings."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFootingY[1] = kNaN; }, StressEngineFault, "Error No.2120", "The centre of footing # 2 lies at nan m.\nCentres should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the footings."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFootingQ[1] = -kInf; }, StressEngineFault, "Error No.2121", "The load of footing # 2 is -inf kPa.\nLoads should lie from -1,000,000 kPa to 1,000,000 kPa.\nPlease correct the footings."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nAccuracy[3] = 101; }, AccuracySettingsFault, "Error No.2122", "Accuracy setting # 4 is 101.\nThe settings lie from 0 to 100.\nPlease set the accuracy again."},

        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCr[0] = -1e-9; }, Consolidation, "Error No.1900", "Cc. Cr or e0 could not be negative.\n(See foundation Layer # 1 .)"},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerCc[0][1] = -1.0; }, Consolidation, "Error No.1900", "Cc could not be negative.\n(See Sub-layer # 2 .)"},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerCr[0][0] = -1.0; }, Consolidation, "Error No.1900", "Cr could not be negative.\n(See Sub-layer # 1 .)"},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerE0[0][1] = -1.0; }, Consolidation, "Error No.1900", "e0 could not be negative.\n(See Sub-layer # 2 .)"},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dOcr[0] = 0.5; }, Consolidation, "Error No.1904", "Overconsolidation Ratio (OCR) must be greater than 1.0.\n(See foundation Layer # 1 .)"},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerOcr[0][1] = -kInf; }, Consolidation, "Error No.1904", "Overconsolidation Ratio (OCR) must be greater than 1.0.\n(See foundation Sub-Layer # 2 .)"},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_bPreconsolidationByPop = 1; a.m_dPopTop[0] = -1.0; }, Consolidation, "Error No.1905", "Delta Sigma at the layer's top boundary must be greater than 0.0.\n(See foundation Layer # 1 .)"},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_bPreconsolidationByPop = 1; a.m_dPopBottom[0] = -1.0; }, Consolidation, "Error No.1906", "Delta Sigma at the layer's bottom boundary must be greater than 0.0.\n(See foundation Layer # 1 .)"},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dSettleToX = kNaN; }, [](const CVeldoApp& a) { CSettlementSection s = Section(a, 0); s.dTo = a.m_dSettleToX; return SectionFault(s, MessageUnits(a)); }, "Error No.2141", "A position of the analysed section is nan m.\nPositions should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the section."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dE0[0] = 1e308; }, Consolidation, "Error No.2142", "Cc, Cr or e0 of foundation layer # 1 is 1e+308.\nThey should lie from 0 to 100.\nPlease correct the consolidation data."},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerCc[0][0] = kInf; }, Consolidation, "Error No.2143", "Cc, Cr or e0 of sub-layer # 1 is inf.\nThey should lie from 0 to 100.\nPlease correct the sub-layer data."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dOcr[0] = kNaN; }, Consolidation, "Error No.2144", "The OCR of foundation layer # 1 is nan.\nIt should lie from 1 to 1,000.\nPlease correct the consolidation data."},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerOcr[0][0] = 1e308; }, Consolidation, "Error No.2145", "The OCR of sub-layer # 1 is 1e+308.\nIt should lie from 1 to 1,000.\nPlease correct the sub-layer data."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_bPreconsolidationByPop = 1; a.m_dPopBottom[0] = kInf; }, Consolidation, "Error No.2146", "Sigma-p' - Sigma-o' of foundation layer # 1 is inf kPa.\nIt should lie from 0 kPa to 1,000,000 kPa.\nPlease correct the consolidation data."},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_bPreconsolidationByPop = 1; a.m_dSubLayerPopTop[0][1] = kNaN; }, Consolidation, "Error No.2147", "Sigma-p' - Sigma-o' of sub-layer # 2 is nan kPa.\nIt should lie from 0 kPa to 1,000,000 kPa.\nPlease correct the sub-layer data."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dYoungModulus[0] = 0.0; a.m_dYoungModulus[1] = -5.0; }, Immediate, "Error No.1341", "\n Young's Modulus, E, should be greater than zero. See layer # 2.\nPlease correct."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dYoungModulus[1] = kInf; }, Immediate, "Error No.2148", "Young's modulus of foundation layer # 2 is inf kPa.\nIt should lie from 1 kPa to 1,000,000,000 kPa.\nPlease correct the immediate settlement data."},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dElasticHi = -kInf; }, Immediate, "Error No.2149", "The bottom elevation Hi of the immediate settlement is -inf m.\nIt should lie from -10,000,000 m to 10,000,000 m.\nPlease correct Hi."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCalphaOverCc[0] = -kInf; }, Creep, "Error No.1331", "\n The ratio of C-alpha over Cc should be greater than 0. Layer # 1 has a negative value..\nPlease correct."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCreepT2T1 = 0.5; }, Creep, "Error No.1332", "\n The ratio of t2 over t1 should be greater than 1..\nPlease correct."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCalphaOverCc[0] = kInf; }, Creep, "Error No.2150", "The ratio of C-alpha over Cc of foundation layer # 1 is inf.\nIt should lie from 0 to 10.\nPlease correct the secondary compression data."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCreepT2T1 = kNaN; }, Creep, "Error No.2151", "The ratio of t2 over t1 is nan.\nIt should lie from 1 to 1,000,000,000.\nPlease correct the secondary compression data."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dSettleFromX = kInf; }, Creep, "Error No.2141", "A position of the analysed section is inf m.\nPositions should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the section."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dRefX = kNaN; }, Surcharge, "Error No.2116", "The reference node lies at X = nan m, Z = 100 m.\nIts coordinates should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the ground surface."},

        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nUe0Source = 1; a.m_dUserUe0ZH[0][0] = 1.5; }, TimeRate, "Error No.1316", "\n The value of  Z/H  cannot be negative nor greater than 1.0.\nSee input for layer # 1"},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nUe0Source = 1; a.m_dUserUe0[0][0] = -1e-9; }, TimeRate, "Error No.1317", "\n The value of  Ue  cannot be negative.\nSee input for layer # 1"},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nUe0Source = 1; a.m_nUserUe0Points[0] = INT_MAX; }, TimeRate, "Error No.1318", "Conflict for layer # 1\nThe program is limited to 10 points of Ue vs. Z/H.  Please delete an input point.\n(Highlight a line in the table and press 'Delete' on your keyboard.)"},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nUe0Source = 1; a.m_nUserUe0Points[0] = INT_MIN; }, TimeRate, "Error No.1319", "Conflict for layer # 1\nThe number of points of Ue vs. Z/H cannot be 0.  Please add at least one input point.\n(Highlight a line in the table and press 'Insert' on your keyboard and then fill in the values.)"},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nUe0Source = 1; a.m_dUserUe0[0][0] = kInf; }, TimeRate, "Error No.2161", "Initial excess pore pressure # 1 of foundation layer # 1 is inf kPa.\nIt should lie from 0 kPa to 100,000,000 kPa.\nPlease correct the initial excess pore pressures."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dShearS[0] = -1.0; }, TimeRate, "Error No.1329", "The values of \"S\" or \"m\" should not be negative.\nPlease see layer 1"},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dShearS[0] = kNaN; }, Stage, "Error No.2162", "\"S\" of foundation layer # 1 is nan.\nIt should lie from 0 to 10.\nPlease correct the shear strength data."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dShearM[0] = 1e308; }, Stage, "Error No.2163", "\"m\" of foundation layer # 1 is 1e+308.\nIt should lie from 0 to 1.\nPlease correct the shear strength data."},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dPvdInfluenceDiameter = 0.1; a.m_nUnits = 0; }, DrainDataFault, "Error No.1301", "\n D, diameter of cylinder of influence is smaller than  0.15 m.\nPlease correct."},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dPvdInfluenceDiameter = kInf; }, DrainDataFault, "Error No.2164", "D, the diameter of the cylinder of influence, is inf m.\nIt should lie from 0.15 m to 1,000 m.\nPlease correct the drain data."},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dDrainThickness = 0.0; }, DrainDataFault, "Error No.1211", "\n The dimensions of A, B or Dw could not negative nor equal to zero..\nPlease correct."},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dDrainWidth = kInf; }, DrainDataFault, "Error No.2167", "A size of the drains (a, b or dw) is inf m.\nSizes should lie above 0 m and up to 1,000 m.\nPlease correct the drain data."},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dFs = kInf; }, DrainDataFault, "Error No.2165", "F(n), Fs or a value of Fr' of the drains is inf.\nThey should lie from -1,000,000 to 1,000,000.\nPlease correct the drain data."},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dCh[0] = -1.0; }, DrainDataFault, "Error No.1900", "The coefficient of consolidation for horizontal drainage, ch, should not be negative.\n(See foundation Layer # 1 .)"},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dCh[0] = 1e308; }, Stage, "Error No.2166", "ch of foundation layer # 1 is 1e+308 m \u00b2/day.\nIt should lie from 0 m \u00b2/day to 1,000,000 m \u00b2/day.\nPlease correct the drain data."},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nDrainage[0] = INT_MIN; }, TimeRate, "Error No.2168", "The drainage of foundation layer # 1 is stored as -2147483648, which is none of top and bottom, top only or bottom only.\nPlease correct the consolidation data."},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_nSubLayerPercent[0][0] = INT_MIN; }, Stage, "Error No.2082", "Layer number 1 has 2 sub-layers which has an accumulated percentage for thickness of -2147483588%.  The value should be exactly 100%.  Please correct."},
    };
    // clang-format on
    for (const CCase& c : cases) {
        const auto base = MakeBase(c.eBase);
        base->m_nUnits = 0; // QuantitiesAreShownInTheProjectsUnits tries English units
        ASSERT_FALSE(c.check(*base)) << c.sText;
        c.damage(*base);
        const auto message = c.check(*base);
        ASSERT_TRUE(message) << c.sNumber << " " << c.sText;
        EXPECT_EQ(message->m_sErrorNo, c.sNumber);
        EXPECT_EQ(message->m_sWhatIsWrong, c.sText);
    }
}

// The same faults in SI and English units: the value and its range in the project's display
// units (3.28084 ft per m, 20.8846 lb/ft² per kPa, 10.763911 ft²/day per m²/day), the powers in
// the project's form; the abscissae counted from 1. 1e8 m shows as 328,084,000 ft and the limit
// of 10,000,000 m as 32,808,400 ft.
TEST(PreflightMessages, QuantitiesAreShownInTheProjectsUnits) {
    struct CUnitCase {
        CBase eBase;
        int nUnits;
        int bCaret;
        std::function<void(CVeldoApp&)> damage;
        CCheck check;
        const char* sText;
    };
    const auto foundation = [](CVeldoApp& a) { a.m_dFoundZAtMergedX[1][3] = 1e8; };
    const auto water = [](CVeldoApp& a) { a.m_dWaterZAtMergedX[4] = -1e8; };
    const auto load = [](CVeldoApp& a) { a.m_dFootingQ[1] = 2e6; };
    // clang-format off
    const CUnitCase cases[] = {
        {CBase::Footings, 0, 0, foundation, StressEngineFault, "The upper boundary of foundation layer # 2 lies at 1e+08 m at abscissa # 4.\nElevations should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the foundation soils."},
        {CBase::Footings, 1, 0, foundation, StressEngineFault, "The upper boundary of foundation layer # 2 lies at 328084000 ft at abscissa # 4.\nElevations should lie from -32,808,400 ft to 32,808,400 ft.\nPlease correct the foundation soils."},
        {CBase::Footings, 0, 0, water, StressEngineFault, "The phreatic surface lies at -1e+08 m at abscissa # 5.\nElevations should lie from -10,000,000 m to 10,000,000 m.\nPlease correct the phreatic surface."},
        {CBase::Footings, 1, 1, water, StressEngineFault, "The phreatic surface lies at -328084000 ft at abscissa # 5.\nElevations should lie from -32,808,400 ft to 32,808,400 ft.\nPlease correct the phreatic surface."},
        {CBase::Footings, 1, 0, load, StressEngineFault, "The load of footing # 2 is 41769200 lb/ft \u00b2.\nLoads should lie from -20,884,600 lb/ft \u00b2 to 20,884,600 lb/ft \u00b2.\nPlease correct the footings."},
        {CBase::Footings, 1, 1, load, StressEngineFault, "The load of footing # 2 is 41769200 lb/ft^2.\nLoads should lie from -20,884,600 lb/ft^2 to 20,884,600 lb/ft^2.\nPlease correct the footings."},
        {CBase::Drains, 1, 1, [](CVeldoApp& a) { a.m_dCh[0] = 2e6; }, Stage, "ch of foundation layer # 1 is 21527822 ft^2/day.\nIt should lie from 0 ft^2/day to 10,763,900 ft^2/day.\nPlease correct the drain data."},
        {CBase::Drains, 1, 0, [](CVeldoApp& a) { a.m_dPvdInfluenceDiameter = 2000.0; }, DrainDataFault, "D, the diameter of the cylinder of influence, is 6561.68 ft.\nIt should lie from 0.492126 ft to 3,280.84 ft.\nPlease correct the drain data."},
    };
    // clang-format on
    for (const CUnitCase& c : cases) {
        const auto base = MakeBase(c.eBase);
        base->m_nUnits = c.nUnits;
        base->m_bCaretUnitLabels = c.bCaret;
        c.damage(*base);
        const auto message = c.check(*base);
        ASSERT_TRUE(message) << c.sText;
        EXPECT_EQ(message->m_sWhatIsWrong, c.sText);
    }
    const CMessageUnits english(1, 0);
    EXPECT_EQ(WalkTooDeepMessage(12.5, english).m_sWhatIsWrong,
              "The vertical at X = 41.01 ft takes more than 200000 slices.\nPlease check the "
              "foundation layer boundaries.");
    EXPECT_EQ(StressNotComputedMessage(12.5, -3.25, english).m_sWhatIsWrong,
              "The stresses at X = 41.01 ft, Z = -10.66 ft cannot be computed from the project's "
              "data.\nPlease check the geometry, the unit weights and the loads.");
}

TEST(PreflightMessages, RunMessagesSayWhereAndHowFar) {
    // clang-format off
    const std::pair<CCheckMessage, const char*> cases[] = {
        {*WalkDepthFault(12.5, 100.0, -1e6, 0.1, kSi), "The vertical at X = 12.50 m takes more than 200000 slices.\nPlease check the foundation layer boundaries."},
        {StressNotComputedMessage(12.5, -3.25, kSi), "The stresses at X = 12.50 m, Z = -3.25 m cannot be computed from the project's data.\nPlease check the geometry, the unit weights and the loads."},
        {*NodePlacementFault([] { CStressRunInput in; in.nNodeMode = 7; return in; }()), "The node placement of the stress run (7) is none of a horizontal line, a vertical line, a single point or a grid.\nPlease choose the nodes again."},
        {*NodePlacementFault([] { CStressRunInput in; in.nNodeMode = 3; in.nNodeCount[3] = 51; return in; }()), "A node count of the stress run is 51.\nNode counts should lie from 1 to 50.\nPlease correct the node counts."},
        {NumberedMessage(CStressMessage::SurchargeSteps, {kMaxSurchargeSteps}), "The surcharge diagram takes more than 100000 steps.\nPlease check the embankment geometry."},
    };
    // clang-format on
    for (const auto& [message, sText] : cases)
        EXPECT_EQ(message.m_sWhatIsWrong, sText);
    CStressRunInput in;
    in.dNodeToZ = -1e308;
    const auto base = MakeBase(CBase::Footings);
    base->m_nUnits = 0;
    EXPECT_EQ(StressRunFault(*base, in)->m_sWhatIsWrong,
              "A coordinate of the analysis nodes is -1e+308 m.\nCoordinates should lie from "
              "-10,000,000 m to 10,000,000 m.\nPlease correct the nodes.");
}

} // namespace
