// Input checks and the numbered messages they give, named with their values (AppMessagesTest
// spells the texts).
#include "app/core/InputChecks.h"
#include "app/core/VeldoApp.h"
#include "support/NumberedMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

std::unique_ptr<CVeldoApp> NewApp() {
    return std::make_unique<CVeldoApp>();
}

void ExpectMessage(const std::optional<CCheckMessage>& actual, const CCheckMessage& expected) {
    ASSERT_TRUE(actual.has_value()) << ShownLine(expected);
    EXPECT_EQ(*actual, expected);
}

TEST(InputChecks, CountsOutsideWhatTheProjectHoldsAreRefused) {
    const CCheckMessage kCapacity = NumberedMessage(CAppMessage::TooManyFoundationLayers);
    const CCheckMessage kFoundRange = NumberedMessage(CAppMessage::FoundationLayerRange);
    const CCheckMessage kEmbankRange = NumberedMessage(CAppMessage::EmbankmentLayerRange);
    const CCheckMessage kFootingRange = NumberedMessage(CAppMessage::FootingRange);
    const CCheckMessage kTooManyEmbank = NumberedMessage(CAppMessage::TooManyEmbankmentSoils);
    using enum CInputCount;
    struct Case {
        CInputCount eCount;
        int n;
        std::optional<CCheckMessage> expected; // none: in range
    };
    const Case cases[] = {
        {FoundLayers, 1, std::nullopt},   {FoundLayers, 50, std::nullopt},
        {FoundLayers, 51, kCapacity},     {FoundLayers, 0, kFoundRange},
        {FoundLayers, -4, kFoundRange},   {EmbankLayers, 0, std::nullopt},
        {EmbankLayers, 20, std::nullopt}, {EmbankLayers, 21, kTooManyEmbank},
        {EmbankLayers, -1, kEmbankRange}, {Footings, 0, std::nullopt},
        {Footings, 100, std::nullopt},    {Footings, 101, kFootingRange},
        {Footings, -1, kFootingRange},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckCount(c.eCount, c.n), c.expected) << c.n;
    }

    // The first count out of range is named, foundation layers first.
    EXPECT_FALSE(CheckCounts({50, 20, 100}));
    const auto fault = CheckCounts({51, -1, 101});
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->m_eCount, FoundLayers);
    EXPECT_EQ(fault->m_message.m_sErrorNo, "Error No.1007");
    const auto footings = CheckCounts({2, 2, 101});
    ASSERT_TRUE(footings);
    EXPECT_EQ(footings->m_eCount, Footings);
}

TEST(InputChecks, LeavingACountEditKeepsOnlyCountsInRange) {
    using enum CInputCount;
    // Too many embankment layers become 20 and are kept; every other refusal keeps nothing.
    const CCountEntry embank25 = EnterCount(EmbankLayers, 25);
    EXPECT_EQ(embank25.m_nCount, 20);
    EXPECT_TRUE(embank25.m_bKept);
    ExpectMessage(embank25.m_message, NumberedMessage(CAppMessage::TypedEmbankmentLayers, {25}));
    struct Case {
        CInputCount eCount;
        int nTyped;
        bool bKept;
        const char* sErrorNo;
    };
    const Case cases[] = {
        {FoundLayers, 51, false, "Error No.1007"},
        {FoundLayers, 0, false, "Error No.1012"},
        {FoundLayers, 3, true, nullptr},
        {EmbankLayers, -2, false, "Error No.1012"},
        {EmbankLayers, 0, true, nullptr},
        {Footings, 101, false, "Error No.1012"},
        {Footings, 7, true, nullptr},
    };
    for (const Case& c : cases) {
        const CCountEntry entry = EnterCount(c.eCount, c.nTyped);
        EXPECT_EQ(entry.m_nCount, c.nTyped);
        EXPECT_EQ(entry.m_bKept, c.bKept) << c.nTyped;
        EXPECT_EQ(entry.m_message ? entry.m_message->m_sErrorNo : "", c.sErrorNo ? c.sErrorNo : "")
            << c.nTyped;
    }
}

TEST(InputChecks, MergedPointCountAbove100) {
    EXPECT_FALSE(CheckMergedPointCount(100));
    ASSERT_TRUE(CheckMergedPointCount(101));
    EXPECT_EQ(CheckMergedPointCount(101)->m_sErrorNo, "Error No.1005");
}

TEST(InputChecks, SimpleEmbankmentMustFitItsFootprint) {
    struct Case {
        double dSlope;
        int nLayers;
        double dCrest1;
        double dCrest0;
        bool bFits;
        const char* why;
    };
    // Foundation top 100, width 10: a layer fits while (crest - 100) / tan(slope) <= 5.
    const Case cases[] = {
        {30.0, 2, 102.0, 101.0, true, "runs 1.732 and 3.464"},
        {30.0, 2, 103.0, 101.0, false, "run of layer 1: 3 / tan 30 = 5.196"},
        {30.0, 1, 103.0, 101.0, true, "layer 1 is not in use"},
        {89.9, 2, 103.0, 101.0, true, "steep"},
        {0.0, 1, 103.0, 100.0, false, "flat slope, crest on the foundation: 0 / 0"},
        {0.0, 1, 103.0, 101.0, false, "flat slope: infinite run"},
        {90.0, 2, 103.0, 101.0, false, "vertical"},
        {120.0, 2, 103.0, 101.0, false, "negative run"},
        {-10.0, 2, 103.0, 101.0, false, "negative run"},
    };
    for (const Case& c : cases) {
        auto app = NewApp();
        app->m_dFoundElevCL[0] = 100.0;
        app->m_dEmbankWidth = 10.0;
        app->m_dEmbankSlope = c.dSlope;
        app->m_nEmbankLayers = c.nLayers;
        app->m_dEmbankCrest[0] = c.dCrest0;
        app->m_dEmbankCrest[1] = c.dCrest1;
        const auto result = CheckSimpleEmbankmentFits(*app);
        if (c.bFits)
            EXPECT_FALSE(result) << c.why;
        else
            ExpectMessage(result, NumberedMessage(CAppMessage::EmbankmentIllogical));
    }
}

TEST(InputChecks, SunkenSimpleGeometryIsRefusedOnOkAndCancel) {
    auto app = NewApp();
    app->m_nGeometryType = 1;
    app->m_dEmbankCrest[0] = 101.0;
    app->m_dFoundElevCL[0] = 100.99;
    EXPECT_FALSE(CheckNotSunkenOnOk(*app, 0));
    EXPECT_FALSE(CheckNotSunkenOnCancel(*app, 0));
    for (double dTop : {101.0, 102.0}) {
        app->m_dFoundElevCL[0] = dTop;
        ExpectMessage(CheckNotSunkenOnOk(*app, 0), NumberedMessage(CAppMessage::SunkenOnOk));
        ExpectMessage(CheckNotSunkenOnCancel(*app, 0),
                      NumberedMessage(CAppMessage::SunkenOnCancel));
    }
}

TEST(InputChecks, OnlyA2DSimpleGeometryCanBeSunken) {
    // Footings and approximate 3D cannot reach the simple editors, and complex geometry does
    // not read the crests: none of them may be trapped by the crest members.
    auto app = NewApp();
    app->m_dEmbankCrest[0] = 101.0;
    app->m_dFoundElevCL[0] = 101.0;
    const std::pair<int, int> free[] = {{0, 1}, {2, 1}, {1, 1}, {-1, 0}};
    for (const auto& [nType, bComplex] : free) {
        app->m_nGeometryType = nType;
        EXPECT_FALSE(CheckNotSunkenOnOk(*app, bComplex)) << nType;
        EXPECT_FALSE(CheckNotSunkenOnCancel(*app, bComplex)) << nType;
    }
}

TEST(InputChecks, EditorCodesBecomeNumberedMessages) {
    struct Case {
        int nCode;
        std::optional<CCheckMessage> expected; // none: no message
    };
    const Case foundation[] = {
        {0, std::nullopt},
        {100, std::nullopt},
        {101, NumberedMessage(CAppMessage::FoundationGamma, {1})},
        {150, NumberedMessage(CAppMessage::FoundationGamma, {50})},
        {151, std::nullopt},
        {203, NumberedMessage(CAppMessage::FoundationPoisson, {3})},
        {301, NumberedMessage(CAppMessage::FoundationSoilUndefined, {1})},
        {350, NumberedMessage(CAppMessage::FoundationSoilUndefined, {50})},
        {351, std::nullopt},
    };
    for (const Case& c : foundation) {
        EXPECT_EQ(FoundationEditorMessage(c.nCode), c.expected) << c.nCode;
    }
    const Case embankment[] = {
        {101, std::nullopt},
        {301, NumberedMessage(CAppMessage::EmbankmentGamma, {1})},
        {320, NumberedMessage(CAppMessage::EmbankmentGamma, {20})},
        {321, std::nullopt},
    };
    for (const Case& c : embankment) {
        EXPECT_EQ(EmbankmentEditorMessage(c.nCode), c.expected) << c.nCode;
    }
}

TEST(InputChecks, FirstSoilWithoutCommittedPointsGivesItsCode) {
    auto app = NewApp();
    app->m_nFoundPtsSaved[0] = 5;
    app->m_nFoundPtsSaved[1] = 0;
    app->m_nFoundPtsSaved[2] = 0;
    EXPECT_EQ(UndefinedFoundationSoilCode(*app, 3), 302);
    EXPECT_EQ(UndefinedFoundationSoilCode(*app, 1), 0);
}

// Two embankment layers and two soils that pass every check:
//   embankment ends 90 and 110 for both; merged 95, 100, 105 with layer 0 at 101 and layer 1 at
//   102; committed points 95 .. 105; soils at 100 and 99 on merged -100000, 90, 100, 110.
void SetPassingGeometry(CVeldoApp& app) {
    for (int i = 0; i < 2; ++i) {
        app.m_dEmbX1[i] = 90.0;
        app.m_dEmbX2[i] = 110.0;
        app.m_nEmbPtsSaved[i] = 3;
        for (int j = 0; j < 3; ++j) {
            app.m_dEmbXSaved[i][j] = 95.0 + 5.0 * j;
            app.m_dEmbZAtMergedX[i][j] = 101.0 + i;
        }
    }
    app.m_nEmbMergedX = 3;
    for (int j = 0; j < 3; ++j)
        app.m_dEmbMergedX[j] = 95.0 + 5.0 * j;
    app.m_nFoundMergedX = 3;
    const double xs[] = {-100000.0, 90.0, 100.0, 110.0};
    for (int j = 0; j < 4; ++j) {
        app.m_dFoundMergedX[j] = xs[j];
        app.m_dFoundZAtMergedX[0][j] = 100.0;
        app.m_dFoundZAtMergedX[1][j] = 99.0;
    }
}

TEST(InputChecks, EmbankmentGeometryCodesAndMessagesInBothUnitSystems) {
    struct Case {
        std::function<void(CVeldoApp&)> change;
        int nCode;
        std::optional<CCheckMessage> si;      // none: no message
        std::optional<CCheckMessage> english; // x times 3.28084, "%.2f"; none: as in SI
    };
    using enum CAppMessage;
    const Case cases[] = {
        {[](CVeldoApp& a) { a.m_dEmbX1[1] = 90.01; }, 402,
         NumberedMessage(NarrowerFootprintX1, {2}), std::nullopt},
        {[](CVeldoApp& a) { a.m_dEmbX2[1] = 109.99; }, 502,
         NumberedMessage(NarrowerFootprintX2, {2}), std::nullopt},
        {[](CVeldoApp& a) { a.m_dEmbZAtMergedX[0][1] = 102.5; }, 601,
         NumberedMessage(EmbankmentLayerAbove, {1, 2, 100.0}),
         NumberedMessage(EmbankmentLayerAbove, {1, 2, 328.08})},
        {[](CVeldoApp& a) { a.m_dEmbXSaved[1][0] = 89.0; }, 702,
         NumberedMessage(EmbankmentPointLeftOfX1, {1, 2, 89.0}),
         NumberedMessage(EmbankmentPointLeftOfX1, {1, 2, 291.99})},
        {[](CVeldoApp& a) { a.m_dEmbXSaved[0][2] = 111.0; }, 801,
         NumberedMessage(EmbankmentPointRightOfX2, {3, 1, 111.0}),
         NumberedMessage(EmbankmentPointRightOfX2, {3, 1, 364.17})},
        // Any point, not only the first or the last: one typed at 200 at the top of the table
        // is named, not the X where the merged layers it spoils cross.
        {[](CVeldoApp& a) {
             a.m_dEmbXSaved[1][0] = 200.0;
             a.m_dEmbZAtMergedX[0][1] = 102.5;
         },
         802, NumberedMessage(EmbankmentPointRightOfX2, {1, 2, 200.0}),
         NumberedMessage(EmbankmentPointRightOfX2, {1, 2, 656.17})},
        {[](CVeldoApp& a) { a.m_dEmbXSaved[1][2] = 97.0; }, 1002,
         NumberedMessage(EmbankmentPointUnordered, {3, 2, 97.0}),
         NumberedMessage(EmbankmentPointUnordered, {3, 2, 318.24})},
        // Points of equal X are a vertical step, not out of order.
        {[](CVeldoApp& a) { a.m_dEmbXSaved[1][2] = 100.0; }, 0, std::nullopt, std::nullopt},
        // Layers that meet, and points on the ends of their footprint, as arithmetic leaves them
        // (a few units in the last place apart) are no fault: a layer at 102 + 1e-13 on one at
        // 102, a point 1e-13 left of X1, a soil 1e-13 below the one beneath it. A micron more is.
        {[](CVeldoApp& a) {
             a.m_dEmbZAtMergedX[0][1] = 102.0 + 1e-13;
             a.m_dEmbXSaved[1][0] = 90.0 - 1e-13;
             a.m_dFoundZAtMergedX[1][2] = 100.0 + 1e-13;
         },
         0, std::nullopt, std::nullopt},
        {[](CVeldoApp& a) { a.m_dEmbZAtMergedX[0][1] = 102.0 + 2e-6; }, 601,
         NumberedMessage(EmbankmentLayerAbove, {1, 2, 100.0}),
         NumberedMessage(EmbankmentLayerAbove, {1, 2, 328.08})},
        {[](CVeldoApp& a) { a.m_dFoundZAtMergedX[0][2] = 98.0; }, 901,
         NumberedMessage(FoundationLayerBelow, {1, 2, 100.0}),
         NumberedMessage(FoundationLayerBelow, {1, 2, 328.08})},
        // Entry 0 is checked, but its abscissa is the sentinel: entry 1's X is reported.
        {[](CVeldoApp& a) { a.m_dFoundZAtMergedX[0][0] = 98.0; }, 901,
         NumberedMessage(FoundationLayerBelow, {1, 2, 90.0}),
         NumberedMessage(FoundationLayerBelow, {1, 2, 295.28})},
        // The first failing check decides.
        {[](CVeldoApp& a) {
             a.m_dFoundZAtMergedX[0][2] = 98.0;
             a.m_dEmbXSaved[1][0] = 89.0;
         },
         702, NumberedMessage(EmbankmentPointLeftOfX1, {1, 2, 89.0}),
         NumberedMessage(EmbankmentPointLeftOfX1, {1, 2, 291.99})},
        // A layer without committed points has no point to check.
        {[](CVeldoApp& a) {
             a.m_dEmbXSaved[0][2] = 111.0;
             a.m_nEmbPtsSaved[0] = 0;
         },
         0, std::nullopt, std::nullopt},
        {[](CVeldoApp&) {}, 0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        for (double f : {1.0, 3.28084}) {
            auto app = NewApp();
            SetPassingGeometry(*app);
            c.change(*app);
            const CGeometryCheck result = CheckEmbankmentGeometry(*app, 2, 2, f);
            const auto& expected = f == 1.0 || !c.english ? c.si : c.english;
            EXPECT_EQ(result.m_nCode, c.nCode) << (expected ? ShownLine(*expected) : "");
            EXPECT_EQ(result.m_message, expected);
        }
    }
}

TEST(InputChecks, EmbankmentGeometryChecksOnlyTheLayersInUse) {
    auto app = NewApp();
    SetPassingGeometry(*app);
    app->m_dEmbX1[1] = 90.01;
    app->m_dFoundZAtMergedX[0][2] = 98.0;
    EXPECT_EQ(CheckEmbankmentGeometry(*app, 1, 1, 1.0).m_nCode, 0);
}

TEST(InputChecks, FootingOrdersAndLargestLoad) {
    struct Case {
        double lowerEdge[3]; // Y - B/2
        double rightEdge[3]; // X + L/2
        double load[3];
        int orderY[3];
        int orderX[3];
        double dMaxLoad;
    };
    const Case cases[] = {
        {{2, 5, 5}, {7, 3, 3}, {3, 7, -1}, {1, 2, 0}, {1, 2, 0}, 7.0},
        {{1, 2, 3}, {1, 2, 3}, {-1, -2, -3}, {2, 1, 0}, {0, 1, 2}, 0.0},
        // Keys beyond +-10,000,000 still take their place.
        {{2, -2e7, 5}, {3, 2e7, 1}, {0, 0, 0}, {2, 0, 1}, {2, 0, 1}, 0.0},
    };
    for (const Case& c : cases) {
        auto app = NewApp();
        app->m_nFootings = 3;
        app->m_nFootingOrderX.fill(99);
        app->m_nFootingOrderY.fill(99);
        for (int i = 0; i < 3; ++i) {
            // B = 2 and L = 4, so the centre lies 1 above the lower edge and 2 left of the
            // right edge.
            app->m_dFootingB[i] = 2.0;
            app->m_dFootingY[i] = c.lowerEdge[i] + 1.0;
            app->m_dFootingL[i] = 4.0;
            app->m_dFootingX[i] = c.rightEdge[i] - 2.0;
            app->m_dFootingQ[i] = c.load[i];
        }
        UpdateFootingOrders(*app);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(app->m_nFootingOrderY[i], c.orderY[i]) << i;
            EXPECT_EQ(app->m_nFootingOrderX[i], c.orderX[i]) << i;
        }
        EXPECT_EQ(app->m_nFootingOrderY[3], 99);
        EXPECT_EQ(app->m_nFootingOrderX[3], 99);
        EXPECT_EQ(app->m_dMaxFootingLoad, c.dMaxLoad);
    }
}

TEST(InputChecks, MaxFootingLoadIsTheLargestPositiveLoad) {
    auto app = NewApp();
    app->m_nFootings = 2;
    app->m_dFootingQ[0] = -5.0;
    app->m_dFootingQ[1] = 0.0;
    app->m_dFootingQ[2] = 500.0; // not one of the project's footings
    EXPECT_EQ(MaxFootingLoad(*app), 0.0);
    app->m_dFootingQ[1] = 200.0;
    EXPECT_EQ(MaxFootingLoad(*app), 200.0);
}

TEST(InputChecks, FootingCountBeyondTheTableIsReadOnlyAsFarAsTheTable) {
    auto app = NewApp();
    app->m_nFootings = 150;
    for (int i = 0; i < kMaxFootings; ++i) {
        app->m_dFootingY[i] = i; // lower edges ascend with the index
        app->m_dFootingB[i] = 0.0;
    }
    UpdateFootingOrders(*app);
    EXPECT_EQ(app->m_nFootingOrderY[0], 99);
    EXPECT_EQ(app->m_nFootingOrderY[99], 0);
}

TEST(InputChecks, SubLayerPercentagesMustEachLieWithin0To100AndTotalExactly100) {
    struct Case {
        int nCount;
        int percent[3];
        std::optional<CCheckMessage> expected; // none: passes
    };
    const Case cases[] = {
        {3, {30, 30, 30}, NumberedMessage(CAppMessage::SubLayerPercentages, {2, 3, 90})},
        {0, {100, 0, 0}, NumberedMessage(CAppMessage::SubLayerPercentages, {2, 0, 0})},
        {2, {50, 50, 7}, std::nullopt},
        // Eleven sub-layers of 10 % (the first ten of the table, 100 % in all): more than a
        // layer holds.
        {11, {10, 10, 10}, NumberedMessage(CAppMessage::SubLayerPercentages, {2, 11, 100})},
        // Totals of 100 with a sub-layer outside its layer: that sub-layer is named, with its
        // value, never the total.
        {2, {110, -10, 7}, NumberedMessage(CAppMessage::SubLayerPercentRange, {1, 2, 110})},
        {3, {60, -10, 50}, NumberedMessage(CAppMessage::SubLayerPercentRange, {2, 2, -10})},
    };
    for (const Case& c : cases) {
        auto app = NewApp();
        app->m_nFoundLayers = 3;
        app->m_bLayerConsolidates.fill(0);
        app->m_bLayerConsolidates[1] = 1;
        app->m_nSubLayerCount[1] = c.nCount;
        app->m_nSubLayerPercent[1].fill(10);
        for (int k = 0; k < 3; ++k)
            app->m_nSubLayerPercent[1][k] = c.percent[k];
        app->m_nInhomogeneousLayer = -1;
        const auto result = CheckSubLayerPercentages(*app);
        EXPECT_EQ(app->m_nInhomogeneousLayer, 2);
        EXPECT_EQ(result, c.expected);
    }
}

TEST(InputChecks, SubLayerCheckStopsAtTheFirstFailingLayer) {
    auto app = NewApp();
    app->m_nFoundLayers = 4;
    app->m_bLayerConsolidates.fill(0);
    for (int L : {0, 2, 3}) {
        app->m_bLayerConsolidates[L] = 1;
        app->m_nSubLayerCount[L] = 1;
        app->m_nSubLayerPercent[L][0] = L == 0 ? 100 : 60;
    }
    app->m_bLayerConsolidates[4] = 1; // beyond the layer count
    const auto result = CheckSubLayerPercentages(*app);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, NumberedMessage(CAppMessage::SubLayerPercentages, {3, 1, 60}));
    EXPECT_EQ(app->m_nInhomogeneousLayer, 3);
}

} // namespace
