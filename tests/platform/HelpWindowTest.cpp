// The help window: topics, the start page for a missing topic, Back/Forward/Contents, its size,
// its use from inside modal dialogs opened before or after it, and its place beside the dialog.
#include "platform/HelpWindow.h"
#include "platform/CPropertySheet.h"
#include "support/ScriptedDialogTest.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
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
        ForgetWindow();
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
    // The window keeps what the user did with it for the rest of the run: each test starts a run.
    static void ForgetWindow() { delete CHelpWindow::Existing(); }
    static QTextBrowser& Browser() { return CHelpWindow::Instance().Browser(); }
    static QToolButton* Button(const char* pszText) {
        for (QToolButton* pButton : CHelpWindow::Instance().findChildren<QToolButton*>())
            if (pButton->text() == pszText)
                return pButton;
        return nullptr;
    }

    // Clicks the link with that text through the window system, where a window that a modal
    // dialog blocks gets no click.
    static void ClickLink(const QString& sText) {
        CHelpWindow& window = CHelpWindow::Instance();
        const QTextCursor found = Browser().document()->find(sText);
        ASSERT_FALSE(found.isNull()) << "no link " << sText.toStdString();
        QTextCursor inside(Browser().document());
        inside.setPosition(found.selectionStart() + 1);
        const QPoint point = Browser().cursorRect(inside).center();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          Browser().viewport()->mapTo(&window, point));
    }
    // Names of the dialog's buttons that the help window covers.
    static std::vector<std::string> CoveredButtons(const QDialog& dialog) {
        const QRect help = CHelpWindow::Instance().frameGeometry();
        std::vector<std::string> covered;
        for (const QPushButton* pButton : dialog.findChildren<QPushButton*>())
            if (help.intersects(QRect(pButton->mapToGlobal(QPoint()), pButton->size())))
                covered.push_back(pButton->text().toStdString());
        return covered;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<CHelpService> m_pDouble;
};

// A modal dialog of the size and place of the program's, centred on the screen, with a row of
// buttons at the foot and its own help topic; OK opens the dialog given to it, Cancel ends it.
class CTestDlg : public CDialog {
public:
    CTestDlg(const char* pszName, const char* pszTopic, QSize size) : CDialog(pszName, pszTopic) {
        auto* pLayout = new QVBoxLayout(this);
        pLayout->addStretch();
        auto* pButtons = new QHBoxLayout;
        pButtons->addStretch();
        pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
        pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));
        pLayout->addLayout(pButtons);
        setWindowModality(Qt::ApplicationModal); // as the program's modal run makes it
        resize(size);
        move(screen()->availableGeometry().center() - rect().center());
    }
    CTestDlg* m_pNext = nullptr;

protected:
    void OnOK() override {
        if (m_pNext)
            m_pNext->DoModal();
    }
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

TEST_F(HelpWindow, AnswersAModalOpenedAfterItAndStandsBesideIt) {
    CTestDlg second("IDD_SECOND", "::/Units.htm", QSize(420, 300));
    CTestDlg first("IDD_FIRST", "::/Units.htm", QSize(640, 480));
    first.m_pNext = &second;
    ASSERT_EQ(first.screen()->size(), QSize(1600, 1200));
    CHelpWindow& window = CHelpWindow::Instance();
    CModalRunner::Expect("IDD_FIRST", [&](QDialog& dialog) {
        Press(dialog, Qt::Key_F1);
        EXPECT_EQ(Browser().source(), Page("Units.htm"));
        EXPECT_THAT(CoveredButtons(dialog), ::testing::IsEmpty());
        EXPECT_FALSE(window.frameGeometry().intersects(dialog.frameGeometry()));
        Click(dialog, IDOK); // opens the second dialog, the help window left open
        // The second closed: the window answers the first again.
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowHandle()->transientParent(), dialog.windowHandle());
        ClickLink("Units");
        EXPECT_EQ(Browser().source(), Page("Units.htm"));
        Click(dialog, IDCANCEL);
    });
    CModalRunner::Expect("IDD_SECOND", [&](QDialog& dialog) {
        EXPECT_TRUE(window.isVisible());
        ClickLink("Back");
        EXPECT_EQ(Browser().source().adjusted(QUrl::RemoveFragment), Page("index.htm"));
        EXPECT_THAT(CoveredButtons(dialog), ::testing::IsEmpty());
        EXPECT_FALSE(window.frameGeometry().intersects(dialog.frameGeometry()));
        Click(dialog, IDCANCEL);
    });
    first.DoModal();
}

TEST_F(HelpWindow, KeepsThePlaceAndSizeTheUserGaveItUnderTheNextDialog) {
    const struct {
        const char* pszWhat;
        bool bMove;
        bool bSize;
    } cases[] = {{"moved", true, false}, {"sized", false, true}, {"moved and sized", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CTestDlg second("IDD_SECOND", "::/Units.htm", QSize(420, 300));
        CTestDlg first("IDD_FIRST", "::/Units.htm", QSize(640, 480));
        first.m_pNext = &second;
        CHelpWindow& window = CHelpWindow::Instance();
        QRect user;
        CModalRunner::Expect("IDD_FIRST", [&](QDialog& dialog) {
            Press(dialog, Qt::Key_F1);
            if (c.bMove)
                window.move(30, 40);
            if (c.bSize)
                window.resize(500, 350);
            user = QRect(window.pos(), window.size());
            window.close();
            Click(dialog, IDOK);
            Click(dialog, IDCANCEL);
        });
        CModalRunner::Expect("IDD_SECOND", [&](QDialog& dialog) {
            Press(dialog, Qt::Key_F1);
            EXPECT_EQ(window.pos() == user.topLeft(), c.bMove);
            EXPECT_EQ(window.size(), user.size());
            if (!c.bMove) {
                EXPECT_THAT(CoveredButtons(dialog), ::testing::IsEmpty());
            }
            Click(dialog, IDCANCEL);
        });
        first.DoModal();
        ForgetWindow();
    }
}

TEST_F(HelpWindow, BelongsToTheMainWindowWhileNoDialogIsOpenAndEndsWithIt) {
    QMainWindow main;
    main.resize(1024, 768);
    main.show();
    CHelpWindow& window = CHelpWindow::Instance();
    ShowHelpTopic("::/Units.htm");
    // Its transient: the window stays above the main window when the user clicks into that.
    EXPECT_EQ(window.windowHandle()->transientParent(), main.windowHandle());
    CTestDlg dlg("IDD_FIRST", "::/Units.htm", QSize(640, 480));
    CModalRunner::Expect("IDD_FIRST", [&](QDialog& dialog) {
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowHandle()->transientParent(), dialog.windowHandle());
        Click(dialog, IDCANCEL);
    });
    dlg.DoModal();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowHandle()->transientParent(), main.windowHandle());
    EXPECT_TRUE(window.isVisible());

    // Closing the main window ends the program's event loop, the help window shown or not.
    QTimer::singleShot(0, &main, &QWidget::close);
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(10000);
    EXPECT_EQ(QApplication::exec(), 0) << "the program ran on after its main window closed";
    EXPECT_FALSE(window.isVisible());
}

TEST_F(HelpWindow, OverASheetFillingTheScreenItIsCutToTheBandBetweenItsControls) {
    // A sheet of twenty pages, its tabs scrolling, as large as the screen, each page with a row
    // of tools across its top and another lower down: no side has room, and the 650 rows
    // between the rows of tools are too few for the window with its frame.
    class CToolPage : public CPropertyPage {
    public:
        CToolPage(int nPage, QSize size)
            : CPropertyPage("IDD_LAYER", QString("Embankment #%1").arg(nPage), "::/Units.htm") {
            setFixedSize(size);
            for (const int nTop : {10, 700})
                for (int i = 0; i < 8; ++i)
                    AddControl<QPushButton>(1100 + nTop + i, "Tool")
                        ->setGeometry(10 + 196 * i, nTop, 190, 24);
        }
    };
    class CSheet : public CPropertySheet {
    public:
        CSheet() : CPropertySheet("Embankment") {
            const QSize page = screen()->availableGeometry().size() - QSize(10, 90);
            for (int i = 0; i < 20; ++i) {
                m_pages.push_back(std::make_unique<CToolPage>(i + 1, page));
                AddPage(m_pages.back().get());
            }
        }
        std::vector<std::unique_ptr<CToolPage>> m_pages;
    } sheet;
    CModalRunner::Expect("PropertySheet", [&](QDialog& dialog) {
        dialog.move(dialog.screen()->availableGeometry().topLeft());
        ASSERT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
        Press(dialog, Qt::Key_F1);
        EXPECT_EQ(Browser().source(), Page("Units.htm"));
        const CHelpWindow& window = CHelpWindow::Instance();
        const QRect frame = window.frameGeometry();
        std::vector<QWidget*> controls{sheet.GetTabControl()};
        for (QPushButton* pButton : dialog.findChildren<QPushButton*>())
            if (pButton->isVisible())
                controls.push_back(pButton);
        for (const QWidget* pControl : controls)
            EXPECT_FALSE(frame.intersects(QRect(pControl->mapToGlobal(QPoint()), pControl->size())))
                << pControl->objectName().toStdString();
        EXPECT_EQ(window.width(), 760);
        EXPECT_LT(window.height(), 680) << "cut to the band";
        EXPECT_GE(window.height(), 300) << "too short to read";
        Click(dialog, IDCANCEL);
    });
    sheet.DoModal();
}

} // namespace
