// The main menu's enabling table: which analyses are offered after each event.
#include "app/core/MainMenuRules.h"
#include "app/core/VeldoApp.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(MainMenuRules, OpeningOffersInputOnlyOnceATypeIsChosen) {
    EXPECT_EQ(MainMenuButtonsAtOpening(-1), (CMainMenuButtons{false, false, false, false}));
    for (int nType : {0, 1, 2}) {
        EXPECT_EQ(MainMenuButtonsAtOpening(nType), (CMainMenuButtons{true, false, false, false}));
    }
}

TEST(MainMenuRules, ChoosingATypeWithdrawsEveryAnalysis) {
    CMainMenuButtons buttons{false, true, true, true};
    ApplyGeometryChosen(buttons);
    EXPECT_EQ(buttons, (CMainMenuButtons{true, false, false, false}));
}

TEST(MainMenuRules, ConfirmedInputOffersTheAnalysesTheProjectAsksFor) {
    // Expected values from the enabling table: stress always; settlement when consolidation or
    // elastic settlement is requested; staged for an embankment with consolidation of
    // independent layers.
    const struct {
        int nType, bConsol, bElastic, nModel;
        bool bSettlement, bStaged;
    } cases[] = {
        {0, 1, 0, 0, true, false},  // footings never have staged construction
        {0, 0, 0, 0, false, false}, // nothing to settle
        {0, 0, 1, 0, true, false},  // elastic only
        {1, 1, 0, 0, true, true},   // 2D, independent layers
        {2, 1, 1, 0, true, true},   // approximate 3D
        {1, 1, 0, 1, true, false},  // one inhomogeneous layer
        {2, 0, 1, 0, true, false},  // no consolidation requested
    };
    auto app = std::make_unique<CVeldoApp>();
    for (const auto& c : cases) {
        app->m_nGeometryType = c.nType;
        app->m_bCalcConsolidation = c.bConsol;
        app->m_bCalcElastic = c.bElastic;
        app->m_nConsolLayerModel = c.nModel;
        CMainMenuButtons buttons{true, false, false, false};
        ApplyInputDataEnded(buttons, true, *app);
        EXPECT_EQ(buttons, (CMainMenuButtons{true, true, c.bSettlement, c.bStaged}))
            << "type " << c.nType << " consolidation " << c.bConsol << " elastic " << c.bElastic
            << " model " << c.nModel;
    }
}

TEST(MainMenuRules, InputEndedOtherwiseWithdrawsAnalysesEvenWhenOffered) {
    auto app = std::make_unique<CVeldoApp>();
    CMainMenuButtons buttons{true, true, true, true};
    ApplyInputDataEnded(buttons, false, *app);
    EXPECT_EQ(buttons, (CMainMenuButtons{true, false, false, false}));
}

TEST(MainMenuRules, SettlementDialogClosedOffersStagedForIndependentLayersAlone) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nGeometryType = 0; // footings and no consolidation do not matter here
    app->m_bCalcConsolidation = 0;
    for (const auto& [nModel, bStaged] : {std::pair{0, true}, std::pair{1, false}}) {
        app->m_nConsolLayerModel = nModel;
        CMainMenuButtons buttons{true, true, false, !bStaged};
        ApplySettlementDialogClosed(buttons, *app);
        EXPECT_EQ(buttons, (CMainMenuButtons{true, true, false, bStaged})) << nModel;
    }
}

} // namespace
