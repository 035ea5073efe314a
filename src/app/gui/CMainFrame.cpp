/*
 * Runs the main window around at most one open project document, held in m_pDoc. Create builds the
 * menus first and then the toolbar and status bar, because the toolbar finds its commands by id
 * among the menu actions and copies their prompts. Every command is a QAction named by its numeric
 * id. UpdateCommandUI runs every half second, each time the File menu opens and after each
 * document change, and sets what is visible, enabled and prompted. It decides this from whether a
 * document is open, whether a worker run is under way and whether the report can be printed. Each
 * print job builds a fresh report view that uses the frame's one printer.
 */
#include "app/gui/CMainFrame.h"

#include "app/core/DesktopPrograms.h"
#include "app/core/NumberText.h"
#include "app/core/PrintSelection.h"
#include "app/core/VeldoApp.h"
#include "app/gui/CSplashWnd.h"
#include "app/gui/CVeldoDoc.h"
#include "app/gui/VeldoStartup.h"
#include "app/gui/kit/CommonDialogs.h"
#include "app/gui/kit/WorkerRun.h"
#include "platform/MessageBox.h"
#include "platform/ModalRunner.h"
#include "platform/PageSetup.h"
#include "platform/Services.h"
#include "results/gui/report/CVeldoView.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>

namespace {

// Put back whenever the status bar's message is cleared; see BuildStatusBar.
constexpr const char* kIdleStatusText = "For Help, press F1";
constexpr const char* kPrintPrompt = "Print the active document";
constexpr const char* kPreviewPrompt = "Display full pages";
// Why the report cannot be printed yet, in place of the two prompts.
constexpr const char* kNothingToPrint =
    "No analysis has been run of the input as it stands: run one to print the report";

// Toolbar pictures that the desktop's style does not offer, drawn at 16 x 15 pixels. Each has a
// greyed face of its own for a disabled button: the style's greying of a picture that is black,
// white and grey already would leave it looking enabled.
enum class CToolPicture { Printer, Preview, Calculator };

// The colours of one face of a picture: line for outlines and keys, paper and body for fills, and
// accent for the small detail.
struct CToolInks {
    QColor line;
    QColor paper;
    QColor body;
    QColor accent;
};

// Draws on a transparent 16 x 15 pixmap, the toolbar's icon size. On the calculator, the 3 x 3
// keys are 2 x 2 pixels at x 4, 7 and 10 and y 6, 9 and 12, since 6 + 2 * nRow + nRow steps by 3.
QPixmap DrawToolPicture(CToolPicture ePicture, const CToolInks& inks) {
    QPixmap pixmap(16, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(inks.line);
    switch (ePicture) {
    case CToolPicture::Printer:
        painter.setBrush(inks.paper);
        painter.drawRect(4, 1, 7, 5); // paper
        painter.setBrush(inks.body);
        painter.drawRect(1, 6, 13, 5); // body
        painter.setBrush(inks.paper);
        painter.drawRect(4, 10, 7, 4); // printed sheet
        painter.fillRect(11, 8, 2, 1, inks.accent);
        break;
    case CToolPicture::Preview:
        painter.setBrush(inks.paper);
        painter.drawRect(1, 0, 9, 13); // page
        painter.drawLine(3, 3, 8, 3);
        painter.drawLine(3, 5, 8, 5);
        painter.setBrush(inks.accent);
        painter.drawEllipse(7, 6, 6, 6); // magnifier
        painter.drawLine(12, 11, 15, 14);
        break;
    case CToolPicture::Calculator:
        painter.setBrush(inks.body);
        painter.drawRect(2, 0, 11, 14);
        painter.fillRect(4, 2, 8, 3, inks.accent); // display
        for (int nRow = 0; nRow < 3; ++nRow) {
            for (int nCol = 0; nCol < 3; ++nCol) {
                painter.fillRect(4 + 3 * nCol, 6 + 2 * nRow + nRow, 2, 2, inks.line);
            }
        }
        break;
    }
    return pixmap;
}

// The enabled face uses black lines, white paper, a light grey body and the picture's own accent.
// The disabled face uses mid grey for lines and one light grey for every fill, and it is added
// under QIcon::Disabled so the toolbar shows it while the button is disabled.
QIcon ToolPicture(CToolPicture ePicture) {
    const QColor accent = ePicture == CToolPicture::Printer   ? QColor(Qt::green)
                          : ePicture == CToolPicture::Preview ? QColor(200, 230, 255)
                                                              : QColor(160, 200, 160);
    QIcon icon(DrawToolPicture(ePicture, {Qt::black, Qt::white, QColor(192, 192, 192), accent}));
    const QColor grey(160, 160, 160);
    const QColor light(232, 232, 232);
    icon.addPixmap(DrawToolPicture(ePicture, {grey, light, light, light}), QIcon::Disabled);
    return icon;
}

} // namespace

CMainFrame::CMainFrame(bool bStartNotice) {
    // The start-up notice comes before any window of the program exists and has no owner.
    if (bStartNotice) {
        ShowStartNotice();
    }
    // Until the user chooses in Print Setup or the print dialog, the report prints on Letter.
    m_printer.setPageLayout(ReportPageLayout());
}

// Closes a still-open document without calling SaveModified. After a confirmed close, closeEvent
// has already reset m_pDoc, so this acts only when the frame is destroyed with a document still
// open.
CMainFrame::~CMainFrame() {
    if (m_pDoc) {
        m_pDoc->OnCloseDocument();
    }
}

// Must run once before the window is used, because UpdateCommandUI and the timer rely on the
// actions and the Setting menu that the Build methods create.
void CMainFrame::Create() {
    setWindowTitle(kProgramTitle);
    resize(1024, 768);
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    // The report has no window of its own: a view of it prints each job.
    m_printReport = [this](bool bPreview) {
        // Each job gets a new view, which is destroyed when the lambda returns.
        CVeldoView view;
        if (bPreview) {
            view.OnFilePrintPreview(this, m_printer);
            return;
        }
        const std::string sNote =
            view.OnFilePrint(this, m_printer, m_pDoc ? m_pDoc->GetTitle() : QString());
        // An empty note clears the message, and the status bar's messageChanged handler then puts
        // back the idle text.
        if (sNote.empty()) {
            statusBar()->clearMessage();
        } else {
            statusBar()->showMessage(QString::fromStdString(sNote));
        }
    };
    // Called after m_printReport is set, because the print commands can be enabled only once it
    // exists.
    UpdateCommandUI();
    // The toolbar follows the state at idle, as the menus do each time they open: the main
    // menu changes what may be printed without telling the frame.
    auto* pIdleUpdate = new QTimer(this);
    connect(pIdleUpdate, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
    pIdleUpdate->start(500);
    CSplashWnd::ShowSplash(this);
}

// Prints through a fresh view, as the menu command does, but to the named printer. The document's
// title goes with the job, or an empty title when no document is open. Returns the view's result.
bool CMainFrame::PrintReportDirect(const std::string& sPrinterName) {
    CVeldoView view;
    return view.OnFilePrintDirect(sPrinterName, m_pDoc ? m_pDoc->GetTitle() : QString());
}

// Only the text before a tab becomes the label; the caller sets the shortcut written after the
// tab. The id, as text, becomes the action's object name, which is how FindAction and
// UpdateCommandUI find the action again.
QAction* CMainFrame::AddCommand(QMenu* pMenu, int nId, const QString& sText,
                                const std::function<void()>& handler) {
    auto* pAction = new QAction(sText.section('\t', 0, 0), this);
    pAction->setObjectName(QString::number(nId));
    connect(pAction, &QAction::triggered, this, [handler] { handler(); });
    if (pMenu) {
        pMenu->addAction(pAction);
    } else {
        addAction(pAction); // keyboard only
    }
    return pAction;
}

// Searches only the frame's direct children, which are the actions that AddCommand parents to the
// frame. Returns nullptr for an id that was never added.
QAction* CMainFrame::FindAction(int nId) const {
    return findChild<QAction*>(QString::number(nId), Qt::FindDirectChildrenOnly);
}

void CMainFrame::BuildMenus() {
    QMenu* pFile = menuBar()->addMenu("&File");
    AddCommand(pFile, ID_FILE_NEW, "&New\tCtrl+N", [this] {
        OnFileNew();
    })->setShortcut(QKeySequence("Ctrl+N"));
    AddCommand(pFile, ID_FILE_OPEN, "&Open...\tCtrl+O", [this] {
        OnFileOpen();
    })->setShortcut(QKeySequence("Ctrl+O"));
    AddCommand(pFile, ID_FILE_CLOSE, "&Close", [this] { OnFileClose(); });
    AddCommand(pFile, ID_FILE_SAVE, "&Save\tCtrl+S", [this] {
        OnFileSave();
    })->setShortcut(QKeySequence("Ctrl+S"));
    AddCommand(pFile, ID_FILE_SAVE_AS, "Save &As...", [this] { OnFileSaveAs(); });
    // Named so that UpdateCommandUI can hide it together with the document commands below it.
    pFile->addSeparator()->setObjectName("documentSeparator");
    AddCommand(pFile, ID_FILE_PRINT, "&Print...\tCtrl+P", [this] {
        if (m_printReport) {
            m_printReport(false);
        }
    })->setShortcut(QKeySequence("Ctrl+P"));
    AddCommand(pFile, ID_FILE_PRINT_PREVIEW, "Print Pre&view", [this] {
        if (m_printReport) {
            m_printReport(true);
        }
    });
    AddCommand(pFile, ID_FILE_PRINT_SETUP, "P&rint Setup...", [this] { OnPrintSetup(); });
    pFile->addSeparator();
    // The recent-file entries start without text; UpdateCommandUI numbers them and fills in the
    // paths.
    for (int i = 0; i < kRecentFiles; ++i) {
        AddCommand(pFile, ID_FILE_MRU_FILE1 + i, QString(), [this, i] { OnOpenRecentFile(i); });
    }
    pFile->addSeparator()->setObjectName("recentSeparator");
    AddCommand(pFile, ID_APP_EXIT, "E&xit", [this] { close(); });
    // Refreshed each time the menu opens, so its state is current even between timer ticks.
    connect(pFile, &QMenu::aboutToShow, this, [this] {
        UpdateCommandUI();
        // A greyed item shows no prompt when pointed at: the menu says at once why the report
        // cannot be printed yet.
        const QAction* pPrint = FindAction(ID_FILE_PRINT);
        if (pPrint->isVisible() && !pPrint->isEnabled())
            statusBar()->showMessage(pPrint->statusTip());
    });

    QMenu* pView = menuBar()->addMenu("&View");
    // The handlers are empty because the toggled signal does the work: here for the status bar,
    // and in BuildToolBar for the toolbar.
    QAction* pToolbar = AddCommand(pView, ID_VIEW_TOOLBAR, "&Toolbar", [] {});
    pToolbar->setCheckable(true);
    pToolbar->setChecked(true);
    QAction* pStatus = AddCommand(pView, ID_VIEW_STATUS_BAR, "&Status Bar", [] {});
    pStatus->setCheckable(true);
    pStatus->setChecked(true);
    connect(pStatus, &QAction::toggled, this, [this](bool bOn) { statusBar()->setVisible(bOn); });

    m_pSettingMenu = menuBar()->addMenu("&Setting");
    // Wraps a document member function in a handler that does nothing while no document is open.
    auto doc = [this](void (CVeldoDoc::*pHandler)()) {
        return [this, pHandler] {
            if (m_pDoc) {
                (m_pDoc.get()->*pHandler)();
            }
        };
    };
    AddCommand(m_pSettingMenu, ID_INFO_BOXES_ON, "&Turn on all info boxes",
               doc(&CVeldoDoc::OnTurnOnAllInfoBoxes));
    AddCommand(m_pSettingMenu, ID_INFO_BOXES_OFF, "Turn &Off all info boxes",
               doc(&CVeldoDoc::OnTurnOffAllInfoBoxes));
    m_pSettingMenu->addSeparator();
    AddCommand(m_pSettingMenu, ID_FOUNDATION_COLORS, "Setting of Colors for &Foundation Soils",
               doc(&CVeldoDoc::OnSettingFoundationColors));
    AddCommand(m_pSettingMenu, ID_EMBANKMENT_COLORS,
               "Setting of Colors for &Embankment Soils/Footing",
               doc(&CVeldoDoc::OnSettingEmbankmentColors));
    AddCommand(m_pSettingMenu, ID_SETTING_UNITS, "Setting &Units", doc(&CVeldoDoc::OnSettingUnits));
    m_pSettingMenu->addSeparator();

    QMenu* pHelp = menuBar()->addMenu("&Help");
    AddCommand(pHelp, ID_HELP_FINDER, "&Help Topics", [this] { ShowHelpStartPage(); });
    AddCommand(pHelp, ID_WORKING_WITH, "&Working with Veldo...", [] { OnHelpWorkingWith(); });
    AddCommand(pHelp, ID_PVD_MANUAL, "&KPRB Manual  (PVD-KPRB Report.pdf)",
               [] { OnHelpPvdManual(); });
    pHelp->addSeparator();
    AddCommand(pHelp, ID_APP_ABOUT, "&About Veldo...", [this] { OnAbout(); });

    // Keys without a menu entry: F1 opens the main window's own page, Shift+F1 the help on what
    // is clicked next.
    AddCommand(nullptr, ID_HELP, "Help", [this] {
        OnHelpInfo();
    })->setShortcut(QKeySequence(Qt::Key_F1));
    AddCommand(nullptr, ID_CONTEXT_HELP, "Help", [this] {
        ShowHelpStartPage();
    })->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    // This command has no menu entry and no shortcut; it is reached only through its toolbar
    // button, which triggers this action.
    AddCommand(nullptr, ID_CALCULATOR, "Call in a calculator", [this] { OnCalculator(); });

    // Every id listed here must be one added above, since each is looked up to receive its prompt.
    // UpdateCommandUI may later replace the print and preview prompts.
    const struct {
        int nId;
        const char* sPrompt;
    } prompts[] = {
        {ID_FILE_NEW, "Create a new document"},
        {ID_FILE_OPEN, "Open an existing document"},
        {ID_FILE_CLOSE, "Close the active document"},
        {ID_FILE_SAVE, "Save the active document"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name"},
        {ID_FILE_PRINT, kPrintPrompt},
        {ID_FILE_PRINT_PREVIEW, kPreviewPrompt},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
        {ID_HELP_FINDER, "List Help topics"},
        {ID_APP_ABOUT, "Display program information, version number and copyright"},
        {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows"},
        {ID_CALCULATOR, "Call in a calculator"},
        {ID_SETTING_UNITS, "Change the units either to Standard International or English Units"},
        {ID_INFO_BOXES_ON, "Turn on all reminding warning flags that were turned off."},
        {ID_INFO_BOXES_OFF, "Turn off all reminding warning flags that were turned on."},
        {ID_FOUNDATION_COLORS, "Setting of Colors for Foundation Soils"},
        {ID_EMBANKMENT_COLORS, "Setting of Colors for Embankment Soils/Footings"},
        {ID_WORKING_WITH, "Working with Veldo"},
        {ID_PVD_MANUAL, "PVD-KPRB Report.pdf"},
    };
    for (const auto& prompt : prompts) {
        FindAction(prompt.nId)->setStatusTip(prompt.sPrompt);
    }
    for (int i = 0; i < kRecentFiles; ++i) {
        FindAction(ID_FILE_MRU_FILE1 + i)->setStatusTip("Open this document");
    }
}

// Must run after BuildMenus, whose actions it looks up and whose prompts it copies.
void CMainFrame::BuildToolBar() {
    QToolBar* pToolBar = addToolBar("Toolbar");
    pToolBar->setObjectName("toolBar");
    pToolBar->setIconSize(QSize(16, 15));
    pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    connect(FindAction(ID_VIEW_TOOLBAR), &QAction::toggled, pToolBar, &QToolBar::setVisible);

    // The buttons repeat menu commands; a button stays on the toolbar, disabled, while its
    // command is not in the menu.
    const struct {
        int nId; // 0: separator
        QIcon icon;
        const char* sTip;
    } buttons[] = {
        {ID_FILE_NEW, style()->standardIcon(QStyle::SP_FileIcon), "New"},
        {ID_FILE_OPEN, style()->standardIcon(QStyle::SP_DialogOpenButton), "Open"},
        {ID_FILE_CLOSE, style()->standardIcon(QStyle::SP_DialogCloseButton), "Close"},
        {ID_FILE_SAVE, style()->standardIcon(QStyle::SP_DialogSaveButton), "Save"},
        {0, {}, nullptr},
        {ID_FILE_PRINT, ToolPicture(CToolPicture::Printer), "Print"},
        {ID_FILE_PRINT_PREVIEW, ToolPicture(CToolPicture::Preview), "Print Preview"},
        {0, {}, nullptr},
        {ID_APP_ABOUT, style()->standardIcon(QStyle::SP_MessageBoxInformation), "About"},
        {ID_CONTEXT_HELP, style()->standardIcon(QStyle::SP_TitleBarContextHelpButton), "Help"},
        {0, {}, nullptr},
        {ID_CALCULATOR, ToolPicture(CToolPicture::Calculator), "Call in a calculator"},
        {0, {}, nullptr},
        {ID_APP_EXIT, style()->standardIcon(QStyle::SP_DialogCancelButton), "Exit"},
    };
    // Each button is a separate action named "toolbar" plus the command id. Triggering it triggers
    // the menu action, so one handler serves both, while UpdateCommandUI sets the button's enabled
    // state apart from the command's.
    for (const auto& button : buttons) {
        if (button.nId == 0) {
            pToolBar->addSeparator();
            continue;
        }
        QAction* pCommand = FindAction(button.nId);
        QAction* pButton = pToolBar->addAction(button.icon, button.sTip);
        pButton->setObjectName(QString("toolbar%1").arg(button.nId));
        pButton->setStatusTip(pCommand->statusTip());
        connect(pButton, &QAction::triggered, pCommand, &QAction::trigger);
    }
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* pStatus = statusBar();
    // The lock indicators show their text while the lock is on; the desktop does not tell, so
    // they stay blank at the width of their text, as when the lock is off.
    for (const char* sIndicator : {"CAP", "NUM", "SCRL"}) {
        auto* pPane = new QLabel(pStatus);
        pPane->setFrameShape(QFrame::Panel);
        pPane->setFrameShadow(QFrame::Sunken);
        pPane->setMinimumWidth(pPane->fontMetrics().horizontalAdvance(sIndicator) + 8);
        pPane->setObjectName(sIndicator);
        pStatus->addPermanentWidget(pPane);
    }
    // Whenever the message becomes empty, the idle text is put back. Showing that text emits a
    // non-empty message, so this handler does not run itself again.
    connect(pStatus, &QStatusBar::messageChanged, this, [pStatus](const QString& sMessage) {
        if (sMessage.isEmpty()) {
            pStatus->showMessage(kIdleStatusText);
        }
    });
    pStatus->showMessage(kIdleStatusText);
}

// Recomputes every item from m_pDoc, the worker run, the report and the recent-file list, so a
// missed call is made up at the next timer tick.
void CMainFrame::UpdateCommandUI() {
    const bool bDoc = m_pDoc != nullptr;
    // New and Open are greyed, not hidden, while a document is open; the document commands are
    // hidden when none is open.
    FindAction(ID_FILE_NEW)->setEnabled(!bDoc);
    FindAction(ID_FILE_OPEN)->setEnabled(!bDoc);
    for (int nId :
         {ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) {
        FindAction(nId)->setVisible(bDoc);
    }
    findChild<QAction*>("documentSeparator")->setVisible(bDoc);
    // A run under way writes the results and their records on its worker thread: the print
    // commands wait for its end.
    if (!WorkerRunUnderWay()) {
        // Printing needs an open document, a report that ReportCanBePrinted accepts, and the print
        // job set up in Create.
        const bool bCanPrint = bDoc && ReportCanBePrinted(theApp) && m_printReport != nullptr;
        for (const auto& [nId, sPrompt] :
             {std::pair{ID_FILE_PRINT, kPrintPrompt}, {ID_FILE_PRINT_PREVIEW, kPreviewPrompt}}) {
            QAction* pCommand = FindAction(nId);
            pCommand->setEnabled(bCanPrint);
            // Without a document the commands are hidden, so they keep their ordinary prompt. With
            // a document that cannot be printed yet, the prompt explains why.
            pCommand->setStatusTip(bCanPrint || !bDoc ? sPrompt : kNothingToPrint);
        }
    }
    m_pSettingMenu->menuAction()->setVisible(bDoc);

    // Every recent file would open a second project on the one project object: none is offered
    // while a project is open.
    const std::vector<std::string> recent = Services().m_pSettings->RecentFiles();
    for (int i = 0; i < kRecentFiles; ++i) {
        QAction* pEntry = FindAction(ID_FILE_MRU_FILE1 + i);
        // With three paths saved, entries 0 to 2 show "&1 path" to "&3 path", and the remaining
        // entries are hidden.
        const bool bUsed = i < static_cast<int>(recent.size());
        pEntry->setVisible(bUsed);
        pEntry->setEnabled(!bDoc);
        if (bUsed) {
            pEntry->setText(QString::fromStdString("&" + IntText(i + 1) + " " + recent[i]));
        }
    }
    findChild<QAction*>("recentSeparator")->setVisible(!recent.empty());

    // findChildren searches all descendants, so it reaches the buttons on the toolbar. "toolbar"
    // has 7 characters, so "toolbar42" yields command id 42. A button is enabled only while its
    // command is both visible and enabled, which disables it when the command leaves the menu.
    for (QAction* pButton : findChildren<QAction*>()) {
        if (pButton->objectName().startsWith("toolbar")) {
            const QAction* pCommand = FindAction(pButton->objectName().mid(7).toInt());
            pButton->setEnabled(pCommand->isVisible() && pCommand->isEnabled());
            pButton->setStatusTip(pCommand->statusTip());
        }
    }
}

// Shows "program title - document title" while a document is open, and the program title alone
// otherwise.
void CMainFrame::UpdateTitle() {
    setWindowTitle(m_pDoc ? QString("%1 - %2").arg(kProgramTitle, m_pDoc->GetTitle())
                          : QString(kProgramTitle));
}

// Does nothing while a project is open. The project data is reset before the document is made, so
// the new document starts from the reset data.
void CMainFrame::OnFileNew() {
    if (m_pDoc) {
        return;
    }
    theApp.ResetProjectData();
    ReportAppDataFolder(theApp.m_eAppDataStatus);
    m_pDoc = std::make_unique<CVeldoDoc>(this);
    m_pDoc->OnNewDocument();
    UpdateTitle();
    UpdateCommandUI();
}

void CMainFrame::OnFileOpen() {
    if (m_pDoc) {
        return;
    }
    if (const auto path = AskOpenFileName(this, kProjectFileFilter)) {
        OpenDocumentFile(*path);
    }
}

// The document object must exist before OnOpenDocument can be called on it, so a failed open
// discards it again. Only a successful open changes the recent-file list.
bool CMainFrame::OpenDocumentFile(const std::string& sPath, bool bMainMenu) {
    // One project at a time: a second one would share the one project object.
    if (m_pDoc) {
        return false;
    }
    m_pDoc = std::make_unique<CVeldoDoc>(this);
    const bool bOpened = m_pDoc->OnOpenDocument(sPath, bMainMenu);
    if (!bOpened) {
        m_pDoc.reset();
    } else {
        std::vector<std::string> recent = Services().m_pSettings->RecentFiles();
        AddRecentFile(recent, sPath);
        Services().m_pSettings->SetRecentFiles(recent);
    }
    UpdateTitle();
    UpdateCommandUI();
    return bOpened;
}

void CMainFrame::OnOpenRecentFile(int nIndex) {
    std::vector<std::string> recent = Services().m_pSettings->RecentFiles();
    // The list is read afresh, so an index beyond its end, left from a list that changed since the
    // menu was filled, is ignored.
    if (m_pDoc || nIndex >= static_cast<int>(recent.size())) {
        return;
    }
    const std::string sPath = recent[static_cast<std::size_t>(nIndex)];
    if (!OpenDocumentFile(sPath)) {
        // A file that cannot be opened leaves the list.
        RemoveRecentFile(recent, sPath);
        Services().m_pSettings->SetRecentFiles(recent);
        // Called again because OpenDocumentFile refreshed the menu before the list shrank.
        UpdateCommandUI();
    }
}

// Returns true when nothing is open or the document was closed. Returns false when SaveModified
// refused, in which case the document stays open.
bool CMainFrame::CloseDocument() {
    if (!m_pDoc) {
        return true;
    }
    if (!m_pDoc->SaveModified()) {
        return false;
    }
    m_pDoc->OnCloseDocument();
    m_pDoc.reset();
    UpdateTitle();
    UpdateCommandUI();
    return true;
}

void CMainFrame::OnFileClose() {
    CloseDocument();
}

// The title is refreshed because a save may give the document a new name.
void CMainFrame::OnFileSave() {
    if (m_pDoc) {
        m_pDoc->DoFileSave();
        UpdateTitle();
        UpdateCommandUI();
    }
}

void CMainFrame::OnFileSaveAs() {
    if (m_pDoc) {
        m_pDoc->DoSave({});
        UpdateTitle();
        UpdateCommandUI();
    }
}

// A refused close keeps the window open by ignoring the event; the splash is hidden only once the
// window is sure to close.
void CMainFrame::closeEvent(QCloseEvent* pEvent) {
    if (!CloseDocument()) {
        pEvent->ignore();
        return;
    }
    CSplashWnd::HideAnySplash();
    pEvent->accept();
}

void CMainFrame::OnCalculator() {
    // An unset PATH is passed as an empty string, and a candidate counts only if it is a regular
    // file that can be executed.
    const char* sPath = std::getenv("PATH");
    const auto calculator =
        FindCalculator(sPath ? sPath : "", [](const std::filesystem::path& candidate) {
            const QFileInfo info(QString::fromStdString(candidate.string()));
            return info.isFile() && info.isExecutable();
        });
    // Without a calculator the button does nothing, as when one cannot be started.
    if (calculator) {
        Services().m_pProcess->Start(calculator->string(), {});
    }
}

void CMainFrame::OnPrintSetup() {
    // The paper stays chosen for the rest of the run.
    if (const auto paper = AskPaperSize(this, ReportPapers(), m_printer.pageLayout().pageSize())) {
        m_printer.setPageLayout(ReportPageLayout(*paper));
    }
}

void CMainFrame::OnAbout() {
    ShowAboutBox();
}

// F1 opens the page on working with the program, not the start page that the other help requests
// open.
void CMainFrame::OnHelpInfo() {
    ShowHelpTopic("::/Working_with_Veldo.htm");
}

void CMainFrame::ShowHelpStartPage() {
    // Every help request of the main window opens the start page of the help.
    ShowHelpTopic("");
}
