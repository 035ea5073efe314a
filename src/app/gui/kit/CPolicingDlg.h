#pragma once
// The numbered message box IDD_POLICING: a message, its number line and "&RETURN".

#include "app/core/NumberedMessage.h"
#include "app/gui/kit/NumberedMessageDlg.h"

class CPolicingDlg : public CNumberedMessageDlg {
public:
    explicit CPolicingDlg(QWidget* pParent = nullptr);

    int m_nCaptionCode = 0; // 1000 or 1201 choose a special caption

protected:
    bool OnInitDialog() override;
};

// Shows a numbered message in front of pParent and waits until the user has read it. sErrorNo
// is the number line ("Error No.1003"); nCaptionCode 1000 or 1201 gives the capacity or
// restriction caption.
void ShowPolicingMessage(const std::string& sWhatIsWrong, const std::string& sErrorNo,
                         int nCaptionCode = 0, QWidget* pParent = nullptr);
// The same for a message of the core's checks.
void ShowPolicingMessage(const CCheckMessage& message, QWidget* pParent = nullptr);
