// Each message of the runs' checks of a stored project, with its values, reached through the
// check that gives it on a small genuine project damaged in one value (support/RunMutation.h
// builds the projects; every base passes every check unchanged).
#include "app/core/AppMessages.h"
#include "settlement/core/SettlementMessages.h"
#include "staged/core/StagedMessages.h"
#include "stress/core/StressMessages.h"
#include "stress/core/SurchargeSampling.h"
#include "support/NumberedMessages.h"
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

// Runs the consolidation check on the section that Section(a, 0) builds from the project. The
// project is read as it stands when the check is called, so the damaged soil value decides the
// outcome.
std::optional<CCheckMessage> Consolidation(const CVeldoApp& a) {
    return ConsolidationRunFault(a, Section(a, 0));
}
// The immediate-settlement check on the same section index 0. In its rows a Young modulus of 0 in
// layer index 0 passes, while -5 in layer index 1 is reported as layer 2.
std::optional<CCheckMessage> Immediate(const CVeldoApp& a) {
    return ImmediateRunFault(a, Section(a, 0));
}
// Passes the project's own m_nUe0Source rather than a fixed code. A damage that sets m_nUe0Source
// to 1 therefore makes this check read the user ue0 tables whose ZH values, pressures and point
// counts the other rows corrupt.
std::optional<CCheckMessage> TimeRate(const CVeldoApp& a) {
    return TimeRateRunFault(a, 100.0, 0.0, a.m_nUe0Source);
}
// The stage check with the fixed arguments 100.0 and 0.0; the shear range, Ch range and sub-layer
// percentage rows reach their messages through it.
std::optional<CCheckMessage> Stage(const CVeldoApp& a) {
    return StageRunFault(a, 100.0, 0.0);
}
// Takes the section start from m_dSettleFromX as read after damage. That is how an infinite
// m_dSettleFromX surfaces as the stress message SectionPosition rather than a settlement message.
std::optional<CCheckMessage> Creep(const CVeldoApp& a) {
    return CreepRunFault(a, a.m_dSettleFromX);
}
// Takes the reference elevation from m_dRefZ and a fixed 100.0. With m_dRefX damaged to NaN, the
// expected ReferenceNode message pairs NaN with 100.0 as its second value.
std::optional<CCheckMessage> Surcharge(const CVeldoApp& a) {
    return SurchargeDiagramFault(a, a.m_dRefZ, 100.0);
}

// One table row: the base project to build, the single change that damages it, the check expected
// to catch it, and the exact message, with its numbered values, that the check must return.
struct CCase {
    CBase eBase;
    std::function<void(CVeldoApp&)> damage;
    CCheck check;
    CCheckMessage expected;
};

// For each row a fresh base is built, shown to pass the check, damaged and checked again. Both
// steps assert, so a row whose base already fails, or whose damage goes unnoticed, stops the test
// with the expected message printed.
TEST(PreflightMessages, EachFaultIsNamedWithItsValue) {
    // clang-format off
    const CCase cases[] = {
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nFoundLayers = 0; }, StressEngineFault, NumberedMessage(CAppMessage::FoundationLayerCount, {0})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nFoundLayers = 51; }, StressEngineFault, NumberedMessage(CAppMessage::TooManyFoundationLayers)},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nEmbankLayers = -1; }, StressEngineFault, NumberedMessage(CAppMessage::EmbankmentLayerCount, {-1})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nFootings = INT_MAX; }, StressEngineFault, NumberedMessage(CAppMessage::FootingCount, {INT_MAX})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nGeometryType = -1; }, StressEngineFault, NumberedMessage(CAppMessage::AnalysisType, {-1})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFoundMergedX[2] = kInf; }, StressEngineFault, NumberedMessage(CAppMessage::FoundationAbscissa, {3, kSi.Length(kInf), kSi.Length(-2e7), kSi.Length(2e7)})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFoundZAtMergedX[1][3] = -1e308; }, StressEngineFault, NumberedMessage(CAppMessage::FoundationElevation, {2, kSi.Length(-1e308), 4, kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFoundUnitWeight[1] = 0.05; }, StressEngineFault, NumberedMessage(CAppMessage::FoundationGamma, {2})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFoundPoisson[0] = kNaN; }, StressEngineFault, NumberedMessage(CAppMessage::FoundationPoisson, {1})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dWaterZAtMergedX[4] = kNaN; }, StressEngineFault, NumberedMessage(CAppMessage::PhreaticElevation, {kSi.Length(kNaN), 5, kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dGammaWater = kNaN; a.m_nUnits = 0; }, StressEngineFault, NumberedMessage(CAppMessage::WaterUnitWeightSI)},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dGammaWater = 20.0; a.m_nUnits = 0; a.m_bCaretUnitLabels = 1; }, StressEngineFault, NumberedMessage(CAppMessage::WaterUnitWeightSICaret)},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dGammaWater = 4.0; a.m_nUnits = 1; }, StressEngineFault, NumberedMessage(CAppMessage::WaterUnitWeightEnglish)},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dGammaWater = 4.0; a.m_nUnits = 1; a.m_bCaretUnitLabels = 1; }, StressEngineFault, NumberedMessage(CAppMessage::WaterUnitWeightEnglishCaret)},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nWaterMode = 1; a.m_nPressurePoints = -1; }, StressEngineFault, NumberedMessage(CAppMessage::PressureRowCount, {-1})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nWaterMode = 1; a.m_dPressureZ[0] = kInf; }, StressEngineFault, NumberedMessage(CAppMessage::PressureElevation, {1, kSi.Length(kInf), kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nWaterMode = 1; a.m_dPressureU[0] = -1e-9; }, StressEngineFault, NumberedMessage(CAppMessage::NegativeWaterPressure)},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nWaterMode = 1; a.m_dPressureU[0] = kNaN; }, StressEngineFault, NumberedMessage(CAppMessage::PressureValue, {1, kSi.Stress(kNaN), kSi.Stress(0.0), kSi.Stress(1e8)})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbX2[1] = 1e308; }, StressEngineFault, NumberedMessage(CAppMessage::EmbankmentEnd, {2, kSi.Length(1e308), kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbZ1[0] = -kInf; }, StressEngineFault, NumberedMessage(CAppMessage::EmbankmentEndElevation, {1, kSi.Length(-kInf), kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbMergedX[1] = kNaN; }, StressEngineFault, NumberedMessage(CAppMessage::EmbankmentAbscissa, {2, kSi.Length(kNaN), kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbZAtMergedX[0][1] = 1e308; }, StressEngineFault, NumberedMessage(CAppMessage::EmbankmentElevation, {1, kSi.Length(1e308), 2, kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbZWork[1][1] = kNaN; }, StressEngineFault, NumberedMessage(CAppMessage::EmbankmentPoint, {2, kSi.Length(kNaN), kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dEmbankUnitWeight[1] = -1e308; }, StressEngineFault, NumberedMessage(CAppMessage::EmbankmentGamma, {2})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dRefZ = kInf; }, StressEngineFault, NumberedMessage(CAppMessage::ReferenceNode, {kSi.Length(100.0), kSi.Length(kInf), kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Embankment3D, [](CVeldoApp& a) { a.m_dEmbCrestLengthY = 2e7; }, StressEngineFault, NumberedMessage(CAppMessage::CrestLength, {kSi.Length(2e7), kSi.Length(0.0), kSi.Length(100000.0)})},
        {CBase::Embankment3D, [](CVeldoApp& a) { a.m_dEmbEndSlopeAngle = -1e-9; }, StressEngineFault, NumberedMessage(CAppMessage::EndSlopeAngle, {-1e-9})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFootingB[0] = 1e308; }, StressEngineFault, NumberedMessage(CAppMessage::FootingSize, {1, kSi.Length(1e308), kSi.Length(0.0), kSi.Length(100000.0)})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFootingY[1] = kNaN; }, StressEngineFault, NumberedMessage(CAppMessage::FootingCentre, {2, kSi.Length(kNaN), kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFootingQ[1] = -kInf; }, StressEngineFault, NumberedMessage(CAppMessage::FootingLoad, {2, kSi.Stress(-kInf), kSi.Stress(-1e6), kSi.Stress(1e6)})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_nAccuracy[3] = 101; }, AccuracySettingsFault, NumberedMessage(CAppMessage::AccuracySetting, {4, 101})},

        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCr[0] = -1e-9; }, Consolidation, NumberedMessage(CSettlementMessage::Compressibility, {1})},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerCc[0][1] = -1.0; }, Consolidation, NumberedMessage(CSettlementMessage::SubLayerCc, {2})},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerCr[0][0] = -1.0; }, Consolidation, NumberedMessage(CSettlementMessage::SubLayerCr, {1})},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerE0[0][1] = -1.0; }, Consolidation, NumberedMessage(CSettlementMessage::SubLayerE0, {2})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dOcr[0] = 0.5; }, Consolidation, NumberedMessage(CSettlementMessage::Ocr, {1})},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerOcr[0][1] = -kInf; }, Consolidation, NumberedMessage(CSettlementMessage::SubLayerOcr, {2})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_bPreconsolidationByPop = 1; a.m_dPopTop[0] = -1.0; }, Consolidation, NumberedMessage(CSettlementMessage::PopTop, {1})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_bPreconsolidationByPop = 1; a.m_dPopBottom[0] = -1.0; }, Consolidation, NumberedMessage(CSettlementMessage::PopBottom, {1})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dSettleToX = kNaN; }, [](const CVeldoApp& a) { CSettlementSection s = Section(a, 0); s.dTo = a.m_dSettleToX; return SectionFault(s, MessageUnits(a)); }, NumberedMessage(CStressMessage::SectionPosition, {kSi.Length(kNaN), kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dE0[0] = 1e308; }, Consolidation, NumberedMessage(CSettlementMessage::CompressibilityRange, {1, 1e308})},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerCc[0][0] = kInf; }, Consolidation, NumberedMessage(CSettlementMessage::SubLayerCompressibility, {1, kInf})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dOcr[0] = kNaN; }, Consolidation, NumberedMessage(CSettlementMessage::OcrRange, {1, kNaN})},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_dSubLayerOcr[0][0] = 1e308; }, Consolidation, NumberedMessage(CSettlementMessage::SubLayerOcrRange, {1, 1e308})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_bPreconsolidationByPop = 1; a.m_dPopBottom[0] = kInf; }, Consolidation, NumberedMessage(CSettlementMessage::PopRange, {1, kSi.Stress(kInf), kSi.Stress(0.0), kSi.Stress(1e6)})},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_bPreconsolidationByPop = 1; a.m_dSubLayerPopTop[0][1] = kNaN; }, Consolidation, NumberedMessage(CSettlementMessage::SubLayerPopRange, {2, kSi.Stress(kNaN), kSi.Stress(0.0), kSi.Stress(1e6)})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dYoungModulus[0] = 0.0; a.m_dYoungModulus[1] = -5.0; }, Immediate, NumberedMessage(CSettlementMessage::YoungModulus, {2})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dYoungModulus[1] = kInf; }, Immediate, NumberedMessage(CSettlementMessage::YoungModulusRange, {2, kSi.Stress(kInf), kSi.Stress(1.0), kSi.Stress(1e9)})},
        // Above 0.5 the stress engine computes, the immediate settlement does not; below -0.5 its
        // message comes before the stress engine's.
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFoundPoisson[1] = 0.75; }, Immediate, NumberedMessage(CSettlementMessage::ElasticPoisson, {2, 0.75, -0.5, 0.5})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dFoundPoisson[0] = kNaN; }, Immediate, NumberedMessage(CSettlementMessage::ElasticPoisson, {1, kNaN, -0.5, 0.5})},
        {CBase::Footings, [](CVeldoApp& a) { a.m_dElasticHi = -kInf; }, Immediate, NumberedMessage(CSettlementMessage::ElasticBottom, {kSi.Length(-kInf), kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCalphaOverCc[0] = -kInf; }, Creep, NumberedMessage(CSettlementMessage::CreepRatio, {1})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCreepT2T1 = 0.5; }, Creep, NumberedMessage(CSettlementMessage::CreepTimeRatio)},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCalphaOverCc[0] = kInf; }, Creep, NumberedMessage(CSettlementMessage::CreepRatioRange, {1, kInf})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dCreepT2T1 = kNaN; }, Creep, NumberedMessage(CSettlementMessage::CreepTimeRatioRange, {kNaN})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dSettleFromX = kInf; }, Creep, NumberedMessage(CStressMessage::SectionPosition, {kSi.Length(kInf), kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dRefX = kNaN; }, Surcharge, NumberedMessage(CAppMessage::ReferenceNode, {kSi.Length(kNaN), kSi.Length(100.0), kSi.Length(-1e7), kSi.Length(1e7)})},

        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nUe0Source = 1; a.m_dUserUe0ZH[0][0] = 1.5; }, TimeRate, NumberedMessage(CStagedMessage::UserUe0ZH, {1})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nUe0Source = 1; a.m_dUserUe0[0][0] = -1e-9; }, TimeRate, NumberedMessage(CStagedMessage::UserUe0Negative, {1})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nUe0Source = 1; a.m_nUserUe0Points[0] = INT_MAX; }, TimeRate, NumberedMessage(CStagedMessage::UserUe0TooMany, {1})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nUe0Source = 1; a.m_nUserUe0Points[0] = INT_MIN; }, TimeRate, NumberedMessage(CStagedMessage::UserUe0None, {1})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nUe0Source = 1; a.m_dUserUe0[0][0] = kInf; }, TimeRate, NumberedMessage(CStagedMessage::UserUe0Range, {1, 1, kSi.Stress(kInf), kSi.Stress(0.0), kSi.Stress(1e8)})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dShearS[0] = -1.0; }, TimeRate, NumberedMessage(CStagedMessage::ShearInput, {1})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dShearS[0] = kNaN; }, Stage, NumberedMessage(CStagedMessage::ShearSRange, {1, kNaN})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_dShearM[0] = 1e308; }, Stage, NumberedMessage(CStagedMessage::ShearMRange, {1, 1e308})},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dPvdInfluenceDiameter = 0.1; a.m_nUnits = 0; }, DrainDataFault, NumberedMessage(CStagedMessage::InfluenceDiameterMetric)},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dPvdInfluenceDiameter = kInf; }, DrainDataFault, NumberedMessage(CStagedMessage::InfluenceDiameterRange, {kSi.Length(kInf), kSi.Length(0.15), kSi.Length(1000.0)})},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dDrainThickness = 0.0; }, DrainDataFault, NumberedMessage(CStagedMessage::DrainDimensions)},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dDrainWidth = kInf; }, DrainDataFault, NumberedMessage(CStagedMessage::DrainSizeRange, {kSi.Length(kInf), kSi.Length(0.0), kSi.Length(1000.0)})},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dFs = kInf; }, DrainDataFault, NumberedMessage(CStagedMessage::DrainFactorRange, {kInf})},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dCh[0] = -1.0; }, DrainDataFault, NumberedMessage(CStagedMessage::Ch, {1})},
        {CBase::Drains, [](CVeldoApp& a) { a.m_dCh[0] = 1e308; }, Stage, NumberedMessage(CStagedMessage::ChRange, {1, kSi.Diffusivity(1e308), kSi.Diffusivity(0.0), kSi.Diffusivity(1e6)})},
        {CBase::Embankment2D, [](CVeldoApp& a) { a.m_nDrainage[0] = INT_MIN; }, TimeRate, NumberedMessage(CStagedMessage::DrainageCode, {1, INT_MIN})},
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_nSubLayerPercent[0][0] = INT_MIN; }, Stage, NumberedMessage(CAppMessage::SubLayerPercentRange, {1, 1, INT_MIN})},
        // Eleven sub-layers whose first ten total far below INT_MIN: the total shown stops there.
        {CBase::SubLayers, [](CVeldoApp& a) { a.m_nSubLayerCount[0] = 11; a.m_nSubLayerPercent[0][0] = INT_MIN; a.m_nSubLayerPercent[0][1] = INT_MIN; }, Stage, NumberedMessage(CAppMessage::SubLayerPercentages, {1, 11, INT_MIN})},
    };
    // clang-format on
    for (const CCase& c : cases) {
        // A new project per row keeps one row's damage out of the next, since several rows change
        // the same base fields.
        const auto base = MakeBase(c.eBase);
        base->m_nUnits = 0; // QuantitiesAreShownInTheProjectsUnits tries English units
        // The check must find nothing on the undamaged base, so the message found after damage can
        // come only from the one changed value.
        ASSERT_FALSE(c.check(*base)) << ShownLine(c.expected);
        // Damage runs after m_nUnits is forced to 0. Rows that set m_nUnits or m_bCaretUnitLabels
        // to 1 themselves, such as the English water unit weight rows, still get the unit system
        // their message needs.
        c.damage(*base);
        const auto message = c.check(*base);
        // Stops on an empty result before it is dereferenced below; ShownLine prints the message
        // that was expected.
        ASSERT_TRUE(message) << ShownLine(c.expected);
        // Compares the whole message: its identifier and every value in order, including the NaN
        // or infinity carried through and the limits built by kSi.
        EXPECT_EQ(*message, c.expected);
    }
}

// The same faults in SI and English units: the value and its range in the project's display
// units (3.28084 ft per m, 20.8846 lb/ft² per kPa, 10.763911 ft²/day per m²/day), the powers in
// the project's form; the abscissae counted from 1. 1e8 m shows as 328,084,000 ft and the limit
// of 10,000,000 m as 32,808,400 ft.
TEST(PreflightMessages, QuantitiesAreShownInTheProjectsUnits) {
    // Like CCase, plus the unit system and caret flag to set on the base before damage. Unlike the
    // first test, no pass of the undamaged base is asserted here.
    struct CUnitCase {
        CBase eBase;
        int nUnits;
        int bCaret;
        std::function<void(CVeldoApp&)> damage;
        CCheck check;
        CCheckMessage expected;
    };
    // Elevation at merged abscissa index 3 of layer index 1, which the message numbers from 1 as
    // layer 2 and point 4; 1e8 m lies above the 1e7 m limit.
    const auto foundation = [](CVeldoApp& a) { a.m_dFoundZAtMergedX[1][3] = 1e8; };
    // The phreatic elevation at index 4, numbered 5 in the message, set below the -1e7 m limit; in
    // English it shows as -328,084,000 ft.
    const auto water = [](CVeldoApp& a) { a.m_dWaterZAtMergedX[4] = -1e8; };
    // 2e6 is twice the 1e6 load limit. In English 2e6 × 20.8846 = 41,769,200 lb/ft² against limits
    // of ±20,884,600, for the footing numbered 2.
    const auto load = [](CVeldoApp& a) { a.m_dFootingQ[1] = 2e6; };
    // clang-format off
    const CUnitCase cases[] = {
        {CBase::Footings, 0, 0, foundation, StressEngineFault, NumberedMessage(CAppMessage::FoundationElevation, {2, kSi.Length(1e8), 4, kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Footings, 1, 0, foundation, StressEngineFault, NumberedMessage(CAppMessage::FoundationElevation, {2, CMessageQuantity{328084000.0, "ft", 3}, 4, CMessageQuantity{-32808400.0, "ft"}, CMessageQuantity{32808400.0, "ft"}})},
        {CBase::Footings, 0, 0, water, StressEngineFault, NumberedMessage(CAppMessage::PhreaticElevation, {kSi.Length(-1e8), 5, kSi.Length(-1e7), kSi.Length(1e7)})},
        {CBase::Footings, 1, 1, water, StressEngineFault, NumberedMessage(CAppMessage::PhreaticElevation, {CMessageQuantity{-328084000.0, "ft", 3}, 5, CMessageQuantity{-32808400.0, "ft"}, CMessageQuantity{32808400.0, "ft"}})},
        {CBase::Footings, 1, 0, load, StressEngineFault, NumberedMessage(CAppMessage::FootingLoad, {2, CMessageQuantity{41769200.0, "lb/ft \u00b2", 2}, CMessageQuantity{-20884600.0, "lb/ft \u00b2"}, CMessageQuantity{20884600.0, "lb/ft \u00b2"}})},
        {CBase::Footings, 1, 1, load, StressEngineFault, NumberedMessage(CAppMessage::FootingLoad, {2, CMessageQuantity{41769200.0, "lb/ft^2", 2}, CMessageQuantity{-20884600.0, "lb/ft^2"}, CMessageQuantity{20884600.0, "lb/ft^2"}})},
        {CBase::Drains, 1, 1, [](CVeldoApp& a) { a.m_dCh[0] = 2e6; }, Stage, NumberedMessage(CStagedMessage::ChRange, {1, CMessageQuantity{21527822.0, "ft^2/day", 4}, CMessageQuantity{0.0, "ft^2/day"}, CMessageQuantity{10763911.0, "ft^2/day"}})},
        {CBase::Drains, 1, 0, [](CVeldoApp& a) { a.m_dPvdInfluenceDiameter = 2000.0; }, DrainDataFault, NumberedMessage(CStagedMessage::InfluenceDiameterRange, {CMessageQuantity{6561.68, "ft", 3}, CMessageQuantity{0.492126, "ft"}, CMessageQuantity{3280.84, "ft"}})},
    };
    // clang-format on
    for (const CUnitCase& c : cases) {
        const auto base = MakeBase(c.eBase);
        base->m_nUnits = c.nUnits;
        // With English units the caret flag picks the label form: "lb/ft^2" and "ft^2/day" when
        // set, and the label with a superscript two when not, as the two load rows show.
        base->m_bCaretUnitLabels = c.bCaret;
        c.damage(*base);
        // In the Ch row, 2e6 m²/day becomes 2e6 × 10.763911 = 21,527,822 ft²/day against an upper
        // limit of 10,763,911. In the drain row, 2000 m becomes 6,561.68 ft, between 0.492126 ft
        // (0.15 m) and 3,280.84 ft (1000 m).
        const auto message = c.check(*base);
        ASSERT_TRUE(message) << ShownLine(c.expected);
        EXPECT_EQ(*message, c.expected);
    }
    // English units with the second code 0, used to build run messages directly rather than
    // through a check on a project.
    const CMessageUnits english(1, 0);
    // 12.5 m shows as 12.5 × 3.28084 = 41.0105, expected as 41.01 ft. 200000 stays a bare count,
    // unconverted, as in the SI form of the same message in the next test.
    EXPECT_EQ(
        WalkTooDeepMessage(12.5, english),
        NumberedMessage(CSettlementMessage::WalkTooDeep, {CMessageQuantity{41.01, "ft"}, 200000}));
    // -3.25 m becomes -10.6627 ft, expected as -10.66 ft; the two positions keep their order.
    EXPECT_EQ(StressNotComputedMessage(12.5, -3.25, english),
              NumberedMessage(CStressMessage::StressNotComputed,
                              {CMessageQuantity{41.01, "ft"}, CMessageQuantity{-10.66, "ft"}}));
}

// Run-time messages built straight from their factories. The walk-depth fault carries the length
// 12.5 and the count 200000, and the node-placement fault reports an unknown mode 7, or a count of
// 51 for mode 3. The surcharge-step row holds kMaxSurchargeSteps to 100000 by comparing the
// messages built from each.
TEST(PreflightMessages, RunMessagesSayWhereAndHowFar) {
    // clang-format off
    const std::pair<CCheckMessage, CCheckMessage> cases[] = {
        {*WalkDepthFault(12.5, 100.0, -1e6, 0.1, kSi), NumberedMessage(CSettlementMessage::WalkTooDeep, {kSi.Length(12.5), 200000})},
        {StressNotComputedMessage(12.5, -3.25, kSi), NumberedMessage(CStressMessage::StressNotComputed, {kSi.Length(12.5), kSi.Length(-3.25)})},
        {*NodePlacementFault([] { CStressRunInput in; in.nNodeMode = 7; return in; }()), NumberedMessage(CStressMessage::NodeMode, {7})},
        {*NodePlacementFault([] { CStressRunInput in; in.nNodeMode = 3; in.nNodeCount[3] = 51; return in; }()), NumberedMessage(CStressMessage::NodeCount, {51})},
        {NumberedMessage(CStressMessage::SurchargeSteps, {kMaxSurchargeSteps}), NumberedMessage(CStressMessage::SurchargeSteps, {100000})},
    };
    // clang-format on
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(message, expected);
    // A default run input with only dNodeToZ set to -1e308, so StressRunFault reports it as
    // NodeCoordinate against the ±1e7 m limits.
    CStressRunInput in;
    in.dNodeToZ = -1e308;
    const auto base = MakeBase(CBase::Footings);
    // SI display, so the expected message can be built with kSi.
    base->m_nUnits = 0;
    EXPECT_EQ(StressRunFault(*base, in),
              NumberedMessage(CStressMessage::NodeCoordinate,
                              {kSi.Length(-1e308), kSi.Length(-1e7), kSi.Length(1e7)}));
}

} // namespace
