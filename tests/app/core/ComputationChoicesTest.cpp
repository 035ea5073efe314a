// The rules of the computations manager: what each choice allows and which controls it offers.
#include "app/core/ComputationChoices.h"
#include "app/core/AppMessages.h"
#include "app/core/VeldoApp.h"
#include "support/NumberedMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(ComputationChoices, WithoutConsolidationNothingBuildsOnIt) {
    // Fields in order: consolidation, shear strength, drains, creep, elastic, layer model. Without
    // consolidation, shear, drains and creep are cleared, while elastic and the model stay as they
    // were.
    CComputationChoices choices{0, 1, 1, 1, 1, 0};
    const CComputationControls controls = ApplyComputationRules(choices, false);
    EXPECT_EQ(choices, (CComputationChoices{0, 0, 0, 0, 1, 0}));
    CComputationControls expected;
    expected.bElasticRadios = true;
    expected.bElasticInput = true;
    EXPECT_EQ(controls, expected);
}

TEST(ComputationChoices, TheSingleInhomogeneousLayerTakesNoDrains) {
    // Layer model 1 clears the drain choice and hides the drain controls. Creep keeps its radios,
    // but its input stays off, because creep is not chosen.
    CComputationChoices choices{1, 1, 1, 0, 0, 1};
    const CComputationControls controls = ApplyComputationRules(choices, false);
    EXPECT_EQ(choices, (CComputationChoices{1, 1, 0, 0, 0, 1}));
    EXPECT_FALSE(controls.bPvdRadios);
    EXPECT_FALSE(controls.bPvdInput);
    EXPECT_TRUE(controls.bShearRadios);
    EXPECT_TRUE(controls.bShearInput);
    EXPECT_TRUE(controls.bCreepRadios);
    EXPECT_FALSE(controls.bCreepInput);
    EXPECT_TRUE(controls.bModelRadios);
    EXPECT_TRUE(controls.bConsolidationInput);

    // Back to independent layers: the drain radios return, their input only with drains chosen.
    choices.m_nConsolLayerModel = 0;
    EXPECT_TRUE(ApplyComputationRules(choices, false).bPvdRadios);
    EXPECT_FALSE(ApplyComputationRules(choices, false).bPvdInput);
    choices.m_bCalcPvd = 1;
    EXPECT_TRUE(ApplyComputationRules(choices, false).bPvdInput);
}

TEST(ComputationChoices, StagedConstructionFixesTheElasticChoice) {
    CComputationChoices choices{1, 0, 0, 0, 1, 0};
    // The second argument is true for staged construction. It keeps elastic at 1 and greys out
    // both elastic controls.
    const CComputationControls controls = ApplyComputationRules(choices, true);
    EXPECT_EQ(choices.m_bCalcElastic, 1);
    EXPECT_FALSE(controls.bElasticRadios);
    EXPECT_FALSE(controls.bElasticInput);
    DefaultComputationChoices(choices, true);
    EXPECT_EQ(choices.m_bCalcElastic, 1);
}

TEST(ComputationChoices, DefaultIsConsolidationAloneOfTheChosenModel) {
    CComputationChoices choices{0, 1, 1, 1, 1, 1};
    DefaultComputationChoices(choices, false);
    // The default sets consolidation alone and keeps the layer model the user chose.
    EXPECT_EQ(choices, (CComputationChoices{1, 0, 0, 0, 0, 1}));
}

TEST(ComputationChoices, ChoicesGoToAndComeFromTheProject) {
    CVeldoApp app;
    const CComputationChoices choices{1, 1, 0, 1, 0, 1};
    // Storing and reading back must give the same six choices, field for field.
    StoreComputationChoices(app, choices);
    EXPECT_EQ(app.m_bCalcConsolidation, 1);
    EXPECT_EQ(app.m_bCalcShearStrength, 1);
    EXPECT_EQ(app.m_bCalcPvd, 0);
    EXPECT_EQ(app.m_bCalcCreep, 1);
    EXPECT_EQ(app.m_bCalcElastic, 0);
    EXPECT_EQ(app.m_nConsolLayerModel, 1);
    EXPECT_EQ(ComputationChoicesOf(app), choices);
}

TEST(ComputationChoices, DrainDiameterMustBeComputedWhenDrainsAreChosen) {
    // A message comes only when drains are chosen and the diameter is not computed. It carries
    // caption code 0.
    const auto message = CheckDrainDiameter(1, 0);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, NumberedMessage(CAppMessage::DrainDiameterNotComputed));
    EXPECT_EQ(message->m_nCaptionCode, 0);
    EXPECT_FALSE(CheckDrainDiameter(1, 1));
    EXPECT_FALSE(CheckDrainDiameter(0, 0));
}

} // namespace
