#pragma once
// Replacing a file without ever leaving it half written.
//
// The new content goes to a temporary file in the same folder, is flushed to the disk and then
// renamed over the old file, which the system does in one step: at any moment the path holds
// either the complete old file or the complete new one. A file reached through a symbolic link
// is replaced where it lives, and keeps its permissions.

#include <filesystem>
#include <string>
#include <string_view>

// Writes bytes to path. On failure the file at path is untouched, no temporary file is left and
// error says what failed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);
