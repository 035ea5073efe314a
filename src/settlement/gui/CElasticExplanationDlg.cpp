/*
 * Supplies a fixed look and a rich-text body to CNoticeDlg, which does all of the showing. The
 * dialog keeps no state and has no handlers of its own.
 */
#include "settlement/gui/CElasticExplanationDlg.h"

namespace {
// These are the dialog id, the title, the grey colours, the "&RETURN" caption and the help topic
// for the notice. What the false flag selects is decided inside CNoticeDlg.
const CNoticeDlg::CNoticeLook kLook{
    "IDD_ELASTIC_EXPLANATION", "Explanation", kDialogGrey, "&RETURN", false,
    "::/Elastic_Input.htm"};
// The text is HTML with entities, so it must be shown as rich text. It gives Hooke's law for each
// strain, the sum of epsilon_z times delta z over each layer, and the sum over layers that gives
// the surface settlement at section k.
const char* const kText =
    "<p>The approximate approach is based on linear elasticity.</p>"
    "<p>Hooke's law :</p>"
    "<p>&epsilon;<sub>z</sub> = [&sigma;<sub>z</sub> - &mu;(&sigma;<sub>x</sub> + "
    "&sigma;<sub>y</sub>)] / E &nbsp;&nbsp; &gamma;<sub>xy</sub> = 2(1 + &mu;) &tau;<sub>xy</sub> "
    "/ E<br>&epsilon;<sub>x</sub> = [&sigma;<sub>x</sub> - &mu;(&sigma;<sub>y</sub> + "
    "&sigma;<sub>z</sub>)] / E &nbsp;&nbsp; &gamma;<sub>yz</sub> = 2(1 + &mu;) &tau;<sub>yz</sub> "
    "/ E<br>&epsilon;<sub>y</sub> = [&sigma;<sub>y</sub> - &mu;(&sigma;<sub>z</sub> + "
    "&sigma;<sub>x</sub>)] / E &nbsp;&nbsp; &gamma;<sub>zx</sub> = 2(1 + &mu;) &tau;<sub>zx</sub> "
    "/ E</p>"
    "<p>NOTE : &sigma;<sub>z</sub>, &sigma;<sub>x</sub>, &sigma;<sub>y</sub> are the stress "
    "increments computed using Boussinesq: d&sigma;<sub>z</sub>, d&sigma;<sub>x</sub>, "
    "d&sigma;<sub>y</sub></p>"
    "<p>For layer i : &nbsp; (S<sub>i</sub>)<sub>i</sub> = &int;<sub>Z0</sub><sup>Zf</sup> "
    "&epsilon;<sub>z</sub> dz = &Sigma; (&epsilon;<sub>z</sub> &Delta;z)</p>"
    "<p>and total vertical soil settlement on the surface at section k : &nbsp; "
    "(S<sub>i</sub>)<sub>k</sub> = &Sigma; (S<sub>i</sub>)<sub>j</sub></p>"
    "<p>where &nbsp;n = number of layers influenced by load</p>";
} // namespace

// Only forwards the two constants to the base class.
CElasticExplanationDlg::CElasticExplanationDlg(QWidget* pParent)
    : CNoticeDlg(kLook, kText, pParent) {}
