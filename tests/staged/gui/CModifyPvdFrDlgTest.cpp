// The Fr dialog: kh and qw in English units and the coefficients of Fr' OK stores, by hand
// (2/3) π kh / qw and (1/6) π kh / qw for kh = 0.0001 m/day, qw = 0.3 m3/day; a qw of 0 gives no
// coefficient and is refused.
#include "staged/gui/CModifyPvdFrDlg.h"
#include "staged/core/StagedMessages.h"

#include "platform/CDialog.h"

#include "staged/gui/DrainDialogTest.h"

namespace {

using ModifyPvdFrDlg = CProjectDialogTest;

TEST_F(ModifyPvdFrDlg, StoresTheCoefficientsOfFrFromKhAndQw) {
    theApp.m_nUnits = 1;
    CModalRunner::Expect("IDD_MODIFY_PVD_FR", [](QDialog& dialog) {
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1232)), "0.000328084"); // ft/day
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1233)), "10.594401");   // ft3/day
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

// kh shows nine decimals, qw six: 0.3 m3/day x 35.314667 = 10.594401 ft3/day. Left as shown, OK
// stores the qw held, not the shown digits; a typed qw is read as typed: 5 ft3/day = 0.141584
// m3/day, 0.1234564 m3/day as it is; 0.123456789 m3/day = 4.359836 ft3/day.
TEST_F(ModifyPvdFrDlg, ShowsQwWithSixDecimalsAndKeepsItUnlessEdited) {
    const struct {
        int nUnits;
        double dStored;
        QString sShown, sTyped; // sTyped empty: left as shown
        double dExpected;       // m3/day
    } cases[] = {
        {0, 0.123456789, "0.123457", "", 0.123456789},
        {1, 0.123456789, "4.359836", "", 0.123456789},
        {0, 0.3, "0.300000", "0.1234564", 0.1234564},
        {1, 0.3, "10.594401", "5", 5.0 / (3.28084 * 10.763911)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sShown.toStdString());
        CModalRunner::Reset();
        theApp.ResetProjectData();
        theApp.m_nUnits = c.nUnits;
        theApp.m_dQw = c.dStored;
        CModalRunner::Expect("IDD_MODIFY_PVD_FR", [&c](QDialog& dialog) {
            Click(dialog, 1229);
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1233)), c.sShown);
            if (!c.sTyped.isEmpty())
                TypeInto(dialog, 1233, c.sTyped);
            Click(dialog, IDOK);
        });
        CModifyPvdFrDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_NEAR(theApp.m_dQw, c.dExpected, 1e-15);
        EXPECT_NEAR(theApp.m_dKh, 0.0001, 1e-19); // left as shown
    }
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

// Refused at OK with the runs' Error No.2165, the focus on the field, nothing stored. The value
// named is the fraction, or the one-way coefficient (2/3) π kh / qw (1/m2): 6.98132e300 for
// kh = 1e300 m/day and qw = 0.3 m3/day; 2.12791e300 for kh = 1e300 ft/day = 3.048e299 m/day;
// 2.09440e296 for kh = 0.0001 m/day and qw = 1e-300 m3/day.
TEST_F(ModifyPvdFrDlg, RefusesAtOkWhatTheRunsRefuse) {
    const struct {
        const char* name;
        int nUnits;
        int nMethod; // radio
        int nEdit;
        QString sText;
        std::string sValue; // the value named, six significant digits
    } cases[] = {
        {"Fr' 1e300 x F(n), SI", 0, 1228, 1231, "1e300", "1e+300."},
        {"Fr' 1e300 x F(n), English", 1, 1228, 1231, "1e300", "1e+300."},
        {"kh 1e300, SI", 0, 1229, 1232, "1e300", "6.98132e+300."},
        {"kh 1e300, English", 1, 1229, 1232, "1e300", "2.12791e+300."},
        {"qw 1e-300, SI", 0, 1229, 1233, "1e-300", "2.0944e+296."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CModalRunner::Reset();
        theApp.ResetProjectData();
        theApp.m_nUnits = c.nUnits;
        CModalRunner::Expect("IDD_MODIFY_PVD_FR", [&c](QDialog& dialog) {
            Click(dialog, c.nMethod);
            TypeInto(dialog, c.nEdit, c.sText);
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(GetFocusedDlgCtrlID(dialog), c.nEdit);
            Click(dialog, IDCANCEL);
        });
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        CModifyPvdFrDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        const auto messages = NumberedMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, "Error No.2165");
        EXPECT_EQ(
            messages[0].second.rfind("F(n), Fs or a value of Fr' of the drains is " + c.sValue, 0),
            0u)
            << messages[0].second;
        EXPECT_EQ(theApp.m_nFrMethod, 0);
        EXPECT_EQ(theApp.m_dFrFraction, 0.05);
        EXPECT_EQ(theApp.m_dKh, 0.0001);
        EXPECT_EQ(theApp.m_dQw, 0.3);
        EXPECT_EQ(theApp.m_dFrCoefOneWay, 0.0);
    }
}

} // namespace
