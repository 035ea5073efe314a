#pragma once
// "Results of Calculated Secondary Compression (Creep)": computes the creep of every
// consolidating foundation layer at one vertical when it opens (storing m_dCreepSs, m_dCreepH and
// m_dCreepTotal), shows the table and the total, and exports them (letter J). The opener hands
// over the elevations (m) of the layer tops at its vertical, the ground surface first; the lowest
// layer has no bottom and shows "N/A" for its thickness and creep.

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
    explicit CCreepResultsDlg(std::span<const double> layerTop, QWidget* pParent = nullptr);

    std::array<double, kMaxFoundLayers + 1> m_dLayerTop{}; // m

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
// Returns whether the results were shown.
bool OpenCreepResults(double dSectionX, std::span<const double> layerTop, QWidget* pParent);
