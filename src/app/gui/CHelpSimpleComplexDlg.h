#pragma once
// IDD_HELP_SIMPLE_COMPLEX: Shown on every switch between simple and complex geometry; the caller
// reads m_bConfirmed.

#include "app/gui/kit/NoticeDlg.h"

class CHelpSimpleComplexDlg : public CNoticeDlg {
public:
    explicit CHelpSimpleComplexDlg(QWidget* pParent = nullptr);

    int m_bConfirmed = 0; // 1 after "&OK"; 0 after "&Return without changing" or a cancel

protected:
    void OnOK() override;

private:
    void OnReturnWithoutChanging();
};
