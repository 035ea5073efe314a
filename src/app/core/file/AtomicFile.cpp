/*
 * Replaces a file's content by writing a temporary file beside the resolved target, syncing it,
 * copying the old permissions onto it and renaming it over the target. Every failure after the
 * temporary exists removes it before reporting through the fail lambda.
 */
#include "app/core/file/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

struct CCloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using CFilePtr = std::unique_ptr<std::FILE, CCloseFile>;

// Creates a new file next to target under a name no other file has ("x": fail if it exists).
CFilePtr CreateTemporary(const fs::path& target, fs::path& temporary) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    // Only a name clash (EEXIST) is retried, with up to 100 random suffixes. Any other error stops
    // the loop at once and leaves errno for the caller to report.
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        temporary = target;
        temporary += suffix;
        errno = 0;
        if (CFilePtr file{std::fopen(temporary.c_str(), "wbx")})
            return file;
        if (errno != EEXIST)
            break;
    }
    return nullptr;
}

// Pushes the file's data to the disk, so that the rename never exposes an empty file after a
// crash.
bool SyncToDisk(std::FILE* file) {
    if (std::fflush(file) != 0)
        return false;
#if __has_include(<unistd.h>)
    return ::fsync(::fileno(file)) == 0;
#else
    return true;
#endif
}

} // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string& error) {
    const auto fail = [&](const std::string& what) {
        error = "Cannot save \"" + path.string() + "\": " + what + ".";
        return false;
    };
    std::error_code ec;
    fs::path target = path;
    // The link is resolved so that the rename replaces the file it points to, not the link.
    if (fs::is_symlink(path, ec)) {
        target = fs::weakly_canonical(path, ec);
        if (ec)
            return fail(ec.message());
    }
    // A missing target gives a status that is neither a folder nor existing, so a new file keeps
    // its default permissions.
    const fs::file_status old = fs::status(target, ec);
    if (fs::is_directory(old))
        return fail("it is a folder");

    fs::path temporary;
    CFilePtr file = CreateTemporary(target, temporary);
    if (!file)
        return fail(std::strerror(errno));
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                   SyncToDisk(file.get());
    int writeError = errno;
    // The file is always closed, but a close error is reported only when writing succeeded, so the
    // first failure wins.
    if (std::fclose(file.release()) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        fs::remove(temporary, ec);
        return fail(std::strerror(writeError ? writeError : EIO));
    }
    if (fs::exists(old))
        fs::permissions(temporary, old.permissions(), ec);
    fs::rename(temporary, target, ec);
    if (ec) {
        // The message is saved first because remove reuses ec.
        const std::string why = ec.message();
        fs::remove(temporary, ec);
        return fail(why);
    }
    return true;
}
