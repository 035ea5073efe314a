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

// Starts the program with the arguments after its name; exeDir is the executable's folder.
// Returns the main window to run, or nullptr when the program ends at once: started as an
// automation server (/Embedding, /Automation: there is none on this desktop, so the program
// ends once the notice is closed), or the project named on the command line cannot be opened.
std::unique_ptr<CMainFrame> InitInstance(const std::vector<std::string>& args,
                                         const std::filesystem::path& exeDir);

// Tells the user that the per-user data folder could not be located or created.
void ReportAppDataFolder(CAppDataFolderStatus eStatus);

// The start-up notice, modal and without an owner.
void ShowStartNotice();
// Help/"&About Veldo...".
void ShowAboutBox();
