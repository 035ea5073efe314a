#pragma once
// "D I S C L A I M E R": the terms under which the program is used, in three paragraphs, with
// a one-page print. Opened from the About box and from the start-up notice.

#include "app/gui/COnePagePrintDlg.h"

#include <array>

class CDisclaimerDlg : public COnePagePrintDlg {
public:
    explicit CDisclaimerDlg(QWidget* pParent = nullptr);

    static constexpr const char* kTitle = "D I S C L A I M E R";
    // The disclaimer as printed, line by line: rows 2-8, 10-19 and 21-25 of the page, the
    // blank rows 9 and 20 separating the paragraphs.
    static const std::array<const char*, 22> kLines;
    static int PrintedRow(int nLineIndex);

protected:
    void DrawPage(CDC& dc, int nLine, int nMargin) override;

private:
    void OnPrintDisclaimer();
};
