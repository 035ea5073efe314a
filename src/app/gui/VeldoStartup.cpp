#include "app/gui/VeldoStartup.h"

#include "app/core/CommandLine.h"
#include "app/core/HelpLocation.h"
#include "app/core/VeldoApp.h"
#include "app/gui/CAboutDlg.h"
#include "app/gui/CMainFrame.h"
#include "app/gui/CSplashWnd.h"
#include "app/gui/CStartNoticeDlg.h"
#include "app/gui/InputEditorTable.h"
#include "platform/CDialog.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

#include <QApplication>
#include <QScreen>

void ConnectPlatform() {
    QCoreApplication::setOrganizationName("Quarn Engineering, Inc.");
    QCoreApplication::setApplicationName(kProgramTitle);
    SetDialogIdLabelRule([] { return theApp.m_bHideDialogIds == 1; });
    // A box shown at start-up (a project that cannot be opened) must not hide under the splash
    // or spend the user's first click on closing it.
    SetMessageBoxOpeningHandler([] { CSplashWnd::HideAnySplash(); });
    ConnectInputEditors();
}

std::unique_ptr<CMainFrame> InitInstance(const std::vector<std::string>& args,
                                         const std::filesystem::path& exeDir) {
    theApp.m_sHelpFilePath = LocateHelpFolder(exeDir).string();
    SetHelpFolder(theApp.m_sHelpFilePath);
    const CCommandLineInfo cmdInfo = ParseCommandLine(args);
    CSplashWnd::SetSplashEnabled(cmdInfo.bShowSplash);
    // The data folder was made with the project object, before any window could say why not.
    ReportAppDataFolder(theApp.m_eAppDataStatus);

    auto pFrame = std::make_unique<CMainFrame>();
    pFrame->Create();
    if (cmdInfo.bRunEmbedded || cmdInfo.bRunAutomated) {
        return nullptr;
    }
    // No empty project at start: the user begins with File/New or File/Open.
    if (!cmdInfo.sFileName.empty() && !pFrame->OpenDocumentFile(cmdInfo.sFileName)) {
        return nullptr;
    }
    // Without a window manager "maximised" means nothing; the screen's size says the same.
    if (const QScreen* pScreen = pFrame->screen()) {
        pFrame->setGeometry(pScreen->availableGeometry());
    }
    pFrame->showMaximized();
    return pFrame;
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
