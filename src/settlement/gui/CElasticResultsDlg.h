#pragma once
// "Immediate Settlement Si": the immediate settlement of the last run one node (vertical
// section) at a time, per foundation layer with its Young's modulus and Poisson's ratio, the
// total at the ground surface and the ground elevation before and after; "<" and ">" step
// through the nodes, and the export buttons write the node shown (export letter D). The opener
// sets m_nNodes before DoModal. It changes nothing in the project.

#include "app/gui/kit/CResultTableDlg.h"

#include <string>
#include <vector>

class CDatatbl5;

class CElasticResultsDlg : public CResultTableDlg {
public:
    explicit CElasticResultsDlg(QWidget* pParent = nullptr);

    int m_nNode = 0;  // the node shown, 0-based
    int m_nNodes = 1; // nodes that can be shown, 1 to 50

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    std::vector<std::string> ExportLines(CExportKind eKind) const override;

private:
    void OnPrevNode();
    void OnNextNode();
    // The table, the texts and the title of node m_nNode.
    void ShowNodeResults();

    CDatatbl5* m_pGrid;
    std::string m_sSection;     // static 1120
    std::string m_sHi;          // static 1053
    std::string m_sTotal;       // static 1055
    std::string m_sInitial;     // static 1264
    std::string m_sFinal;       // static 1265
    std::string m_sModulusUnit; // static 1021
    std::string m_sSettleUnit;  // static 1022
};
