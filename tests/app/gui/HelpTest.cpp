// The program's help as shipped: F1 in a dialog opens the help window on the dialog's page, found
// in the help folder that the program locates beside itself.
#include "app/core/HelpLocation.h"
#include "app/gui/CModifyUnitsDlg.h"
#include "platform/HelpWindow.h"
#include "support/ProjectDialogTest.h"

#include <QTextBrowser>

#include <filesystem>

namespace {

// Replaces the recorded help service with the real help window and points the help folder at the
// copy beside the program. TearDown restores both, so later tests see the fixture's defaults
// again.
class Help : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        m_previousFolder = HelpFolder();
        SetHelpFolder(LocateHelpFolder(std::filesystem::path(VELDO_PROGRAM).parent_path()));
        // std::exchange hands back the service it replaces, which is kept in m_pDouble so TearDown
        // can move it back.
        m_pDouble = std::exchange(Services().m_pHelp, std::make_unique<CHelpWindowService>());
    }
    void TearDown() override {
        // The help window outlives a single test, so it is hidden here; otherwise a later test
        // would find it still visible.
        if (CHelpWindow* pWindow = CHelpWindow::Existing())
            pWindow->hide();
        Services().m_pHelp = std::move(m_pDouble);
        SetHelpFolder(m_previousFolder);
        CProjectDialogTest::TearDown();
    }

    std::filesystem::path m_previousFolder;
    std::unique_ptr<CHelpService> m_pDouble;
};

TEST_F(Help, F1InADialogOpensItsPageInTheHelpWindow) {
    const QUrl page =
        QUrl::fromLocalFile(QString::fromStdString((HelpFolder() / "Units.htm").string()));
    CModalRunner::Expect("IDD_MODIFY_UNITS", [&page](QDialog& dialog) {
        Press(dialog, Qt::Key_F1);
        ASSERT_NE(CHelpWindow::Existing(), nullptr);
        EXPECT_TRUE(CHelpWindow::Existing()->isVisible());
        EXPECT_EQ(CHelpWindow::Existing()->Browser().source(), page);
        EXPECT_EQ(CHelpWindow::Existing()->Browser().documentTitle(), "Setup Units");
        Click(dialog, IDCANCEL);
    });
    CModifyUnitsDlg().DoModal();
    // If the page were missing, a box would have been shown as well, and Shown() would hold two
    // entries instead of one.
    EXPECT_TRUE(CModalRunner::Shown().size() == 1u) << "no box: the page was found";
}

} // namespace
