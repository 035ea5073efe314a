#pragma once
// "Total Settlements": the settlement of every foundation layer at the eleven tabulated times t0
// to t10 of the last time-rate run or of a stage, and above each column the sum over all layers,
// the cumulative settlement of the consolidating layers (export K). The opener sets which run it
// shows. It changes nothing in the project.

#include "platform/CDialog.h"
#include "results/core/StagedResultTables.h"

#include <array>
#include <string>

class CDatatbl5;

class CTotalSettlementsDlg : public CDialog {
public:
    explicit CTotalSettlementsDlg(QWidget* pParent = nullptr);

    int m_bStaged = 0;   // 0 the time-rate run, 1 a stage
    int m_nStage = 1;    // 1-based (staged only)
    int m_nUe0Radio = 0; // time-rate only: 1 user-defined initial pressures

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    CConsolidationShown Shown() const;
    void OnSaveAsText();
    void OnExportToExcel();

    CDatatbl5* m_pGrid;
    std::string m_sUnit;                      // static 1021
    std::array<std::string, kTimes> m_sTotal; // statics 1427 to 1437
};
