#pragma once
// What the numbered message box and the warning box share: the message text in static 1025,
// the number line ("Error No.1003") in static 1026 under it, yellow on dark blue, the label
// 1154 under the common hide-labels rule, and a row of buttons at the bottom.

#include "platform/CDialog.h"

#include <QString>
#include <string>
#include <utility>
#include <vector>

class CNumberedMessageDlg : public CDialog {
public:
    std::string m_sWhatIsWrong; // static 1025
    std::string m_sErrorNo;     // static 1026

protected:
    // Buttons from left to right as (id, caption).
    CNumberedMessageDlg(std::string sTemplateName, const QString& sCaption, int nPointSize,
                        const std::vector<std::pair<int, QString>>& buttons, QWidget* pParent);

    void DoDataExchange(CDataExchange& dx) override;
};
