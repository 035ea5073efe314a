#include "app/gui/kit/SaveAndOpenTemporaryFile.h"

#include "app/core/VeldoApp.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

#include <filesystem>

namespace {

std::string NotOpenedText(const std::string& sPath, CExportKind eKind) {
    const bool bText = eKind == CExportKind::Text;
    return std::string("The table was written to the ") +
           (bText ? "text file" : "spreadsheet file (tab-separated text)") + "\n" + sPath +
           "\nbut no program on this computer is set to open " +
           (bText ? "text files (.txt)." : "spreadsheet files (.xls).");
}

} // namespace

void SaveAndOpenTemporaryFile(char cLetter, CExportKind eKind,
                              const std::vector<std::string>& lines) {
    std::filesystem::path path;
    std::string sReason;
    if (!WriteTemporaryFile(theApp.m_sAppDataDir, cLetter, eKind, lines, path, sReason)) {
        AfxMessageBox("The file " + path.string() + " could not be written: " + sReason);
        return;
    }
    // Where no program takes the file the user would otherwise never learn that it was written,
    // nor where: one box says both, whether the desktop refuses at once or tells later.
    const std::string sPath = path.string();
    const auto report = [sPath, eKind] {
        AfxMessageBox(NotOpenedText(sPath, eKind), MB_ICONINFORMATION);
    };
    if (!Services().m_pShell->Open(sPath, report)) {
        report();
    }
}
