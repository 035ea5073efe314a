#pragma once
// IDD_SHOW_EQUATION1: The Boussinesq point-load equations summed over the loaded footprint.

#include "app/gui/kit/NoticeDlg.h"

class CShowEquation1Dlg : public CNoticeDlg {
public:
    explicit CShowEquation1Dlg(QWidget* pParent = nullptr);
};
