/*
 * Gives the logo notice its look, its HTML text and its check box. CNoticeDlg shows them and is
 * handed the address of the theApp.m_sShowLogoNote setting together with the box's caption.
 */
#include "app/gui/CShowNoShowLogoDlg.h"

#include "app/core/VeldoApp.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_SHOW_NOSHOW_LOGO", "IMPORTANT", kNoticeOrange, "&OK"};
const char* const kText =
    "<p><b>Bitmap file name input</b></p>"
    "<p>The next dialog asks for a .bmp file that becomes the logo on the first page of the "
    "printout. The logo can be saved for future runs; the file must then stay at its path.</p>"
    "<p>Best size: 500 x 100 pixels (7.5 x 1.5 inch, 19 x 3.8 cm). Other sizes are stretched into "
    "the space and may look distorted.</p>"
    "<p>Use a white or transparent background.</p>";
} // namespace

CShowNoShowLogoDlg::CShowNoShowLogoDlg(QWidget* pParent)
    : CNoticeDlg(kLook, kText, CFlagBox::TurnOff, "Do NOT show this window in subsequent runs",
                 &theApp.m_sShowLogoNote, pParent) {}
