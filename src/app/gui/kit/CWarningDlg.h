#pragma once
// The warning box IDD_WARNING: a numbered warning; the user continues or returns to change the
// input. Both buttons end it with IDOK, so callers read m_bReturnToChange, never the result.

#include "app/gui/kit/NumberedMessageDlg.h"

class CWarningDlg : public CNumberedMessageDlg {
public:
    explicit CWarningDlg(QWidget* pParent = nullptr);

    // 1 unless the user chose "&OK, Continue"; Escape and the close box leave it 1.
    int m_bReturnToChange = 1;

protected:
    void OnOK() override;

private:
    void OnReturnToChange();
};
