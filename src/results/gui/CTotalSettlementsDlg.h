#pragma once
// "Total Settlements": the settlement of every foundation layer at the eleven tabulated times t0
// to t10 of the last time-rate run or of a stage, and above each column the sum over all layers,
// the cumulative settlement of the consolidating layers (export K). The opener sets which run it
// shows. It changes nothing in the project.

#include "app/gui/kit/CResultTableDlg.h"
#include "results/core/StagedResultTables.h"

#include <array>
#include <string>
#include <vector>

class CDatatbl5;

class CTotalSettlementsDlg : public CResultTableDlg {
public:
    explicit CTotalSettlementsDlg(QWidget* pParent = nullptr);

    CConsolidationShown m_shown; // the run or stage shown

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    std::vector<std::string> ExportLines(CExportKind eKind) const override;

private:
    CDatatbl5* m_pGrid;
    std::string m_sUnit;                      // static 1021
    std::array<std::string, kTimes> m_sTotal; // statics 1427 to 1437
};
