#pragma once
// Texts that staged construction derives from its stage state: the captions of the RESULTS and
// Next Step buttons and the rows of the loading-history table. Numbers are written without
// regard to the process locale.

#include "app/core/VeldoApp.h"

#include <array>
#include <span>
#include <string>

// "Results of Stage  # s" (two blanks before the #), s being the stage shown.
std::string StageResultsCaption(int nStage);
// "Next Stage ( # s )", s being the stage that comes next.
std::string NextStageCaption(int nStage);
// "Rerun Stage ( # s )", s being the stage to compute again.
std::string RerunStageCaption(int nStage);

// One row of the loading-history table: the layers a stage added, its days ("%.2f"), and
// whether both cells are marked not applicable (rows past the recorded stages).
struct CStageHistoryRow {
    std::string sLayers;
    std::string sDays;
    bool bNotApplicable = false;
};

// The hundred rows of the loading history from the top-layer indices (0-based) and the days of
// each stage, nStages of them recorded. A stage that loads fewer layers than the one before
// ends the history: it and every later row read "N / A" and "N/A". When nothing ended it, the
// rows from nStages on are marked not applicable (nStages is clamped to 0..100).
std::array<CStageHistoryRow, kHistoryStages>
LoadingHistoryRows(std::span<const int, kHistoryStages> topLayers,
                   std::span<const double, kHistoryStages> days, int nStages);
