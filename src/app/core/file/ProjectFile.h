#pragma once
// The project file (.2VL): a flat little-endian archive of the members of CVeldoApp that a
// project keeps (ProjectItems.h lists them in file order).
//
// Writing always produces version 6 with every item. Reading accepts versions 0 to 6 (a larger
// version number is read as 6, one below 1 as 0); an item newer than the file's version is not
// in the file and its members keep their values; bytes after the last item are ignored.
// A file that ends early, holds a text longer than the bytes left or a count beyond what the
// data model holds is refused, and the project is left exactly as it was: the file is read into
// a record first and taken over only when it is sound. The refusal names what the damaged item
// holds and the byte (counted from 0) where the faulty value begins, in words the engineer who
// entered the project knows: "The project file is damaged: the footings data at byte 998 cannot
// be read (the file ends too soon, after 1,000 bytes)."
// Reading and writing touch nothing else: the caller records the path (m_sFilePath).

#include "app/core/VeldoApp.h"

#include <filesystem>
#include <string>
#include <string_view>

// Opens a project file into app. On failure returns false, sets error and leaves app unchanged;
// error does not repeat the path, which the caller shows beside it.
// On success app holds every stored member of the file's version and m_sFileUpdateLabel the
// file's update tag.
bool ReadProjectFile(CVeldoApp& app, const std::filesystem::path& path, std::string& error);

// Saves app as a version 6 project file. The old file at path is replaced only once the new one
// is completely written; on failure it stays as it was and error says why.
bool WriteProjectFile(const CVeldoApp& app, const std::filesystem::path& path, std::string& error);

// The same two in memory: the bytes of the project file of app, and reading such bytes.
std::string ProjectFileBytes(const CVeldoApp& app);
bool ReadProjectBytes(CVeldoApp& app, std::string_view bytes, std::string& error);
