#include "app/core/HelpLocation.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path LocateHelpFolder(const fs::path& exeDir) {
    const fs::path installed = exeDir / ".." / "share" / "veldo" / "help";
    std::error_code ec;
    if (fs::is_directory(installed, ec))
        return installed.lexically_normal();
    return exeDir / "help";
}

fs::path HelpTopicFile(const fs::path& helpFolder, std::string_view topic) {
    if (topic.starts_with("::/"))
        topic.remove_prefix(3);
    if (topic.empty())
        return helpFolder;
    // A topic is a plain file name; anything that would climb out of the folder is not a topic.
    const fs::path name(topic);
    if (name.has_parent_path() || name == "." || name == "..")
        return helpFolder;
    return helpFolder / name;
}
