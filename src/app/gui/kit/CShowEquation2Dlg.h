#pragma once
// IDD_SHOW_EQUATION2: The ultimate consolidation settlement equation.

#include "app/gui/kit/NoticeDlg.h"

class CShowEquation2Dlg : public CNoticeDlg {
public:
    explicit CShowEquation2Dlg(QWidget* pParent = nullptr);
};
