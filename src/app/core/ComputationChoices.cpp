/*
 * ComputationChoicesOf and StoreComputationChoices copy the same six fields in opposite
 * directions, so a round trip leaves the app unchanged. ApplyComputationRules and
 * DefaultComputationChoices edit a copy in place, so they must run before StoreComputationChoices
 * if the stored choices are to reflect them.
 */
#include "app/core/ComputationChoices.h"

#include "app/core/AppMessages.h"
#include "app/core/VeldoApp.h"

CComputationChoices ComputationChoicesOf(const CVeldoApp& app) {
    return {app.m_bCalcConsolidation, app.m_bCalcShearStrength, app.m_bCalcPvd,
            app.m_bCalcCreep,         app.m_bCalcElastic,       app.m_nConsolLayerModel};
}

void StoreComputationChoices(CVeldoApp& app, const CComputationChoices& choices) {
    app.m_bCalcConsolidation = choices.m_bCalcConsolidation;
    app.m_bCalcShearStrength = choices.m_bCalcShearStrength;
    app.m_bCalcPvd = choices.m_bCalcPvd;
    app.m_bCalcCreep = choices.m_bCalcCreep;
    app.m_bCalcElastic = choices.m_bCalcElastic;
    app.m_nConsolLayerModel = choices.m_nConsolLayerModel;
}

// Choices are cleared before the controls are filled, so each Input flag shows the choice after
// clearing. For example, consolidation 0 with creep 1 gives creep 0 and bCreepInput false. A flag
// counts as chosen only when it equals exactly 1.
CComputationControls ApplyComputationRules(CComputationChoices& choices, bool bElasticFixed) {
    const bool bConsolidation = choices.m_bCalcConsolidation == 1;
    // Drains need consolidation with any layer model other than 1.
    const bool bDrainsPossible = bConsolidation && choices.m_nConsolLayerModel != 1;
    if (!bConsolidation) {
        choices.m_bCalcShearStrength = 0;
        choices.m_bCalcCreep = 0;
    }
    if (!bDrainsPossible)
        choices.m_bCalcPvd = 0;

    CComputationControls controls;
    controls.bConsolidationInput = bConsolidation;
    controls.bModelRadios = bConsolidation;
    controls.bShearRadios = bConsolidation;
    controls.bShearInput = choices.m_bCalcShearStrength == 1;
    controls.bPvdRadios = bDrainsPossible;
    controls.bPvdInput = choices.m_bCalcPvd == 1;
    controls.bCreepRadios = bConsolidation;
    controls.bCreepInput = choices.m_bCalcCreep == 1;
    // With bElasticFixed the elastic choice is never cleared here, and both elastic controls are
    // disabled.
    controls.bElasticRadios = !bElasticFixed;
    controls.bElasticInput = !bElasticFixed && choices.m_bCalcElastic == 1;
    return controls;
}

// The layer model is left as it is, and the elastic choice is reset to 0 only when it is not
// fixed.
void DefaultComputationChoices(CComputationChoices& choices, bool bElasticFixed) {
    choices.m_bCalcConsolidation = 1;
    choices.m_bCalcShearStrength = 0;
    choices.m_bCalcPvd = 0;
    choices.m_bCalcCreep = 0;
    if (!bElasticFixed)
        choices.m_bCalcElastic = 0;
}

std::optional<CCheckMessage> CheckDrainDiameter(int bCalcPvd, int bDwComputed) {
    if (bCalcPvd == 1 && bDwComputed == 0)
        return NumberedMessage(CAppMessage::DrainDiameterNotComputed);
    return std::nullopt;
}
