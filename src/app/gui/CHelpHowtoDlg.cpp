/*
 * A notice shown through the shared notice dialog with its own look and text. Its "do not show"
 * flag is tied to the app's m_sShowHowToHelp setting, and F1 inside it opens the help page on
 * working with the program.
 */
#include "app/gui/CHelpHowtoDlg.h"

#include "app/core/VeldoApp.h"
#include "platform/Services.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_HELP_HOWTO", "Working with Veldo . . .", kNoticeOrange,
                                    "&RETURN", true};
const char* const kText = "<p><b>Working with Veldo</b></p>"
                          "<p>An explanation of how to work with Veldo, with tips, can be viewed "
                          "or printed with &quot;F1&quot;.</p>";
} // namespace

CHelpHowtoDlg::CHelpHowtoDlg(QWidget* pParent)
    : CNoticeDlg(kLook, kText, CFlagBox::Setting, "Do NOT show this window in subsequent runs",
                 &theApp.m_sShowHowToHelp, pParent) {
    EnableContextHelp();
}

// F1 is not the notice's: it reaches the main window's help.
void CHelpHowtoDlg::OnHelp() {
    ShowHelpTopic("::/Working_with_Veldo.htm");
}
