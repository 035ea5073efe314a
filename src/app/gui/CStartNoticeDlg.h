#pragma once
// The notice shown once at every start, before the main window exists: the program, its
// maker, a warning and a hint, the way to the disclaimer and the maker's web pages, and the
// program's own update tag.

#include "platform/CDialog.h"

#include <string>

class CStartNoticeDlg : public CDialog {
public:
    explicit CStartNoticeDlg(QWidget* pParent = nullptr);

    // Shows the notice without waiting for it to be closed (a start that prints and ends).
    void ShowModeless();

    std::string m_sUpdateTag;  // static 1122: the program's update label
    std::string m_sRightsLine; // static 1120
    std::string m_sMakerName;  // static 1055
    std::string m_sWarning;    // static 1079
    std::string m_sHint;       // static 1080

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void OnDisclaimer();
    void OnCheckUpdate();
    void OnMakerWebSite();
};
