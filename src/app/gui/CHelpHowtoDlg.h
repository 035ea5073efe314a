#pragma once
// IDD_HELP_HOWTO: How to work with the program; shown when the main menu opens and from the Help
// menu.

#include "app/gui/kit/NoticeDlg.h"

class CHelpHowtoDlg : public CNoticeDlg {
public:
    explicit CHelpHowtoDlg(QWidget* pParent = nullptr);

protected:
    void OnHelp() override;
};
