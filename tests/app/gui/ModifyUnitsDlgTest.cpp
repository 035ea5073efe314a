// The units dialog: it shows the project's unit system, stores a new one on OK only, and never
// touches a stored value.
#include "app/core/UnitFactors.h"
#include "app/gui/CModifyUnitsDlg.h"
#include "support/ProjectDialogTest.h"

#include <QRadioButton>

namespace {

using ModifyUnits = CProjectDialogTest;

// Clicks one radio, then ends the dialog with the given button or key.
CModalScript ChooseThen(int nRadio, CModalScript end) {
    // The end script is captured by value, so the returned lambda stays valid after ChooseThen
    // returns.
    return [nRadio, end](QDialog& dialog) {
        Click(dialog, nRadio);
        end(dialog);
    };
}

// Return ends the dialog as OK does; Escape and closing end it as Cancel does. For example, the
// first case starts at 1 (English), picks 1010 and clicks OK, so m_nUnits becomes 0. Each cancel
// case keeps its starting value.
TEST_F(ModifyUnits, OkStoresTheChoiceAndCancelLeavesTheUnits) {
    const struct {
        int nBefore;
        CModalScript script;
        int nResult;
        int nAfter;
    } cases[] = {
        {1, ChooseThen(1010, ClickScript(IDOK)), IDOK, 0},
        {0, ChooseThen(1011, KeyScript(Qt::Key_Return)), IDOK, 1},
        {1, ChooseThen(1010, ClickScript(IDCANCEL)), IDCANCEL, 1},
        {0, ChooseThen(1011, KeyScript(Qt::Key_Escape)), IDCANCEL, 0},
        {0, ChooseThen(1011, [](QDialog& dialog) { dialog.close(); }), IDCANCEL, 0},
    };
    for (const auto& c : cases) {
        theApp.m_nUnits = c.nBefore;
        CModalRunner::Expect("IDD_MODIFY_UNITS", c.script);
        CModifyUnitsDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.nResult);
        EXPECT_EQ(theApp.m_nUnits, c.nAfter);
    }
    // Shown() is not reset between cases, so at(0) is the dialog from the first case.
    EXPECT_EQ(CModalRunner::Shown().at(0).sCaption, "Setup Units");
}

// F1 is pressed once in each of the two runs, so two "Units.htm" topics are expected, one per run.
TEST_F(ModifyUnits, TheRadiosShowTheProjectsUnits) {
    for (int nUnits : {0, 1}) {
        theApp.m_nUnits = nUnits;
        CModalRunner::Expect("IDD_MODIFY_UNITS", [nUnits](QDialog& dialog) {
            EXPECT_EQ(GetDlgItem<QRadioButton>(dialog, 1010)->isChecked(), nUnits == 0);
            EXPECT_EQ(GetDlgItem<QRadioButton>(dialog, 1011)->isChecked(), nUnits == 1);
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1010)), "SI Units");
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1011)), "English");
            // The dialog's background at pixel (1,1) must be grey with all three channels at 192.
            EXPECT_EQ(dialog.grab().toImage().pixelColor(1, 1), QColor(192, 192, 192));
            Press(dialog, Qt::Key_F1);
            Click(dialog, IDCANCEL);
        });
        CModifyUnitsDlg().DoModal();
    }
    EXPECT_THAT(m_services.m_help.m_topics, ::testing::ElementsAre("::/Units.htm", "::/Units.htm"));
}

// 1010 and then 1011 leave the project in English units again, so only the stored value can show
// whether a switch changed anything.
TEST_F(ModifyUnits, SwitchingUnitsChangesNoStoredValue) {
    // A layer elevation of 100 m reads 100 x 3.28084 = 328.084 ft, before and after.
    theApp.m_nUnits = 1;
    theApp.m_dFoundZSaved[1][1] = 100.0;
    for (int nRadio : {1010, 1011}) {
        CModalRunner::Expect("IDD_MODIFY_UNITS", ChooseThen(nRadio, ClickScript(IDOK)));
        CModifyUnitsDlg().DoModal();
    }
    EXPECT_EQ(theApp.m_dFoundZSaved[1][1], 100.0);
    CUnitFactors factors;
    SetUnitFactors(factors, theApp.m_nUnits);
    // 100 times the English length factor must format as exactly "328.084", so the factor is the
    // one given in the comment.
    EXPECT_EQ(FormatDouble(theApp.m_dFoundZSaved[1][1] * factors.m_dLengthFactor), "328.084");
}

} // namespace
