// Locating the help folder and the file of a help topic.
#include "app/core/HelpLocation.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(HelpLocation, PrefersTheInstalledFolderAndKeepsCase) {
    const fs::path root = fs::temp_directory_path() / "veldo-help-test";
    fs::remove_all(root);
    fs::create_directories(root / "Prefix" / "bin");
    EXPECT_EQ(LocateHelpFolder(root / "Prefix" / "bin"), root / "Prefix" / "bin" / "help");
    fs::create_directories(root / "Prefix" / "share" / "veldo" / "help");
    EXPECT_EQ(LocateHelpFolder(root / "Prefix" / "bin"),
              root / "Prefix" / "share" / "veldo" / "help");
    fs::remove_all(root);
}

TEST(HelpLocation, TopicFiles) {
    const fs::path folder = "/opt/Veldo/Help";
    struct Case {
        const char* topic;
        fs::path file;
    } cases[] = {
        {"::/Units.htm", folder / "Units.htm"},
        {"Working_with_Veldo.htm", folder / "Working_with_Veldo.htm"},
        {"", folder},
        {"::/", folder},
        {"::/../secret.htm", folder},
        {"::/sub/x.htm", folder},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpTopicFile(folder, c.topic), c.file) << c.topic;
}

} // namespace
