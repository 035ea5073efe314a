#pragma once
// IDD_SHOW_NOSHOW_CV: Explains a coefficient of consolidation that varies with time.

#include "app/gui/kit/NoticeDlg.h"

class CShowNoShowCvDlg : public CNoticeDlg {
public:
    explicit CShowNoShowCvDlg(QWidget* pParent = nullptr);
};
