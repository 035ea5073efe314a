#pragma once
// "Results of Ultimate Consolidation Settlements -- 1D": the ultimate consolidation settlement
// that the last settlement run computed at each node of its section, with the node's position,
// its ground elevation before and after settlement. A click on a node's number shows the
// settlement of each layer at that node (CSettlSubLayersDlg); the export buttons write the whole
// table (export letter B). The opener sets m_nNodes before DoModal and reads nothing back; the
// dialog changes nothing in the project.

#include "app/gui/kit/CResultTableDlg.h"

#include <array>
#include <string>

class CDatatbl5;

class CResultsSettlement1DDlg : public CResultTableDlg {
public:
    explicit CResultsSettlement1DDlg(QWidget* pParent = nullptr);

    int m_nNodes = 1; // rows of the table: the nodes of the opener's section, 1 to 50

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    std::vector<std::string> ExportLines(CExportKind eKind) const override;

private:
    void OnNodeNumber(long nRow);
    void OnUltimateSettlementEquation();

    CDatatbl5* m_pGrid;
    std::array<std::string, 5> m_sUnitLabels; // statics 1021, 1022, 1025, 1024, 1026
};
