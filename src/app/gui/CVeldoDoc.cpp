/*
 * Ties the project held in theApp to the File commands. A document registers itself as the single
 * active one, creates and destroys the main menu, and reads and writes the project file. The path
 * and the modified flag change only through TakePath, which runs after a read or write has
 * succeeded. DoSave asks for a file name when it has none, saves, and then adds the file to the
 * settings' recent list. The free functions at the end serve Help and let other code mark the
 * active document changed.
 */
#include "app/gui/CVeldoDoc.h"

#include "app/core/DesktopPrograms.h"
#include "app/core/InfoFlags.h"
#include "app/core/VeldoApp.h"
#include "app/core/file/ProjectFile.h"
#include "app/gui/CHelpHowtoDlg.h"
#include "app/gui/CModifyUnitsDlg.h"
#include "app/gui/CStartDlg.h"
#include "app/gui/kit/CColorSoilsEmbankDlg.h"
#include "app/gui/kit/CColorSoilsFoundDlg.h"
#include "app/gui/kit/CommonDialogs.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The single active document. The constructor asserts it is unset, so a second document must not
// be made before the first is destroyed.
CVeldoDoc* s_pActiveDoc = nullptr;

} // namespace

CVeldoDoc::CVeldoDoc(QWidget* pMainWnd) : m_pMainWnd(pMainWnd) {
    Q_ASSERT(!s_pActiveDoc);
    s_pActiveDoc = this;
}

CVeldoDoc::~CVeldoDoc() {
    // Cleared only while it still points at this document.
    if (s_pActiveDoc == this) {
        s_pActiveDoc = nullptr;
    }
}

CVeldoDoc* CVeldoDoc::GetActive() {
    return s_pActiveDoc;
}

void CVeldoDoc::CreateMainMenu() {
    // The main menu is a child window of the main window; the document owns it and destroys it
    // when the project closes.
    m_pStartDlg = std::make_unique<CStartDlg>(m_pMainWnd);
    // Create shows the modeless menu. m_bDocOpen is raised only after the menu exists.
    m_pStartDlg->Create();
    theApp.m_bDocOpen = 1;
}

bool CVeldoDoc::OnNewDocument() {
    m_sPathName.clear();
    m_bModified = false;
    CreateMainMenu();
    return true;
}

bool CVeldoDoc::OnOpenDocument(const std::string& sPath, bool bMainMenu) {
    std::string sError;
    if (!ReadProjectFile(theApp, sPath, sError)) {
        AfxMessageBox("Failed to open document.\n" + sPath + "\n" + sError, MB_ICONEXCLAMATION);
        return false;
    }
    // Results are cleared only after a successful read, so results of an earlier run never stand
    // beside newly read input.
    theApp.ClearResults();
    TakePath(sPath);
    // A print-only open (bMainMenu false) still raises m_bDocOpen but makes no menu.
    if (bMainMenu) {
        CreateMainMenu();
    } else {
        theApp.m_bDocOpen = 1;
    }
    return true;
}

bool CVeldoDoc::OnSaveDocument(const std::string& sPath) {
    std::string sError;
    if (!WriteProjectFile(theApp, sPath, sError)) {
        AfxMessageBox("Failed to save document.\n" + sPath + "\n" + sError, MB_ICONEXCLAMATION);
        return false;
    }
    TakePath(sPath);
    return true;
}

void CVeldoDoc::TakePath(const std::string& sPath) {
    m_sPathName = sPath;
    m_bModified = false;
    theApp.m_sFilePath = sPath; // the report prints it
}

void CVeldoDoc::OnCloseDocument() {
    // Resetting the unique_ptr deletes the main menu window. After this, GetMainMenu returns
    // nullptr.
    m_pStartDlg.reset();
    theApp.m_bDocOpen = 0;
}

QString CVeldoDoc::GetTitle() const {
    // For example, "/data/site.dat" gives "site.dat". A project with no path shows "Veldo1".
    return m_sPathName.empty() ? QString("Veldo1")
                               : QFileInfo(QString::fromStdString(m_sPathName)).fileName();
}

bool CVeldoDoc::DoFileSave() {
    // An empty m_sPathName makes DoSave ask for a name, which is how Save becomes Save As for a
    // project that has never been saved.
    return DoSave(m_sPathName);
}

bool CVeldoDoc::DoSave(const std::string& sPath) {
    std::string sTarget = sPath;
    if (sTarget.empty()) {
        // The suggested name is "Veldo1" plus the project extension for a new project, or the full
        // current path otherwise.
        const QString sInitial = m_sPathName.empty() ? GetTitle() + kProjectFileExtension
                                                     : QString::fromStdString(m_sPathName);
        const auto chosen = AskSaveFileName(m_pMainWnd, kProjectFileFilter, sInitial.toStdString(),
                                            kProjectFileExtension);
        // An empty optional means the file dialog was cancelled, and nothing is written.
        if (!chosen) {
            return false;
        }
        sTarget = *chosen;
    }
    if (!OnSaveDocument(sTarget)) {
        return false;
    }
    // The recent list is touched only after a successful write. It is read, updated by
    // AddRecentFile, and written back.
    std::vector<std::string> recent = Services().m_pSettings->RecentFiles();
    AddRecentFile(recent, sTarget);
    Services().m_pSettings->SetRecentFiles(recent);
    return true;
}

bool CVeldoDoc::SaveModified() {
    if (!m_bModified) {
        return true;
    }
    // Yes returns the save's own result, so a failed or cancelled save keeps the project open.
    // Cancel and any other answer return false.
    switch (AfxMessageBox("Save changes to " + GetTitle().toStdString() + "?",
                          MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
        return DoFileSave();
    case IDNO:
        return true;
    default:
        return false;
    }
}

void CVeldoDoc::OnTurnOnAllInfoBoxes() {
    TurnOnAllInfoBoxes(theApp);
}

void CVeldoDoc::OnTurnOffAllInfoBoxes() {
    TurnOffAllInfoBoxes(theApp);
}

void CVeldoDoc::OnSettingFoundationColors() {
    CColorSoilsFoundDlg dlg;
    dlg.DoModal();
}

void CVeldoDoc::OnSettingEmbankmentColors() {
    CColorSoilsEmbankDlg dlg;
    dlg.DoModal();
}

void CVeldoDoc::OnSettingUnits() {
    CModifyUnitsDlg dlg;
    dlg.DoModal();
}

// A free function, so the how-to box opens without a document.
void OnHelpWorkingWith() {
    CHelpHowtoDlg dlg;
    dlg.DoModal();
}

// Does nothing when no document is open, so callers need not check first.
void MarkActiveDocumentChanged() {
    if (CVeldoDoc* pDoc = CVeldoDoc::GetActive()) {
        pDoc->SetModifiedFlag(true);
    }
}

void OnHelpPvdManual() {
    // The share folder is found relative to the executable. A binary in /opt/veldo/bin looks in
    // /opt/veldo/share/veldo.
    const QString sShare =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/veldo");
    const auto manual = LocatePvdManual(sShare.toStdString(), theApp.m_sStartDir);
    const auto report = [] {
        AfxMessageBox("Veldo could NOT locate a PDF viewer or the file 'PVD-KPRB Report' does "
                      "not exist");
    };
    // Open also receives the same report. The message is shown directly when no manual is located
    // or when Open returns false.
    if (!manual || !Services().m_pShell->Open(manual->string(), report)) {
        report();
    }
}
