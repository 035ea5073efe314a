#pragma once
// The program's contacts with the desktop, each behind a small interface so that tests put a
// double in its place: help topics, the shell's "open", starting an outside program, the
// settings with the recent-file list, the clock, and the printers a job without a print dialog
// goes to.
//
// Services() holds the ones in use: the desktop implementations, or in test mode (TestMode.h)
// the recording doubles. A test that reads what was asked installs fresh doubles with a
// CServiceDoubles object for its own duration.

#include <QUrl>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QPrinter;

// Help topics are HTML files in the help folder, named as dialogs name them, "::/Units.htm";
// they open in the program's help window (HelpWindow.h). The program sets the folder at start-up.
void SetHelpFolder(const std::filesystem::path& folder);
const std::filesystem::path& HelpFolder();

// The file of a topic ("::/Units.htm" or a bare "Units.htm"); the empty topic is the start
// page, "index.htm". A topic that would climb out of the folder gives the start page too.
std::filesystem::path HelpTopicFile(const std::filesystem::path& helpFolder,
                                    std::string_view topic);

// Every request for help ends here: F1 in a dialog, the Help menu, the toolbar's button. Help
// that cannot be shown at all (no start page in the folder) is reported, never silently dropped.
void ShowHelpTopic(const std::string& sTopic);

class CHelpService {
public:
    virtual ~CHelpService() = default;
    // False when nothing could be shown, not even the start page.
    virtual bool ShowTopic(const std::string& sTopic) = 0;
};

// The shell's "open": the file opens in the program the desktop associates with its type; a web
// address (http or https) opens in the browser.
//
// Open returns false when the desktop refuses at once (nothing to open, no way to reach a
// program). A desktop may only tell afterwards that no program took the file; onNotOpened then
// runs once, on the user-interface thread, and only when Open returned true (possibly before
// Open returns). A caller that reports both ways so reports a failure exactly once.
class CShellService {
public:
    virtual ~CShellService() = default;
    virtual bool Open(const std::string& sPath, std::function<void()> onNotOpened) = 0;
    bool Open(const std::string& sPath) { return Open(sPath, {}); }
};

// What the desktop is asked to open for sPath: an existing local file, or an http(s) address.
// Anything else (a missing file, another URL scheme) gives an invalid URL and is not opened.
QUrl ShellOpenTarget(const std::string& sPath);

// Starts an outside program directly (never through a shell); the path must be absolute.
class CProcessService {
public:
    virtual ~CProcessService() = default;
    virtual bool Start(const std::string& sProgram, const std::vector<std::string>& args) = 0;
};

// The program's settings: the list of recently used project files, newest first.
class CSettingsService {
public:
    virtual ~CSettingsService() = default;
    virtual std::vector<std::string> RecentFiles() = 0;
    virtual void SetRecentFiles(const std::vector<std::string>& files) = 0;
};

class CClockService {
public:
    virtual ~CClockService() = default;
    virtual std::chrono::system_clock::time_point Now() = 0;
};

// The desktop's printers, for a job printed without a print dialog.
class CPrinterService {
public:
    virtual ~CPrinterService() = default;
    // Directs printer to the printer of that name, or to the default printer when sName is
    // empty; false when there is no such printer.
    virtual bool SelectPrinter(QPrinter& printer, const std::string& sName) = 0;
};

struct CServices {
    std::unique_ptr<CHelpService> m_pHelp;
    std::unique_ptr<CShellService> m_pShell;
    std::unique_ptr<CProcessService> m_pProcess;
    std::unique_ptr<CSettingsService> m_pSettings;
    std::unique_ptr<CClockService> m_pClock;
    std::unique_ptr<CPrinterService> m_pPrinters;
};

CServices& Services();
// A fresh set of the recording doubles below.
CServices MakeServiceDoubles();

// The recent-file list keeps kRecentFiles entries, newest first, each path once.
inline constexpr int kRecentFiles = 6;
void AddRecentFile(std::vector<std::string>& files, const std::string& sPath);
void RemoveRecentFile(std::vector<std::string>& files, const std::string& sPath);

// ---- Desktop implementations (the help window's is in HelpWindow.h) -------------------------

// Local files go to xdg-open, whose exit status says whether any program took the file (with
// some desktops it waits for that program, so it is not waited for here); web addresses, and
// every target where xdg-open is missing, go to QDesktopServices, which answers only whether
// it could hand the target on.
class CDesktopShellService : public CShellService {
public:
    using CShellService::Open;
    bool Open(const std::string& sPath, std::function<void()> onNotOpened) override;
};

class CDirectProcessService : public CProcessService {
public:
    bool Start(const std::string& sProgram, const std::vector<std::string>& args) override;
};

// QSettings under the application's organisation and name, or in the given INI file.
class CQSettingsService : public CSettingsService {
public:
    CQSettingsService() = default;
    explicit CQSettingsService(std::string sIniFile) : m_sIniFile(std::move(sIniFile)) {}
    std::vector<std::string> RecentFiles() override;
    void SetRecentFiles(const std::vector<std::string>& files) override;

private:
    std::string m_sIniFile;
};

class CDesktopPrinterService : public CPrinterService {
public:
    bool SelectPrinter(QPrinter& printer, const std::string& sName) override;
};

class CSystemClock : public CClockService {
public:
    std::chrono::system_clock::time_point Now() override {
        return std::chrono::system_clock::now();
    }
};

// ---- Test doubles: they record what was asked and answer as told ---------------------------

class CRecordingHelpService : public CHelpService {
public:
    bool ShowTopic(const std::string& sTopic) override;
    std::vector<std::string> m_topics;
    bool m_bResult = true;
};

// m_bResult false refuses at once; m_bOpened false lets the request through and then reports,
// before Open returns, that no program took it.
class CRecordingShellService : public CShellService {
public:
    using CShellService::Open;
    bool Open(const std::string& sPath, std::function<void()> onNotOpened) override;
    std::vector<std::string> m_paths;
    bool m_bResult = true;
    bool m_bOpened = true;
};

class CRecordingProcessService : public CProcessService {
public:
    bool Start(const std::string& sProgram, const std::vector<std::string>& args) override;
    std::vector<std::vector<std::string>> m_starts; // program followed by its arguments
    bool m_bResult = true;
};

class CMemorySettingsService : public CSettingsService {
public:
    std::vector<std::string> RecentFiles() override { return m_recentFiles; }
    void SetRecentFiles(const std::vector<std::string>& files) override { m_recentFiles = files; }
    std::vector<std::string> m_recentFiles;
};

class CFixedClock : public CClockService {
public:
    std::chrono::system_clock::time_point Now() override { return m_now; }
    std::chrono::system_clock::time_point m_now{};
};

// Printers that write PDF files: m_printers maps a printer's name ("" the default printer) to
// its file. No printer exists until a test adds one.
class CPdfPrinterService : public CPrinterService {
public:
    bool SelectPrinter(QPrinter& printer, const std::string& sName) override;
    std::vector<std::pair<std::string, std::string>> m_printers;
};

// Installs fresh doubles in Services() and puts the previous services back when it ends.
class CServiceDoubles {
public:
    CServiceDoubles();
    ~CServiceDoubles();
    CServiceDoubles(const CServiceDoubles&) = delete;
    CServiceDoubles& operator=(const CServiceDoubles&) = delete;

    CRecordingHelpService& m_help;
    CRecordingShellService& m_shell;
    CRecordingProcessService& m_process;
    CMemorySettingsService& m_settings;
    CFixedClock& m_clock;
    CPdfPrinterService& m_printers;

private:
    explicit CServiceDoubles(CServices previous);
    CServices m_previous;
};
