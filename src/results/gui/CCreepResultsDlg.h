#pragma once
// "Results of Calculated Secondary Compression (Creep)": computes the creep of every
// consolidating foundation layer at one vertical when it opens, shows the table and the total,
// and exports them (letter J). The opener hands over the elevations (m) of the layer tops at its
// vertical, the ground surface first (the lowest layer has no bottom and shows "N/A" for its
// thickness and creep), and says whether the creep is stored as the project's (m_dCreepSs,
// m_dCreepH and m_dCreepTotal, which the report prints): the time rate's is, the staged
// construction's is only shown.

#include "app/core/VeldoApp.h"
#include "app/gui/kit/CResultTableDlg.h"
#include "settlement/core/SecondaryCompression.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class CDatatbl5;

class CCreepResultsDlg : public CResultTableDlg {
public:
    // layerTop: the tops of layers 1, 2, ... (m), as many as the opener knows (at most 51).
    CCreepResultsDlg(std::span<const double> layerTop, bool bStored, QWidget* pParent = nullptr);

    std::array<double, kMaxFoundLayers + 1> m_dLayerTop{}; // m
    bool m_bStored; // the creep computed is stored as the project's

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    std::vector<std::string> ExportLines(CExportKind eKind) const override;
    // Opens as wide as the numbers of the table need.
    void showEvent(QShowEvent* pEvent) override;

private:
    CDatatbl5* m_pGrid;
    CCreepTable m_table;
    std::string m_sTotal; // static 1120
};

// Opens the results at the vertical at X = dSectionX (m) with the layer tops given there, unless
// the stored creep data or the abscissa are ones a run would refuse: the results compute as they
// open and say nothing themselves, so the fault is named here instead and nothing opens.
// Returns whether the results were shown (and, bStored, stored).
bool OpenCreepResults(double dSectionX, std::span<const double> layerTop, bool bStored,
                      QWidget* pParent);
