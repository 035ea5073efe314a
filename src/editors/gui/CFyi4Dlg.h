#pragma once
// IDD_FYI4: Three notes on the table of multiple footings.

#include "app/gui/kit/NoticeDlg.h"

class CFyi4Dlg : public CNoticeDlg {
public:
    explicit CFyi4Dlg(QWidget* pParent = nullptr);
};
