/*
 * Formats the stage button captions and fills the loading-history rows. Each row's label compares
 * a stage's top layer with the top layer of the stage before it, so the rows must be built in
 * stage order, carrying nPrevious forward.
 */
#include "staged/core/StagedLabels.h"

#include "app/core/NumberText.h"

#include <algorithm>

std::string StageResultsCaption(int nStage) {
    return "Results of Stage  # " + IntText(nStage);
}

std::string NextStageCaption(int nStage) {
    return "Next Stage ( # " + IntText(nStage) + " )";
}

std::string RerunStageCaption(int nStage) {
    return "Rerun Stage ( # " + IntText(nStage) + " )";
}

namespace {

// The label of a stage whose top layer index is nTop after a stage whose index was nPrevious.
std::string AddedLayersLabel(int i, int nTop, int nPrevious) {
    // Worked results: i = 0 and nTop = 2 gives "Layers #1 thru # 3". nPrevious = 2 and nTop = 5
    // gives "Layers # 4 thru # 6". nPrevious = nTop = 4 gives "Layer # 5".
    const std::string sTop = IntText(nTop + 1);
    if (i == 0 && nTop == 0)
        return "Layer # 1";
    if (i == 0)
        return "Layers #1 thru # " + sTop;
    if (nTop > nPrevious + 1)
        return "Layers # " + IntText(nPrevious + 2) + " thru # " + sTop;
    // One layer added, or none (a waiting stage): the stage's top layer.
    return "Layer # " + sTop;
}

} // namespace

std::array<CStageHistoryRow, kHistoryStages>
LoadingHistoryRows(std::span<const int, kHistoryStages> topLayers,
                   std::span<const double, kHistoryStages> days, int nStages) {
    std::array<CStageHistoryRow, kHistoryStages> rows{};
    bool bEnded = false;
    int nPrevious = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int nTop = topLayers[i];
        // Once a top drops below the previous one, bEnded stays set, so every later row reads N/A
        // even if its top rises again. These rows keep bNotApplicable false.
        if (bEnded || nTop < nPrevious) {
            bEnded = true;
            rows[i] = {"N / A", "N/A", false};
            continue;
        }
        rows[i] = {AddedLayersLabel(static_cast<int>(i), nTop, nPrevious), FixedText(days[i], 2),
                   false};
        nPrevious = nTop;
    }
    // Marking rows from nStages on happens only when no drop ended the history.
    if (!bEnded)
        for (std::size_t i = static_cast<std::size_t>(std::clamp(nStages, 0, kHistoryStages));
             i < rows.size(); ++i)
            rows[i].bNotApplicable = true;
    return rows;
}
