// The calculator and the PVD manual the shell hands work to.
#include "app/core/DesktopPrograms.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace {

// The lambda answers whether a file exists from the case's set, so the search never reads the
// disk.
TEST(DesktopPrograms, FindsTheFirstCalculatorInOrderInAbsoluteFoldersOnly) {
    const struct {
        std::set<std::string> installed;
        const char* sPath;
        const char* sExpected; // empty: none
    } cases[] = {
        {{"/usr/bin/xcalc", "/usr/bin/kcalc"}, "/usr/local/bin:/usr/bin", "/usr/bin/kcalc"},
        {{"/opt/bin/gnome-calculator", "/usr/bin/gnome-calculator"},
         "/opt/bin:/usr/bin",
         "/opt/bin/gnome-calculator"},
        {{"bin/xcalc"}, "bin:/usr/bin", ""},
        {{}, "/usr/bin", ""},
        {{"/usr/bin/galculator"}, "", ""},
    };
    for (const auto& c : cases) {
        const auto found = FindCalculator(c.sPath, [&](const std::filesystem::path& path) {
            return c.installed.count(path.string()) > 0;
        });
        // An empty optional compares as the empty string.
        EXPECT_EQ(found ? found->string() : std::string(), c.sExpected) << c.sPath;
    }
}

TEST(DesktopPrograms, LooksForThePvdManualInTheShareFolderThenTheStartFolder) {
    const auto root = std::filesystem::temp_directory_path() / "veldo-pvd-manual";
    // Leftovers from an earlier run are removed first, so that the first lookup finds nothing.
    std::filesystem::remove_all(root);
    const auto share = root / "share";
    const auto start = root / "start";
    std::filesystem::create_directories(share);
    std::filesystem::create_directories(start);
    EXPECT_FALSE(LocatePvdManual(share, start));
    std::ofstream(start / "PVD-KPRB Report.pdf") << "%PDF";
    EXPECT_EQ(LocatePvdManual(share, start), start / "PVD-KPRB Report.pdf");
    std::ofstream(share / "PVD-KPRB Report.pdf") << "%PDF";
    // With the manual in both folders, the share folder's copy wins.
    EXPECT_EQ(LocatePvdManual(share, start), share / "PVD-KPRB Report.pdf");
    std::filesystem::remove_all(root);
}

} // namespace
