#pragma once
// IDD_SHOW_NOSHOW_WAIT: Shown before a long time-rate computation.

#include "app/gui/kit/NoticeDlg.h"

class CShowNoShowWaitDlg : public CNoticeDlg {
public:
    explicit CShowNoShowWaitDlg(QWidget* pParent = nullptr);
};
