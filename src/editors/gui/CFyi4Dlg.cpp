/*
 * Builds the fixed look and HTML text of the note on multiple footings and hands both to
 * CNoticeDlg, which shows them.
 */
#include "editors/gui/CFyi4Dlg.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_FYI4", "Multiple Footings -- Note", kNoticeWhite,
                                    "&RETURN"};
// The text is HTML: an ordered list of three notes, with &quot; entities for the quotation marks.
const char* const kText =
    "<ol><li>The number of footings (rows of the table) is set in the previous dialog (&quot;N-ft "
    "= #&quot;).</li>"
    "<li>X and Y are coordinates on the horizontal ground surface, whose elevation is Z.</li>"
    "<li>The origin comes from the foundation dialog of soil 1: Z is the ground surface there, X "
    "is your reference point, and Y is always zero.</li>"
    "</ol>";
} // namespace

CFyi4Dlg::CFyi4Dlg(QWidget* pParent) : CNoticeDlg(kLook, kText, pParent) {}
