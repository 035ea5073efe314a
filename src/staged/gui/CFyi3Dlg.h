#pragma once
// IDD_FYI3: Where the design of the vertical drains comes from.

#include "app/gui/kit/NoticeDlg.h"

class CFyi3Dlg : public CNoticeDlg {
public:
    explicit CFyi3Dlg(QWidget* pParent = nullptr);
};
