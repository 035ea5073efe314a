#pragma once
// What the program's command line asks for: a project file to open; or to print a project's
// report and end (/p on the default printer, /pt on the printer named after the file), without
// the main window or the splash; or that the program was started as an automation server
// (/Embedding or /Automation), which shows no splash, no main window and opens no document.

#include <string>
#include <vector>

enum class CShellCommand {
    Open,    // the named file, if any
    Print,   // /p file
    PrintTo, // /pt file printer
};

struct CCommandLineInfo {
    std::string sFileName;    // the first argument that is not a switch; empty for none
    std::string sPrinterName; // /pt: the argument after the file name; empty for none
    CShellCommand eShellCommand = CShellCommand::Open;
    bool bRunEmbedded = false;
    bool bRunAutomated = false;
    bool bShowSplash = true;
};

// Parses the arguments after the program name. The switches start with "/" or "-" and are
// matched without regard to case; other arguments starting with "-" are ignored, and an
// argument starting with "/" that is not a switch is an absolute path. Arguments after the
// printer's name (the driver and port of other systems) are ignored.
CCommandLineInfo ParseCommandLine(const std::vector<std::string>& args);
