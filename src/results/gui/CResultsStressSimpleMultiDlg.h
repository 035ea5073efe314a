#pragma once
// IDD_RESULTS_STRESS_SIMPLE_MULTI, "View Computed Stresses": the stress increments that the
// last stress run computed along one line of nodes (a horizontal or vertical line, or one level
// of a grid): for each node its position and dσz, dσx, dσy, τxy, τyz, τzx and the largest shear
// stress in the X-Z and Y-Z planes. Exports with letter F.

#include "results/gui/CStressLineResultsDlg.h"

class CResultsStressSimpleMultiDlg : public CStressLineResultsDlg {
public:
    explicit CResultsStressSimpleMultiDlg(QWidget* pParent = nullptr);

protected:
    std::vector<double> RowValues(int nLine, int nNode) const override;
};
