/*
 * A notice dialog that passes a fixed look and fixed HTML text to CNoticeDlg, which handles all
 * its behaviour.
 */
#include "staged/gui/CFyi3Dlg.h"

namespace {
// Template name, title, colour and the caption of the single button, in that order.
const CNoticeDlg::CNoticeLook kLook{"IDD_FYI3", "PVD Design", kNoticeWhite, "&RETURN"};
const char* const kText = "<p>The input and the design of prefabricated vertical drains (PVDs) "
                          "follow the published PVD engineering guidelines of the KPRB.</p>"
                          "<p>The guideline is included as a PDF document. Open it from the Help "
                          "menu of the main window.</p>";
} // namespace

CFyi3Dlg::CFyi3Dlg(QWidget* pParent) : CNoticeDlg(kLook, kText, pParent) {}
