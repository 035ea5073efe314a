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
        } else if (arg[0] != '-' && info.sFileName.empty()) {
            // "/" starts an absolute path unless it names one of the switches above.
            info.sFileName = arg;
        }
    }
    return info;
}
