// Locating the help folder.
#include "app/core/HelpLocation.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(HelpLocation, PrefersTheInstalledFolderAndKeepsCase) {
    const fs::path root = fs::temp_directory_path() / "veldo-help-test";
    fs::remove_all(root);
    fs::create_directories(root / "Prefix" / "bin");
    // With only bin present, the lookup falls back to a help folder inside the given directory
    // itself.
    EXPECT_EQ(LocateHelpFolder(root / "Prefix" / "bin"), root / "Prefix" / "bin" / "help");
    // Once share/veldo/help exists beside bin, that folder wins, and the expected paths keep
    // "Prefix" in its mixed case.
    fs::create_directories(root / "Prefix" / "share" / "veldo" / "help");
    EXPECT_EQ(LocateHelpFolder(root / "Prefix" / "bin"),
              root / "Prefix" / "share" / "veldo" / "help");
    fs::remove_all(root);
}

} // namespace
