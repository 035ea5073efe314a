/*
 * Shows a fixed rich-text notice on the shared notice base, white with a RETURN button. It
 * explains how water-pressure lines are added or removed by mouse or by table row, that a whole
 * row goes at a time, and the limit of 115 lines.
 */
#include "app/gui/kit/CFyi2Dlg.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_FYI2", "For Your Information", kNoticeWhite, "&RETURN"};
const char* const kText =
    "<p><b>Adding and removing water-pressure lines</b></p>"
    "<p>To remove a line, press the Delete button, then click on the line. To add a line, press "
    "the Add button, then click at the elevation where it goes.</p>"
    "<p>Or highlight a cell of the table and press Insert to add a row before it, or Delete to "
    "remove its row.</p>"
    "<p>A whole set of values (one row of the table) is added or removed at a time. Typing in a "
    "cell refines its value.</p>"
    "<p>At most 115 lines can be defined.</p>";
} // namespace

CFyi2Dlg::CFyi2Dlg(QWidget* pParent) : CNoticeDlg(kLook, kText, pParent) {}
