// The Fr dialog: kh and qw in English units and the coefficients of Fr' OK stores, by hand
// (2/3) π kh / qw and (1/6) π kh / qw for kh = 0.0001 m/day, qw = 0.3 m3/day; a qw of 0 gives no
// coefficient and is refused.
#include "staged/gui/CModifyPvdFrDlg.h"
#include "staged/core/StagedMessages.h"

#include "staged/gui/DrainDialogTest.h"

namespace {

using ModifyPvdFrDlg = CProjectDialogTest;

TEST_F(ModifyPvdFrDlg, StoresTheCoefficientsOfFrFromKhAndQw) {
    theApp.m_nUnits = 1;
    CModalRunner::Expect("IDD_MODIFY_PVD_FR", [](QDialog& dialog) {
        EXPECT_NEAR(ShownValue(dialog, 1232), 0.000328084, 5e-12); // ft/day
        EXPECT_NEAR(ShownValue(dialog, 1233), 10.594401, 5e-7);    // ft3/day
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1022)), "[ ft \u00b3 / day ]");
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1226)), "2.780 )");
        EXPECT_FALSE(GetDlgItem(dialog, 1232)->isEnabled());
        Click(dialog, 1229);
        EXPECT_TRUE(GetDlgItem(dialog, 1232)->isEnabled());
        EXPECT_FALSE(GetDlgItem(dialog, 1231)->isEnabled());
        Click(dialog, IDOK);
    });
    CModifyPvdFrDlg dlg;
    dlg.m_dFn = 2.780312;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_nFrMethod, 1);
    EXPECT_NEAR(theApp.m_dKh, 0.0001, 1e-15);
    EXPECT_NEAR(theApp.m_dQw, 0.3, 1e-12);
    EXPECT_NEAR(theApp.m_dFrCoefOneWay, 0.000698131701, 1e-12);
    EXPECT_NEAR(theApp.m_dFrCoefTwoWay, 0.000174532925, 1e-12);
}

TEST_F(ModifyPvdFrDlg, RefusesADischargeCapacityOfZero) {
    theApp.m_nUnits = 0;
    CModalRunner::Expect("IDD_MODIFY_PVD_FR", [](QDialog& dialog) {
        Click(dialog, 1229);
        TypeInto(dialog, 1233, "0");
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, IDCANCEL);
    });
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModifyPvdFrDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ShownNumberedMessages(), std::vector<std::string>{ShownLine(
                                           NumberedMessage(CStagedMessage::DischargeCapacity))});
    EXPECT_EQ(theApp.m_dQw, 0.3);
    EXPECT_EQ(theApp.m_nFrMethod, 0);
    EXPECT_EQ(theApp.m_dFrCoefOneWay, 0.0);
}

} // namespace
