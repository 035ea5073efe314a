#pragma once
// IDD_SHOW_NOSHOW_MSPAINT: Shown before a drawing is captured and opened in the desktop's image
// viewer.

#include "app/gui/kit/NoticeDlg.h"

class CShowNoShowMsPaintDlg : public CNoticeDlg {
public:
    explicit CShowNoShowMsPaintDlg(QWidget* pParent = nullptr);
};
