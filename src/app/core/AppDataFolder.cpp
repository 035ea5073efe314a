/*
 * Locates the per-user data folder from environment variables and creates it together with any
 * missing parents, returning a status rather than showing anything. GetAppDataFolder takes the
 * base from GetUserAppDataPath, strips trailing slashes, appends a fixed two-level subfolder and
 * hands the path to CreateFolderTree. Every filesystem call takes an error code, so failures show
 * up as a false result instead of an exception.
 */
#include "app/core/AppDataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The error-code overload turns a missing path or a refused lookup into false.
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}
} // namespace

void TrimTrailingBlanks(std::string& text) {
    const auto end = text.find_last_not_of(" \t\r\n");
    // A string of blanks only gives npos, and erasing from 0 empties it; "a/b \n" becomes "a/b".
    text.erase(end == std::string::npos ? 0 : end + 1);
}

bool CreateFolderTree(std::string path) {
    TrimTrailingBlanks(path);
    if (path.empty())
        return false;
    // The size check keeps a lone "/" as the root.
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (IsFolder(path))
        return true;

    // Every prefix ending before a separator, then the whole path; the empty prefix before a
    // leading "/" is the root, which always exists.
    std::vector<std::string> prefixes;
    // "/x/y/z" yields "/x" and "/x/y" here, then the whole path below.
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '/' && i > 0)
            prefixes.push_back(path.substr(0, i));
    }
    prefixes.push_back(path);
    for (const auto& prefix : prefixes) {
        std::error_code ec;
        fs::create_directory(prefix, ec); // an existing prefix simply fails to be created
    }
    // Success is judged by the final state alone, so a prefix that already existed or failed to be
    // made matters only if the full path is still missing.
    return IsFolder(path);
}

bool GetUserAppDataPath(std::string& path) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') {
        path = dataHome;
        return true;
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        path = std::string(home) + "/.local/share";
        return true;
    }
    path.clear();
    return false;
}

CAppDataFolderStatus GetAppDataFolder(std::string& path) {
    std::string base;
    if (!GetUserAppDataPath(base)) {
        path.clear();
        return CAppDataFolderStatus::NotLocated;
    }
    // Every trailing slash goes but a lone "/" stays, so "/data//" becomes "/data" before the
    // subfolder is appended.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    path = base + "/Quarn/Veldo";
    return CreateFolderTree(path) ? CAppDataFolderStatus::Ready : CAppDataFolderStatus::NotCreated;
}
