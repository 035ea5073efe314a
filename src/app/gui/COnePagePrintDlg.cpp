/*
 * Prints one page for the dialogs derived from it. PrintOnePage reads the controls and asks for a
 * printer. PrintTo opens the document, prepares the device context and builds the font, then
 * passes the line spacing and margin to the subclass's DrawPage. Afterwards it puts the old font
 * back and closes the page and the document.
 */
#include "app/gui/COnePagePrintDlg.h"

#include "platform/PrintJob.h"

#include <cstdlib>

COnePagePrintDlg::COnePagePrintDlg(std::string sTemplateName, int nFontDenominator,
                                   QWidget* pParent)
    : CDialog(std::move(sTemplateName), {}, pParent), m_nFontDenominator(nFontDenominator) {}

void COnePagePrintDlg::PreparePrintDC(CDC* pDC) {
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(100, 100);
    pDC->SetTextAlign(TA_BASELINE);
}

bool COnePagePrintDlg::PrintTo(CDC& dc) {
    if (dc.StartDoc("test") <= 0) {
        return false;
    }
    PreparePrintDC(&dc);
    dc.StartPage();
    CFont font;
    // At 600 pixels per inch with a denominator of 54, MulDiv(10, 600, 54) rounds 111.1 to 111, so
    // nHeight is -111.
    const int nHeight = -MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), m_nFontDenominator);
    font.CreateFont(nHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const CFont oldFont = dc.SelectObject(font);
    const int h = std::abs(nHeight);
    // With h = 111, lines stand trunc(138.75) = 138 pixels apart and the margin is trunc(416.25) =
    // 416 pixels.
    DrawPage(dc, static_cast<int>(h * 1.25), static_cast<int>(h * 3.75));
    dc.SelectObject(oldFont);
    dc.EndPage();
    return dc.EndDoc() > 0;
}

void COnePagePrintDlg::PrintOnePage() {
    if (!UpdateData(true)) {
        return;
    }
    // A cancelled print dialog prints nothing and says nothing.
    if (std::unique_ptr<CPrintJob> pJob = CPrintJob::Ask(nullptr, {1, 1, 1, 1})) {
        PrintTo(pJob->DC());
    }
}
