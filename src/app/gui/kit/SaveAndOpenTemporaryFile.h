#pragma once
// What the export buttons of every result dialog do: button 1004 "Print / Save  as Text" and
// button 1005 "Export to Excel" write the dialog's table into its letter's file in the per-user
// data folder and ask the desktop to open it in the program it associates with ".txt" or ".xls",
// where the user prints it, saves it elsewhere or works on it. The dialog stays open as it was.
//
// A file that cannot be written is reported in one message box, and nothing is opened then: the
// desktop never shows a stale file or half of one. A file that no program opens is reported in
// one box that names it with its full path; nothing more is shown when a program opens it.

#include "app/core/TemporaryExport.h"

#include <string>
#include <vector>

// Writes lines (UTF-8, without line ends) as the letter's file of that kind and opens it.
void SaveAndOpenTemporaryFile(char cLetter, CExportKind eKind,
                              const std::vector<std::string>& lines);
