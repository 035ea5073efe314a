#include "app/core/CommandLine.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameWord(const std::string& a, const char* b) {
    const std::string sB(b);
    return a.size() == sB.size() && std::equal(a.begin(), a.end(), sB.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

CCommandLineInfo ParseCommandLine(const std::vector<std::string>& args) {
    CCommandLineInfo info;
    std::vector<std::string> names;
    for (const std::string& arg : args) {
        if (arg.empty()) {
            continue;
        }
        const bool bMarked = arg[0] == '/' || arg[0] == '-';
        const std::string sWord = bMarked ? arg.substr(1) : std::string();
        if (bMarked && SameWord(sWord, "Embedding")) {
            info.bRunEmbedded = true;
            info.bShowSplash = false;
        } else if (bMarked && SameWord(sWord, "Automation")) {
            info.bRunAutomated = true;
            info.bShowSplash = false;
        } else if (bMarked && (SameWord(sWord, "p") || SameWord(sWord, "pt"))) {
            info.eShellCommand =
                SameWord(sWord, "p") ? CShellCommand::Print : CShellCommand::PrintTo;
            // The splash opens the main window, which a print never shows; it would only take
            // the first click meant for the print selection.
            info.bShowSplash = false;
        } else if (arg[0] != '-') {
            // "/" starts an absolute path unless it names one of the switches above.
            names.push_back(arg);
        }
    }
    if (!names.empty()) {
        info.sFileName = names[0];
    }
    if (info.eShellCommand == CShellCommand::PrintTo && names.size() > 1) {
        info.sPrinterName = names[1];
    }
    return info;
}
