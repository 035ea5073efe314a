// Whether two settlement sections compute at the nodes as the settlement dialog shows them.

#include "settlement/core/SettlementSection.h"

#include <gtest/gtest.h>

namespace {

// Sections hold metres, and dLengthFactor scales them to the feet the dialog shows, so each typed
// value below is divided by this factor to get back to metres.
constexpr double kFeetPerMetre = 3.28084;

// 95 m is 311.67979 ft, which the dialog's edits show as 311.680.
CSettlementSection FeetSection() {
    CSettlementSection s;
    s.dFrom = 95.0;
    s.dTo = 105.0;
    // With one node, To is not compared: the "To of a single node" case moves it to 50 m and still
    // expects the same nodes.
    s.nNodes = 1;
    s.dLengthFactor = kFeetPerMetre;
    s.nIncrements1 = 20;
    s.nIncrements2 = 20;
    s.dTolerance = 1e-6;
    return s;
}

TEST(SettlementSection, NodesAreTheSameWhereTheFieldsShowTheSameDigits) {
    const struct {
        const char* what;
        void (*change)(CSettlementSection&);
        bool bSame;
    } cases[] = {
        {"unchanged", [](CSettlementSection&) {}, true},
        {"From typed as shown, 311.68 ft",
         [](CSettlementSection& s) { s.dFrom = 311.68 / kFeetPerMetre; }, true},
        {"From 320 ft", [](CSettlementSection& s) { s.dFrom = 320.0 / kFeetPerMetre; }, false},
        {"From a thousandth of a foot off",
         [](CSettlementSection& s) { s.dFrom = 311.681 / kFeetPerMetre; }, false},
        {"To of a single node", [](CSettlementSection& s) { s.dTo = 50.0; }, true},
        {"a count below 1 computes one node", [](CSettlementSection& s) { s.nNodes = 0; }, true},
        {"two nodes", [](CSettlementSection& s) { s.nNodes = 2; }, false},
        {"the other view", [](CSettlementSection& s) { s.nAlongY = 1; }, false},
        {"section Y", [](CSettlementSection& s) { s.dSectionY = 1.0; }, false},
        {"section X", [](CSettlementSection& s) { s.dSectionX = 1.0; }, false},
        {"integration", [](CSettlementSection& s) { s.nIncrements1 = 40; }, false},
        {"slice thickness", [](CSettlementSection& s) { s.dSliceThickness = 0.5; }, false},
    };
    for (const auto& c : cases) {
        CSettlementSection shown = FeetSection();
        c.change(shown);
        // Each case is compared with a fresh FeetSection at 3 decimals in feet. For example,
        // 311.68 / 3.28084 m shows as 311.680 ft, which matches 95 m. But 311.681 ft shows as
        // 311.681, so it does not match.
        EXPECT_EQ(SameNodesShown(FeetSection(), shown, 3), c.bSame) << c.what;
    }
}

TEST(SettlementSection, TheToOfALineOfNodesCounts) {
    CSettlementSection run = FeetSection();
    run.nNodes = 5;
    CSettlementSection shown = run;
    // 105.1 m is 344.816 ft, so with five nodes the changed To gives different nodes.
    shown.dTo = 105.1;
    EXPECT_FALSE(SameNodesShown(run, shown, 3));
    // 344.488 / 3.28084 m shows again as 344.488 ft, which is the same as 105 m × 3.28084 =
    // 344.4882 rounded to 3 decimals.
    shown.dTo = 344.488 / kFeetPerMetre; // 105 m as the edit shows it in feet
    EXPECT_TRUE(SameNodesShown(run, shown, 3));
}

} // namespace
