// The checks of the consolidation data: each case changes one thing in a valid five-layer
// project and names the message it must give, with its values.
#include "settlement/core/ConsolidationData.h"
#include "settlement/core/SettlementMessages.h"
#include "support/NumberedMessages.h"
#include "support/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// Five layers, all normally consolidated with OCR 1 and (Pc-Po) 0; layer 4 does not
// consolidate. Cc 0.6, Cr 0.07, e0 0.7, Cv 0.02 m²/day everywhere.
std::unique_ptr<CVeldoApp> FiveLayerProject() {
    auto pApp = NewProject();
    CVeldoApp& a = *pApp;
    // The project-wide flags are set before the loop so that every layer is built under OCR input
    // with e0 given, which is the mode most cases below start from.
    CProjectBuilder(a).FoundationLayers(5).PreconsolidationByPop(false).E0Given(true);
    // Index j is the layer the messages call j + 1, so index 3 is layer 4, the only one that does
    // not consolidate.
    for (int j = 0; j < 5; ++j) {
        CProjectBuilder(a)
            .Consolidates(j, j != 3)
            .OverConsolidated(j, false)
            .Compressibility(j, 0.6, 0.07, 0.7)
            .Ocr(j, 1.0);
        a.m_dCv[j] = 0.02;
        // Zero (Pc-Po) at both ends keeps the project valid when a case switches to (Pc-Po) mode
        // without touching these values.
        a.m_dPopTop[j] = 0.0;
        a.m_dPopBottom[j] = 0.0;
    }
    return pApp;
}

// A case may change the input read from the project, the stored project, or both, so that the
// tests can tell which values a check reads.
struct CCheckCase {
    const char* name;
    std::function<void(CConsolidationInput&, CVeldoApp&)> change;
    std::optional<CCheckMessage> expected; // none: the data pass
};

TEST(ConsolidationData, ChecksOkOnTheWorkingValues) {
    using I = CConsolidationInput;
    using A = CVeldoApp;
    const CCheckCase cases[] = {
        {"valid, OCR exactly 1 and (Pc-Po) exactly 0", [](I&, A&) {}, std::nullopt},
        {"negative Cc typed", [](I& i, A&) { i.layers[1].dCc = -0.1; },
         NumberedMessage(CSettlementMessage::Compressibility, {2})},
        {"negative Cr typed", [](I& i, A&) { i.layers[4].dCr = -0.01; },
         NumberedMessage(CSettlementMessage::Compressibility, {5})},
        {"the first failing layer is named",
         [](I& i, A&) {
             // Cv fails at index 2 and e0 at index 4; layer 3 is expected, so for these values the
             // lowest failing layer is named.
             i.layers[2].dCv = 0.0;
             i.layers[4].dE0 = -1.0;
         },
         NumberedMessage(CSettlementMessage::LayerCv, {3})},
        {"a layer that does not consolidate with a stored Cv of 0",
         [](I&, A& a) { a.m_dCv[3] = 0.0; }, NumberedMessage(CSettlementMessage::LayerCv, {4})},
        {"a layer that does not consolidate is checked on its stored values",
         [](I& i, A&) { i.layers[3].dCv = 0.0; }, std::nullopt},
        {"e0 not given: a stored e0 below 0 still blocks",
         [](I& i, A& a) {
             // With e0 not given, the stored e0 of layer 3 is still checked, while the next case
             // shows that the typed e0 is ignored.
             i.bE0NotGiven = 1;
             a.m_dE0[2] = -0.5;
         },
         NumberedMessage(CSettlementMessage::Compressibility, {3})},
        {"e0 not given: the typed e0 is not read",
         [](I& i, A&) {
             i.bE0NotGiven = 1;
             i.layers[0].dE0 = -1.0;
         },
         std::nullopt},
        {"OCR below 1 in layers 2 and 5 names layer 5",
         [](I& i, A&) {
             // OCR is reported for the last failing layer (5 over 2), the opposite of the Cv and
             // e0 order above.
             i.layers[1].dOcr = 0.8;
             i.layers[4].dOcr = 0.8;
         },
         NumberedMessage(CSettlementMessage::Ocr, {5})},
        {"OCR below 1 in a layer that does not consolidate",
         [](I& i, A&) { i.layers[3].dOcr = 0.5; }, std::nullopt},
        {"OCR below 1 is not checked in (Pc-Po) mode",
         [](I& i, A&) {
             // Switching to (Pc-Po) mode takes the OCR check out, so OCR 0.5 passes here.
             i.bPreconsolidationByPop = 1;
             i.layers[1].dOcr = 0.5;
         },
         std::nullopt},
        {"(Pc-Po) negative at the bottom of layer 3",
         [](I& i, A&) {
             i.bPreconsolidationByPop = 1;
             i.layers[2].dPopBottom = -5.0;
         },
         NumberedMessage(CSettlementMessage::PopBottom, {3})},
        {"(Pc-Po) negative at a top comes before a bottom",
         [](I& i, A&) {
             // The top of layer 1 is named although the bottom of layer 3 also fails, so tops are
             // checked before bottoms.
             i.bPreconsolidationByPop = 1;
             i.layers[0].dPopTop = -1.0;
             i.layers[2].dPopBottom = -5.0;
         },
         NumberedMessage(CSettlementMessage::PopTop, {1})},
    };
    // Each case gets a fresh project, so no change carries over to the next case.
    for (const CCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pApp = FiveLayerProject();
        // The input is read before the change, so a case that edits the project afterwards shows
        // what the check takes from the stored values rather than from the input.
        CConsolidationInput input = ReadConsolidationInput(*pApp);
        c.change(input, *pApp);
        EXPECT_EQ(CheckConsolidationData(input, *pApp), c.expected);
    }
}

TEST(ConsolidationData, FindsNormallyConsolidatedLayersThatAreNot) {
    using I = CConsolidationInput;
    using A = CVeldoApp;
    // Index 1 in the cases below is reported as layer 2.
    const CCheckMessage kLayer2 =
        NumberedMessage(CSettlementMessage::NormallyConsolidatedConflict, {2});
    const CCheckCase cases[] = {
        {"N.C. with OCR 2", [](I& i, A&) { i.layers[1].dOcr = 2.0; }, kLayer2},
        {"O.C. with OCR 2",
         [](I& i, A&) {
             i.layers[1].dOcr = 2.0;
             // Marking the layer as over-consolidated makes OCR 2 consistent, so the conflict goes
             // away.
             i.layers[1].bOverConsolidated = 1;
         },
         std::nullopt},
        {"N.C. with (Pc-Po) at the bottom",
         [](I& i, A&) {
             i.bPreconsolidationByPop = 1;
             // In (Pc-Po) mode a positive (Pc-Po) on an N.C. layer is the conflict, and OCR no
             // longer counts.
             i.layers[1].dPopBottom = 5.0;
         },
         kLayer2},
        {"(Pc-Po) mode ignores the OCR",
         [](I& i, A&) {
             i.bPreconsolidationByPop = 1;
             i.layers[1].dOcr = 2.0;
         },
         std::nullopt},
        {"a layer that does not consolidate", [](I& i, A&) { i.layers[3].dOcr = 2.0; },
         std::nullopt},
    };
    for (const CCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pApp = FiveLayerProject();
        CConsolidationInput input = ReadConsolidationInput(*pApp);
        c.change(input, *pApp);
        EXPECT_EQ(NormallyConsolidatedConflict(input), c.expected);
    }
}

TEST(ConsolidationData, PutsNormallyConsolidatedLayersBackToOcrOne) {
    const auto pApp = FiveLayerProject();
    CConsolidationInput input = ReadConsolidationInput(*pApp);
    // Index 3 does not consolidate, yet its OCR of 2 is still reset to 1.
    input.layers[3].dOcr = 2.0; // does not consolidate: put back all the same
    input.layers[2].dPopTop = 4.0;
    // An over-consolidated layer keeps its OCR of 3.
    input.layers[1].bOverConsolidated = 1;
    input.layers[1].dOcr = 3.0;
    // An OCR below 1 is left unchanged here and is only reported by the second call.
    input.layers[4].dOcr = 0.8;
    // The first call reports that values were reset, rather than any OCR error.
    const std::optional<CCheckMessage> message = NormaliseConsolidationStates(input);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, NumberedMessage(CSettlementMessage::NormallyConsolidatedReset));
    EXPECT_EQ(input.layers[3].dOcr, 1.0);
    EXPECT_EQ(input.layers[2].dPopTop, 0.0);
    EXPECT_EQ(input.layers[1].dOcr, 3.0);
    EXPECT_EQ(input.layers[4].dOcr, 0.8);

    // With nothing to put back, the last layer with an OCR below 1 is named.
    const std::optional<CCheckMessage> again = NormaliseConsolidationStates(input);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, NumberedMessage(CSettlementMessage::Ocr, {5}));
}

TEST(ConsolidationData, StoresIndicesOfConsolidatingLayersAndE0OnlyWhenGiven) {
    const auto pApp = FiveLayerProject();
    CConsolidationInput input = ReadConsolidationInput(*pApp);
    input.layers[0].dCc = 0.9;
    input.layers[0].dE0 = 1.1;
    input.layers[0].dCv = 0.05;
    input.layers[0].nDrainage = 2;
    // Index 3 does not consolidate, so its typed Cc is not stored, although its over-consolidated
    // flag is (see below).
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

    // With e0 not given, the typed 5.0 is not stored, but the flag itself is.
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
        std::optional<CCheckMessage> expected; // none: the tables pass
    };
    const CCase cases[] = {
        {"all above 0", [](CCvVariation&) {}, std::nullopt},
        {"t3 of 0", [](CCvVariation& cv) { cv.atTime[3] = 0.0; },
         NumberedMessage(CSettlementMessage::CvAtTime, {3})},
        {"a stage wins over a time",
         [](CCvVariation& cv) {
             // A time value fails at index 3, yet the stage message wins. Time messages carry the
             // index itself (3), while stage messages carry index + 1 (40 for index 39).
             cv.atTime[3] = 0.0;
             cv.atStage[39] = -1.0;
         },
         NumberedMessage(CSettlementMessage::CvAtStage, {40})},
        {"the last failing stage is named",
         [](CCvVariation& cv) {
             // Indices 11 and 69 both fail; the message names 70, the later one.
             cv.atStage[11] = 0.0;
             cv.atStage[69] = 0.0;
         },
         NumberedMessage(CSettlementMessage::CvAtStage, {70})},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCvVariation cv;
        // Every entry starts at 0.02, which is above 0, so only the value a case changes can fail.
        cv.atTime.fill(0.02);
        cv.atStage.fill(0.02);
        c.change(cv);
        EXPECT_EQ(CheckCvVariation(cv), c.expected);
    }
}

TEST(ConsolidationData, StoresCvTablesAsTheLayersRows) {
    auto pApp = FiveLayerProject();
    CCvVariation cv;
    for (int k = 0; k < kTimes; ++k)
        cv.atTime[k] = 0.01 * (k + 1);
    for (int s = 0; s < kHistoryStages; ++s)
        cv.atStage[s] = 0.001 * (s + 1);
    // Layer 3 is stored in row 2 of both tables.
    StoreCvVariation(*pApp, 3, cv);
    EXPECT_EQ(pApp->m_dCvAtTime[2][10], 0.11);
    EXPECT_EQ(pApp->m_dCvStageTable[2][99], 0.1);
    // Row 1 still reads 0.02, so only the named layer's row is written.
    EXPECT_EQ(pApp->m_dCvAtTime[1][10], 0.02); // other layers keep their default
}

} // namespace
