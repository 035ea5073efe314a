#pragma once
// IDD_IMPORTANT_CONSOL_DATA: Why the thickness of the bottom consolidating layer matters.

#include "app/gui/kit/NoticeDlg.h"

class CImportantConsolDataDlg : public CNoticeDlg {
public:
    explicit CImportantConsolDataDlg(QWidget* pParent = nullptr);
};
