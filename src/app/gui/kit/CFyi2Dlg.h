#pragma once
// IDD_FYI2: How water-pressure lines are added and removed.

#include "app/gui/kit/NoticeDlg.h"

class CFyi2Dlg : public CNoticeDlg {
public:
    explicit CFyi2Dlg(QWidget* pParent = nullptr);
};
