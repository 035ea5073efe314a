// The checks of the consolidation data: each case changes one thing in a valid five-layer
// project and names the message it must give, with its text as the box shows it.
#include "settlement/core/ConsolidationData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// Five layers, all normally consolidated with OCR 1 and (Pc-Po) 0; layer 4 does not
// consolidate. Cc 0.6, Cr 0.07, e0 0.7, Cv 0.02 m²/day everywhere.
std::unique_ptr<CVeldoApp> FiveLayerProject() {
    auto pApp = std::make_unique<CVeldoApp>();
    CVeldoApp& a = *pApp;
    a.m_nFoundLayers = 5;
    a.m_bPreconsolidationByPop = 0;
    a.m_bE0NotGiven = 0;
    for (int j = 0; j < 5; ++j) {
        a.m_bLayerConsolidates[j] = j == 3 ? 0 : 1;
        a.m_bLayerOverConsolidated[j] = 0;
        a.m_dCc[j] = 0.6;
        a.m_dCr[j] = 0.07;
        a.m_dE0[j] = 0.7;
        a.m_dCv[j] = 0.02;
        a.m_dOcr[j] = 1.0;
        a.m_dPopTop[j] = 0.0;
        a.m_dPopBottom[j] = 0.0;
    }
    return pApp;
}

struct CCheckCase {
    const char* name;
    std::function<void(CConsolidationInput&, CVeldoApp&)> change;
    std::optional<std::string> sErrorNo; // none: the data pass
    std::string sText;
};

void ExpectMessage(const std::optional<CCheckMessage>& message, const CCheckCase& c) {
    ASSERT_EQ(message.has_value(), c.sErrorNo.has_value());
    if (message) {
        EXPECT_EQ(message->m_sErrorNo, *c.sErrorNo);
        EXPECT_EQ(message->m_sWhatIsWrong, c.sText);
    }
}

TEST(ConsolidationData, ChecksOkOnTheWorkingValues) {
    using I = CConsolidationInput;
    using A = CVeldoApp;
    const CCheckCase cases[] = {
        {"valid, OCR exactly 1 and (Pc-Po) exactly 0", [](I&, A&) {}, std::nullopt, ""},
        {"negative Cc typed", [](I& i, A&) { i.layers[1].dCc = -0.1; }, "Error No.1900",
         "Cc. Cr or e0 could not be negative.\n(See foundation Layer # 2 .)"},
        {"negative Cr typed", [](I& i, A&) { i.layers[4].dCr = -0.01; }, "Error No.1900",
         "Cc. Cr or e0 could not be negative.\n(See foundation Layer # 5 .)"},
        {"the first failing layer is named",
         [](I& i, A&) {
             i.layers[2].dCv = 0.0;
             i.layers[4].dE0 = -1.0;
         },
         "Error No.1900", "Cv should be greater than zero.\n(See foundation Layer # 3 .)"},
        {"a layer that does not consolidate with a stored Cv of 0",
         [](I&, A& a) { a.m_dCv[3] = 0.0; }, "Error No.1900",
         "Cv should be greater than zero.\n(See foundation Layer # 4 .)"},
        {"a layer that does not consolidate is checked on its stored values",
         [](I& i, A&) { i.layers[3].dCv = 0.0; }, std::nullopt, ""},
        {"e0 not given: a stored e0 below 0 still blocks",
         [](I& i, A& a) {
             i.bE0NotGiven = 1;
             a.m_dE0[2] = -0.5;
         },
         "Error No.1900", "Cc. Cr or e0 could not be negative.\n(See foundation Layer # 3 .)"},
        {"e0 not given: the typed e0 is not read",
         [](I& i, A&) {
             i.bE0NotGiven = 1;
             i.layers[0].dE0 = -1.0;
         },
         std::nullopt, ""},
        {"OCR below 1 in layers 2 and 5 names layer 5",
         [](I& i, A&) {
             i.layers[1].dOcr = 0.8;
             i.layers[4].dOcr = 0.8;
         },
         "Error No.1904",
         "Overconsolidation Ratio (OCR) must be greater than 1.0.\n(See foundation Layer # 5 .)"},
        {"OCR below 1 in a layer that does not consolidate",
         [](I& i, A&) { i.layers[3].dOcr = 0.5; }, std::nullopt, ""},
        {"OCR below 1 is not checked in (Pc-Po) mode",
         [](I& i, A&) {
             i.bPreconsolidationByPop = 1;
             i.layers[1].dOcr = 0.5;
         },
         std::nullopt, ""},
        {"(Pc-Po) negative at the bottom of layer 3",
         [](I& i, A&) {
             i.bPreconsolidationByPop = 1;
             i.layers[2].dPopBottom = -5.0;
         },
         "Error No.1906",
         "Delta Sigma at the layer's bottom boundary must be greater than 0.0.\n(See foundation "
         "Layer # 3 .)"},
        {"(Pc-Po) negative at a top comes before a bottom",
         [](I& i, A&) {
             i.bPreconsolidationByPop = 1;
             i.layers[0].dPopTop = -1.0;
             i.layers[2].dPopBottom = -5.0;
         },
         "Error No.1905",
         "Delta Sigma at the layer's top boundary must be greater than 0.0.\n(See foundation "
         "Layer # 1 .)"},
    };
    for (const CCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pApp = FiveLayerProject();
        CConsolidationInput input = ReadConsolidationInput(*pApp);
        c.change(input, *pApp);
        ExpectMessage(CheckConsolidationData(input, *pApp), c);
    }
}

TEST(ConsolidationData, FindsNormallyConsolidatedLayersThatAreNot) {
    using I = CConsolidationInput;
    using A = CVeldoApp;
    const char* sLayer2 =
        "Layer # 2 is described as \"Normally Consolidated\".\nThe O.C.R. value is greater than "
        "1.00 or \n(Sigma-p' - Sigma-o') is greater than Zero, which implies otherwise.\nPlease "
        "correct";
    const CCheckCase cases[] = {
        {"N.C. with OCR 2", [](I& i, A&) { i.layers[1].dOcr = 2.0; }, "Error No.1902", sLayer2},
        {"O.C. with OCR 2",
         [](I& i, A&) {
             i.layers[1].dOcr = 2.0;
             i.layers[1].bOverConsolidated = 1;
         },
         std::nullopt, ""},
        {"N.C. with (Pc-Po) at the bottom",
         [](I& i, A&) {
             i.bPreconsolidationByPop = 1;
             i.layers[1].dPopBottom = 5.0;
         },
         "Error No.1902", sLayer2},
        {"(Pc-Po) mode ignores the OCR",
         [](I& i, A&) {
             i.bPreconsolidationByPop = 1;
             i.layers[1].dOcr = 2.0;
         },
         std::nullopt, ""},
        {"a layer that does not consolidate", [](I& i, A&) { i.layers[3].dOcr = 2.0; },
         std::nullopt, ""},
    };
    for (const CCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pApp = FiveLayerProject();
        CConsolidationInput input = ReadConsolidationInput(*pApp);
        c.change(input, *pApp);
        ExpectMessage(NormallyConsolidatedConflict(input), c);
    }
}

TEST(ConsolidationData, PutsNormallyConsolidatedLayersBackToOcrOne) {
    const auto pApp = FiveLayerProject();
    CConsolidationInput input = ReadConsolidationInput(*pApp);
    input.layers[3].dOcr = 2.0; // does not consolidate: put back all the same
    input.layers[2].dPopTop = 4.0;
    input.layers[1].bOverConsolidated = 1;
    input.layers[1].dOcr = 3.0;
    input.layers[4].dOcr = 0.8;
    const std::optional<CCheckMessage> message = NormaliseConsolidationStates(input);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->m_sErrorNo, "Error No.1903");
    EXPECT_EQ(message->m_sWhatIsWrong, "When specifying Normally Consolidated clay, the "
                                       "Overconsolidation Ratio must be 1.0\nor  (Sigma-p' - "
                                       "Sigma-0') = 0.");
    EXPECT_EQ(input.layers[3].dOcr, 1.0);
    EXPECT_EQ(input.layers[2].dPopTop, 0.0);
    EXPECT_EQ(input.layers[1].dOcr, 3.0);
    EXPECT_EQ(input.layers[4].dOcr, 0.8);

    // With nothing to put back, the last layer with an OCR below 1 is named.
    const std::optional<CCheckMessage> again = NormaliseConsolidationStates(input);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->m_sErrorNo, "Error No.1904");
    EXPECT_EQ(again->m_sWhatIsWrong,
              "Overconsolidation Ratio (OCR) must be greater than 1.0.\n(See foundation Layer # "
              "5 .)");
}

TEST(ConsolidationData, StoresIndicesOfConsolidatingLayersAndE0OnlyWhenGiven) {
    const auto pApp = FiveLayerProject();
    CConsolidationInput input = ReadConsolidationInput(*pApp);
    input.layers[0].dCc = 0.9;
    input.layers[0].dE0 = 1.1;
    input.layers[0].dCv = 0.05;
    input.layers[0].nDrainage = 2;
    input.layers[3].dCc = 0.3; // does not consolidate: its indices stay
    input.layers[3].bOverConsolidated = 1;
    input.bCvVaries = 1;
    input.nFdScheme = 1;
    StoreConsolidationData(*pApp, input);
    EXPECT_EQ(pApp->m_dCc[0], 0.9);
    EXPECT_EQ(pApp->m_dE0[0], 1.1);
    EXPECT_EQ(pApp->m_dCv[0], 0.05);
    EXPECT_EQ(pApp->m_nDrainage[0], 2);
    EXPECT_EQ(pApp->m_dCc[3], 0.6);
    EXPECT_EQ(pApp->m_bLayerOverConsolidated[3], 1);
    EXPECT_EQ(pApp->m_bCvVaries, 1);
    EXPECT_EQ(pApp->m_nFdScheme, 1);

    input.bE0NotGiven = 1;
    input.layers[0].dE0 = 5.0;
    StoreConsolidationData(*pApp, input);
    EXPECT_EQ(pApp->m_dE0[0], 1.1);
    EXPECT_EQ(pApp->m_bE0NotGiven, 1);
}

TEST(ConsolidationData, RefusesCvTablesWithAValueNotAboveZero) {
    struct CCase {
        const char* name;
        std::function<void(CCvVariation&)> change;
        std::optional<std::string> sText; // Error No.2901; none: the tables pass
    };
    const CCase cases[] = {
        {"all above 0", [](CCvVariation&) {}, std::nullopt},
        {"t3 of 0", [](CCvVariation& cv) { cv.atTime[3] = 0.0; },
         "Values should be greater than zero.\n(See for Cv at time 3 )."},
        {"a stage wins over a time",
         [](CCvVariation& cv) {
             cv.atTime[3] = 0.0;
             cv.atStage[39] = -1.0;
         },
         "Values should be greater than zero.\n(See Cv at table for stage # 40 )."},
        {"the last failing stage is named",
         [](CCvVariation& cv) {
             cv.atStage[11] = 0.0;
             cv.atStage[69] = 0.0;
         },
         "Values should be greater than zero.\n(See Cv at table for stage # 70 )."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCvVariation cv;
        cv.atTime.fill(0.02);
        cv.atStage.fill(0.02);
        c.change(cv);
        const std::optional<CCheckMessage> message = CheckCvVariation(cv);
        ASSERT_EQ(message.has_value(), c.sText.has_value());
        if (message) {
            EXPECT_EQ(message->m_sErrorNo, "Error No.2901");
            EXPECT_EQ(message->m_sWhatIsWrong, *c.sText);
        }
    }
}

TEST(ConsolidationData, StoresCvTablesAsTheLayersRows) {
    auto pApp = FiveLayerProject();
    CCvVariation cv;
    for (int k = 0; k < kTimes; ++k)
        cv.atTime[k] = 0.01 * (k + 1);
    for (int s = 0; s < kHistoryStages; ++s)
        cv.atStage[s] = 0.001 * (s + 1);
    StoreCvVariation(*pApp, 3, cv);
    EXPECT_EQ(pApp->m_dCvAtTime[2][10], 0.11);
    EXPECT_EQ(pApp->m_dCvStageTable[2][99], 0.1);
    EXPECT_EQ(pApp->m_dCvAtTime[1][10], 0.02); // other layers keep their default
}

} // namespace
