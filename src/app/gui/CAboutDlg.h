#pragma once
// "About Veldo": what the program is and who makes it; opens the maker's contact card and the
// disclaimer.

#include "platform/CDialog.h"

#include <string>

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

    std::string m_sMakerName;  // static 1055
    std::string m_sRightsLine; // static 1079

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnAboutMaker();
    void OnDisclaimer();
};
