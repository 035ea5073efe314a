#pragma once
// IDD_SOILS_MANY, "More than 20 Foundation Soils...": the foundation soil editor shows at most 20
// soils on one sheet, so a project of 21 to 50 soils chooses here which block to edit. Each button
// opens its sheet and comes back; "&RETURN" closes the chooser. The input-data menu then reports
// what the sheets reported, as it does for the sheet it opens itself.

#include "app/core/InputDataMenu.h"
#include "app/core/UnitFactors.h"
#include "platform/CDialog.h"

class CSoilsManyDlg : public CDialog {
public:
    explicit CSoilsManyDlg(QWidget* pParent = nullptr);

    int m_nSoilCount = 0; // set by the caller before DoModal: the foundation soils (21 to 50)
    // What the sheets reported: the code of the last one closed (each checks all 50 soils) and
    // the count of the last merge any of them made.
    CEditorResult m_result;

protected:
    bool OnInitDialog() override;

private:
    void OnSoils1To20();
    void OnSoils21To40();
    void OnSoils41To50();
    void OpenSheet(int nSheet);

    CUnitFactors m_factors;
};
