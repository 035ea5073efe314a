// Cv varying with time as the user edits it: defaults, rounding, refusals and storing.
#include "settlement/gui/CCvVaryDlg.h"
#include "settlement/core/SettlementMessages.h"

#include "support/EditorDialogTest.h"

#include <QLineEdit>

namespace {

// Control IDs of the time edits t0, t3 and t10; Enter in t10 wraps to t0.
constexpr int kT0 = 1416;
constexpr int kT3 = 1408;
constexpr int kT10 = 1415;

class CvVaryDlg : public CEditorDialogTest {
protected:
    static CDatatbl5& Grid(QDialog& dialog) { return *GetDlgItem<CDatatbl5>(dialog, 1016); }
    // Runs the dialog for m_nLayer 2, whose values are row 1 of theApp's tables in the assertions.
    // If the script leaves the dialog open, it is cancelled so that DoModal returns.
    int Run(double dLayerCv, std::function<void(QDialog&)> script) {
        CModalRunner::Expect("IDD_CV_VARY", [script](QDialog& dialog) {
            script(dialog);
            if (dialog.isVisible())
                Click(dialog, IDCANCEL);
        });
        CCvVaryDlg dlg;
        dlg.m_nLayer = 2;
        dlg.m_dLayerCv = dLayerCv;
        return dlg.DoModal();
    }
};

TEST_F(CvVaryDlg, OpensWithDefaultsWhenNoT0IsStoredAndStoresBothTablesOnOk) {
    theApp.m_nUnits = 1;
    theApp.m_dCvAtTime[1][0] = 0.0;
    theApp.m_dCvAtTime[1][5] = 0.5;
    theApp.m_dCvStageTable[1][3] = 0.03;
    const int nResult = Run(0.2153, [](QDialog& dialog) {
        EXPECT_EQ(Text(dialog, kT0), "0.2153");
        EXPECT_EQ(Text(dialog, 1410), "0.2153"); // t5, stored 0.5 m²/day not shown
        // 0.03 m²/day in ft²/day (0.03 x 10.763911), four decimals on screen
        EXPECT_EQ(Grid(dialog).TableWidget()->item(3, 0)->text(), "0.3229");
        TypeInto(dialog, kT3, "0.43055644"); // 0.04 m²/day
        Click(dialog, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_DOUBLE_EQ(theApp.m_dCvAtTime[1][3], 0.04);
    EXPECT_DOUBLE_EQ(theApp.m_dCvAtTime[1][0], 0.2153 / 10.763911);
    EXPECT_DOUBLE_EQ(theApp.m_dCvStageTable[1][3], 0.03);
}

// Metric: TRUNCATE keeps four decimals, so 0.123456 shows as 0.1235 and 0.00004 as 0. A Cv of -1
// at stage 40 (row 39) is refused with the CvAtStage message numbered 40, and Default then fills
// every time and stage with 0.02.
TEST_F(CvVaryDlg, TruncatesDefaultsAndRefuses) {
    theApp.m_nUnits = 0;
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    Run(0.02, [](QDialog& dialog) {
        TypeInto(dialog, kT0, "0.123456");
        TypeInto(dialog, kT3, "0.00004");
        Click(dialog, 1058); // TRUNCATE
        EXPECT_EQ(Text(dialog, kT0), "0.1235");
        EXPECT_EQ(Text(dialog, kT3), "0");
        Grid(dialog).GetCells().GetCell(39, 0).SetValue(-1.0);
        Click(dialog, IDOK); // stage 40 is named before time 3
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, 1004); // Default: every time and every stage from the layer's Cv
        EXPECT_EQ(Text(dialog, kT3), "0.02");
        EXPECT_EQ(Grid(dialog).GetCells().GetCell(39, 0).GetValue().ToDouble(), 0.02);
    });
    EXPECT_EQ(NumberedMessages(), (std::vector<std::pair<std::string, std::string>>{NumberAndText(
                                      NumberedMessage(CSettlementMessage::CvAtStage, {40}))}));
    EXPECT_EQ(theApp.m_dCvStageTable[1][39], 0.02); // cancelled: nothing stored
}

// Enter in the last time edit moves the focus back to t0 rather than closing the dialog.
TEST_F(CvVaryDlg, EnterInTheLastTimeGoesBackToTheFirst) {
    Run(0.02, [](QDialog& dialog) {
        GetDlgItem(dialog, kT10)->setFocus();
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kT0));
        EXPECT_TRUE(dialog.isVisible());
    });
}

} // namespace
