#pragma once
// "Consolidation Data": the one-dimensional consolidation properties of every foundation layer
// for the model of independent homogeneous layers, in one table (consolidating flag, N.C. or
// O.C., Cc, Cr, e0, Cv, the Cv table while Cv varies, drainage), with the preconsolidation of
// the current layer beside it. The computations manager opens it with no row highlighted, the
// foundation soil property table with the row of the layer clicked. The panel follows the
// table's current row, however it moves (a key, a click): what the panel holds is stored to the
// layer it showed, then it shows the row's layer.
//
// The dialog edits a working copy and stores it only when OK's checks all pass: a refused or
// cancelled edit leaves the project as it was. Enter runs the checks from any control but
// stores only from the OK button; in the (Pc-Po) edits it moves between top and bottom.

#include "settlement/core/ConsolidationData.h"
#include "settlement/gui/CConsolidationPanelDlg.h"

class CDatatbl5;

class CConsolidationDataDlg : public CConsolidationPanelDlg {
public:
    explicit CConsolidationDataDlg(QWidget* pParent = nullptr);

    int m_nHighlightRow = -1; // the layer's row to highlight (0-based), -1 for none

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    CSoilState* PanelSoil() override;
    void OnE0ModeChanged() override;
    // Opens as wide as the numbers of the table need.
    void showEvent(QShowEvent* pEvent) override;
    // The table's focus and keys, before the table acts on them.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnCvConstant();
    void OnCvVaries();
    void OnGridMouseDown(long x, long y);
    void OnGridCellEdited(long nRow, long nColumn);
    // The panel shows the layer of the table's current row.
    void FollowCurrentRow();
    // Stores the panel to the layer it shows and shows the layer of row nRow; false, the panel
    // kept on its layer, while a panel edit holds no number.
    bool ShowLayerOfRow(int nRow);
    // Opens the Cv table of row nRow's layer, or tells that the layer does not consolidate.
    void OnCvTable(int nRow);
    // Fills the table from the working copy; a refill first puts normally consolidated layers
    // back to OCR 1 and tells the user.
    void FillGrid(bool bRefill);
    // The panel shows layer m_nCurrentLayer.
    void ShowCurrentLayer();
    void CheckConsolidationData();

    CDatatbl5* m_pGrid;
    CConsolidationInput m_input; // SI units; also what the radios choose
    int m_nCurrentLayer = 0;
    bool m_bFilling = false; // FillGrid lays the rows down anew
};
