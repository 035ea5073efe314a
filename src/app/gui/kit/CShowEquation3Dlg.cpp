/*
 * Shows the one-dimensional Terzaghi consolidation equation, and the way its time step follows
 * from the depth step, in a white notice with a RETURN button. It is built only from a fixed look
 * and text passed to CNoticeDlg.
 */
#include "app/gui/kit/CShowEquation3Dlg.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_SHOW_EQUATION3", "Time Rate Equation", kNoticeWhite,
                                    "&RETURN"};
// By the text's rule, a layer with H = 30 m has H/200 = 0.15 m, so Dz = 0.15 m. A layer with H =
// 10 m gives 0.05 m, so Dz stays 0.10 m.
const char* const kText = "<p>1-D Terzaghi Consolidation Equation:</p>"
                          "<p>C<sub>v</sub> &middot; &part;<sup>2</sup>u<sub>e</sub> / "
                          "&part;z<sup>2</sup> = &part;u<sub>e</sub> / &part;t</p>"
                          "<p>The equation is solved for the isochrones u<sub>e</sub>(z, t). The "
                          "average degree of consolidation U = S<sub>c</sub>(t) / "
                          "S<sub>c</sub>(ultimate) follows from the integrated isochrones.</p>"
                          "<p>&Delta;t = &alpha; &middot; &Delta;z<sup>2</sup> / C<sub>v</sub>, "
                          "with &alpha; the recurrence parameter, 1/2 or 1/6.</p>"
                          "<p>The depth step Dz is 0.10 m, or H/200 when that is larger. Computing "
                          "stops at about the specified time or U.</p>";
} // namespace

CShowEquation3Dlg::CShowEquation3Dlg(QWidget* pParent) : CNoticeDlg(kLook, kText, pParent) {}
