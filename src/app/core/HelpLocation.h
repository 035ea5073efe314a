#pragma once
// Where the help topics are. There is no compiled help file on Linux: every topic is an HTML
// file "<Topic>.htm" in the program's help folder, share/veldo/help beside the installed
// program, or help/ next to the executable in a build tree.

#include <filesystem>
#include <string>
#include <string_view>

// The help folder for a program whose executable lies in exeDir: the installed folder
// (exeDir/../share/veldo/help) when it exists, else exeDir/help. Paths keep their case.
std::filesystem::path LocateHelpFolder(const std::filesystem::path& exeDir);

// The file of a help topic given the way dialogs name topics, "::/Units.htm" (a bare
// "Units.htm" is accepted too); the help folder itself when the topic is empty (the start page).
std::filesystem::path HelpTopicFile(const std::filesystem::path& helpFolder,
                                    std::string_view topic);
