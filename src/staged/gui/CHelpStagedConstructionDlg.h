#pragma once
// IDD_HELP_STAGED_CONSTRUCTION: Shown before the staged-construction dialog.

#include "app/gui/kit/NoticeDlg.h"

class CHelpStagedConstructionDlg : public CNoticeDlg {
public:
    explicit CHelpStagedConstructionDlg(QWidget* pParent = nullptr);
};
