/*
 * Checks WriteFileAtomically against real files in a fresh temporary folder for each test, holding
 * "old content" in project.2VL. On success the new bytes must replace the old ones, the
 * permissions must stay, and a symbolic link must still point to the file it named. A folder as
 * the target is refused. An unwritable folder or a file-size limit must fail with a message, leave
 * the old bytes in place, and leave no extra entry. Because one test takes the folder's write
 * rights away, TearDown gives them back before removing the folder.
 */
#include "app/core/file/AtomicFile.h"

#include "app/core/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>
#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace fs = std::filesystem;

namespace {

class AtomicFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name go into the folder name, so separate runs and
        // separate tests never share a folder; remove_all clears anything left over under that
        // name.
        m_folder = fs::temp_directory_path() /
                   ("veldo-atomic-" + std::to_string(::getpid()) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_file = m_folder / "project.2VL";
        std::ofstream(m_file, std::ios::binary) << "old content";
    }
    void TearDown() override {
        // Owner rights are added back first, because entries in a folder without write permission
        // cannot be removed.
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_folder);
    }
    // Entries counts everything in the folder. A count of 1 means only the target file is there
    // and no temporary file was left behind.
    std::size_t Entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
    }

    fs::path m_folder;
    fs::path m_file;
};

TEST_F(AtomicFile, ReplacesTheFileKeepingItsPermissions) {
    fs::permissions(m_file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string error;
    // The length 11 is given explicitly so the bytes after the embedded NUL are part of the
    // content.
    ASSERT_TRUE(WriteFileAtomically(m_file, std::string("new\0content", 11), error)) << error;
    EXPECT_EQ(FileBytes(m_file), std::string("new\0content", 11));
    EXPECT_EQ(fs::status(m_file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFile, WritesThroughASymbolicLink) {
    const fs::path link = m_folder / "link.2VL";
    // The link names the project file. After the write the link must still be a link and the
    // target must hold the new bytes.
    fs::create_symlink(m_file, link);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(link, "through the link", error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(FileBytes(m_file), "through the link");
}

TEST_F(AtomicFile, RefusesAFolder) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(m_folder, "x", error));
    EXPECT_EQ(error, "Cannot save \"" + m_folder.string() + "\": it is a folder.");
}

// Makes the folder unwritable; the superuser ignores permissions, so it is then also marked
// immutable where the file system allows. Returns false when neither stops a write.
bool MakeReadOnly(const fs::path& folder) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // A folder that now refuses writes is enough. Only when access still reports write rights, as
    // it does for the superuser, is the immutable flag tried.
    if (::access(folder.c_str(), W_OK) != 0)
        return true;
#ifdef __linux__
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    // The comma expression sets the flag bit before SETFLAGS runs. Short-circuiting means that
    // only happens once the folder has opened and GETFLAGS has succeeded.
    const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                     (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (fd >= 0)
        ::close(fd);
    return set;
#else
    return false;
#endif
}

// Clears the immutable flag only when it is set, then adds owner rights back. It also runs after a
// MakeReadOnly that returned false, because the permissions were already narrowed by then.
void MakeWritable(const fs::path& folder) {
#ifdef __linux__
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL)) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0)
        ::close(fd);
#endif
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
}

TEST_F(AtomicFile, FailsInAReadOnlyFolderAndKeepsTheOldFile) {
    if (!MakeReadOnly(m_folder)) {
        MakeWritable(m_folder);
        GTEST_SKIP() << "no way to make a folder read-only here";
    }
    std::string error;
    const bool written = WriteFileAtomically(m_file, "new content", error);
    // The rights are restored right after the call and before the checks, so the folder can be
    // read and TearDown can remove it whatever the outcome.
    MakeWritable(m_folder);
    EXPECT_FALSE(written);
    // rfind with position 0 checks only the start of the message, because the rest comes from the
    // system's error text.
    EXPECT_EQ(error.rfind("Cannot save \"" + m_file.string() + "\": ", 0), 0u) << error;
    EXPECT_EQ(FileBytes(m_file), "old content");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFile, FailsWhenTheDiskTakesNoMoreAndKeepsTheOldFile) {
    // A file-size limit makes the write fail part way, as a full disk does, even for the
    // superuser.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring it makes
    // the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit drops to 4096 bytes, below the 100000 bytes being written, so the old
    // limit can be set back afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = WriteFileAtomically(m_file, std::string(100000, 'n'), error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The limit and the handler are both restored before any check, so a failing expectation
    // cannot leave them changed for later tests.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    // The message ends with the system's text for the file-size error, after the file's path.
    EXPECT_EQ(error, "Cannot save \"" + m_file.string() + "\": File too large.");
    EXPECT_EQ(FileBytes(m_file), "old content");
    EXPECT_EQ(Entries(), 1u);
}

} // namespace
