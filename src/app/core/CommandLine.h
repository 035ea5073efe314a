#pragma once
// What the program's command line asks for: a project file to open, and whether the program
// was started as an automation server (/Embedding or /Automation), which shows no splash, no
// main window and opens no document.

#include <string>
#include <vector>

struct CCommandLineInfo {
    std::string sFileName; // the first argument that is not a switch; empty for none
    bool bRunEmbedded = false;
    bool bRunAutomated = false;
    bool bShowSplash = true;
};

// Parses the arguments after the program name. The switches start with "/" or "-" and are
// matched without regard to case; other arguments starting with "-" are ignored, and an
// argument starting with "/" that is not a switch is an absolute path.
CCommandLineInfo ParseCommandLine(const std::vector<std::string>& args);
