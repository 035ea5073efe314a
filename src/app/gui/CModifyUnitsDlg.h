#pragma once
// IDD_MODIFY_UNITS, "Setup Units": chooses SI or English display units. It changes the flag
// m_nUnits only; stored values stay in SI, and every dialog opened afterwards derives its
// display factors from the flag.

#include "platform/CDialog.h"

class CModifyUnitsDlg : public CDialog {
public:
    explicit CModifyUnitsDlg(QWidget* pParent = nullptr);

    int m_nUnits; // copy of theApp.m_nUnits bound to the radios 1010 (0, SI) and 1011 (1)

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void OnSiUnits();
    void OnEnglishUnits();
};
