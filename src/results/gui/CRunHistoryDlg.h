#pragma once
// The twin run-history dialogs, "History -- Settlement Analysis" (CHistorySettleDlg) and
// "History -- Stage Construction" (CHistoryStageDlg): fifteen remembered runs with the position
// of the section, the ultimate settlement, the time reached, the settlement reached then and the
// lowest degree of consolidation, and a remark the user types into the table.
//
// "OK to Save" stores the opener's last run as a case, "Move" moves a case to another number,
// "Delete" and "Clear &All Data" empty cases; all of them work on a copy, which OK writes into the
// project (marking it changed) and Cancel drops. Remarks typed into the table are kept through
// every button. Enter in one of the four number fields moves to the next; Enter on OK commits.
//
// The opener sets the case members (the staged section's position in display units, the layers'
// degrees of consolidation of its last computation, their minimum over the consolidating layers
// and the days they were reached at) and reads nothing back; a settlement case stands at the first
// node of the project's last one-dimensional run. An opener whose last run's results are not
// current clears m_bCanSaveLastRun: "OK to Save" and its case number are greyed, and the other
// cases can still be moved, deleted and remarked.

#include "platform/CDialog.h"
#include "results/core/RunHistory.h"

#include <array>

class CDatatbl5;

class CRunHistoryDlg : public CDialog {
public:
    double m_dCaseX = 0.0;                           // display length, staged runs
    double m_dCaseY = 0.0;                           // display length, staged runs
    std::array<double, kMaxFoundLayers> m_dLayerU{}; // %
    double m_dMinLayerU = 0.0;                       // %
    double m_dCaseDays = 0.0;                        // days the degrees were reached at
    int m_bCanSaveLastRun = 1;

protected:
    CRunHistoryDlg(CRunHistoryKind eKind, QWidget* pParent);
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnOkToSave();
    void OnMove();
    void OnDelete();
    void OnClearAllData();
    // The remarks as the user typed them into the table.
    void ReadRemarks();
    void RefillHistoryGrid();

    const CRunHistoryKind m_eKind;
    double m_dLengthFactor = 1.0;
    CHistoryRows m_rows;   // the working copy, display units
    int m_nSaveCase = 0;   // edit 1363, 0 to 15
    int m_nMoveFrom = 0;   // edit 1318
    int m_nMoveTo = 0;     // edit 1342
    int m_nDeleteCase = 0; // edit 1348
    CDatatbl5* m_pGrid;
};
