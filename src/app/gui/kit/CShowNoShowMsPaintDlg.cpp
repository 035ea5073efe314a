/*
 * Warns, in an orange notice with an OK button, that the drawing opens in the desktop's image
 * viewer. A flag box lets the user turn the notice off.
 */
#include "app/gui/kit/CShowNoShowMsPaintDlg.h"

#include "app/core/VeldoApp.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_SHOW_NOSHOW_MSPAINT", "IMPORTANT", kNoticeOrange, "&OK"};
const char* const kText =
    "<p>OK opens the image viewer of your desktop, which shows the drawing.</p>"
    "<p>There it can be changed, saved and printed from the File menu of the image viewer.</p>"
    "<p>Close the image viewer when you are done.</p>";
} // namespace

// The base gets the address of theApp.m_sShowMsPaintNote, so the flag box works on that
// application-wide setting.
CShowNoShowMsPaintDlg::CShowNoShowMsPaintDlg(QWidget* pParent)
    : CNoticeDlg(kLook, kText, CFlagBox::TurnOff, "Do NOT show this window in subsequent runs",
                 &theApp.m_sShowMsPaintNote, pParent) {}
