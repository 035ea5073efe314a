/*
 * Shows the Boussinesq point-load stress equations in a white notice with a RETURN button. The
 * constructor hands a fixed look and a fixed text to the CNoticeDlg base and adds nothing else.
 * Each Σ in the text sums the six stress components over the load elements ΔQ into which the
 * surcharge on the footprint is cut.
 */
#include "app/gui/kit/CShowEquation1Dlg.h"

namespace {
// The look gives, in this order: the dialog's name, its title, its colour and its button's label.
const CNoticeDlg::CNoticeLook kLook{"IDD_SHOW_EQUATION1", "Boussinesq Equations", kNoticeWhite,
                                    "&RETURN"};
// The text is written with HTML entities and sub/sup tags for its Greek letters and indices, one
// paragraph per equation. The last paragraph defines R, r and μ, which the lines above it use.
const char* const kText =
    "<p>Load element: &Delta;Q = q(x, y) &middot; dx &middot; dy, with q(x, y) the surcharge on "
    "the footprint.</p>"
    "<p>d&sigma;<sub>z</sub> = &Sigma; 3&Delta;Q z<sup>3</sup> / (2&pi; R<sup>5</sup>)</p>"
    "<p>d&sigma;<sub>x</sub> = &Sigma; &Delta;Q / (2&pi;) &middot; [ 3x<sup>2</sup>z / "
    "R<sup>5</sup> &minus; (1 &minus; 2&mu;) ( (x<sup>2</sup> &minus; y<sup>2</sup>) / (R "
    "r<sup>2</sup> (R + z)) + y<sup>2</sup>z / (R<sup>3</sup> r<sup>2</sup>) ) ]</p>"
    "<p>d&sigma;<sub>y</sub> = &Sigma; &Delta;Q / (2&pi;) &middot; [ 3y<sup>2</sup>z / "
    "R<sup>5</sup> &minus; (1 &minus; 2&mu;) ( (y<sup>2</sup> &minus; x<sup>2</sup>) / (R "
    "r<sup>2</sup> (R + z)) + x<sup>2</sup>z / (R<sup>3</sup> r<sup>2</sup>) ) ]</p>"
    "<p>&tau;<sub>xy</sub> = &Sigma; &Delta;Q / (2&pi;) &middot; [ 3xyz / R<sup>5</sup> &minus; (1 "
    "&minus; 2&mu;) xy (2R + z) / (R<sup>3</sup> (R + z)<sup>2</sup>) ]</p>"
    "<p>&tau;<sub>xz</sub> = &Sigma; 3&Delta;Q x z<sup>2</sup> / (2&pi; R<sup>5</sup>)</p>"
    "<p>&tau;<sub>yz</sub> = &Sigma; 3&Delta;Q y z<sup>2</sup> / (2&pi; R<sup>5</sup>)</p>"
    "<p>R = &radic;(z<sup>2</sup> + r<sup>2</sup>), &nbsp; r = &radic;(x<sup>2</sup> + "
    "y<sup>2</sup>), &nbsp; &mu; = Poisson's ratio</p>";
} // namespace

CShowEquation1Dlg::CShowEquation1Dlg(QWidget* pParent) : CNoticeDlg(kLook, kText, pParent) {}
