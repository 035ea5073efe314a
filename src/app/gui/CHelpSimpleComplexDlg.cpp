/*
 * A notice about switching geometry modes, with two ways out. OK records m_bConfirmed = 1 and
 * closes through the notice's own OnOK. The added return button records 0 and closes through the
 * plain dialog's OnOK, passing over the notice's.
 */
#include "app/gui/CHelpSimpleComplexDlg.h"

#include "app/core/VeldoApp.h"

namespace {
constexpr int kReturnWithoutChanging = 1000;
const CNoticeDlg::CNoticeLook kLook{"IDD_HELP_SIMPLE_COMPLEX",
                                    "Changing from Simple to Complex . . .", kNoticeWhite, "&OK"};
const char* const kText =
    "<p>Input in simple geometry is translated into complex-geometry data automatically. Complex "
    "geometry is never translated back into simple geometry.</p>"
    "<p>Entering an approximation in simple mode and refining it in complex mode can be "
    "quicker.</p>";
} // namespace

CHelpSimpleComplexDlg::CHelpSimpleComplexDlg(QWidget* pParent)
    : CNoticeDlg(kLook, kText, CFlagBox::HiddenSetting,
                 "Do &NOT show this window in subsequent runs", &theApp.m_sShowSimpleComplexHelp,
                 pParent) {
    // The extra button is placed before OK and is bound by its id on the next line.
    AddButtonBeforeOk(kReturnWithoutChanging, "&Return without changing");
    OnClicked(kReturnWithoutChanging, &CHelpSimpleComplexDlg::OnReturnWithoutChanging);
}

void CHelpSimpleComplexDlg::OnOK() {
    // The value is set before the base OnOK closes the dialog, so the caller can read it
    // afterwards.
    m_bConfirmed = 1;
    CNoticeDlg::OnOK();
}

void CHelpSimpleComplexDlg::OnReturnWithoutChanging() {
    m_bConfirmed = 0;
    CDialog::OnOK(); // closes as OK does, without storing the flag
}
