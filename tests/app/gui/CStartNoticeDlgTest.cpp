/*
 * Tests the start notice through scripted modals: each test clears the modal runner's queue and
 * its record of shown dialogs, queues a script for "IDD_START_NOTICE", then calls DoModal. The
 * script runs inside DoModal, so whatever it reads goes into locals that are checked after DoModal
 * returns. The tests that click page buttons create a CServiceDoubles, whose m_shell records each
 * path the notice asks the shell to open.
 */
#include "app/gui/CStartNoticeDlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/CAboutCompanyDlg.h"
#include "platform/ModalRunner.h"
#include "platform/Services.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The file's label is set to "Update #7.3" first, so reading "Update #18.1" shows that the notice
// takes its tag from the program and not from the file. The saved label is put back right after
// DoModal, before any check runs.
TEST(CStartNoticeDlg, ShowsTheProgramsOwnUpdateTagNotTheFiles) {
    CModalRunner::Reset();
    const std::string sSavedFileLabel = theApp.m_sFileUpdateLabel;
    theApp.m_sFileUpdateLabel = "Update #7.3";
    std::string sTag;
    CModalRunner::Expect("IDD_START_NOTICE", [&](QDialog& notice) {
        sTag = GetDlgItem<QLabel>(notice, 1122)->text().toStdString();
        // The notice has no control 1154, although the main menu toggles one with that id.
        EXPECT_EQ(GetDlgItem(notice, 1154), nullptr);
        EXPECT_TRUE(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
        GetDlgItem<QPushButton>(notice, IDOK)->click();
    });
    CStartNoticeDlg notice;
    EXPECT_EQ(notice.DoModal(), IDOK);
    theApp.m_sFileUpdateLabel = sSavedFileLabel;
    EXPECT_EQ(sTag, "Update #18.1");
    // m_sUpdateTag must match the program's own label, which is the text the script read from
    // control 1122.
    EXPECT_EQ(notice.m_sUpdateTag, theApp.m_sUpdateLabel);
}

TEST(CStartNoticeDlg, OpensDisclaimerAndTheMakersPages) {
    CModalRunner::Reset();
    CServiceDoubles services;
    CModalRunner::Expect("IDD_START_NOTICE", [](QDialog& notice) {
        GetDlgItem<QPushButton>(notice, 1314)->click();
        GetDlgItem<QPushButton>(notice, 1438)->click();
        GetDlgItem<QPushButton>(notice, 1440)->click();
        GetDlgItem<QPushButton>(notice, IDOK)->click();
    });
    CModalRunner::Expect("IDD_DISCLAIMER",
                         [](QDialog& dialog) { GetDlgItem<QPushButton>(dialog, IDOK)->click(); });
    services.m_shell.m_bResult = false; // a page that does not open is not reported
    CStartNoticeDlg notice;
    EXPECT_EQ(notice.DoModal(), IDOK);
    EXPECT_EQ(services.m_shell.m_paths,
              (std::vector<std::string>{kMakerUpdatePage, kMakerWebSite}));
    // Only two dialogs are shown, the notice at 0 and the disclaimer at 1, so 1314 opened the
    // disclaimer and the two page buttons added no box.
    ASSERT_EQ(CModalRunner::Shown().size(), 2u);
    EXPECT_EQ(CModalRunner::Shown()[1].sName, "IDD_DISCLAIMER");
}

TEST(CStartNoticeDlg, EnterClosesTheNoticeWithoutOpeningAPage) {
    CModalRunner::Reset();
    CServiceDoubles services;
    CModalRunner::Expect("IDD_START_NOTICE", [](QDialog& notice) {
        // Return goes to the focused widget, or to the dialog if nothing has focus. It must end
        // the notice with IDOK and record no shell path.
        QTest::keyClick(notice.focusWidget() ? notice.focusWidget() : &notice, Qt::Key_Return);
    });
    CStartNoticeDlg notice;
    EXPECT_EQ(notice.DoModal(), IDOK);
    EXPECT_TRUE(services.m_shell.m_paths.empty());
}
