#pragma once
// IDD_FYI1: How points of the initial excess pore-pressure table are added and removed.

#include "app/gui/kit/NoticeDlg.h"

class CFyi1Dlg : public CNoticeDlg {
public:
    explicit CFyi1Dlg(QWidget* pParent = nullptr);
};
