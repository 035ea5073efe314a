/*
 * Shows a fixed rich-text notice on the shared notice base: a white box titled For Your
 * Information with a single RETURN button. It explains how points of a layer's table are added,
 * removed and refined, and that each layer takes at most 10.
 */
#include "app/gui/kit/CFyi1Dlg.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_FYI1", "For Your Information", kNoticeWhite, "&RETURN"};
const char* const kText =
    "<p><b>Adding and removing points</b></p>"
    "<p>To add a point, press the Add button, then click with the left mouse button at the place "
    "where the point goes. To remove a point, press the Delete button, then click on the point.</p>"
    "<p>Or highlight a cell of the table and press Insert to add a row before it, or Delete to "
    "remove its row.</p>"
    "<p>Typing in a cell refines its value.</p>"
    "<p>At most 10 points can be defined for each layer.</p>";
} // namespace

CFyi1Dlg::CFyi1Dlg(QWidget* pParent) : CNoticeDlg(kLook, kText, pParent) {}
