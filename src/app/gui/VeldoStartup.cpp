#include "app/gui/VeldoStartup.h"

#include "app/core/CommandLine.h"
#include "app/core/HelpLocation.h"
#include "app/core/NumberText.h"
#include "app/core/VeldoApp.h"
#include "app/gui/CAboutDlg.h"
#include "app/gui/CMainFrame.h"
#include "app/gui/CSplashWnd.h"
#include "app/gui/CStartDlg.h"
#include "app/gui/CStartNoticeDlg.h"
#include "app/gui/CVeldoDoc.h"
#include "app/gui/InputEditorTable.h"
#include "platform/CDialog.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/ModalRunner.h"
#include "platform/Services.h"

#include <QApplication>
#include <QScreen>

void ConnectPlatform() {
    QCoreApplication::setOrganizationName("Quarn Engineering, Inc.");
    QCoreApplication::setApplicationName(kProgramTitle);
    SetDialogIdLabelRule([] { return theApp.m_bHideDialogIds == 1; });
    // Edits with decimals and data tables show their numbers as every other text does.
    SetFixedTextRule(&FixedText);
    // A box or notice shown at start-up (a project that cannot be opened, the notice of the main
    // menu a named project opens) is what the user must look at now: the splash gives way.
    CModalRunner::SetOpeningHandler([] { CSplashWnd::HideAnySplash(); });
    ConnectInputEditors();
}

namespace {

// /p and /pt: the project's report on the printer, then the program ends; the exit code.
int PrintFromCommandLine(CMainFrame& frame, const CCommandLineInfo& cmdInfo) {
    if (cmdInfo.sFileName.empty()) {
        AfxMessageBox("No project file is named to print.", MB_ICONERROR);
        return 1;
    }
    if (cmdInfo.eShellCommand == CShellCommand::PrintTo && cmdInfo.sPrinterName.empty()) {
        AfxMessageBox("No printer is named to print the project on.", MB_ICONERROR);
        return 1;
    }
    // Opening reports a file it cannot read. The main menu, which belongs to a project the user
    // works on, is not made.
    if (!frame.OpenDocumentFile(cmdInfo.sFileName, false)) {
        return 1;
    }
    return frame.PrintReportDirect(cmdInfo.sPrinterName) ? 0 : 1;
}

} // namespace

CStartup InitInstance(const std::vector<std::string>& args, const std::filesystem::path& exeDir) {
    theApp.m_sHelpFilePath = LocateHelpFolder(exeDir).string();
    SetHelpFolder(theApp.m_sHelpFilePath);
    const CCommandLineInfo cmdInfo = ParseCommandLine(args);
    CSplashWnd::SetSplashEnabled(cmdInfo.bShowSplash);
    // The data folder was made with the project object, before any window could say why not.
    ReportAppDataFolder(theApp.m_eAppDataStatus);

    const bool bServer = cmdInfo.bRunEmbedded || cmdInfo.bRunAutomated;
    if (!bServer && cmdInfo.eShellCommand != CShellCommand::Open) {
        // The notice belongs to every start. A print started from a file manager or a script
        // has nobody to close it, so it stays up, without a modal loop, while the report
        // prints, and goes with the program.
        CStartNoticeDlg notice;
        notice.ShowModeless();
        CMainFrame frame(false);
        frame.Create();
        return {nullptr, PrintFromCommandLine(frame, cmdInfo)};
    }
    auto pFrame = std::make_unique<CMainFrame>();
    pFrame->Create();
    if (bServer) {
        return {};
    }
    // No empty project at start: the user begins with File/New or File/Open.
    if (!cmdInfo.sFileName.empty() && !pFrame->OpenDocumentFile(cmdInfo.sFileName)) {
        return {nullptr, 1};
    }
    // Without a window manager "maximised" means nothing; the screen's size says the same.
    if (const QScreen* pScreen = pFrame->screen()) {
        pFrame->setGeometry(pScreen->availableGeometry());
    }
    pFrame->showMaximized();
    // The main menu of a project named on the command line was shown before the window it
    // belongs to. Shown again now, it lies above that window, and a window manager, which learns
    // whose a window is when it is shown, keeps it there as it does for File/New and File/Open.
    if (const CVeldoDoc* pDoc = pFrame->GetActiveDocument(); pDoc && pDoc->GetMainMenu()) {
        pDoc->GetMainMenu()->hide();
        pDoc->GetMainMenu()->show();
        pDoc->GetMainMenu()->activateWindow();
    }
    return {std::move(pFrame), 0};
}

void ReportAppDataFolder(CAppDataFolderStatus eStatus) {
    switch (eStatus) {
    case CAppDataFolderStatus::NotLocated:
        AfxMessageBox("Unable to get the location of local application data path.", MB_ICONERROR);
        AfxMessageBox("Unable to read application data path.", MB_ICONERROR);
        break;
    case CAppDataFolderStatus::NotCreated:
        AfxMessageBox("Error occured and unable to create data directory.", MB_ICONERROR);
        break;
    case CAppDataFolderStatus::Ready:
        break;
    }
}

void ShowStartNotice() {
    CStartNoticeDlg dlg;
    dlg.DoModal();
}

void ShowAboutBox() {
    CAboutDlg dlg;
    dlg.DoModal();
}
