/*
 * Prefers the installed help folder, normalised to drop "..". A failed check counts as absent.
 */
#include "app/core/HelpLocation.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path LocateHelpFolder(const fs::path& exeDir) {
    const fs::path installed = exeDir / ".." / "share" / "veldo" / "help";
    std::error_code ec;
    if (fs::is_directory(installed, ec))
        return installed.lexically_normal();
    return exeDir / "help";
}
