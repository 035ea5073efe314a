/*
 * Looks up outside files and returns the first match found, or nothing. A calculator is searched
 * for in a ':'-separated folder list; the PVD manual is searched for in two folders.
 */
#include "app/core/DesktopPrograms.h"

#include <system_error>
#include <vector>

std::optional<std::filesystem::path>
FindCalculator(std::string_view sSearchPath,
               const std::function<bool(const std::filesystem::path&)>& isExecutable) {
    std::vector<std::filesystem::path> folders;
    std::size_t nStart = 0;
    // The test uses <= so that a trailing ':' still produces a last, empty entry, which is then
    // dropped as not absolute. For example, "/usr/bin::/bin:" yields /usr/bin and /bin.
    while (nStart <= sSearchPath.size()) {
        std::size_t nEnd = sSearchPath.find(':', nStart);
        if (nEnd == std::string_view::npos) {
            nEnd = sSearchPath.size();
        }
        // A relative entry would start whatever lies in the current folder.
        const std::filesystem::path folder(sSearchPath.substr(nStart, nEnd - nStart));
        if (folder.is_absolute()) {
            folders.push_back(folder);
        }
        nStart = nEnd + 1;
    }
    // Calculator order outranks folder order: gnome-calculator in a later folder wins over kcalc
    // in the first folder.
    for (const std::string_view name : kCalculators) {
        for (const auto& folder : folders) {
            const auto candidate = folder / name;
            if (isExecutable(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> LocatePvdManual(const std::filesystem::path& shareDir,
                                                     const std::filesystem::path& startDir) {
    for (const auto& folder : {shareDir, startDir}) {
        // An empty folder is skipped so the candidate never becomes a bare relative file name.
        if (folder.empty()) {
            continue;
        }
        const auto candidate = folder / kPvdManualFile;
        // The error_code overload turns a missing or unreadable file into false instead of an
        // exception.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}
