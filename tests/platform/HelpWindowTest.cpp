// The help window: topics, the start page for a missing topic, Back/Forward/Contents, its size,
// and its use from inside a modal dialog.
#include "platform/HelpWindow.h"
#include "support/ScriptedDialogTest.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QWindow>

#include <fstream>

namespace {

class HelpWindow : public CScriptedDialogTest {
protected:
    void SetUp() override {
        CScriptedDialogTest::SetUp();
        Write("index.htm", "<html><head><title>Contents</title></head><body>"
                           "<p><a href=\"Units.htm\">Units</a></p></body></html>");
        Write("Units.htm",
              "<html><head><title>Units</title></head><body><p>SI or "
              "English, \u00b3</p><p><a href=\"index.htm#top\">Back</a></p></body></html>");
        SetHelpFolder(Folder());
        m_pDouble = std::exchange(Services().m_pHelp, std::make_unique<CHelpWindowService>());
    }
    void TearDown() override {
        if (CHelpWindow* pWindow = CHelpWindow::Existing())
            pWindow->hide();
        Services().m_pHelp = std::move(m_pDouble);
        CScriptedDialogTest::TearDown();
    }
    std::filesystem::path Folder() const { return m_folder.path().toStdString(); }
    void Write(const char* pszName, const char* pszText) const {
        std::ofstream(Folder() / pszName) << pszText;
    }
    QUrl Page(const char* pszName) const {
        return QUrl::fromLocalFile(QString::fromStdString((Folder() / pszName).string()));
    }
    static QTextBrowser& Browser() { return CHelpWindow::Instance().Browser(); }
    static QToolButton* Button(const char* pszText) {
        for (QToolButton* pButton : CHelpWindow::Instance().findChildren<QToolButton*>())
            if (pButton->text() == pszText)
                return pButton;
        return nullptr;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<CHelpService> m_pDouble;
};

TEST_F(HelpWindow, ShowsTheTopicsPageAndFollowsItsLinks) {
    ShowHelpTopic("::/Units.htm");
    EXPECT_TRUE(CHelpWindow::Instance().isVisible());
    EXPECT_EQ(Browser().source(), Page("Units.htm"));
    EXPECT_TRUE(Browser().toPlainText().contains(QString::fromUtf8("English, \u00b3")));
    EXPECT_EQ(CHelpWindow::Instance().windowTitle(),
              QCoreApplication::applicationName() + QString::fromUtf8(" Help \u2013 Units"));

    Button("Contents")->click();
    EXPECT_EQ(Browser().source(), Page("index.htm"));
    ASSERT_TRUE(Button("Back")->isEnabled());
    Button("Back")->click();
    EXPECT_EQ(Browser().source(), Page("Units.htm"));
    ASSERT_TRUE(Button("Forward")->isEnabled());
    Button("Forward")->click();
    EXPECT_EQ(Browser().source(), Page("index.htm"));
}

TEST_F(HelpWindow, AMissingTopicShowsTheStartPageNamingTheTopic) {
    ShowHelpTopic("::/Nowhere.htm");
    EXPECT_EQ(Browser().source(), Page("index.htm"));
    EXPECT_TRUE(Browser().toPlainText().contains(QString::fromUtf8("\u201c::/Nowhere.htm\u201d")));
    ShowHelpTopic(""); // the plain start page, without the line
    EXPECT_EQ(Browser().source(), Page("index.htm"));
    EXPECT_FALSE(Browser().toPlainText().contains("Nowhere"));
    EXPECT_TRUE(CModalRunner::Shown().empty()) << "no box: the window itself says what is missing";
}

TEST_F(HelpWindow, WithoutAStartPageNothingOpensAndTheUserIsTold) {
    std::filesystem::remove(Folder() / "index.htm");
    CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Escape));
    ShowHelpTopic("::/Units.htm");
    ASSERT_EQ(CModalRunner::Shown().size(), 1u);
    EXPECT_THAT(CModalRunner::Shown()[0].texts,
                ::testing::Contains(::testing::HasSubstr("\"::/Units.htm\" could not be opened")));
}

TEST_F(HelpWindow, KeepsTheSizeTheUserGaveIt) {
    ShowHelpTopic("");
    CHelpWindow::Instance().resize(530, 410);
    CHelpWindow::Instance().close();
    EXPECT_FALSE(CHelpWindow::Instance().isVisible());
    ShowHelpTopic("::/Units.htm");
    EXPECT_TRUE(CHelpWindow::Instance().isVisible());
    EXPECT_EQ(CHelpWindow::Instance().size(), QSize(530, 410));
}

TEST_F(HelpWindow, F1InAModalDialogOpensAWindowThatTakesInputWhileTheDialogWaits) {
    class CUnitsDlg : public CDialog {
    public:
        CUnitsDlg() : CDialog("IDD_UNITS", "::/Units.htm") {
            AddControl<QPushButton>(IDCANCEL, "&Cancel");
            setWindowModality(Qt::ApplicationModal); // as the program's modal run makes it
        }
    } dlg;
    CModalRunner::Expect("IDD_UNITS", [this](QDialog& dialog) {
        Press(dialog, Qt::Key_F1);
        EXPECT_EQ(Browser().source(), Page("Units.htm"));
        // Through the window system, where a window that a modal dialog blocks gets no click.
        CHelpWindow& window = CHelpWindow::Instance();
        QToolButton* pContents = Button("Contents");
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          pContents->mapTo(&window, pContents->rect().center()));
        EXPECT_EQ(Browser().source(), Page("index.htm"));
        Click(dialog, IDCANCEL);
    });
    dlg.DoModal();
}

} // namespace
