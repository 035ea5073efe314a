#pragma once
// The program's start-up: help folder, command line, data folder, start-up notice, main window,
// splash, the project named on the command line, and the main window shown maximised.

#include "app/core/AppDataFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CMainFrame;

// Tells the platform layer what it needs of the program, before any window: the program's name
// (message boxes, settings), the rule that hides the dialogs' resource labels, and that the
// splash gives way to any message box; and puts the input editors behind the kit's door.
void ConnectPlatform();

// What start-up leaves: the main window to run, or none when the program ends at once with
// the exit code it ends with.
struct CStartup {
    std::unique_ptr<CMainFrame> m_pFrame;
    int m_nExitCode = 0;
};

// Starts the program with the arguments after its name; exeDir is the executable's folder.
// The program ends at once, without showing the main window, when it was started as an
// automation server (/Embedding, /Automation: there is none on this desktop, so it ends with
// code 0 once the notice is closed), when it was asked to print a project (/p, /pt: code 0 once
// the report is printed, with no modal to answer: the notice stays up meanwhile without waiting
// to be closed, and no main menu is made), and with code 1 when the project named on the command
// line cannot be opened or printed, after saying why.
CStartup InitInstance(const std::vector<std::string>& args, const std::filesystem::path& exeDir);

// Tells the user that the per-user data folder could not be located or created.
void ReportAppDataFolder(CAppDataFolderStatus eStatus);

// The start-up notice, modal and without an owner.
void ShowStartNotice();
// Help/"&About Veldo...".
void ShowAboutBox();
