#pragma once
// IDD_RESULTS_STRESS_SIMPLE_MULTI2, "View Computed Overburden Stresses + Water": the vertical
// stresses that the last stress run computed along one line of nodes, or at its single point:
// total overburden stress, pore water pressure, effective overburden stress, the increment dσz
// and the superimposed stress (effective plus increment). Without water in the project the pore
// pressure and effective stress cells read "N/A"; a negative effective stress is shown on light
// red. Exports with letter G.

#include "results/gui/CStressLineResultsDlg.h"

class CResultsStressSimpleMulti2Dlg : public CStressLineResultsDlg {
public:
    explicit CResultsStressSimpleMulti2Dlg(QWidget* pParent = nullptr);

protected:
    std::vector<double> RowValues(int nLine, int nNode) const override;
    void MarkCells(int nLine) override;
};
