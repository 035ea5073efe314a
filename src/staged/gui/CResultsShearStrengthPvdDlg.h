#pragma once
// "Undrained Shear Strength Distribution -- with PVD's": the strength table of a run with drains.

#include "staged/gui/CShearTableDlg.h"

class CResultsShearStrengthPvdDlg : public CShearTableDlg {
public:
    explicit CResultsShearStrengthPvdDlg(QWidget* pParent = nullptr)
        : CShearTableDlg("IDD_RESULTS_SHEAR_STRENGTH_PVD", "::/Results_Shear.htm", true, pParent) {}
};
