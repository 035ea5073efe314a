/*
 * Shows the ultimate consolidation settlement equation in a white notice with a RETURN button,
 * passing a fixed look and text to the CNoticeDlg base.
 */
#include "app/gui/kit/CShowEquation2Dlg.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_SHOW_EQUATION2", "Ultimate Consolidation Settlement",
                                    kNoticeWhite, "&RETURN"};
// The sum runs over the sub-layers of thickness ΔZi. The Cr term covers σ'0 up to σ'p, and the Cc
// term covers σ'p up to σ'0 + Δσ.
const char* const kText =
    "<p>Ultimate Consolidation Settlement of each consolidating layer:</p>"
    "<p>S<sub>c</sub> = &Sigma;<sub>i</sub> &Delta;Z<sub>i</sub> / (1 + e<sub>0</sub>) &middot; [ "
    "C<sub>r</sub> &middot; log(&sigma;'<sub>p</sub> / &sigma;'<sub>0</sub>) + C<sub>c</sub> "
    "&middot; log((&sigma;'<sub>0</sub> + &Delta;&sigma;) / &sigma;'<sub>p</sub>) ]</p>"
    "<p>&Delta;Z<sub>i</sub> is the thickness of a sub-layer, set by the user in &quot;Define "
    "Accuracy&quot;.</p>"
    "<p>When &Delta;Z<sub>i</sub> exceeds the layer thickness H, the layer is not divided into "
    "sub-layers.</p>";
} // namespace

CShowEquation2Dlg::CShowEquation2Dlg(QWidget* pParent) : CNoticeDlg(kLook, kText, pParent) {}
