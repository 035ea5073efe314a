// The checks of the single inhomogeneous layer and of its sub-layers: each case changes one thing
// in valid input and names the message it must give, with its values.
#include "settlement/core/SubLayerData.h"
#include "settlement/core/SettlementMessages.h"
#include "support/NumberedMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// Four layers, layer 2 the only one that consolidates, in 3 sub-layers.
CSingleLayerInput SingleLayer() {
    CSingleLayerInput input;
    input.nLayers = 4;
    input.bConsolidates = {0, 1, 0, 0};
    // Every layer is given 2 sub-layers first, so the counts of the layers that do not consolidate
    // are in range too.
    input.nSubLayers.fill(2);
    input.nSubLayers[1] = 3;
    return input;
}

TEST(SingleLayerData, RefusesSubLayerCountsOutsideOneToTen) {
    // 0 and 11 lie just outside the accepted range; the second loop accepts its bounds, 1 and 10.
    for (int n : {-1, 0, 11, 50}) {
        SCOPED_TRACE(n);
        const std::optional<CCheckMessage> message = CheckSubLayerCount(n);
        ASSERT_TRUE(message);
        // The sub-layer count message carries no values, whatever the refused count.
        EXPECT_EQ(*message, NumberedMessage(CSettlementMessage::SubLayerCount));
    }
    for (int n : {1, 10}) {
        EXPECT_FALSE(CheckSubLayerCount(n)) << n;
    }
}

TEST(SingleLayerData, RefusesAnythingButOneConsolidatingLayerInOneToTenSubLayers) {
    struct CCase {
        const char* name;
        std::function<void(CSingleLayerInput&)> change;
        std::optional<CCheckMessage> expected;
    };
    // The SingleLayerCount message carries the number of marked layers, 0 or 2 here. The count
    // check reads only the marked layer, so 40 at index 0 passes.
    const CCase cases[] = {
        {"one layer, 3 sub-layers", [](CSingleLayerInput&) {}, std::nullopt},
        {"no layer marked", [](CSingleLayerInput& i) { i.bConsolidates[1] = 0; },
         NumberedMessage(CSettlementMessage::SingleLayerCount, {0})},
        {"layers 1 and 3 marked",
         [](CSingleLayerInput& i) {
             i.bConsolidates = {1, 0, 1, 0};
         },
         NumberedMessage(CSettlementMessage::SingleLayerCount, {2})},
        {"11 sub-layers", [](CSingleLayerInput& i) { i.nSubLayers[1] = 11; },
         NumberedMessage(CSettlementMessage::SubLayerCount)},
        {"0 sub-layers", [](CSingleLayerInput& i) { i.nSubLayers[1] = 0; },
         NumberedMessage(CSettlementMessage::SubLayerCount)},
        {"counts of other layers are not read", [](CSingleLayerInput& i) { i.nSubLayers[0] = 40; },
         std::nullopt},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh input, so one case's change never carries into the next.
        CSingleLayerInput input = SingleLayer();
        c.change(input);
        EXPECT_EQ(CheckSingleLayerData(input), c.expected);
    }
}

TEST(SingleLayerData, StoresTheCountOfTheConsolidatingLayerOnly) {
    auto pApp = std::make_unique<CVeldoApp>();
    pApp->m_nSubLayerCount.fill(2);
    CSingleLayerInput input = SingleLayer();
    // Layer 1 does not consolidate, so its 7 is not stored, and m_nSubLayerCount[0] keeps the 2
    // filled above.
    input.nSubLayers[0] = 7;
    input.nDrainage[1] = 2;
    input.nFdScheme = 1;
    StoreSingleLayerData(*pApp, input);
    EXPECT_EQ(pApp->m_nSubLayerCount[0], 2);
    EXPECT_EQ(pApp->m_nSubLayerCount[1], 3);
    EXPECT_EQ(pApp->m_bLayerConsolidates[0], 0);
    EXPECT_EQ(pApp->m_bLayerConsolidates[1], 1);
    EXPECT_EQ(pApp->m_nDrainage[1], 2);
    EXPECT_EQ(pApp->m_nFdScheme, 1);
}

// Layer 5 in 4 sub-layers of 25 % each, normally consolidated, Cc 0.6, Cr 0.07, e0 0.7,
// Cv 0.02 m²/day; the six unused sub-layers hold the same.
CSubLayerInput FourSubLayers() {
    CSubLayerInput input;
    input.nLayer = 5;
    input.nSubLayers = 4;
    for (CSubLayer& s : input.subLayers)
        s = {{0, 0.6, 0.07, 0.7, 0.02, 1.0, 0.0, 0.0}, 25};
    return input;
}

TEST(SubLayerData, ChecksOkInItsOrder) {
    using I = CSubLayerInput;
    struct CCase {
        const char* name;
        std::function<void(I&)> change;
        std::optional<CCheckMessage> expected;
    };
    // The OCR and Cv checks read only the first nSubLayers entries, as the unused sub-layer cases
    // show. The Cc check covers all ten, so sub-layer 9 is refused. Cc is reported before Cr even
    // when Cr's sub-layer comes first.
    const CCase cases[] = {
        {"valid, OCR exactly 1 and (Pc-Po) exactly 0", [](I&) {}, std::nullopt},
        {"OCR below 1 in sub-layers 1 and 3",
         [](I& i) { i.subLayers[0].dOcr = i.subLayers[2].dOcr = 0.8; },
         NumberedMessage(CSettlementMessage::SubLayerOcr, {3})},
        {"OCR below 1 in an unused sub-layer", [](I& i) { i.subLayers[6].dOcr = 0.5; },
         std::nullopt},
        {"(Pc-Po) mode, a negative top",
         [](I& i) {
             i.bPreconsolidationByPop = 1;
             i.subLayers[1].dPopTop = -1.0;
             i.subLayers[3].dPopBottom = -1.0;
         },
         NumberedMessage(CSettlementMessage::PopTop, {2})},
        {"(Pc-Po) mode, only the bottom of sub-layer 2 negative",
         [](I& i) {
             i.bPreconsolidationByPop = 1;
             i.subLayers[1].dPopBottom = -1.0;
         },
         NumberedMessage(CSettlementMessage::PopBottom, {2})},
        {"percentages adding up to 90",
         [](I& i) {
             i.nSubLayers = 3;
             i.subLayers[0].nPercent = i.subLayers[1].nPercent = i.subLayers[2].nPercent = 30;
         },
         NumberedMessage(CSettlementMessage::SubLayerPercentTotal, {90})},
        {"no sub-layer", [](I& i) { i.nSubLayers = 0; },
         NumberedMessage(CSettlementMessage::SubLayerPercentTotal, {0})},
        {"a negative Cc in the hidden sub-layer 9", [](I& i) { i.subLayers[8].dCc = -0.1; },
         NumberedMessage(CSettlementMessage::SubLayerCc, {9})},
        {"Cc is named before Cr",
         [](I& i) {
             i.subLayers[0].dCr = -0.1;
             i.subLayers[1].dCc = -0.1;
         },
         NumberedMessage(CSettlementMessage::SubLayerCc, {2})},
        {"a negative Cr", [](I& i) { i.subLayers[3].dCr = -0.1; },
         NumberedMessage(CSettlementMessage::SubLayerCr, {4})},
        {"a negative e0, also when it is not given",
         [](I& i) {
             i.bE0NotGiven = 1;
             // e0 is checked even when bE0NotGiven is set.
             i.subLayers[2].dE0 = -0.1;
         },
         NumberedMessage(CSettlementMessage::SubLayerE0, {3})},
        {"Cv of 0 in sub-layers 2 and 4",
         [](I& i) { i.subLayers[1].dCv = i.subLayers[3].dCv = 0.0; },
         NumberedMessage(CSettlementMessage::SubLayerCv, {2})},
        {"Cv of 0 in an unused sub-layer", [](I& i) { i.subLayers[9].dCv = 0.0; }, std::nullopt},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh input for each case, as above.
        CSubLayerInput input = FourSubLayers();
        c.change(input);
        EXPECT_EQ(CheckSubLayerData(input), c.expected);
    }
}

TEST(SubLayerData, FindsNormallyConsolidatedSubLayersThatAreNot) {
    const CCheckMessage kSubLayer3{
        NumberedMessage(CSettlementMessage::SubLayerNormallyConsolidated, {3})};
    CSubLayerInput input = FourSubLayers();
    // Sub-layer 3 stays normally consolidated yet has OCR 1.5, which is the conflict the message
    // names. Sub-layer 2 has the same OCR but is marked over-consolidated, so it is not named.
    input.subLayers[2].dOcr = 1.5;
    input.subLayers[1].dOcr = 1.5;
    input.subLayers[1].bOverConsolidated = 1;
    EXPECT_EQ(SubLayerConflict(input), kSubLayer3);
    input.bPreconsolidationByPop = 1; // the OCR is not read in (Pc-Po) mode
    EXPECT_EQ(SubLayerConflict(input), std::nullopt);
    // In (Pc-Po) mode, a positive bottom on normally consolidated sub-layer 3 is a conflict again.
    input.subLayers[2].dPopBottom = 5.0;
    EXPECT_EQ(SubLayerConflict(input), kSubLayer3);
}

TEST(SubLayerData, StoresAllTenSubLayersAndTheSharedFlags) {
    auto pApp = std::make_unique<CVeldoApp>();
    CSubLayerInput input = FourSubLayers();
    // Only sub-layer 10 gets different values, so each stored field below can be matched to its
    // own input.
    input.subLayers[9] = {{1, 0.5, 0.05, 1.1, 0.03, 2.0, 10.0, 20.0}, 7};
    input.bE0NotGiven = 1;
    input.bPreconsolidationByPop = 1;
    StoreSubLayerData(*pApp, input);
    // Layer 5 is stored at index 4 and sub-layer 10 at index 9, so all ten are stored although
    // only 4 are in use.
    EXPECT_EQ(pApp->m_nSubLayerOverConsolidated[4][9], 1);
    EXPECT_EQ(pApp->m_dSubLayerCc[4][9], 0.5);
    EXPECT_EQ(pApp->m_dSubLayerCr[4][9], 0.05);
    EXPECT_EQ(pApp->m_dSubLayerE0[4][9], 1.1);
    EXPECT_EQ(pApp->m_dSubLayerCv[4][9], 0.03);
    EXPECT_EQ(pApp->m_nSubLayerPercent[4][9], 7);
    EXPECT_EQ(pApp->m_dSubLayerOcr[4][9], 2.0);
    EXPECT_EQ(pApp->m_dSubLayerPopTop[4][9], 10.0);
    EXPECT_EQ(pApp->m_dSubLayerPopBottom[4][9], 20.0);
    EXPECT_EQ(pApp->m_nSubLayerPercent[4][0], 25);
    EXPECT_EQ(pApp->m_bE0NotGiven, 1);
    EXPECT_EQ(pApp->m_bPreconsolidationByPop, 1);
    // Read back, the layer gives what was stored.
    const CSubLayerInput back = ReadSubLayerInput(*pApp, 5, 4);
    EXPECT_EQ(back.subLayers[9].dPopBottom, 20.0);
    EXPECT_EQ(AccumulatedPercent(back), 100);
}

} // namespace
