#pragma once
// IDD_SHOW_EQUATION3: The one-dimensional consolidation equation and how it is solved.

#include "app/gui/kit/NoticeDlg.h"

class CShowEquation3Dlg : public CNoticeDlg {
public:
    explicit CShowEquation3Dlg(QWidget* pParent = nullptr);
};
