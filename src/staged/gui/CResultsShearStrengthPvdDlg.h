#pragma once
// The strength table of a run with drains: Su at the start and at the end of the period.

#include "staged/gui/CShearTableDlg.h"

class CResultsShearStrengthPvdDlg : public CShearTableDlg {
public:
    explicit CResultsShearStrengthPvdDlg(QWidget* pParent = nullptr)
        : CShearTableDlg("IDD_RESULTS_SHEAR_STRENGTH_PVD", "::/Results_Shear.htm", true, pParent) {}
};
