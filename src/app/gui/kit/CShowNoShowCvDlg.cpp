/*
 * Explains a Cv that varies with time in an orange notice with an OK button. The notice also
 * carries a flag box that lets the user stop it being shown in later runs.
 */
#include "app/gui/kit/CShowNoShowCvDlg.h"

#include "app/core/VeldoApp.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_SHOW_NOSHOW_CV", "Cv Varies With Consolidation Time",
                                    kNoticeOrange, "&OK"};
const char* const kText =
    "<p>A Cv that changes with time (or with U) can be entered for each layer at 10 time "
    "increments.</p>"
    "<p>It is an average Cv, which depends indirectly on the effective stress.</p>";
} // namespace

// The flag box is given the address of theApp.m_sShowCvNote, the application-wide setting that its
// "do not show" choice is tied to.
CShowNoShowCvDlg::CShowNoShowCvDlg(QWidget* pParent)
    : CNoticeDlg(kLook, kText, CFlagBox::TurnOff, "Do NOT show this window in subsequent runs",
                 &theApp.m_sShowCvNote, pParent) {}
