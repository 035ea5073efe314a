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

TEST(HelpWindowPlace, BesideTheDialogWhereThereIsRoomElseCoveringTheLeast) {
    // Worked by hand on a 1600 x 1200 screen, a gap of 8 between window and dialog, a wanted
    // window of 760 x 680 that shrinks to 420 x 320 at least.
    const QRect screen(0, 0, 1600, 1200);
    const QRect centred(550, 400, 500, 400);
    const struct {
        const char* pszWhat;
        std::vector<QRect> dialogs;
        QSize minimum;
        QRect place;
        QRect current = {};               // where the window is shown, if it is
        std::vector<QRect> controls = {}; // the active dialog's buttons and tab bars
    } cases[] = {
        // Room on the right for the whole window: level with the dialog's top.
        {"dialog at the left", {QRect(0, 0, 600, 500)}, {420, 320}, QRect(608, 0, 760, 680)},
        {"dialog at the right", {QRect(1000, 100, 600, 500)}, {420, 320}, {232, 100, 760, 680}},
        // Right of x 1049 + 8 remain 542 columns; below, 392 rows: the larger window is right.
        {"dialog centred", {centred}, {420, 320}, QRect(1058, 400, 542, 680)},
        // 92 columns on either side, 592 rows below: the window goes below, cut to 592 rows.
        {"wide dialog", {QRect(100, 0, 1400, 600)}, {420, 320}, QRect(100, 608, 760, 592)},
        // No room anywhere: below and above both cover 760 x 580, the right 660 x 680.
        {"large dialog", {QRect(100, 100, 1400, 1000)}, {420, 320}, QRect(100, 520, 760, 680)},
        // The same with its buttons at the lower left: below would cover them; of the places
        // clear of them, above covers the least (760 x 580, the right 660 x 680).
        {"large dialog, buttons at its foot",
         {QRect(100, 100, 1400, 1000)},
         {420, 320},
         QRect(100, 0, 760, 680),
         {},
         {QRect(150, 1040, 300, 30)}},
        // A tall sheet, its tab bar across its top, buttons across its foot: every place level
        // with an edge lies over the tabs or the buttons; slid down past the tab bar, the right
        // side covers 560 x 680 of the sheet and no control (the left alike, but later).
        {"sheet with tabs and buttons",
         {QRect(200, 185, 1200, 830)},
         {420, 320},
         QRect(840, 224, 760, 680),
         {},
         {QRect(205, 190, 1190, 26), QRect(210, 975, 300, 30), QRect(1090, 975, 300, 30)}},
        // Everything covered alike: the first side, at the screen's edge.
        {"screen-filling window", {screen}, {420, 320}, QRect(840, 0, 760, 680)},
        // A size the user gave is not shrunk: right and left cover 210 x 400, below 500 x 280.
        {"user's size", {centred}, {760, 680}, QRect(840, 400, 760, 680)},
        // A small dialog over the one it came from (x 458-1140, y 411-733): right of the small
        // one, 691 x 680 would cover 232 x 226 of the other; below both, 760 x 458 covers
        // nothing and is larger than the 451, 450 or 403 wide or high room on the other sides.
        {"dialog over another",
         {QRect(697, 508, 204, 130), QRect(458, 411, 683, 323)},
         {420, 320},
         QRect(458, 742, 760, 458)},
        // A shown window that covers no dialog stays; one that covers a dialog's corner moves.
        {"shown clear", {centred}, {420, 320}, QRect(0, 0, 500, 390), QRect(0, 0, 500, 390)},
        {"shown over", {centred}, {420, 320}, QRect(1058, 400, 542, 680), QRect(0, 0, 551, 401)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpWindowPlace(c.dialogs, c.controls, screen, c.current, QSize(760, 680),
                                  c.minimum, QMargins()),
                  c.place)
            << c.pszWhat;
}

TEST(HelpWindowPlace, WithItsFrameKeepsClearOfASheetFillingTheScreen) {
    // The embankment sheet of twenty layers (Input Data, N-es = 20, Geometry) as measured under
    // openbox: a title bar of 20 and borders of 1 around the sheet, 20, 1 and a grip of 5
    // around the help window, the tab bar across the sheet's top, the page's tools in two rows
    // at its top and a row at its foot, OK, Cancel and Help below the page. The main menu and
    // the input data menu stay open under the sheet.
    const auto sheetControls = [](int nTop, int nTools, int nButtons) {
        std::vector<QRect> controls{
            QRect(39, nTop + 4, 1200, 26),  QRect(419, nTop + 70, 90, 24),
            QRect(515, nTop + 70, 90, 24),  QRect(611, nTop + 70, 90, 24),
            QRect(419, nTop + 98, 170, 24), QRect(47, nTools + 30, 110, 24)};
        for (int i = 0; i < 6; ++i)
            controls.emplace_back(47 + 60 * i, nTools, 56, 24);
        for (int i = 0; i < 3; ++i)
            controls.emplace_back(439 + 85 * i, nButtons, 75, 24);
        return controls;
    };
    // A sheet as large as the screen, its own buttons right-aligned, page buttons across the
    // foot of the page: no place right of the buttons either.
    const auto screenWide = [](int nButtons) {
        std::vector<QRect> controls{QRect(1, 20, 1278, 26)};
        for (int i = 0; i < 12; ++i)
            controls.emplace_back(8 + 105 * i, nButtons - 34, 100, 24);
        for (int i = 0; i < 4; ++i)
            controls.emplace_back(962 + 80 * i, nButtons, 75, 24);
        return controls;
    };
    // The sheet, the input data menu and the main menu, frames as measured.
    const std::vector<QRect> dialogs800{QRect(38, 0, 1202, 781), QRect(298, 211, 683, 323),
                                        QRect(29, 60, 502, 310)};
    const std::vector<QRect> dialogs1024{QRect(38, 57, 1202, 851), QRect(298, 323, 683, 323),
                                         QRect(29, 60, 502, 310)};
    const QMargins openbox(1, 20, 1, 5);
    const struct {
        const char* pszWhat;
        QRect screen;
        std::vector<QRect> dialogs;
        std::vector<QRect> controls;
        QMargins frame;
        QRect place; // the window's inside
    } cases[] = {
        // No side has room, and no place of the window's size (762 x 705 with its frame) keeps
        // clear. At the screen's right edge (x 518-1279) the rows between Plot Template Slope
        // (ends at 141, then the gap: 150) and Cancel (from 748, less the gap: 739) hold 590 of
        // them; right of Save Scale (x 709-1279) the window could keep its height, but at 571
        // columns it would be smaller.
        {"sheet on 1280 x 800", QRect(0, 0, 1280, 800), dialogs800, sheetControls(20, 640, 748),
         openbox, QRect(519, 170, 760, 565)},
        // The same below the tools (207) and above Cancel (875, less the gap: 866): 660 rows.
        {"sheet on 1280 x 1024", QRect(0, 0, 1280, 1024), dialogs1024, sheetControls(77, 767, 875),
         openbox, QRect(519, 227, 760, 635)},
        // Before the window manager has framed the window, 5, 30, 5 and 5 allowed: 770 wide, at
        // x 510-1279, the same 590 rows.
        {"sheet on 1280 x 800, frame assumed", QRect(0, 0, 1280, 800), dialogs800,
         sheetControls(20, 640, 748), QMargins(5, 30, 5, 5), QRect(515, 180, 760, 555)},
        // Between the tab bar (ends at 45, then the gap: 54) and the page's buttons (from 706,
        // less the gap: 697) 644 rows: the window is cut to them, 762 wide at the screen's
        // right edge.
        {"screen-wide sheet on 1280 x 800",
         QRect(0, 0, 1280, 800),
         {QRect(0, 0, 1280, 800)},
         screenWide(740),
         openbox,
         QRect(519, 74, 760, 619)},
        // 1280 x 1024: 54 to 921 is room for the whole window, 705 rows, below the tabs.
        {"screen-wide sheet on 1280 x 1024",
         QRect(0, 0, 1280, 1024),
         {QRect(0, 0, 1280, 1024)},
         screenWide(964),
         openbox,
         QRect(519, 74, 760, 680)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const QRect place = HelpWindowPlace(c.dialogs, c.controls, c.screen, QRect(),
                                            QSize(760, 680), QSize(420, 320), c.frame);
        EXPECT_EQ(place, c.place);
        const QRect framed = place.marginsAdded(c.frame);
        EXPECT_TRUE(c.screen.contains(framed));
        for (const QRect& control : c.controls)
            EXPECT_FALSE(framed.intersects(control))
                << "covers a control at " << control.x() << ", " << control.y();
        EXPECT_GE(place.height(), 300) << "too short to read";
    }
}

} // namespace
