#pragma once
// CMainFrame: the main window. It carries the menus (without a project: File, View and Help;
// with one: the document's File commands and the Setting menu as well), the toolbar and the
// status bar, and it owns the open project's document. File/New, File/Open and the whole
// recent-file list are offered only while no project is open: the program holds one project.
// File/Print and Print Preview are offered while the results of a run of the input as it stands
// are kept (ReportCanBePrinted); their prompts say why while they are not.

#include <QMainWindow>
#include <QPrinter>
#include <functional>
#include <memory>
#include <string>

class CVeldoDoc;
class QAction;
class QMenu;

// Command ids of the menus and the toolbar; each action carries its id as its objectName.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_MRU_FILE1 = 57616; // to 57621
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_FINDER = 57667;
inline constexpr int ID_CONTEXT_HELP = 57669;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;
inline constexpr int ID_CALCULATOR = 32773;
inline constexpr int ID_SETTING_UNITS = 32775;
inline constexpr int ID_INFO_BOXES_ON = 32776;
inline constexpr int ID_FOUNDATION_COLORS = 32777;
inline constexpr int ID_EMBANKMENT_COLORS = 32778;
inline constexpr int ID_WORKING_WITH = 32780;
inline constexpr int ID_INFO_BOXES_OFF = 32786;
inline constexpr int ID_PVD_MANUAL = 32807;

// Title of the program and of its main window.
inline constexpr const char* kProgramTitle = "Veldo(2.0)";

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Shows the start-up notice before any window of the program exists, unless the caller
    // shows it otherwise (bStartNotice false).
    explicit CMainFrame(bool bStartNotice = true);
    ~CMainFrame() override;

    // Builds the menus, the toolbar and the status bar and shows the splash window.
    void Create();

    // The menu command or toolbar button with that id (nullptr when there is none).
    QAction* FindAction(int nId) const;
    // Enables, disables, shows and hides the commands for the current state, as the menus do
    // each time they open.
    void UpdateCommandUI();

    CVeldoDoc* GetActiveDocument() const { return m_pDoc.get(); }
    // Opens a project file as File/Open does once a name is chosen; false when it could not.
    // A project opened only to print its report (bMainMenu false) gets no main menu.
    bool OpenDocumentFile(const std::string& sPath, bool bMainMenu = true);

    // The report prints through this (Create sets it); without it File/Print and Print Preview
    // stay disabled. The flag says whether a preview is wanted.
    std::function<void(bool bPreview)> m_printReport;

    // The command line's print of the open project's report, on the printer named sPrinterName
    // or the default printer when it is empty, without the printer dialog; false (after saying
    // why) when it was not printed.
    bool PrintReportDirect(const std::string& sPrinterName);

    // The File commands.
    void OnFileNew();
    void OnFileOpen();
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    QAction* AddCommand(QMenu* pMenu, int nId, const QString& sText,
                        const std::function<void()>& handler);
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void UpdateTitle();
    void OnOpenRecentFile(int nIndex);
    void OnCalculator();
    void OnPrintSetup();
    void OnAbout();
    void OnHelpInfo(); // F1: the page on working with the program
    void ShowHelpStartPage();
    // Closes the open project after the save question; false when the user kept it open.
    bool CloseDocument();

    std::unique_ptr<CVeldoDoc> m_pDoc;
    QMenu* m_pSettingMenu = nullptr;
    // File/Print Setup's choice, and the paper last printed on: kept for the rest of the run.
    QPrinter m_printer;
};
