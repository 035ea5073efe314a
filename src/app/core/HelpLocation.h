#pragma once
// Where the help topics are. There is no compiled help file on Linux: every topic is an HTML
// file "<Topic>.htm" in the program's help folder, share/veldo/help beside the installed
// program, or help/ next to the executable in a build tree.

#include <filesystem>

// The help folder for a program whose executable lies in exeDir: the installed folder
// (exeDir/../share/veldo/help) when it exists, else exeDir/help. Paths keep their case.
std::filesystem::path LocateHelpFolder(const std::filesystem::path& exeDir);
