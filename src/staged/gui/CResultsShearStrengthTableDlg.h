#pragma once
// "Undrained Shear Strength Distribution": the strength table of a run without drains.

#include "staged/gui/CShearTableDlg.h"

class CResultsShearStrengthTableDlg : public CShearTableDlg {
public:
    explicit CResultsShearStrengthTableDlg(QWidget* pParent = nullptr)
        : CShearTableDlg("IDD_RESULTS_SHEAR_STRENGTH_TABLE", "", false, pParent) {}
};
