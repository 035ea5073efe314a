/*
 * A notice shown with fixed HTML text and a flag box. The box is captioned to stop the window from
 * showing again and is given the address of theApp.m_sShowStagedHelp to work on.
 */
#include "staged/gui/CHelpStagedConstructionDlg.h"

#include "app/core/VeldoApp.h"

namespace {
const CNoticeDlg::CNoticeLook kLook{"IDD_HELP_STAGED_CONSTRUCTION",
                                    "Input Embankment Geometry: Staged Construction", kNoticeWhite,
                                    "&OK"};
const char* const kText =
    "<p>In the next dialog each embankment layer is one loading stage.</p>"
    "<p>Consecutive layers may be combined into one stage before the next stage is run.</p>";
} // namespace

// CFlagBox::Setting and the setting's address are handed on to CNoticeDlg unchanged.
CHelpStagedConstructionDlg::CHelpStagedConstructionDlg(QWidget* pParent)
    : CNoticeDlg(kLook, kText, CFlagBox::Setting, "Do &NOT show this window in subsequent runs",
                 &theApp.m_sShowStagedHelp, pParent) {}
