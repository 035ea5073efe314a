// Locating and creating the per-user data folder.
#include "app/core/AppDataFolder.h"
#include "app/core/VeldoApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder under the temp directory, named from the run's random seed and the
// test's name, so tests of one run never share it. TearDown puts XDG_DATA_HOME back; a variable
// that was unset or empty before the test ends up unset.
class AppDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root =
            fs::temp_directory_path() /
            ("veldo-folder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing first clears anything a previous run of the same test left behind.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            m_oldDataHome = old;
    }
    void TearDown() override {
        if (m_oldDataHome.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", m_oldDataHome.c_str(), 1);
        fs::remove_all(m_root);
    }
    fs::path m_root;
    std::string m_oldDataHome;
};

// Spaces, tabs, CR and LF at the end go, so " \t\n" becomes empty. Leading blanks stay, as " x"
// shows.
TEST(TrimTrailingBlanks, RemovesOnlyTrailingWhiteSpace) {
    struct Case {
        std::string in, out;
    } cases[] = {{"a b \t\r\n", "a b"}, {" \t\n", ""}, {"", ""}, {" x", " x"}};
    for (auto& c : cases) {
        std::string s = c.in;
        TrimTrailingBlanks(s);
        EXPECT_EQ(s, c.out);
    }
}

TEST_F(AppDataFolderTest, CreatesSeveralMissingLevels) {
    const fs::path deep = m_root / "a" / "b" / "c";
    EXPECT_TRUE(CreateFolderTree(deep.string()));
    EXPECT_TRUE(fs::is_directory(deep));
}

// Given "data/ \t", the trailing blanks and then the separator are trimmed, so the folder made is
// "data", not "data ".
TEST_F(AppDataFolderTest, TrimsTrailingBlanksAndSeparator) {
    const fs::path folder = m_root / "data";
    EXPECT_TRUE(CreateFolderTree(folder.string() + "/ \t"));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(m_root / "data "));
}

// A folder that already exists counts as success even when it is read-only (owner read and execute
// only).
TEST_F(AppDataFolderTest, AcceptsAnExistingFolderEvenReadOnly) {
    const fs::path folder = m_root / "existing";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(CreateFolderTree(folder.string()));
    // Write permission is given back so TearDown's remove_all can delete the folder.
    fs::permissions(folder, fs::perms::owner_all);
}

// A path of blanks only trims to empty and fails like the empty path. A regular file fails, and so
// does any path below a file.
TEST_F(AppDataFolderTest, FailsOnEmptyPathAndOnAFile) {
    EXPECT_FALSE(CreateFolderTree(""));
    EXPECT_FALSE(CreateFolderTree("   "));
    const fs::path file = m_root / "file";
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        std::fclose(f);
    }
    EXPECT_FALSE(CreateFolderTree(file.string()));
    EXPECT_FALSE(CreateFolderTree((file / "below").string()));
}

// The folder is XDG_DATA_HOME followed by "Quarn/Veldo", and every missing level
// ("fresh/.local/share") is made when the project is constructed.
TEST_F(AppDataFolderTest, ConstructingTheProjectCreatesTheFolder) {
    const fs::path dataHome = m_root / "fresh" / ".local" / "share";
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    auto app = std::make_unique<CVeldoApp>();
    EXPECT_EQ(app->m_sAppDataDir, (dataHome / "Quarn" / "Veldo").string());
    EXPECT_EQ(app->m_eAppDataStatus, CAppDataFolderStatus::Ready);
    EXPECT_TRUE(fs::is_directory(app->m_sAppDataDir));

    // File/New makes it again when it has gone.
    fs::remove_all(m_root / "fresh");
    app->ResetProjectData();
    EXPECT_TRUE(fs::is_directory(app->m_sAppDataDir));
}

// XDG_DATA_HOME names a regular file, so the folder cannot be made below it. The status is
// NotCreated, but the out-parameter still holds the path that was tried.
TEST_F(AppDataFolderTest, ReportsAFolderThatCannotBeMade) {
    const fs::path blocker = m_root / "blocker";
    {
        std::FILE* f = std::fopen(blocker.c_str(), "w");
        std::fclose(f);
    }
    setenv("XDG_DATA_HOME", blocker.c_str(), 1);
    std::string path;
    EXPECT_EQ(GetAppDataFolder(path), CAppDataFolderStatus::NotCreated);
    EXPECT_EQ(path, blocker.string() + "/Quarn/Veldo"); // the path is kept
}

// With neither XDG_DATA_HOME nor HOME set, there is no location: the status is NotLocated and
// "stale" is cleared to empty. HOME is restored here, and XDG_DATA_HOME by TearDown.
TEST_F(AppDataFolderTest, NoLocationGivesAnEmptyPath) {
    const char* home = std::getenv("HOME");
    const std::string oldHome = home ? home : "";
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    std::string path = "stale";
    EXPECT_EQ(GetAppDataFolder(path), CAppDataFolderStatus::NotLocated);
    EXPECT_TRUE(path.empty());
    if (!oldHome.empty())
        setenv("HOME", oldHome.c_str(), 1);
}

} // namespace
