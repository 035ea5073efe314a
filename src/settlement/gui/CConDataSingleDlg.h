#pragma once
// "Consolidation Data -- Single Inhomogeneous Layer": for the model in which one foundation
// layer consolidates, cut into sub-layers, the table marks that layer, gives its number of
// sub-layers (1 to 10) and its drainage, and opens the sub-layer dialog. OK, and a click that
// would open a layer's sub-layers, refuse first a count that is not a number ("Please enter a
// number.") on its cell; OK then stores the choices when exactly one layer consolidates in 1 to
// 10 sub-layers (Error No.2083, No.2084), and only from the OK button; the sub-layer dialog
// stores its own data when it closes with OK.

#include "settlement/core/SubLayerData.h"
#include "settlement/gui/CConsolidationPanelDlg.h"

class CDatatbl5;

class CConDataSingleDlg : public CConsolidationPanelDlg {
public:
    explicit CConDataSingleDlg(QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnGridMouseDown(long x, long y);
    void OnGridCellEdited(long nRow, long nColumn);
    void RefreshSingleLayerGrid();
    // The sub-layer count typed into row nRow, or -1 when the cell holds no whole number.
    int TypedSubLayerCount(int nRow);
    void CheckSingleLayerData();

    CDatatbl5* m_pGrid;
    CSingleLayerInput m_input;
};
