// The two settings dialogs of the stress analysis: the accuracy sliders with the sub-layer
// thickness they show, and the node mode with its counts.
#include "app/gui/kit/CDefineAccuracyDlg.h"
#include "stress/gui/CDefineSearchScopeDlg.h"

#include "app/core/VeldoApp.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTest>

namespace {

using AccuracyDlg = CProjectDialogTest;

void SetSlider(QDialog& dialog, int nId, int nPosition) {
    GetDlgItem<QSlider>(dialog, nId)->setValue(nPosition);
}

// Sliders are set through setValue, and the test reads the dialog's member and box 1125 straight
// after, so the dialog must react to the slider at once; both must give the same number.
TEST_F(AccuracyDlg, ShowsTheSubLayerThicknessOfTheSlider) {
    // dZ = 10.1 - 0.1 p m, at most 10 m; 10 m is 32.8084 ft, shown to two decimals.
    struct {
        int nUnits;
        int nPosition;
        double dShown;
    } const cases[] = {{0, 0, 10.0}, {0, 91, 1.0}, {0, 100, 0.1}, {1, 0, 32.81}};
    for (const auto& c : cases) {
        theApp.m_nUnits = c.nUnits;
        // Expect queues the script for the dialog opened next, so it has to come before DoModal;
        // each case ends with Cancel, which leaves the project's sliders unchanged.
        CModalRunner::Expect("IDD_DEFINE_ACCURACY", [&c](QDialog& dialog) {
            SetSlider(dialog, 1075, c.nPosition);
            EXPECT_DOUBLE_EQ(static_cast<CDefineAccuracyDlg&>(dialog).m_dSubLayerDZ, c.dShown);
            EXPECT_EQ(ParseDouble(GetControlText(GetDlgItem(dialog, 1125)).toStdString()),
                      c.dShown);
            Click(dialog, IDCANCEL);
        });
        CDefineAccuracyDlg accuracy;
        accuracy.DoModal();
    }
}

// The boxes beside the sliders only show what the sliders give: typing changes nothing, and
// they are drawn on the dialog's grey so that they do not look as if they took it.
TEST_F(AccuracyDlg, TheShownValuesTakeNoTypingAndLookIt) {
    theApp.m_nUnits = 0;
    CModalRunner::Expect("IDD_DEFINE_ACCURACY", [](QDialog& dialog) {
        SetSlider(dialog, 1075, 91);
        // Boxes 1072 to 1074 and the thickness box 1125: a typed "7" leaves each text as it was,
        // and each Base colour equals the dialog's Window colour.
        for (int nId : {1072, 1073, 1074, 1125}) {
            auto* pEdit = GetDlgItem<QLineEdit>(dialog, nId);
            const QString sShown = pEdit->text();
            pEdit->setFocus();
            QTest::keyClicks(pEdit, "7");
            EXPECT_EQ(pEdit->text(), sShown) << nId;
            EXPECT_EQ(pEdit->palette().color(QPalette::Base),
                      dialog.palette().color(QPalette::Window))
                << nId;
        }
        // Position 91 is 1 m, which this box shows as plain "1", with no decimals.
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1125)), "1");
        Click(dialog, IDCANCEL);
    });
    CDefineAccuracyDlg accuracy;
    accuracy.DoModal();
}

TEST_F(AccuracyDlg, DefaultThenOkStoresTheDefaultPositions) {
    theApp.m_nUnits = 0;
    // 1073 first shows the stored 60; DEFAULT (1004) moves the sliders to 0, 0, 0 and the
    // thickness slider to 91, which OK then stores.
    theApp.m_nAccuracy = {50, 60, 70, 10};
    CModalRunner::Expect("IDD_DEFINE_ACCURACY", [](QDialog& dialog) {
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1073)), "60");
        Click(dialog, 1004);
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1074)), "0");
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1125)), "1");
        Click(dialog, IDOK);
    });
    CDefineAccuracyDlg accuracy;
    EXPECT_EQ(accuracy.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_nAccuracy, (CFixedArray<int, 4>{0, 0, 0, 91}));
}

// DEFAULT shows the thickness unrounded, 3.28084 ft: the box shows all of it.
TEST_F(AccuracyDlg, TheUnroundedDefaultThicknessShowsWhole) {
    theApp.m_nUnits = 1;
    CModalRunner::Expect("IDD_DEFINE_ACCURACY", [](QDialog& dialog) {
        Click(dialog, 1004);
        auto* pBox = GetDlgItem<QLineEdit>(dialog, 1125);
        // ASSERT stops the case here, so the width check runs only on the full unrounded text.
        ASSERT_EQ(pBox->text(), "3.28084");
        // The text stands inside the frame less the edit's margin of two pixels each side.
        const int nFrame = pBox->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pBox);
        // Room for the text: the box width less the frame on both sides and a 2-pixel margin on
        // each side, hence the 4.
        EXPECT_LE(pBox->fontMetrics().horizontalAdvance(pBox->text()),
                  pBox->width() - 2 * nFrame - 4);
        Click(dialog, IDCANCEL);
    });
    CDefineAccuracyDlg accuracy;
    accuracy.DoModal();
}

TEST_F(AccuracyDlg, CancelStoresNothing) {
    theApp.m_nAccuracy = {5, 6, 7, 8};
    CModalRunner::Expect("IDD_DEFINE_ACCURACY", [](QDialog& dialog) {
        // Moving slider 1069 to 100 updates box 1072 at once, yet Cancel must still store nothing.
        SetSlider(dialog, 1069, 100);
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1072)), "100");
        Click(dialog, IDCANCEL);
    });
    CDefineAccuracyDlg accuracy;
    EXPECT_EQ(accuracy.DoModal(), IDCANCEL);
    EXPECT_EQ(theApp.m_nAccuracy, (CFixedArray<int, 4>{5, 6, 7, 8}));
}

using SearchScopeDlg = CProjectDialogTest;

TEST_F(SearchScopeDlg, ACountOutsideTwoToFiftyBlocksOkEvenInAModeNotChosen) {
    struct {
        int nMode;
        int nEdit;
        const char* sCount;
    } const cases[] = {{0, 1054, "1"}, {0, 1059, "51"}, {3, 1052, "51"}, {2, 1058, "1"}};
    for (const auto& c : cases) {
        theApp.m_nNodeMode = c.nMode;
        theApp.m_nNodeCount = {5, 6, 7, 8};
        CModalRunner::Expect("IDD_DEFINE_SEARCH_SCOOP", [&c](QDialog& dialog) {
            EXPECT_FALSE(GetDlgItem(dialog, c.nEdit)->isEnabled());
            SetControlText(GetDlgItem(dialog, c.nEdit), c.sCount);
            CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Ok));
            Click(dialog, IDOK);
            // The refusal keeps the dialog open and puts the focus on the edit holding the bad
            // count.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, c.nEdit)) << c.nEdit;
            Click(dialog, IDCANCEL);
        });
        CDefineSearchScopeDlg scope;
        EXPECT_EQ(scope.DoModal(), IDCANCEL);
        // Cancel after the refusal leaves all four stored counts as they were.
        EXPECT_EQ(theApp.m_nNodeCount, (CFixedArray<int, 4>{5, 6, 7, 8}));
    }
}

TEST_F(SearchScopeDlg, SwitchingModesKeepsTheCountsAndOkStoresThemAll) {
    theApp.m_nNodeMode = 0;
    theApp.m_nNodeCount = {5, 5, 5, 5};
    CModalRunner::Expect("IDD_DEFINE_SEARCH_SCOOP", [](QDialog& dialog) {
        SetControlText(GetDlgItem(dialog, 1052), "12");
        // 1050 selects the grid mode; the count typed into 1052 in the line mode stays in its
        // edit.
        Click(dialog, 1050);
        // The grid's labels and edits only.
        for (int nId : {1120, 1052, 1053, 1054, 1055}) {
            EXPECT_FALSE(GetDlgItem(dialog, nId)->isEnabled()) << nId;
        }
        for (int nId : {1056, 1057, 1058, 1059}) {
            EXPECT_TRUE(GetDlgItem(dialog, nId)->isEnabled()) << nId;
        }
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1052)), "12");
        SetControlText(GetDlgItem(dialog, 1058), "50");
        // 2 is accepted here, while 1 is refused in the test above, so the lowest count this
        // dialog takes is 2.
        SetControlText(GetDlgItem(dialog, 1059), "2");
        Click(dialog, IDOK);
    });
    CDefineSearchScopeDlg scope;
    EXPECT_EQ(scope.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_nNodeMode, 3);
    // OK stores every count, not only the grid's: 12 from 1052, the unchanged 5, and 50 and 2 from
    // the grid's edits.
    EXPECT_EQ(theApp.m_nNodeCount, (CFixedArray<int, 4>{12, 5, 50, 2}));
}

} // namespace
