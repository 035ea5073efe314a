// Fuzzes the project-file reader: any bytes must either be refused with a message that names no
// member, leaving the project as it was, or be read into a project whose file reads back to the
// same project.
//
// Valid files are half a megabyte, so give the fuzzer room and a seed corpus of real files:
//   fuzz_project_file -max_len=600000 -rss_limit_mb=4096 corpus/
// (a default project written by the program, and the same file cut short at a few places,
// make a good start).

#include "app/core/file/ProjectFile.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

CVeldoApp& Project() {
    static const auto app = std::make_unique<CVeldoApp>();
    return *app;
}

// The file of the project as it stands; it changes only when a file is read.
std::string& ProjectBytes() {
    static std::string bytes = ProjectFileBytes(Project());
    return bytes;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CVeldoApp& app = Project();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string& current = ProjectBytes();
    std::string error;
    if (!ReadProjectBytes(app, bytes, error)) {
        // A refusal says where the file is damaged in the user's words, never in the code's.
        Check(error.starts_with("The project file is damaged: the ") &&
              error.find("m_") == std::string::npos);
        // Writing the whole project costs more than most reads; every 16th refusal is enough
        // to catch a refused file that changed it.
        static unsigned refusals = 0;
        if (++refusals % 16 == 0)
            Check(ProjectFileBytes(app) == current);
        return 0;
    }
    // What was read is written back and reads again to the same project.
    current = ProjectFileBytes(app);
    Check(ReadProjectBytes(app, current, error));
    Check(ProjectFileBytes(app) == current);
    return 0;
}
