#pragma once
// A comma-decimal locale for the numbers of this process (LC_NUMERIC), for the tests that prove
// the program writes and reads numbers the C way whatever locale it runs under. When the system
// has none, one is built into the build tree (or the temporary folder, for a test program run by
// hand), never into the folder the test happens to run from. Tests put "C" back when they are done.

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

// True when a comma-decimal locale is now in force for LC_NUMERIC.
inline bool UseCommaDecimalLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            return true;
        }
    }
    const char* pFolder = std::getenv("VELDO_TEST_LOCALES");
    const std::filesystem::path folder =
        pFolder ? std::filesystem::path(pFolder)
               : std::filesystem::temp_directory_path() / "veldo-test-locales";
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    std::filesystem::create_directories(folder);
    if (std::system(command.c_str()) != 0) {
        return false;
    }
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}
