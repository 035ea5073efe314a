/*
 * A notice dialog with a fixed look and text plus a turn-off box tied to theApp.m_sShowWaitNote,
 * which the time-rate dialog consults before showing it again.
 */
#include "staged/gui/CShowNoShowWaitDlg.h"

#include "app/core/VeldoApp.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_SHOW_NOSHOW_WAIT", "Computations take time...",
                                    kNoticeOrange, "&OK"};
const char* const kText = "<p>Computations may take a few minutes, please wait</p>";
} // namespace

CShowNoShowWaitDlg::CShowNoShowWaitDlg(QWidget* pParent)
    : CNoticeDlg(kLook, kText, CFlagBox::TurnOff, "Do NOT show this window in subsequent runs",
                 &theApp.m_sShowWaitNote, pParent) {}
