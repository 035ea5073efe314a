#pragma once
// What the contact card and the disclaimer share: both print their text on one page, in
// device pixels from a viewport origin of (100, 100), on text baselines, in a 10-point sans
// serif font scaled by 72 / nFontDenominator (54 makes the card's text about 13.3 points).
//
// With h the font's height in pixels, lines stand L = trunc(1.25 h) apart and the disclaimer's
// margin is M = trunc(3.75 h).

#include "platform/CDC.h"
#include "platform/CDialog.h"

class COnePagePrintDlg : public CDialog {
public:
    // Mapping mode MM_TEXT, viewport origin (100, 100), baseline alignment.
    virtual void PreparePrintDC(CDC* pDC);
    // Prints the page as a document named "test" on the device context; false when the
    // device would not start a document.
    bool PrintTo(CDC& dc);

protected:
    COnePagePrintDlg(std::string sTemplateName, int nFontDenominator, QWidget* pParent);
    // Draws the page's text; nLine is L and nMargin is M in device pixels.
    virtual void DrawPage(CDC& dc, int nLine, int nMargin) = 0;
    // The print button: reads the controls, asks for a printer (one page) and prints.
    void PrintOnePage();

private:
    int m_nFontDenominator;
};
