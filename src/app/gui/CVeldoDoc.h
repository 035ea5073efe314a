#pragma once
// CVeldoDoc: the open project as the File commands see it. The project's values live in theApp;
// the document ties their life to New, Open, Save and Close: it creates the main menu when a
// project is made or opened and destroys it when the project closes, raises and lowers
// m_bDocOpen, records the file's path in m_sFilePath and keeps the modified flag that decides
// whether closing asks to save. While it exists it also serves the Setting menu and two Help
// commands. Only one exists at a time.

#include <QString>
#include <memory>
#include <string>

class CStartDlg;
class QWidget;

class CVeldoDoc {
public:
    // pMainWnd is the parent of the main menu and of the document's boxes.
    explicit CVeldoDoc(QWidget* pMainWnd);
    ~CVeldoDoc();
    CVeldoDoc(const CVeldoDoc&) = delete;
    CVeldoDoc& operator=(const CVeldoDoc&) = delete;

    // The open document, or nullptr.
    static CVeldoDoc* GetActive();

    // A new project (the caller has already restored the defaults): creates the main menu.
    bool OnNewDocument();
    // Reads the project file into theApp and creates the main menu, unless the project is
    // opened only to print its report (bMainMenu false). A file that cannot be read is
    // reported and leaves theApp, m_sFilePath and m_bDocOpen exactly as they were.
    bool OnOpenDocument(const std::string& sPath, bool bMainMenu = true);
    // Writes theApp to the file. The path becomes the document's (and m_sFilePath) only once
    // the file is completely written; a failure is reported and changes nothing.
    bool OnSaveDocument(const std::string& sPath);
    // Destroys the main menu and lowers m_bDocOpen. The results go with the project: one opened
    // or made next starts without them.
    void OnCloseDocument();

    // The main menu of the open project (nullptr before New or Open has made it).
    CStartDlg* GetMainMenu() const { return m_pStartDlg.get(); }

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }
    const std::string& GetPathName() const { return m_sPathName; }
    // The file's name, or "Veldo1" while the project has never been saved.
    QString GetTitle() const;

    // File/Save: Save As for a project that has no file yet. False when nothing was written.
    bool DoFileSave();
    // File/Save As: asks for the file; false when the user cancels or writing failed.
    bool DoSave(const std::string& sPath);
    // Before the project closes: asks whether to save a changed project. False when the user
    // cancels (or the save failed), so the project stays open.
    bool SaveModified();

    // Setting and Help commands of an open project.
    void OnTurnOnAllInfoBoxes();
    void OnTurnOffAllInfoBoxes();
    void OnSettingFoundationColors();
    void OnSettingEmbankmentColors();
    void OnSettingUnits();

private:
    void CreateMainMenu();
    // The project now is the file at sPath, as written or read.
    void TakePath(const std::string& sPath);

    QWidget* m_pMainWnd;
    std::unique_ptr<CStartDlg> m_pStartDlg;
    std::string m_sPathName;
    bool m_bModified = false;
};

// Help/"&Working with Veldo...": the how-to notice, whatever its information flag says.
void OnHelpWorkingWith();

// Help/"&KPRB Manual  (PVD-KPRB Report.pdf)": opens the manual from the program's share folder
// or the start-up folder.
void OnHelpPvdManual();
