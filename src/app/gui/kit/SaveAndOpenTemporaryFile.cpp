#include "app/gui/kit/SaveAndOpenTemporaryFile.h"

#include "app/core/VeldoApp.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

#include <filesystem>

void SaveAndOpenTemporaryFile(char cLetter, CExportKind eKind,
                              const std::vector<std::string>& lines) {
    std::filesystem::path path;
    std::string sReason;
    if (!WriteTemporaryFile(theApp.m_sAppDataDir, cLetter, eKind, lines, path, sReason)) {
        AfxMessageBox("The file " + path.string() + " could not be written: " + sReason);
        return;
    }
    // As with every export, whether a program took the file is not looked at: the file stays
    // in the data folder either way.
    Services().m_pShell->Open(path.string());
}
