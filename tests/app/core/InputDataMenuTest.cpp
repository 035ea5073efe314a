// What the input-data menu does after an editor closed and on Enter: the messages it shows, in
// order, and what it changes in the section.
#include "app/core/InputDataMenu.h"
#include "app/core/AppMessages.h"
#include "app/core/ComplexGeometry.h"
#include "app/core/VeldoApp.h"
#include "support/NumberedMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::unique_ptr<CVeldoApp> NewApp(int nType) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nGeometryType = nType;
    return app;
}

std::vector<std::string> Numbers(const std::vector<CCheckMessage>& messages) {
    std::vector<std::string> numbers;
    for (const CCheckMessage& message : messages)
        numbers.push_back(message.m_sErrorNo);
    return numbers;
}

const CInputCounts kDefaultCounts{2, 2, 1};

// Layer 1 starting right of layer 0: the first embankment geometry check fails (Error No.1014).
void NarrowUpperLayer(CVeldoApp& app) {
    app.m_dEmbX1[1] = app.m_dEmbX1[0] + 0.5;
}

// Soil 0 with n points at X = 0, 1, ..., n - 1: a foundation merge finds n abscissae.
void ManyFoundationPoints(CVeldoApp& app, int n) {
    app.m_nGeomFoundationLayers = 1;
    app.m_nFoundPtsWork[0] = n;
    for (int j = 0; j < n; ++j)
        app.m_dFoundXWork[0][j] = j;
}

TEST(InputDataMenu, FoundationEditorCodesAreReportedForEveryAnalysisType) {
    struct Case {
        int nCode;
        int nUndefinedSoil; // 0-based soil without points, -1 none
        CCheckMessage expected;
    };
    const Case cases[] = {
        {103, -1, NumberedMessage(CAppMessage::FoundationGamma, {3})},
        {205, -1, NumberedMessage(CAppMessage::FoundationPoisson, {5})},
        // A soil without points outranks what the editor said.
        {103, 1, NumberedMessage(CAppMessage::FoundationSoilUndefined, {2})},
        {0, 1, NumberedMessage(CAppMessage::FoundationSoilUndefined, {2})},
    };
    for (int nType : {0, 1, 2}) {
        for (const Case& c : cases) {
            auto app = NewApp(nType);
            // The geometry check would fail too, but an editor code skips it.
            NarrowUpperLayer(*app);
            if (c.nUndefinedSoil >= 0)
                app->m_nFoundPtsSaved[c.nUndefinedSoil] = 0;
            const auto messages = FinishFoundationEditing(*app, {c.nCode, 0}, kDefaultCounts, 1.0);
            ASSERT_EQ(messages.size(), 1u) << nType << " " << c.nCode;
            EXPECT_EQ(messages[0], c.expected);
        }
    }
}

TEST(InputDataMenu, FoundationEditorWithoutCodeChecksTheEmbankmentOfEmbankmentsOnly) {
    for (int nType : {0, 1, 2}) {
        auto app = NewApp(nType);
        NarrowUpperLayer(*app);
        app->m_nEmbGroundNodeIndex[0].fill(-7);
        const auto messages = FinishFoundationEditing(*app, {}, kDefaultCounts, 1.0);
        if (nType == 0) {
            EXPECT_THAT(messages, IsEmpty());
            EXPECT_EQ(app->m_nEmbGroundNodeIndex[0][2], -7) << "footings mark nothing";
        } else {
            EXPECT_THAT(Numbers(messages), ElementsAre("Error No.1014")) << nType;
            // Default merged X 85 + 5j: entries 2 and 3 (95 < x < 105 is 100 only) lie in
            // layer 0's footprint (95, 105); entry 3 is 100.
            EXPECT_EQ(app->m_nEmbGroundNodeIndex[0][3], 3);
            EXPECT_EQ(app->m_nEmbGroundNodeIndex[0][2], -1);
        }
    }
}

TEST(InputDataMenu, MoreThan100MergedPointsAreReportedAndTheListCut) {
    const CCheckMessage k101 = NumberedMessage(CAppMessage::TooManyMergedPoints, {101});
    for (int nType : {1, 2}) {
        auto foundation = NewApp(nType);
        foundation->m_nFoundMergedX = 100; // what the list kept
        auto messages = FinishFoundationEditing(*foundation, {0, 101}, kDefaultCounts, 1.0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], k101);
        EXPECT_EQ(foundation->m_nFoundMergedX, 100);

        auto embankment = NewApp(nType);
        embankment->m_nEmbMergedX = 100;
        messages = FinishEmbankmentEditing(*embankment, {0, 101}, kDefaultCounts, 1.0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].m_sWhatIsWrong, k101.m_sWhatIsWrong);
        EXPECT_EQ(embankment->m_nEmbMergedX, 100);
    }
    // An editor that merged nothing leaves the list's own length to be checked.
    auto app = NewApp(1);
    app->m_nFoundMergedX = 114;
    EXPECT_THAT(Numbers(FinishFoundationEditing(*app, {}, kDefaultCounts, 1.0)),
                ElementsAre("Error No.1005"));
    EXPECT_EQ(app->m_nFoundMergedX, 100);
    // Footings: no merged-point limit is reported.
    auto footings = NewApp(0);
    EXPECT_THAT(FinishFoundationEditing(*footings, {0, 130}, kDefaultCounts, 1.0), IsEmpty());
}

TEST(InputDataMenu, EmbankmentEditorCodeIsReportedInsteadOfTheGeometryCheck) {
    auto app = NewApp(1);
    NarrowUpperLayer(*app);
    EXPECT_THAT(Numbers(FinishEmbankmentEditing(*app, {}, kDefaultCounts, 1.0)),
                ElementsAre("Error No.1014"));
    const auto messages = FinishEmbankmentEditing(*app, {302, 0}, kDefaultCounts, 1.0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], NumberedMessage(CAppMessage::EmbankmentGamma, {2}));
}

// After a simple editor the complex section is regenerated and checked, unless the editor was
// cancelled, the embankment does not fit on the ground, or the ground reaches the
// lowest crest (101 m), which the editor has warned of and the menu's OK refuses. The complex
// section was built with soil 2 at 100.5 m, above soil 1 at 100 m (Warning No.1008 at the centre
// line, 100 m); the simple one now has soil 2 at 100.6 m, so a regeneration shows in the tables.
TEST(InputDataMenu, SimpleEditorsRegenerateTheSectionBeforeItIsChecked) {
    const CCheckMessage kLayerBelow =
        NumberedMessage(CAppMessage::FoundationLayerBelow, {1, 2, 100.0});
    const CCheckMessage kIllogical = NumberedMessage(CAppMessage::EmbankmentIllogical);
    struct Case {
        const char* sName;
        bool bEmbankment;
        bool bCancelled;
        bool bFits; // else crest 2 at 103 m: run 3 / tan 30 = 5.196 m beyond the half width 5 m
        std::vector<CCheckMessage> expected;
        bool bSunken = false; // crest 1 at 100 m, on the ground
    };
    const Case cases[] = {
        {"foundation confirmed", false, false, true, {kLayerBelow}},
        {"foundation cancelled", false, true, true, {}},
        {"foundation refused", false, false, false, {kIllogical}},
        {"foundation sunken", false, false, true, {}, true},
        {"embankment", true, false, true, {kLayerBelow}},
        {"embankment cancelled", true, true, true, {}},
        {"embankment refused", true, false, false, {kIllogical}},
        {"embankment sunken", true, false, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        auto app = NewApp(1);
        app->m_dFoundElevCL[1] = 100.5;
        ASSERT_FALSE(GenerateComplexGeometry(*app));
        app->m_dFoundElevCL[1] = 100.6;
        if (!c.bFits)
            app->m_dEmbankCrest[1] = 103.0;
        if (c.bSunken)
            app->m_dEmbankCrest[0] = 100.0;
        CEditorResult result;
        result.m_bCancelled = c.bCancelled;
        const auto messages = FinishSimpleEditing(
            *app, c.bEmbankment ? CSimpleEditor::Embankment : CSimpleEditor::Foundation, result,
            kDefaultCounts, 1.0);
        EXPECT_EQ(messages, c.expected);
        const bool bRegenerated = !c.bCancelled && c.bFits && !c.bSunken;
        EXPECT_EQ(app->m_dFoundZAtMergedX[1][1], bRegenerated ? 100.6 : 100.5);
    }
}

TEST(InputDataMenu, EnterRegeneratesTheSimpleSectionAndMergesTheFoundation) {
    auto app = NewApp(1);
    app->m_nEmbankLayers = 1; // the generation follows the project's layer count
    const CEnterChecks checks = CheckSectionOnEnter(*app, kDefaultCounts, 0, 1.0);
    EXPECT_FALSE(checks.m_bFault);
    EXPECT_THAT(checks.m_messages, IsEmpty());
    // Crest 101 over 100, slope 30: run 1 / tan 30 = 1.7320508; the corners 95 + run, 105 - run.
    EXPECT_EQ(app->m_nEmbMergedX, 2);
    EXPECT_NEAR(app->m_dEmbMergedX[0], 96.7320508, 1e-6);
    EXPECT_NEAR(app->m_dEmbMergedX[1], 103.2679492, 1e-6);
    // Every soil became one point at the centre line, which the merge put at entry 1.
    EXPECT_EQ(app->m_dFoundMergedX[1], app->m_dCenterLineX);

    auto complex = NewApp(1);
    complex->m_nEmbankLayers = 1;
    CheckSectionOnEnter(*complex, kDefaultCounts, 1, 1.0);
    EXPECT_EQ(complex->m_dEmbMergedX[0], 99.0) << "complex geometry is not regenerated";
}

TEST(InputDataMenu, EnterReportsTheGeometryAndAMergeBeyond100) {
    auto app = NewApp(2);
    NarrowUpperLayer(*app);
    ManyFoundationPoints(*app, 110);
    const CEnterChecks checks = CheckSectionOnEnter(*app, kDefaultCounts, 1, 1.0);
    EXPECT_TRUE(checks.m_bFault);
    ASSERT_THAT(Numbers(checks.m_messages), ElementsAre("Error No.1014", "Error No.1005"));
    EXPECT_EQ(checks.m_messages[1], NumberedMessage(CAppMessage::TooManyMergedPoints, {110}));
    EXPECT_EQ(app->m_nFoundMergedX, 100);

    auto footings = NewApp(0);
    ManyFoundationPoints(*footings, 110);
    EXPECT_FALSE(CheckSectionOnEnter(*footings, kDefaultCounts, 1, 1.0).m_bFault);
}

} // namespace
