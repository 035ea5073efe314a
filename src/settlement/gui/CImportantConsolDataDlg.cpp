/*
 * Sets up a notice dialog that explains, with a sample three-layer table, why the bottom
 * consolidating layer needs a defined thickness; the look and the rich text are handed to
 * CNoticeDlg, which shows them.
 */
#include "settlement/gui/CImportantConsolDataDlg.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_IMPORTANT_CONSOL_DATA", "IMPORTANT", kNoticeWhite,
                                    "&RETURN"};
// Rich text for the notice: in the sample table, the yellow cell in the third row marks the layer
// that does not consolidate, which is the fictitious bottom layer the text recommends.
const char* const kText =
    "<p>The thickness of the bottom consolidating layer must be defined. Otherwise a very large "
    "arbitrary depth is used, and computing takes long.</p>"
    "<table cellspacing=\"0\" cellpadding=\"3\" "
    "border=\"1\"><tr><th>Layer</th><th>Description</th><th>Consolidation</th><th></th></tr>"
    "<tr><td>1</td><td>Clay</td><td align=\"center\">&#9745;</td><td></td></tr>"
    "<tr><td>2</td><td>Silty clay</td><td align=\"center\">&#9745;</td><td></td></tr>"
    "<tr><td>3</td><td>Sand (fictitious)</td><td align=\"center\" "
    "style=\"background-color:#ffff00\">&#9744;</td><td>&#9664; no consolidation in the lowest "
    "layer</td></tr>"
    "</table><p>Add a fictitious, non-consolidating bottom layer to define that thickness.</p>"
    "<p>The rate of consolidation of each layer is computed on its own, so the drainage boundaries "
    "are given for each layer.</p>";
} // namespace

CImportantConsolDataDlg::CImportantConsolDataDlg(QWidget* pParent)
    : CNoticeDlg(kLook, kText, pParent) {}
