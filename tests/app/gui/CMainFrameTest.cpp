// The main window: start-up, the File commands with the one open project, the menus they
// offer, and the Setting menu's information boxes.
#include "app/gui/CMainFrame.h"
#include "app/core/InfoFlags.h"
#include "app/core/NumberText.h"
#include "app/core/PrintSelection.h"
#include "app/core/ProjectModes.h"
#include "app/core/ResultInput.h"
#include "app/gui/CSplashWnd.h"
#include "app/gui/CStartDlg.h"
#include "app/gui/CStartNoticeDlg.h"
#include "app/gui/CVeldoDoc.h"
#include "app/gui/VeldoStartup.h"
#include "app/gui/kit/ProjectChanged.h"
#include "app/gui/kit/WorkerRun.h"
#include "support/PrintToPdf.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QTest>
#include <atomic>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The results of a one-dimensional run of nNodes nodes as the run leaves them, for the project as
// it stands.
void KeepOneDimensionalRun(int nNodes = 1) {
    theApp.m_nSettleRunNodes = nNodes;
    KeepResults(theApp, CResultKind::Ultimate);
}

// The whole text of a PDF file, page after page.
std::string PdfText(const QString& sPdf) {
    return CommandOutput("pdftotext -raw '" + sPdf.toStdString() + "' -");
}

class MainFrame : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        CSplashWnd::SetSplashEnabled(false);
    }
    void TearDown() override {
        CSplashWnd::HideAnySplash();
        m_pFrame.reset();
        CProjectDialogTest::TearDown();
    }

    void MakeFrame() {
        CModalRunner::Expect("IDD_START_NOTICE", ClickScript(IDOK));
        m_pFrame = std::make_unique<CMainFrame>();
        m_pFrame->Create();
    }
    bool Enabled(int nId) {
        m_pFrame->UpdateCommandUI();
        return m_pFrame->FindAction(nId)->isEnabled();
    }
    void NewProject() {
        CModalRunner::Expect("IDD_HELP_HOWTO", ClickScript(IDOK));
        m_pFrame->FindAction(ID_FILE_NEW)->trigger();
        ASSERT_NE(m_pFrame->GetActiveDocument(), nullptr);
    }
    void SaveAs(const std::string& sPath) {
        CModalRunner::Expect("FileSaveDialog", ChooseFile(sPath));
        m_pFrame->FindAction(ID_FILE_SAVE_AS)->trigger();
    }
    void Open(const std::string& sPath) {
        CModalRunner::Expect("FileOpenDialog", ChooseFile(sPath));
        m_pFrame->FindAction(ID_FILE_OPEN)->trigger();
    }
    QStringList VisibleMenus() const {
        QStringList menus;
        for (const QAction* pMenu : m_pFrame->menuBar()->actions()) {
            if (pMenu->isVisible()) {
                menus << pMenu->text();
            }
        }
        return menus;
    }
    static bool AnyFrameVisible() {
        for (QWidget* pWindow : QApplication::topLevelWidgets()) {
            if (qobject_cast<CMainFrame*>(pWindow) && pWindow->isVisible()) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<CMainFrame> m_pFrame;
    CTestFolder m_folder;
};

TEST_F(MainFrame, StartsWithTheNoticeThenAnEmptyMaximisedWindowAndTheSplash) {
    CModalRunner::Expect("IDD_START_NOTICE", [](QDialog& dialog) {
        EXPECT_FALSE(AnyFrameVisible());
        Click(dialog, IDOK);
    });
    m_pFrame = InitInstance({}, "/nonexistent/bin").m_pFrame;
    ASSERT_NE(m_pFrame, nullptr);
    EXPECT_TRUE(m_pFrame->isVisible());
    EXPECT_TRUE(m_pFrame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(m_pFrame->windowTitle(), "Veldo(2.0)");
    EXPECT_EQ(m_pFrame->GetActiveDocument(), nullptr);
    EXPECT_EQ(MainMenu(), nullptr);
    EXPECT_TRUE(Enabled(ID_FILE_NEW));
    EXPECT_TRUE(Enabled(ID_FILE_OPEN));
    EXPECT_FALSE(m_pFrame->FindAction(ID_FILE_SAVE)->isVisible());
    EXPECT_EQ(VisibleMenus(), QStringList({"&File", "&View", "&Help"}));
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(CSplashWnd::Current()->size(), QSize(CSplashWnd::kWidth, CSplashWnd::kHeight));
}

TEST_F(MainFrame, OpensTheProjectNamedOnTheCommandLineBeforeTheWindowShows) {
    const std::string sPath = m_folder.File("Dam.2VL");
    WriteTestProject(sPath, [](CVeldoApp& app) {
        app.m_nGeometryType = -1;
        app.m_sProjectTitle = "Dam";
    });
    CModalRunner::Expect("IDD_START_NOTICE", ClickScript(IDOK));
    CModalRunner::Expect("IDD_HELP_HOWTO", [](QDialog& dialog) {
        EXPECT_NE(MainMenu(), nullptr);
        EXPECT_FALSE(AnyFrameVisible());
        // The splash gave way to the notice, so the first click is the notice's.
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        Click(dialog, IDOK);
        EXPECT_FALSE(dialog.isVisible());
    });
    m_pFrame = InitInstance({sPath}, "/nonexistent/bin").m_pFrame;
    ASSERT_NE(m_pFrame, nullptr);
    EXPECT_TRUE(m_pFrame->isVisible());
    EXPECT_EQ(theApp.m_sProjectTitle, "Dam");
    EXPECT_EQ(theApp.m_sFilePath, sPath);
    EXPECT_EQ(theApp.m_bDocOpen, 1);
    ASSERT_NE(MainMenu(), nullptr);
    EXPECT_TRUE(MainMenu()->isVisible());
    // No analysis type in the file: no radio selected and no input yet.
    EXPECT_EQ(MainMenu()->m_nGeometryRadio, -1);
    for (int nId : {1015, 1016, 1017}) {
        EXPECT_FALSE(GetDlgItem<QAbstractButton>(*MainMenu(), nId)->isChecked());
    }
    EXPECT_FALSE(GetDlgItem(*MainMenu(), 1003)->isEnabled());
    EXPECT_EQ(m_pFrame->windowTitle(), "Veldo(2.0) - Dam.2VL");
}

TEST_F(MainFrame, TheFirstClickOrKeyClosesTheSplashAndStillReachesItsWindow) {
    CSplashWnd::SetSplashEnabled(true);
    MakeFrame();
    m_pFrame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFrame.get()));
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    QMenuBar* pBar = m_pFrame->menuBar();
    QAction* pFile = pBar->actions().first();
    QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->actionGeometry(pFile).center());
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(pFile->menu()->isVisible());
    pFile->menu()->close();

    QLineEdit edit;
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    CSplashWnd::ShowSplash(m_pFrame.get());
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(edit.text(), "a");
}

TEST_F(MainFrame, AutomationStartShowsTheNoticeAndEndsWithoutWindowOrSplash) {
    for (const char* sSwitch : {"/Embedding", "/Automation"}) {
        CModalRunner::Expect("IDD_START_NOTICE", ClickScript(IDOK));
        const CStartup startup = InitInstance({sSwitch}, "/nonexistent/bin");
        EXPECT_EQ(startup.m_pFrame, nullptr) << sSwitch;
        EXPECT_EQ(startup.m_nExitCode, 0) << sSwitch;
        EXPECT_EQ(CSplashWnd::Current(), nullptr) << sSwitch;
        EXPECT_FALSE(AnyFrameVisible()) << sSwitch;
    }
}

TEST_F(MainFrame, StartUpEndsWhenTheNamedProjectCannotBeOpened) {
    CSplashWnd::SetSplashEnabled(true);
    CModalRunner::Expect("IDD_START_NOTICE", ClickScript(IDOK));
    // The splash has gone before the box appears: nothing covers it, and the first click is the
    // box's.
    CModalRunner::Expect("MessageBox", [](QDialog& dialog) {
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        AnswerBox(QMessageBox::Ok)(dialog);
    });
    const CStartup startup = InitInstance({m_folder.File("missing.2VL")}, "/nonexistent/bin");
    EXPECT_EQ(startup.m_pFrame, nullptr);
    EXPECT_NE(startup.m_nExitCode, 0);
    EXPECT_EQ(MainMenu(), nullptr);
}

// Counts the times the main window, the start-up notice and the main menu are shown.
class CShowCounter : public QObject {
public:
    int m_nFrames = 0;
    int m_nNotices = 0;
    int m_nMainMenus = 0;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Show) {
            m_nFrames += qobject_cast<CMainFrame*>(pWatched) != nullptr;
            m_nNotices += dynamic_cast<CStartNoticeDlg*>(pWatched) != nullptr;
            m_nMainMenus += dynamic_cast<CStartDlg*>(pWatched) != nullptr;
        }
        return false;
    }
};

// The printers stand for the desktop's: PDF files, the default one and one named "Office". A
// print started from a file manager or a script has nobody to click: no modal opens (one would
// fail the test), the notice stays up while the report prints, and neither the main window nor
// the main menu with its how-to notice appears.
TEST_F(MainFrame, PrintSwitchesPrintTheReportWithoutAClickAndEndWithoutTheMainWindow) {
    const std::string sPath = m_folder.File("Dam.2VL");
    WriteTestProject(sPath, [](CVeldoApp& app) {
        app.m_sProjectTitle = "Dam on the Quarn";
        app.m_sShowHowToHelp = "SHOW";
    });
    const std::string sDefault = m_folder.File("default.pdf");
    const std::string sOffice = m_folder.File("office.pdf");
    m_services.m_printers.m_printers = {{"", sDefault}, {"Office", sOffice}};
    CShowCounter counter;
    qApp->installEventFilter(&counter);
    const struct {
        std::vector<std::string> args;
        std::string sPdf;
    } cases[] = {{{"/p", sPath}, sDefault}, {{"/pt", sPath, "Office"}, sOffice}};
    for (const auto& c : cases) {
        const CStartup startup = InitInstance(c.args, "/nonexistent/bin");
        EXPECT_EQ(startup.m_pFrame, nullptr) << c.args[0];
        EXPECT_EQ(startup.m_nExitCode, 0) << c.args[0];
        const QString sPdf = QString::fromStdString(c.sPdf);
        ASSERT_GT(PdfPageCount(sPdf), 1) << c.args[0];
        EXPECT_THAT(PdfPageText(sPdf, 1), ::testing::HasSubstr("Dam on the Quarn"));
        EXPECT_NE(CommandOutput("pdfinfo '" + c.sPdf + "'").find("612 x 792 pts"),
                  std::string::npos)
            << "Letter, as nothing was chosen";
        EXPECT_EQ(MainMenu(), nullptr) << "the project was closed";
    }
    qApp->removeEventFilter(&counter);
    EXPECT_TRUE(CModalRunner::Shown().empty());
    EXPECT_EQ(counter.m_nNotices, 2);
    EXPECT_EQ(counter.m_nFrames, 0);
    EXPECT_EQ(counter.m_nMainMenus, 0);
}

// A project printed from the command line has just been opened, and no run has computed its
// results: the report prints its input, and none of the result sections it holds ticked.
TEST_F(MainFrame, APrintSwitchPrintsNoResultSectionOfTheProjectJustOpened) {
    const std::string sPath = m_folder.File("Dam.2VL");
    WriteTestProject(sPath, [](CVeldoApp& app) {
        app.m_sShowHowToHelp = "NOSHOW";
        app.m_nGeometryType = kGeometry2D;
        app.m_bCalcElastic = 1;
        app.m_bCalcCreep = 1;
        app.m_bPrintSection.fill(1);
    });
    const std::string sPdf = m_folder.File("default.pdf");
    m_services.m_printers.m_printers = {{"", sPdf}};
    ASSERT_EQ(InitInstance({"/p", sPath}, "/nonexistent/bin").m_nExitCode, 0);
    const std::string sReport = PdfText(QString::fromStdString(sPdf));
    EXPECT_THAT(sReport, ::testing::HasSubstr("INPUT DATA FOR CONSOLIDATION"));
    for (const char* sResults : {"IMMEDIATE SETTLEMENT", "ULTIMATE SETTLEMENT", "SECONDARY"})
        EXPECT_THAT(sReport, ::testing::Not(::testing::HasSubstr(sResults)));
}

TEST_F(MainFrame, APrintSwitchWithoutItsProjectOrPrinterSaysWhyAndEndsWithAFailure) {
    const std::string sPath = m_folder.File("Dam.2VL");
    WriteTestProject(sPath, [](CVeldoApp& app) { app.m_sShowHowToHelp = "NOSHOW"; });
    const std::string sMissing = m_folder.File("missing.2VL");
    const struct {
        std::vector<std::string> args;
        bool bDefaultPrinter;
        std::string sMessage;
    } cases[] = {
        {{"/p", sMissing}, true, "Failed to open document.\n" + sMissing},
        {{"/p"}, true, "No project file is named to print."},
        {{"/pt", sPath}, true, "No printer is named to print the project on."},
        {{"/pt", sPath, "Nowhere"}, true, "The printer \"Nowhere\" is not found."},
        {{"/p", sPath},
         false,
         "No default printer is set up. Name a printer with /pt (veldo /pt file printer), or set a "
         "default printer in the desktop's printer settings."},
    };
    for (const auto& c : cases) {
        CModalRunner::Reset();
        m_services.m_printers.m_printers.clear();
        if (c.bDefaultPrinter) {
            m_services.m_printers.m_printers.push_back({"", m_folder.File("default.pdf")});
        }
        CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Ok));
        const CStartup startup = InitInstance(c.args, "/nonexistent/bin");
        EXPECT_EQ(startup.m_pFrame, nullptr) << c.sMessage;
        EXPECT_EQ(startup.m_nExitCode, 1) << c.sMessage;
        ASSERT_EQ(CModalRunner::Shown().size(), 1u) << c.sMessage;
        ASSERT_FALSE(CModalRunner::Shown().back().texts.empty());
        EXPECT_THAT(CModalRunner::Shown().back().texts.back(), ::testing::StartsWith(c.sMessage));
        EXPECT_FALSE(AnyFrameVisible());
    }
}

TEST_F(MainFrame, TellsWhyTheDataFolderIsMissing) {
    const struct {
        CAppDataFolderStatus eStatus;
        std::vector<std::string> messages;
    } cases[] = {
        {CAppDataFolderStatus::Ready, {}},
        {CAppDataFolderStatus::NotLocated,
         {"Unable to get the location of local application data path.",
          "Unable to read application data path."}},
        {CAppDataFolderStatus::NotCreated, {"Error occured and unable to create data directory."}},
    };
    for (const auto& c : cases) {
        CModalRunner::Reset();
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Ok));
        }
        ReportAppDataFolder(c.eStatus);
        std::vector<std::string> shown;
        for (const CShownModal& modal : CModalRunner::Shown()) {
            ASSERT_FALSE(modal.texts.empty());
            shown.push_back(modal.texts.back());
        }
        EXPECT_EQ(shown, c.messages);
    }
}

TEST_F(MainFrame, OffersNewOpenAndEveryRecentFileOnlyWhileNoProjectIsOpen) {
    for (int i = 0; i < 6; ++i) {
        m_services.m_settings.m_recentFiles.push_back(m_folder.File(std::to_string(i) + ".2VL"));
    }
    MakeFrame();
    const int ids[] = {ID_FILE_NEW, ID_FILE_OPEN, 57616, 57617, 57618, 57619, 57620, 57621};
    for (int nId : ids) {
        EXPECT_TRUE(Enabled(nId)) << nId;
    }
    NewProject();
    for (int nId : ids) {
        EXPECT_FALSE(Enabled(nId)) << nId;
    }
    EXPECT_TRUE(m_pFrame->FindAction(ID_FILE_SAVE)->isVisible());
    EXPECT_EQ(VisibleMenus(), QStringList({"&File", "&View", "&Setting", "&Help"}));
    KeepOneDimensionalRun();
    m_pFrame->FindAction(ID_FILE_CLOSE)->trigger();
    EXPECT_EQ(m_pFrame->GetActiveDocument(), nullptr);
    EXPECT_EQ(MainMenu(), nullptr);
    EXPECT_EQ(theApp.m_bDocOpen, 0);
    EXPECT_FALSE(Enabled(ID_FILE_PRINT)) << "no project to print";
    for (int nId : ids) {
        EXPECT_TRUE(Enabled(nId)) << nId;
    }
}

TEST_F(MainFrame, PrintFollowsTheResultsAndPrintsTheReport) {
    MakeFrame();
    NewProject();
    EXPECT_FALSE(Enabled(ID_FILE_PRINT));
    EXPECT_FALSE(Enabled(ID_FILE_PRINT_PREVIEW));
    EXPECT_FALSE(m_pFrame->findChild<QAction*>("toolbar57607")->isEnabled());
    KeepOneDimensionalRun(5);
    EXPECT_TRUE(Enabled(ID_FILE_PRINT));
    EXPECT_TRUE(Enabled(ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(m_pFrame->findChild<QAction*>("toolbar57607")->isEnabled());

    // Print: the selection (OK keeps what a new project offers), then the printer dialog.
    const QString sPdf = QString::fromStdString(m_folder.File("report.pdf"));
    CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", ClickScript(IDOK));
    ExpectPrintToPdf(sPdf);
    m_pFrame->FindAction(ID_FILE_PRINT)->trigger();
    // Cover, input tables, drawing, consolidation data, ultimate settlements, the two
    // tabulated geometries and the two histories of a new project.
    EXPECT_EQ(PdfPageCount(sPdf), 9);
    EXPECT_NE(CommandOutput("pdfinfo '" + sPdf.toStdString() + "'").find("612 x 792 pts"),
              std::string::npos);
    EXPECT_THAT(PdfPageText(sPdf, 9), ::testing::HasSubstr("HISTORY OF STAGED CONSTRUCTION"));

    CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", ClickScript(IDOK));
    CModalRunner::Expect("PrintPreview", [](QDialog& dialog) {
        auto* pPreview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pPreview, nullptr);
        EXPECT_EQ(pPreview->pageCount(), 9);
        dialog.reject();
    });
    m_pFrame->FindAction(ID_FILE_PRINT_PREVIEW)->trigger();

    theApp.m_dCc[0] = 0.3;
    EXPECT_FALSE(Enabled(ID_FILE_PRINT));
    EXPECT_FALSE(Enabled(ID_FILE_PRINT_PREVIEW));
}

// The analysis type chosen and the input confirmed, as the main menu offers the analyses.
void Choose2DAndConfirmTheInput() {
    Click(*MainMenu(), 1016);
    CModalRunner::Expect("IDD_MODIFY_INPUT", ClickScript(IDOK));
    Click(*MainMenu(), 1003);
}

// Input Data > Select Units: the other unit system.
void SwitchUnits() {
    CModalRunner::Expect("IDD_MODIFY_INPUT", [](QDialog& dialog) {
        Click(dialog, 1017);
        Click(dialog, IDOK);
    });
    CModalRunner::Expect("IDD_MODIFY_UNITS", [](QDialog& dialog) {
        Click(dialog, theApp.m_nUnits == 0 ? 1011 : 1010);
        Click(dialog, IDOK);
    });
    Click(*MainMenu(), 1003);
}

// File/Print and Print Preview are offered while a run of any kind has its results kept for the
// input as it stands: a stress run too, whose report prints the input pages and the histories.
// Input changed takes them away, input put back brings them back, and the units values are shown
// in, which no run reads, leave them. While they are not offered their prompts say why.
TEST_F(MainFrame, PrintAndPreviewAreOfferedWhileTheResultsOfARunAreCurrent) {
    MakeFrame();
    NewProject();
    Choose2DAndConfirmTheInput();
    const struct {
        const char* sStep;
        std::function<void()> step;
        bool bOffered;
    } steps[] = {
        {"nothing run", [] {}, false},
        {"a stress run", [] { KeepResults(theApp, CResultKind::Stress); }, true},
        {"a unit weight changed", [] { theApp.m_dFoundUnitWeight[0] += 1.0; }, false},
        {"the unit weight put back", [] { theApp.m_dFoundUnitWeight[0] -= 1.0; }, true},
        {"a settlement run", [] { KeepOneDimensionalRun(); }, true},
        {"the units switched", [] { SwitchUnits(); }, true},
        {"the stress grid dropped, Cc changed",
         [] {
             DropResults(theApp, CResultKind::Stress);
             theApp.m_dCc[0] = 0.3;
         },
         false},
        {"Cc put back", [] { theApp.m_dCc[0] = 0.6; }, true},
        {"the units switched back", [] { SwitchUnits(); }, true},
        {"a unit weight changed again", [] { theApp.m_dFoundUnitWeight[0] += 1.0; }, false},
        {"a staged run", [] { KeepResults(theApp, CResultKind::Staged); }, true},
    };
    const std::string sNothingToPrint =
        "No analysis has been run of the input as it stands: run one to print the report";
    QMenu* pFile = m_pFrame->menuBar()->actions().value(0)->menu();
    ASSERT_EQ(pFile->title(), "&File");
    for (const auto& s : steps) {
        s.step();
        // The File menu opened says why the report cannot be printed, where it cannot.
        m_pFrame->statusBar()->clearMessage();
        emit pFile->aboutToShow();
        EXPECT_EQ(m_pFrame->statusBar()->currentMessage().toStdString(),
                  s.bOffered ? "For Help, press F1" : sNothingToPrint)
            << s.sStep;
        for (const auto& [nId, sPrompt] : {std::pair{ID_FILE_PRINT, "Print the active document"},
                                           {ID_FILE_PRINT_PREVIEW, "Display full pages"}}) {
            EXPECT_EQ(Enabled(nId), s.bOffered) << s.sStep;
            EXPECT_EQ(m_pFrame->FindAction(nId)->statusTip().toStdString(),
                      s.bOffered ? sPrompt : sNothingToPrint)
                << s.sStep;
        }
    }
}

// A run under way writes the results and their records on its worker thread: the window's
// update meanwhile leaves the print commands alone, and takes them up when the run has ended.
TEST_F(MainFrame, ThePrintCommandsWaitForTheEndOfARunUnderWay) {
    MakeFrame();
    NewProject();
    Choose2DAndConfirmTheInput();
    ASSERT_FALSE(Enabled(ID_FILE_PRINT));
    QWidget dialog;
    bool bOfferedDuringTheRun = true;
    std::atomic<bool> bKept = false;
    RunOnWorkerThread(dialog, [&] {
        KeepResults(theApp, CResultKind::Stress);
        bKept = true;
        // The update, on the user-interface thread, while the run is still under way.
        QMetaObject::invokeMethod(
            m_pFrame.get(),
            [&] {
                m_pFrame->UpdateCommandUI();
                bOfferedDuringTheRun = m_pFrame->FindAction(ID_FILE_PRINT)->isEnabled();
            },
            Qt::BlockingQueuedConnection);
    });
    EXPECT_TRUE(bKept);
    EXPECT_FALSE(bOfferedDuringTheRun);
    EXPECT_TRUE(Enabled(ID_FILE_PRINT));
}

// The node rows of the ultimate settlement page in a report's text: the lines that start with a
// node number between its title and its note.
std::vector<std::string> UltimateNodeRows(const std::string& sReport) {
    const std::size_t nTitle = sReport.find("ULTIMATE SETTLEMENT, Sc");
    if (nTitle == std::string::npos)
        return {};
    const std::size_t nNote = sReport.find("*Note:", nTitle);
    std::istringstream lines(sReport.substr(nTitle, nNote - nTitle));
    std::vector<std::string> rows;
    for (std::string sLine; std::getline(lines, sLine);) {
        if (!sLine.empty() && std::isdigit(static_cast<unsigned char>(sLine[0])))
            rows.push_back(sLine);
    }
    return rows;
}

// The report of the default 2D section after a one-dimensional and an immediate run at its first
// node, 311.68 ft: the ultimate settlement lists the one node the run computed, whatever node
// count the dialog was left with. Once a compression index changed it is left out, its box
// greyed with why, while the immediate settlement, which reads none, still prints; with the index
// put back it is offered again.
TEST_F(MainFrame, ReportPrintsTheResultsOfTheRunsForTheInputAsItStands) {
    constexpr int kFrom = 1046;
    constexpr int kNodeCount = 1124;
    constexpr int kCalcSettle = 1121;
    constexpr int kCalcElastic = 1261;
    constexpr int kUltimateBox = 1240;
    constexpr double kFeetPerMetre = 3.28084;
    MakeFrame();
    NewProject();
    theApp.m_bCalcElastic = 1;
    Choose2DAndConfirmTheInput();
    CModalRunner::Expect("IDD_DEFINE_SETTLEMENT_COMPLEX", [](QDialog& dialog) {
        EXPECT_EQ(Text(dialog, kFrom), "311.680");
        TypeInto(dialog, kNodeCount, "1");
        Click(dialog, kCalcSettle);
        CModalRunner::Expect("IDD_ELASTIC_INPUT", ClickScript(IDOK));
        CModalRunner::Expect("IDD_ELASTIC_RESULTS", ClickScript(IDOK));
        Click(dialog, kCalcElastic);
        TypeInto(dialog, kNodeCount, "5");
        Click(dialog, IDOK);
    });
    Click(*MainMenu(), 1001);
    ASSERT_EQ(theApp.m_nSettlePointsX, 5);
    const std::string sSc = FixedText(theApp.m_dNodeSc[0] * kFeetPerMetre, 2);
    ASSERT_NE(sSc, "0.00");

    // Prints the report with the ultimate settlement's box as the selection shows it, ticked
    // if bTick, and returns its text.
    const auto print = [this](const std::string& sName, const std::string& sCaption, bool bOffered,
                              bool bTick) {
        CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", [=](QDialog& dialog) {
            EXPECT_EQ(Text(dialog, kUltimateBox).toStdString(), sCaption);
            EXPECT_EQ(GetDlgItem(dialog, kUltimateBox)->isEnabled(), bOffered);
            auto* pBox = GetDlgItem<QAbstractButton>(dialog, kUltimateBox);
            if (pBox->isChecked() != bTick)
                Click(dialog, kUltimateBox);
            Click(dialog, IDOK);
        });
        const QString sPdf = QString::fromStdString(m_folder.File(sName));
        ExpectPrintToPdf(sPdf);
        EXPECT_TRUE(Enabled(ID_FILE_PRINT));
        m_pFrame->FindAction(ID_FILE_PRINT)->trigger();
        return PdfText(sPdf);
    };
    const std::string sUltimate = "Ultimate Consolidation Settlement Results";
    // Node 1 at X 311.68, Y 0.00 on the ground at 328.08 ft, settling Sc, then its final Z.
    const auto runNode =
        ::testing::ElementsAre(::testing::StartsWith("1 311.68 0.00 328.08 " + sSc + " "));
    const std::string sRun = print("run.pdf", sUltimate, true, true);
    EXPECT_THAT(UltimateNodeRows(sRun), runNode);
    EXPECT_THAT(sRun, ::testing::HasSubstr("IMMEDIATE SETTLEMENT, Si"));

    theApp.m_dCc[0] = 0.3;
    const std::string sChanged =
        print("changed.pdf", sUltimate + "  (not computed for the current input)", false, false);
    EXPECT_THAT(sChanged, ::testing::Not(::testing::HasSubstr("ULTIMATE SETTLEMENT")));
    EXPECT_THAT(sChanged, ::testing::HasSubstr("IMMEDIATE SETTLEMENT, Si"));

    theApp.m_dCc[0] = 0.6;
    EXPECT_THAT(UltimateNodeRows(print("put back.pdf", sUltimate, true, true)), runNode);
}

// Greyed, a button shows no black: the enabled face's outline is black.
bool HasBlackInk(const QIcon& icon, QIcon::Mode eMode) {
    const QImage image = icon.pixmap(QSize(16, 15), eMode).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 0 && qGray(pixel.rgb()) < 64) {
                return true;
            }
        }
    }
    return false;
}

// The toolbar's Print and Print Preview are offered exactly when the File menu's are, and look
// disabled when they are.
TEST_F(MainFrame, ToolbarPrintButtonsFollowTheFileMenu) {
    MakeFrame();
    const auto check = [this](bool bOffered, const char* sWhen) {
        m_pFrame->UpdateCommandUI();
        for (int nId : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) {
            const QAction* pCommand = m_pFrame->FindAction(nId);
            const QAction* pButton = m_pFrame->findChild<QAction*>(QString("toolbar%1").arg(nId));
            ASSERT_NE(pButton, nullptr);
            EXPECT_EQ(pCommand->isVisible() && pCommand->isEnabled(), bOffered) << sWhen << nId;
            EXPECT_EQ(pButton->isEnabled(), bOffered) << sWhen << nId;
            EXPECT_TRUE(HasBlackInk(pButton->icon(), QIcon::Normal)) << nId;
            EXPECT_FALSE(HasBlackInk(pButton->icon(), QIcon::Disabled)) << nId;
        }
    };
    check(false, "no project");
    NewProject();
    check(false, "nothing run yet");
    KeepOneDimensionalRun();
    check(true, "a settlement run");
    m_pFrame->FindAction(ID_FILE_CLOSE)->trigger();
    check(false, "closed");
}

// Print Setup chooses the paper, portrait only, for the rest of the run; the print dialog starts
// on it and may choose another, which is then kept. The report prints portrait on it, and a
// landscape choice is printed portrait with a line in the status bar; a paper too small for the
// report is refused.
TEST_F(MainFrame, PrintsOnThePaperChosenInPrintSetupOrThePrintDialog) {
    MakeFrame();
    NewProject();
    KeepOneDimensionalRun();
    m_pFrame->UpdateCommandUI();
    CModalRunner::Expect("PrintSetupDialog", [](QDialog& dialog) {
        auto* pPaper = dialog.findChild<QComboBox*>("paperSize");
        ASSERT_NE(pPaper, nullptr);
        EXPECT_EQ(pPaper->currentText(), QPageSize(QPageSize::Letter).name());
        EXPECT_EQ(pPaper->findText(QPageSize(QPageSize::A5).name()), -1);
        pPaper->setCurrentText(QPageSize(QPageSize::A4).name());
        dialog.accept();
    });
    m_pFrame->FindAction(ID_FILE_PRINT_SETUP)->trigger();

    const QPageSize a4(QPageSize::A4);
    const QPageSize legal(QPageSize::Legal);
    const QPageSize a5(QPageSize::A5);
    const struct {
        const char* sWhat;
        QPageSize dialogPaper; // invalid: the dialog's paper is left as it starts
        QPageLayout::Orientation eOrientation;
        QPageSize printed; // invalid: nothing printed
        bool bNote;
    } cases[] = {
        {"the setup's paper", {}, QPageLayout::Portrait, a4, false},
        {"landscape", {}, QPageLayout::Landscape, a4, true},
        {"another paper", legal, QPageLayout::Portrait, legal, false},
        {"kept", {}, QPageLayout::Portrait, legal, false},
        {"too small", a5, QPageLayout::Portrait, {}, false},
        {"still kept", {}, QPageLayout::Portrait, legal, false},
    };
    int nJob = 0;
    QPageSize kept = a4; // the paper the next print dialog starts on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sWhat);
        const QString sPdf = QString::fromStdString(m_folder.File(std::to_string(++nJob) + ".pdf"));
        CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", ClickScript(IDOK));
        CModalRunner::Expect("PrintDialog", [&c, sPdf, kept](QDialog& dialog) {
            QPrinter* pPrinter = static_cast<QPrintDialog&>(dialog).printer();
            EXPECT_TRUE(pPrinter->pageLayout().pageSize().isEquivalentTo(kept));
            SetPdfOutput(*pPrinter, sPdf, 600);
            if (c.dialogPaper.isValid()) {
                pPrinter->setPageSize(c.dialogPaper);
            }
            pPrinter->setPageOrientation(c.eOrientation);
            dialog.done(QDialog::Accepted);
        });
        if (!c.printed.isValid()) {
            CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Ok));
        }
        m_pFrame->FindAction(ID_FILE_PRINT)->trigger();
        if (!c.printed.isValid()) {
            EXPECT_THAT(CModalRunner::Shown().back().texts.back(),
                        ::testing::StartsWith("The report does not fit on A5 paper."));
            EXPECT_FALSE(QFileInfo::exists(sPdf));
            continue;
        }
        const QSizeF points = PdfPageSize(sPdf);
        EXPECT_NEAR(points.width(), c.printed.size(QPageSize::Point).width(), 0.5);
        EXPECT_NEAR(points.height(), c.printed.size(QPageSize::Point).height(), 0.5);
        EXPECT_EQ(m_pFrame->statusBar()->currentMessage().contains("printed in portrait"), c.bNote);
        kept = c.printed;
    }

    CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", ClickScript(IDOK));
    // The preview shows the paper kept, and offers no orientation or page setup of its own.
    CModalRunner::Expect("PrintPreview", [legal](QDialog& dialog) {
        EXPECT_TRUE(static_cast<QPrintPreviewDialog&>(dialog)
                        .printer()
                        ->pageLayout()
                        .pageSize()
                        .isEquivalentTo(legal));
        int nHidden = 0;
        for (const QAction* pAction : dialog.findChildren<QAction*>()) {
            const QString sText = pAction->text().remove('&');
            if (sText == "Portrait" || sText == "Landscape" || sText == "Page setup") {
                EXPECT_FALSE(pAction->isVisible()) << sText.toStdString();
                ++nHidden;
            }
        }
        EXPECT_EQ(nHidden, 3);
        dialog.reject();
    });
    m_pFrame->FindAction(ID_FILE_PRINT_PREVIEW)->trigger();
}

TEST_F(MainFrame, SavesClosesAndReopensTheProjectWithItsInformationBoxesAndNoOtherResults) {
    MakeFrame();
    NewProject();
    theApp.m_sProjectTitle = "Levee 3";
    theApp.m_dRefZ = 12.5;
    m_pFrame->FindAction(ID_INFO_BOXES_OFF)->trigger();
    const std::string sPath = m_folder.File("Levee");
    SaveAs(sPath); // the extension is added
    EXPECT_EQ(theApp.m_sFilePath, sPath + ".2VL");
    EXPECT_EQ(m_services.m_settings.m_recentFiles.front(), sPath + ".2VL");
    EXPECT_FALSE(m_pFrame->GetActiveDocument()->IsModified());
    m_pFrame->FindAction(ID_FILE_CLOSE)->trigger();

    theApp.ResetProjectData();
    ASSERT_EQ(theApp.m_sShowWaitNote, "SHOW");
    // Results another project's runs left: the file keeps none, so none may pass for this one's.
    theApp.m_dNodeSc[2] = 0.43;
    theApp.m_dStressGrid[0][1][2] = 48.05;
    theApp.m_dLayerSc[0][2] = 0.21;
    theApp.m_nSettleRunNodes = 3;
    for (const CResultKind eKind : kAllResultKinds)
        KeepResults(theApp, eKind);
    Open(sPath + ".2VL"); // the how-to notice is off in the file
    ASSERT_NE(m_pFrame->GetActiveDocument(), nullptr);
    EXPECT_EQ(theApp.m_sProjectTitle, "Levee 3");
    EXPECT_EQ(theApp.m_dRefZ, 12.5);
    EXPECT_EQ(theApp.m_dNodeSc[2], 0.0);
    EXPECT_EQ(theApp.m_dStressGrid[0][1][2], 0.0);
    EXPECT_EQ(theApp.m_dLayerSc[0][2], 0.0);
    EXPECT_EQ(theApp.m_nSettleRunNodes, 0);
    for (const CResultKind eKind : kAllResultKinds)
        EXPECT_EQ(ResultState(theApp, eKind), CResultState::NotRun) << static_cast<int>(eKind);
    for (const std::string* pFlag :
         {&theApp.m_sShowWaitNote, &theApp.m_sShowReserved2, &theApp.m_sShowStagedHelp,
          &theApp.m_sShowHowToHelp, &theApp.m_sShowSimpleComplexHelp, &theApp.m_sShowCvNote,
          &theApp.m_sShowReserved7, &theApp.m_sShowMsPaintNote, &theApp.m_sShowLogoNote,
          &theApp.m_sShowReserved10}) {
        EXPECT_EQ(*pFlag, "NOSHOW");
    }
}

// The focus is nearly always in the main menu: the File keys act from there as from the frame.
TEST_F(MainFrame, CtrlSSavesFromTheMainMenu) {
    MakeFrame();
    NewProject();
    const std::string sPath = m_folder.File("Levee.2VL");
    SaveAs(sPath);
    theApp.m_sProjectTitle = "Levee 4";
    MarkActiveDocumentChanged();
    CStartDlg* pMenu = MainMenu();
    pMenu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pMenu));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pMenu, Qt::Key_S,
                    Qt::ControlModifier);
    EXPECT_FALSE(m_pFrame->GetActiveDocument()->IsModified());
    auto saved = std::make_unique<CVeldoApp>();
    std::string sError;
    ASSERT_TRUE(ReadProjectFile(*saved, sPath, sError)) << sError;
    EXPECT_EQ(saved->m_sProjectTitle, "Levee 4");
}

// Before the input is confirmed the main menu's analysis buttons are greyed, and their Alt keys do
// nothing: Alt+S, Run Staged Construction's letter, does not open the Setting menu that shares it.
// A letter that no button of the main menu underlines opens the main window's menu.
TEST_F(MainFrame, AGreyedMainMenuButtonsLetterOpensNoMenu) {
    MakeFrame();
    NewProject();
    Click(*MainMenu(), 1016); // 2D: Input Data is offered, the analyses not yet
    CStartDlg* pMenu = MainMenu();
    ASSERT_FALSE(GetDlgItem(*pMenu, 1184)->isEnabled());
    pMenu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pMenu));
    QWidget* pFocus = QApplication::focusWidget();
    ASSERT_NE(pFocus, nullptr);
    const struct {
        Qt::Key key;
        QString sMenu; // the main window's menu it opens
    } cases[] = {
        {Qt::Key_S, {}}, // Run &Staged Construction
        {Qt::Key_A, {}}, // Define Scope of &Analysis, settlement
        {Qt::Key_D, {}}, // &Define Scope of Analysis, stress
        {Qt::Key_V, "&View"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        QTest::keyClick(pFocus, c.key, Qt::AltModifier);
        auto* pOpened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_EQ(pOpened ? pOpened->title() : QString(), c.sMenu);
        if (pOpened) {
            QTest::keyClick(pOpened, Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitForWindowActive(pMenu));
        }
        EXPECT_EQ(QApplication::focusWidget(), pFocus);
    }
}

TEST_F(MainFrame, AsksToSaveOnlyAChangedProject) {
    MakeFrame();
    NewProject();
    // Looked at only: closes without a question (an unexpected box would fail the test).
    m_pFrame->FindAction(ID_FILE_CLOSE)->trigger();
    ASSERT_EQ(m_pFrame->GetActiveDocument(), nullptr);

    NewProject();
    Click(*MainMenu(), 1016); // choosing the analysis type changes the project
    EXPECT_TRUE(m_pFrame->GetActiveDocument()->IsModified());
    CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Cancel));
    m_pFrame->FindAction(ID_FILE_CLOSE)->trigger();
    EXPECT_NE(m_pFrame->GetActiveDocument(), nullptr);
    EXPECT_EQ(CModalRunner::Shown().back().texts.back(), "Save changes to Veldo1?");

    const std::string sPath = m_folder.File("Footing.2VL");
    CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Yes));
    CModalRunner::Expect("FileSaveDialog", ChooseFile(sPath));
    m_pFrame->close();
    EXPECT_EQ(m_pFrame->GetActiveDocument(), nullptr);
    auto saved = std::make_unique<CVeldoApp>();
    std::string sError;
    ASSERT_TRUE(ReadProjectFile(*saved, sPath, sError)) << sError;
    EXPECT_EQ(saved->m_nGeometryType, 1);
}

TEST_F(MainFrame, FailedOpenLeavesProjectAndWindowAsTheyWere) {
    MakeFrame();
    const std::string sPath = m_folder.File("Broken.2VL");
    std::ofstream(sPath, std::ios::binary) << "not a project";
    theApp.m_sFilePath = "/earlier/Project.2VL";
    theApp.m_sProjectTitle = "kept";
    CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Ok));
    Open(sPath);
    EXPECT_EQ(m_pFrame->GetActiveDocument(), nullptr);
    EXPECT_EQ(MainMenu(), nullptr);
    EXPECT_EQ(theApp.m_sFilePath, "/earlier/Project.2VL");
    EXPECT_EQ(theApp.m_sProjectTitle, "kept");
    EXPECT_TRUE(Enabled(ID_FILE_NEW));
    EXPECT_EQ(m_pFrame->windowTitle(), "Veldo(2.0)");
}

TEST_F(MainFrame, FailedSaveKeepsThePathAndTheChange) {
    MakeFrame();
    NewProject();
    MarkActiveDocumentChanged();
    theApp.m_sFilePath.clear();
    CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Ok));
    SaveAs(m_folder.File("missing/Dam.2VL"));
    EXPECT_EQ(theApp.m_sFilePath, "");
    EXPECT_TRUE(m_pFrame->GetActiveDocument()->IsModified());
    EXPECT_TRUE(m_pFrame->GetActiveDocument()->GetPathName().empty());
}

TEST_F(MainFrame, StartsTheFirstCalculatorFoundAndNothingWithoutOne) {
    MakeFrame();
    const QByteArray savedPath = qgetenv("PATH");
    const std::string sBin = m_folder.File("");
    for (const char* sName : {"xcalc", "kcalc"}) {
        const std::string sProgram = sBin + sName;
        std::ofstream(sProgram) << "#!/bin/sh\n";
        std::filesystem::permissions(sProgram, std::filesystem::perms::owner_all);
    }
    qputenv("PATH", QByteArray::fromStdString("relative:" + sBin));
    m_pFrame->findChild<QAction*>("toolbar32773")->trigger();
    qputenv("PATH", "/nonexistent");
    m_pFrame->findChild<QAction*>("toolbar32773")->trigger();
    qputenv("PATH", savedPath);
    ASSERT_EQ(m_services.m_process.m_starts.size(), 1u);
    EXPECT_EQ(m_services.m_process.m_starts[0],
              std::vector<std::string>{std::filesystem::path(sBin + "kcalc").string()});
}

TEST_F(MainFrame, ReportsAMissingPvdManualOrPdfViewer) {
    MakeFrame();
    theApp.m_sStartDir = m_folder.File("");
    const std::string sMessage =
        "Veldo could NOT locate a PDF viewer or the file 'PVD-KPRB Report' does not exist";
    CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Ok));
    m_pFrame->FindAction(ID_PVD_MANUAL)->trigger();
    EXPECT_EQ(CModalRunner::Shown().back().texts.back(), sMessage);

    std::ofstream(m_folder.File("PVD-KPRB Report.pdf")) << "%PDF";
    m_pFrame->FindAction(ID_PVD_MANUAL)->trigger();
    EXPECT_EQ(m_services.m_shell.m_paths,
              std::vector<std::string>{m_folder.File("PVD-KPRB Report.pdf")});

    // The file is there but nothing on the desktop opens PDF files.
    m_services.m_shell.m_bResult = false;
    CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Ok));
    m_pFrame->FindAction(ID_PVD_MANUAL)->trigger();
    EXPECT_EQ(CModalRunner::Shown().back().texts.back(), sMessage);
}

TEST_F(MainFrame, EveryHelpCommandOpensItsTopicAndReportsAPageThatCannotBeOpened) {
    MakeFrame();
    m_services.m_help.m_bResult = false;
    const QAction* const pToolbarHelp =
        m_pFrame->findChild<QAction*>(QString("toolbar%1").arg(ID_CONTEXT_HELP));
    ASSERT_NE(pToolbarHelp, nullptr);
    const struct {
        QAction* pCommand;
        const char* pszTopic;
    } cases[] = {
        {m_pFrame->FindAction(ID_HELP), "::/Working_with_Veldo.htm"}, // F1: the frame's own page
        {m_pFrame->FindAction(ID_HELP_FINDER), ""},                   // Help Topics: the start
        {const_cast<QAction*>(pToolbarHelp), ""},                     // context help: the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pCommand->text().toStdString());
        CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Ok));
        c.pCommand->trigger();
        EXPECT_EQ(m_services.m_help.m_topics.back(), c.pszTopic);
        EXPECT_THAT(CModalRunner::Shown().back().texts,
                    ::testing::Contains(::testing::HasSubstr("could not be opened")));
    }
}

} // namespace
