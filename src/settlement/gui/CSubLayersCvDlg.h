#pragma once
// "Sub-Layers Cv": the consolidation properties of the sub-layers of the single inhomogeneous
// consolidating layer, from its top down: state (N.C. or O.C.), Cc, Cr, e0, Cv and the share of
// the layer's thickness of each, with the preconsolidation of the current sub-layer beside them.
// The single-layer dialog opens it with the layer (1-based) and the number of sub-layers typed
// there (1 to 10). OK stores all ten sub-layers when every check passes, and only from the OK
// button; Enter in a row's edit moves on to the next edit. The panel follows the row that has
// the focus, its state or an edit, reached by a key or a click.

#include "settlement/core/SubLayerData.h"
#include "settlement/gui/CConsolidationPanelDlg.h"

#include <array>

class CSubLayersCvDlg : public CConsolidationPanelDlg {
public:
    explicit CSubLayersCvDlg(QWidget* pParent = nullptr);

    int m_nLayer = 1;     // 1-based
    int m_nSubLayers = 1; // shown and checked: the first m_nSubLayers

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    CSoilState* PanelSoil() override;
    void OnE0ModeChanged() override;

private:
    void OnSubLayerStateClicked(int k);
    void OnSubLayerRowFocus(int k);
    void UpdateAccumulatedPercent();
    // The panel shows sub-layer m_nCurrentSubLayer.
    void LoadPanel();
    void ShowE0Edits();
    void CheckSubLayerData();

    CSubLayerInput m_input;                 // SI units, but for Cv; also what the radios choose
    std::array<double, kSubLayers> m_dCv{}; // display units
    int m_nCurrentSubLayer = 1;             // 1-based
    int m_nShown = 1;                       // rows shown
};
