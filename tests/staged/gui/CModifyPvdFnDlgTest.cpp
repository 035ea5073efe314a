// The dw dialog: the two dw by formula as the sizes are typed, dw stored from the unrounded
// sizes, and its refusals. dw = 2(a+b)/π and (a+b)/2 by hand for a = 100 mm, b = 4 mm.
#include "staged/gui/CModifyPvdFnDlg.h"

#include "staged/gui/DrainDialogTest.h"
#include "support/ShellTestSupport.h"

#include <gmock/gmock.h>

namespace {

using ModifyPvdFnDlg = CProjectDialogTest;

TEST_F(ModifyPvdFnDlg, ShowsTheSizesAndBothFormulasOfDwAsTheyAreTyped) {
    const struct {
        int nUnits;
        double dWidth, dThickness, dByPi, dByHalf;
        QString sUnit;
    } cases[] = {
        {0, 100.0, 4.0, 66.208, 52.0, "[ mm ]"},
        {1, 3.93701, 0.1574804, 2.607, 2.047, "[ inch ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nUnits);
        theApp.m_nUnits = c.nUnits;
        CModalRunner::Expect("IDD_MODIFY_PVD_FN", [&c](QDialog& dialog) {
            EXPECT_NEAR(ShownValue(dialog, 1212), c.dWidth, 1e-9);
            EXPECT_NEAR(ShownValue(dialog, 1213), c.dThickness, 1e-9);
            EXPECT_EQ(ShownValue(dialog, 1227), c.dByPi);
            EXPECT_EQ(ShownValue(dialog, 1176), c.dByHalf);
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1025)), c.sUnit);
            EXPECT_FALSE(GetDlgItem(dialog, 1216)->isEnabled());
            Click(dialog, IDCANCEL);
        });
        CModifyPvdFnDlg dlg;
        dlg.DoModal();
    }
    theApp.m_nUnits = 0;
    CModalRunner::Expect("IDD_MODIFY_PVD_FN", [](QDialog& dialog) {
        TypeInto(dialog, 1212, "200");
        EXPECT_EQ(ShownValue(dialog, 1227), 129.87); // 204 x 0.63662 = 129.8704
        EXPECT_EQ(ShownValue(dialog, 1176), 102.0);
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1212)), "200");
        Click(dialog, 1211);
        EXPECT_FALSE(GetDlgItem(dialog, 1212)->isEnabled());
        EXPECT_TRUE(GetDlgItem(dialog, 1216)->isEnabled());
        Click(dialog, IDCANCEL);
    });
    CModifyPvdFnDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(theApp.m_dDrainWidth, 0.1);
    EXPECT_EQ(theApp.m_nDwMethod, 0);
}

// A size typed key by key is read once it is a number: the blank edit and the lone point on the
// way to ".5" bring no message, and dw follows the number typed (2 x 4.5 / pi = 2.865 mm). A slip
// ("x" after it) brings none either; OK refuses it, once.
TEST_F(ModifyPvdFnDlg, ASizeBeingTypedIsNotRefusedBeforeOk) {
    theApp.m_nUnits = 0;
    CModalRunner::Expect("IDD_MODIFY_PVD_FN", [](QDialog& dialog) {
        auto* pWidth = GetDlgItem<QLineEdit>(dialog, 1212);
        pWidth->setFocus();
        pWidth->selectAll();
        QTest::keyClick(pWidth, Qt::Key_Backspace);
        QTest::keyClicks(pWidth, ".5");
        EXPECT_EQ(ShownValue(dialog, 1227), 2.865);
        EXPECT_EQ(ShownValue(dialog, 1176), 2.25);
        QTest::keyClicks(pWidth, "xy");
        EXPECT_EQ(CModalRunner::Shown().size(), 1u); // the dialog alone, no message yet
        CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Ok));
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, IDCANCEL);
    });
    CModifyPvdFnDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(CModalRunner::UnusedScripts().empty());
    ASSERT_EQ(CModalRunner::Shown().size(), 2u);
    EXPECT_THAT(CModalRunner::Shown()[1].texts, ::testing::Contains("Please enter a number."));
}

TEST_F(ModifyPvdFnDlg, StoresDwOfTheMethodFromTheSizesAsTyped) {
    const struct {
        int nMethod;
        double dDw;
    } cases[] = {{0, 0.0662085}, {1, 0.052}, {2, 0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nMethod);
        theApp.ResetProjectData();
        theApp.m_nUnits = 0;
        CModalRunner::Expect("IDD_MODIFY_PVD_FN", [&c](QDialog& dialog) {
            Click(dialog, 1209 + c.nMethod);
            Click(dialog, IDOK);
        });
        CModifyPvdFnDlg dlg;
        dlg.m_dInfluenceDiameter = 2.26;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(theApp.m_nDwMethod, c.nMethod);
        EXPECT_NEAR(theApp.m_dDw, c.dDw, 5e-8);
    }
}

TEST_F(ModifyPvdFnDlg, RefusesSizesNotAboveZeroAndADiameterRatioNotAboveZero) {
    theApp.m_nUnits = 0;
    // b = 0 with dw typed: every size is checked whatever the method, and nothing is stored.
    CModalRunner::Expect("IDD_MODIFY_PVD_FN", [](QDialog& dialog) {
        TypeInto(dialog, 1213, "0");
        Click(dialog, 1211);
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, IDCANCEL);
    });
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModifyPvdFnDlg refused;
    refused.m_dInfluenceDiameter = 2.26;
    EXPECT_EQ(refused.DoModal(), IDCANCEL);
    EXPECT_EQ(theApp.m_dDrainThickness, 0.004);
    EXPECT_EQ(theApp.m_nDwMethod, 0);

    // A spacing of 0 gives D 0: the sizes and dw are stored all the same, the dialog stays.
    CModalRunner::Expect("IDD_MODIFY_PVD_FN", [](QDialog& dialog) {
        Click(dialog, 1210);
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, IDCANCEL);
    });
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModifyPvdFnDlg stored;
    stored.m_dInfluenceDiameter = 0.0;
    EXPECT_EQ(stored.DoModal(), IDCANCEL);
    EXPECT_THAT(ShownNumbers(), ::testing::ElementsAre("Error No.1211", "Error No.1212"));
    EXPECT_EQ(theApp.m_nDwMethod, 1);
    EXPECT_DOUBLE_EQ(theApp.m_dDw, 0.052);
}

// a and b each within 1,000 m can still give a dw by 2(a+b)/π that the runs refuse (Error
// No.2167), named with the three decimals of a length: a = b = 1,000 m gives dw = 1,273.2395 m;
// a = b = 39,370 inch = 999.99746 m gives dw = 1,273.2363 m = 4,177.2846 ft. The focus goes to
// a, nothing is stored.
TEST_F(ModifyPvdFnDlg, RefusesADwByFormulaThatTheRunsRefuse) {
    const struct {
        int nUnits;
        QString sSize;
        std::string sDw, sLimits; // as the message words them
    } cases[] = {
        {0, "1000000", "1273.240 m.", "above 0 m and up to 1,000 m."},
        {1, "39370", "4177.285 ft.", "above 0 ft and up to 3,280.84 ft."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nUnits);
        CModalRunner::Reset();
        theApp.ResetProjectData();
        theApp.m_nUnits = c.nUnits;
        CModalRunner::Expect("IDD_MODIFY_PVD_FN", [&c](QDialog& dialog) {
            TypeInto(dialog, 1212, c.sSize);
            TypeInto(dialog, 1213, c.sSize);
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(GetFocusedDlgCtrlID(dialog), 1212);
            Click(dialog, IDCANCEL);
        });
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        CModifyPvdFnDlg dlg;
        dlg.m_dInfluenceDiameter = 2.26;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        const auto messages = NumberedMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, "Error No.2167");
        EXPECT_NE(messages[0].second.find("is " + c.sDw), std::string::npos) << messages[0].second;
        EXPECT_NE(messages[0].second.find(c.sLimits), std::string::npos) << messages[0].second;
        EXPECT_EQ(theApp.m_dDrainWidth, 0.1);
        EXPECT_EQ(theApp.m_dDw, 0.0);
    }
}

} // namespace
