#pragma once
// "History of Loading": the stages of the staged-construction dialog, the embankment layers each
// added and its days of consolidation, one row per entry of the hundred-entry lists. Its delete
// button empties the project's recorded loading history and closes with OK; the opener reads
// m_bHistoryDeleted and closes as well. RETURN changes nothing.

#include "app/core/VeldoApp.h"
#include "platform/CDialog.h"

#include <array>
#include <span>

class CDatatbl5;

class CViewStagesDlg : public CDialog {
public:
    // Copies of the staged-construction dialog's lists: the 0-based top loading layer and the
    // days of each stage.
    CViewStagesDlg(std::span<const int, kHistoryStages> topLayers,
                   std::span<const double, kHistoryStages> days, QWidget* pParent = nullptr);

    std::array<int, kHistoryStages> m_nStageTopLayerList{};
    std::array<double, kHistoryStages> m_dStageDaysList{};
    int m_bHistoryDeleted = 0;

protected:
    bool OnInitDialog() override;

private:
    void OnDeleteHistory();

    CDatatbl5* m_pGrid;
};
