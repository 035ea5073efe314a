#pragma once
// The ultimate consolidation settlement of each foundation layer at one node of the last
// settlement run: the layer's top and bottom there, its share of the settlement, and the
// effective overburden, preconsolidation and added stresses near its top and its bottom; "N/A"
// for the stresses of a layer that does not consolidate. The export buttons write the table
// (export letter E). The opener sets the node and the layer count before DoModal; the dialog
// changes nothing in the project.

#include "app/gui/kit/CResultTableDlg.h"

#include <array>
#include <string>

class CDatatbl5;

class CSettlSubLayersDlg : public CResultTableDlg {
public:
    explicit CSettlSubLayersDlg(QWidget* pParent = nullptr);

    int m_nLayerCount = 0; // rows: the foundation layers, 1 to 50
    int m_nNodeIndex = 0;  // the node, 0-based

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    std::vector<std::string> ExportLines(CExportKind eKind) const override;

private:
    CDatatbl5* m_pGrid;
    std::string m_sTotalSettlement;            // static 1120
    std::array<std::string, 3> m_sLengthUnits; // statics 1021, 1022, 1025
    std::array<std::string, 6> m_sStressUnits; // statics 1024, 1026, 1029, 1027, 1028, 1030
};
