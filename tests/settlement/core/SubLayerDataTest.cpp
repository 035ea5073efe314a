// The checks of the single inhomogeneous layer and of its sub-layers: each case changes one thing
// in valid input and names the message it must give, with its text as the box shows it.
#include "settlement/core/SubLayerData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

struct CExpected {
    std::string sErrorNo;
    std::string sText;
};

void ExpectMessage(const std::optional<CCheckMessage>& message,
                   const std::optional<CExpected>& expected) {
    ASSERT_EQ(message.has_value(), expected.has_value());
    if (message) {
        EXPECT_EQ(message->m_sErrorNo, expected->sErrorNo);
        EXPECT_EQ(message->m_sWhatIsWrong, expected->sText);
    }
}

// Four layers, layer 2 the only one that consolidates, in 3 sub-layers.
CSingleLayerInput SingleLayer() {
    CSingleLayerInput input;
    input.nLayers = 4;
    input.bConsolidates = {0, 1, 0, 0};
    input.nSubLayers.fill(2);
    input.nSubLayers[1] = 3;
    return input;
}

TEST(SingleLayerData, RefusesSubLayerCountsOutsideOneToTen) {
    for (int n : {-1, 0, 11, 50}) {
        SCOPED_TRACE(n);
        const std::optional<CCheckMessage> message = CheckSubLayerCount(n);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->m_sErrorNo, "Error No.2084");
        EXPECT_EQ(message->m_sWhatIsWrong,
                  "The number of sub-layers must be between 1 and 10.\nPlease correct.");
    }
    for (int n : {1, 10}) {
        EXPECT_FALSE(CheckSubLayerCount(n)) << n;
    }
}

TEST(SingleLayerData, RefusesAnythingButOneConsolidatingLayerInOneToTenSubLayers) {
    struct CCase {
        const char* name;
        std::function<void(CSingleLayerInput&)> change;
        std::optional<CExpected> expected;
    };
    const char* const kTwoLayers =
        "This option is comprised of a single layer, broken into "
        "sub-layers, consolidating.\nYou marked 2 layers.\nPlease corect";
    const CCase cases[] = {
        {"one layer, 3 sub-layers", [](CSingleLayerInput&) {}, std::nullopt},
        {"no layer marked", [](CSingleLayerInput& i) { i.bConsolidates[1] = 0; },
         CExpected{"Error No.2083", "This option is comprised of a single layer, broken into "
                                    "sub-layers, consolidating.\nYou marked 0 layers.\nPlease "
                                    "corect"}},
        {"layers 1 and 3 marked",
         [](CSingleLayerInput& i) {
             i.bConsolidates = {1, 0, 1, 0};
         },
         CExpected{"Error No.2083", kTwoLayers}},
        {"11 sub-layers", [](CSingleLayerInput& i) { i.nSubLayers[1] = 11; },
         CExpected{"Error No.2084",
                   "The number of sub-layers must be between 1 and 10.\nPlease correct."}},
        {"0 sub-layers", [](CSingleLayerInput& i) { i.nSubLayers[1] = 0; },
         CExpected{"Error No.2084",
                   "The number of sub-layers must be between 1 and 10.\nPlease correct."}},
        {"counts of other layers are not read", [](CSingleLayerInput& i) { i.nSubLayers[0] = 40; },
         std::nullopt},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSingleLayerInput input = SingleLayer();
        c.change(input);
        ExpectMessage(CheckSingleLayerData(input), c.expected);
    }
}

TEST(SingleLayerData, StoresTheCountOfTheConsolidatingLayerOnly) {
    auto pApp = std::make_unique<CVeldoApp>();
    pApp->m_nSubLayerCount.fill(2);
    CSingleLayerInput input = SingleLayer();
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
        std::optional<CExpected> expected;
    };
    const CCase cases[] = {
        {"valid, OCR exactly 1 and (Pc-Po) exactly 0", [](I&) {}, std::nullopt},
        {"OCR below 1 in sub-layers 1 and 3",
         [](I& i) { i.subLayers[0].dOcr = i.subLayers[2].dOcr = 0.8; },
         CExpected{"Error No.1904", "Overconsolidation Ratio (OCR) must be greater than 1.0.\n(See "
                                    "foundation Sub-Layer # 3 .)"}},
        {"OCR below 1 in an unused sub-layer", [](I& i) { i.subLayers[6].dOcr = 0.5; },
         std::nullopt},
        {"(Pc-Po) mode, a negative top",
         [](I& i) {
             i.bPreconsolidationByPop = 1;
             i.subLayers[1].dPopTop = -1.0;
             i.subLayers[3].dPopBottom = -1.0;
         },
         CExpected{"Error No.1905", "Delta Sigma at the layer's top boundary must be greater than "
                                    "0.0.\n(See foundation Layer # 2 .)"}},
        {"(Pc-Po) mode, only the bottom of sub-layer 2 negative",
         [](I& i) {
             i.bPreconsolidationByPop = 1;
             i.subLayers[1].dPopBottom = -1.0;
         },
         CExpected{"Error No.1906", "Delta Sigma at the layer's bottom boundary must be greater "
                                    "than 0.0.\n(See foundation Layer # 2 .)"}},
        {"percentages adding up to 90",
         [](I& i) {
             i.nSubLayers = 3;
             i.subLayers[0].nPercent = i.subLayers[1].nPercent = i.subLayers[2].nPercent = 30;
         },
         CExpected{"Error No.2081", "Total accumulated percentages, of thickness breakdown, "
                                    "should be 100%.\nYou have assigned 90%."}},
        {"no sub-layer", [](I& i) { i.nSubLayers = 0; },
         CExpected{"Error No.2081", "Total accumulated percentages, of thickness breakdown, "
                                    "should be 100%.\nYou have assigned 0%."}},
        {"a negative Cc in the hidden sub-layer 9", [](I& i) { i.subLayers[8].dCc = -0.1; },
         CExpected{"Error No.1900", "Cc could not be negative.\n(See Sub-layer # 9 .)"}},
        {"Cc is named before Cr",
         [](I& i) {
             i.subLayers[0].dCr = -0.1;
             i.subLayers[1].dCc = -0.1;
         },
         CExpected{"Error No.1900", "Cc could not be negative.\n(See Sub-layer # 2 .)"}},
        {"a negative Cr", [](I& i) { i.subLayers[3].dCr = -0.1; },
         CExpected{"Error No.1900", "Cr could not be negative.\n(See Sub-layer # 4 .)"}},
        {"a negative e0, also when it is not given",
         [](I& i) {
             i.bE0NotGiven = 1;
             i.subLayers[2].dE0 = -0.1;
         },
         CExpected{"Error No.1900", "e0 could not be negative.\n(See Sub-layer # 3 .)"}},
        {"Cv of 0 in sub-layers 2 and 4",
         [](I& i) { i.subLayers[1].dCv = i.subLayers[3].dCv = 0.0; },
         CExpected{"Error No.1900", "Cv should be greater than zero.\n(See Sub-layer # 2 .)"}},
        {"Cv of 0 in an unused sub-layer", [](I& i) { i.subLayers[9].dCv = 0.0; }, std::nullopt},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSubLayerInput input = FourSubLayers();
        c.change(input);
        ExpectMessage(CheckSubLayerData(input), c.expected);
    }
}

TEST(SubLayerData, FindsNormallyConsolidatedSubLayersThatAreNot) {
    const CExpected kSubLayer3{
        "Error No.1902",
        "Sub-Layer # 3 is described as \"Normally Consolidated\".\nThe O.C.R. value is greater "
        "than 1.00 or \n(Sigma-p' - Sigma-o') is greater than Zero, which implies otherwise.\n"
        "Please correct"};
    CSubLayerInput input = FourSubLayers();
    input.subLayers[2].dOcr = 1.5;
    input.subLayers[1].dOcr = 1.5;
    input.subLayers[1].bOverConsolidated = 1;
    ExpectMessage(SubLayerConflict(input), kSubLayer3);
    input.bPreconsolidationByPop = 1; // the OCR is not read in (Pc-Po) mode
    ExpectMessage(SubLayerConflict(input), std::nullopt);
    input.subLayers[2].dPopBottom = 5.0;
    ExpectMessage(SubLayerConflict(input), kSubLayer3);
}

TEST(SubLayerData, StoresAllTenSubLayersAndTheSharedFlags) {
    auto pApp = std::make_unique<CVeldoApp>();
    CSubLayerInput input = FourSubLayers();
    input.subLayers[9] = {{1, 0.5, 0.05, 1.1, 0.03, 2.0, 10.0, 20.0}, 7};
    input.bE0NotGiven = 1;
    input.bPreconsolidationByPop = 1;
    StoreSubLayerData(*pApp, input);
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
