/*
 * Checks the text built for the staged-run buttons and the loading-history table. Captions embed
 * the stage number; each history row pairs a layer label with a day count printed to two decimals.
 * Each case feeds the first four entries of the top array and a stage count, then compares the
 * first five labels, three day cells and every row's not-applicable flag.
 */
#include "staged/core/StagedLabels.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(StagedLabels, ButtonCaptions) {
    // The results caption keeps two spaces before '#'.
    EXPECT_EQ(StageResultsCaption(1), "Results of Stage  # 1");
    EXPECT_EQ(StageResultsCaption(12), "Results of Stage  # 12");
    EXPECT_EQ(NextStageCaption(2), "Next Stage ( # 2 )");
    EXPECT_EQ(RerunStageCaption(3), "Rerun Stage ( # 3 )");
}

// One history case: its expected labels for rows 0 to 4 and the first row flagged not applicable.
struct CHistoryCase {
    const char* sName;
    std::array<int, 4> top; // first entries; the rest 0
    int nStages;
    std::array<const char*, 5> labels; // rows 0..4
    int nFirstNotApplicable;           // -1: none marked
};

TEST(StagedLabels, LoadingHistoryRows) {
    const CHistoryCase cases[] = {
        {"a stage lowering the top ends the history",
         {0, 1, 3, 3},
         4,
         {"Layer # 1", "Layer # 2", "Layers # 3 thru # 4", "Layer # 4", "N / A"},
         -1},
        {"first stage of three layers",
         {2, 2, 3, 3},
         4,
         {"Layers #1 thru # 3", "Layer # 3", "Layer # 4", "Layer # 4", "N / A"},
         -1},
        {"first stage of two layers, then waiting",
         {1, 1, 1, 1},
         2,
         {"Layers #1 thru # 2", "Layer # 2", "Layer # 2", "Layer # 2", "N / A"},
         -1},
        {"a single stage of the first layer",
         {0, 0, 0, 0},
         1,
         {"Layer # 1", "Layer # 1", "Layer # 1", "Layer # 1", "Layer # 1"},
         1},
    };
    for (const CHistoryCase& c : cases) {
        SCOPED_TRACE(c.sName);
        // Zero-initialised, so entries past the case's four stay 0; day i is 30 (i + 1), so row 99
        // would read 3000.00.
        std::array<int, kHistoryStages> top{};
        std::array<double, kHistoryStages> days{};
        for (std::size_t i = 0; i < days.size(); ++i)
            days[i] = 30.0 * static_cast<double>(i + 1);
        std::copy(c.top.begin(), c.top.end(), top.begin());
        const auto rows = LoadingHistoryRows(top, days, c.nStages);
        for (std::size_t i = 0; i < c.labels.size(); ++i)
            EXPECT_EQ(rows[i].sLayers, c.labels[i]) << i;
        // Row 4 reading "N / A" marks an ended history; row 99 then shows "N/A", spelled without
        // spaces.
        const bool bEnded = rows[4].sLayers == "N / A";
        EXPECT_EQ(rows[0].sDays, "30.00");
        EXPECT_EQ(rows[3].sDays, "120.00");
        EXPECT_EQ(rows[99].sDays, bEnded ? "N/A" : "3000.00");
        // Rows at or past nFirstNotApplicable are flagged; with -1 none are, even where a label
        // reads "N / A".
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].bNotApplicable,
                      c.nFirstNotApplicable >= 0 && static_cast<int>(i) >= c.nFirstNotApplicable)
                << i;
    }
}

} // namespace
