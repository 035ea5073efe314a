/*
 * Shows a notice on the shared notice base whose HTML table draws a row of toolbar button names,
 * with Print and Print Preview highlighted and arrows beneath them. A line points the user to the
 * toolbar, and OK closes the notice.
 */
#include "app/gui/kit/CHowPrintReportDlg.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_HOW_PRINT_REPORT", "How to print report . . .",
                                    kNoticeWhite, "&OK"};
const char* const kText =
    "<table cellspacing=\"0\" cellpadding=\"4\" border=\"1\" "
    "style=\"background-color:#c0c0c0\"><tr><td>New</td><td>Open</td><td>Close</td><td>Save</"
    "td><td>&nbsp;</td><td style=\"background-color:#ffff00\"><b>Print</b></td><td "
    "style=\"background-color:#ffff00\"><b>Print Preview</b></td><td>&nbsp;</td><td>About</td></tr>"
    "</table><p style=\"margin-left:150px\">&#9650; Print &nbsp;&nbsp;&nbsp; &#9650; Print "
    "Preview</p>"
    "<p>Use toolbar menu to print or preview report.</p>";
} // namespace

CHowPrintReportDlg::CHowPrintReportDlg(QWidget* pParent) : CNoticeDlg(kLook, kText, pParent) {}
