#pragma once
// IDD_HOW_PRINT_REPORT: Points out the Print and Print Preview buttons of the main window's
// toolbar.

#include "app/gui/kit/NoticeDlg.h"

class CHowPrintReportDlg : public CNoticeDlg {
public:
    explicit CHowPrintReportDlg(QWidget* pParent = nullptr);
};
