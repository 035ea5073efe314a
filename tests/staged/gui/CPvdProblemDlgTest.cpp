// The value of complete consolidation: what it opens with, Default, and the range 60 to 100 that
// OK takes.
#include "staged/gui/CPvdProblemDlg.h"

#include "staged/gui/DrainDialogTest.h"

namespace {

using PvdProblemDlg = CProjectDialogTest;

TEST_F(PvdProblemDlg, OpensWithTheValueOr99AndDefaultRestores99) {
    // Each stored value is opened once: one below 60, such as 59, shows as 99, while 99 and 75
    // show as they are.
    for (double dStored : {99.0, 59.0, 75.0}) {
        SCOPED_TRACE(dStored);
        theApp.m_dUaveComplete = dStored;
        CModalRunner::Expect("IDD_PVD_PROBLEM", [dStored](QDialog& dialog) {
            EXPECT_EQ(ShownValue(dialog, 1392), dStored < 60.0 ? 99.0 : dStored);
            TypeInto(dialog, 1392, "70");
            // Clicking 1004 replaces the typed 70 with 99, whatever was stored.
            Click(dialog, 1004);
            EXPECT_EQ(ShownValue(dialog, 1392), 99.0);
            // Escape cancels, so neither the typed 70 nor the 99 from 1004 reaches the project.
            Press(dialog, Qt::Key_Escape);
        });
        CPvdProblemDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(theApp.m_dUaveComplete, dStored);
    }
}

TEST_F(PvdProblemDlg, StoresOnlyAValueFrom60To100) {
    const struct {
        QString sTyped;
        bool bStored;
    } cases[] = {{"59.9", false}, {"100.1", false}, {"60", true}, {"100", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sTyped.toStdString());
        CModalRunner::Reset();
        // Each case starts from 80, so a refusal shows as the project still holding 80.
        theApp.m_dUaveComplete = 80.0;
        CModalRunner::Expect("IDD_PVD_PROBLEM", [&c](QDialog& dialog) {
            TypeInto(dialog, 1392, c.sTyped);
            Click(dialog, IDOK);
            if (!c.bStored) {
                EXPECT_TRUE(dialog.isVisible());
                Press(dialog, Qt::Key_Escape);
            }
        });
        // A refused value first brings a message box, which Escape closes before the script's own
        // Escape cancels the dialog.
        if (!c.bStored)
            CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Escape));
        CPvdProblemDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.bStored ? IDOK : IDCANCEL);
        EXPECT_EQ(theApp.m_dUaveComplete, c.bStored ? c.sTyped.toDouble() : 80.0);
        if (!c.bStored) {
            // The dialog is shown first and the box second, so the box's texts are at index 1.
            ASSERT_EQ(CModalRunner::Shown().size(), 2u);
            EXPECT_THAT(CModalRunner::Shown()[1].texts,
                        ::testing::Contains("Please enter a number between 60 and 100."));
        }
    }
}

} // namespace
