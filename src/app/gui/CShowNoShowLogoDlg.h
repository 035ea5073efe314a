#pragma once
// IDD_SHOW_NOSHOW_LOGO: Shown before the logo bitmap is chosen.

#include "app/gui/kit/NoticeDlg.h"

class CShowNoShowLogoDlg : public CNoticeDlg {
public:
    explicit CShowNoShowLogoDlg(QWidget* pParent = nullptr);
};
