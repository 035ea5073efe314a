/*
 * Works out the main menu's button states as plain values: the state at opening, then the changes
 * after an analysis type is chosen, after the input-data menu ends and after the settlement dialog
 * closes.
 */
#include "app/core/MainMenuRules.h"

#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"

CMainMenuButtons MainMenuButtonsAtOpening(int nGeometryRadio) {
    CMainMenuButtons buttons;
    buttons.bInput = nGeometryRadio != kGeometryNone;
    return buttons;
}

void ApplyGeometryChosen(CMainMenuButtons& buttons) {
    buttons = CMainMenuButtons{};
    buttons.bInput = true;
}

void ApplyInputDataEnded(CMainMenuButtons& buttons, bool bConfirmed, const CVeldoApp& app) {
    if (!bConfirmed) {
        buttons.bStress = buttons.bSettlement = buttons.bStaged = false;
        return;
    }
    buttons.bStress = true;
    buttons.bSettlement = app.m_bCalcConsolidation != 0 || app.m_bCalcElastic != 0;
    // One inhomogeneous layer has no staged-construction engine.
    buttons.bStaged = IsEmbankmentGeometry(app.m_nGeometryType) && app.m_bCalcConsolidation != 0 &&
                      app.m_nConsolLayerModel != 1;
}

void ApplySettlementDialogClosed(CMainMenuButtons& buttons, const CVeldoApp& app) {
    // Here only layer model 0 enables staged construction; the geometry type and the consolidation
    // flag that input end reads are not looked at.
    buttons.bStaged = app.m_nConsolLayerModel == 0;
}
