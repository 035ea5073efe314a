#include "app/core/file/InfFiles.h"

#include "app/core/file/Cp1252.h"

#include <fstream>

std::optional<std::vector<std::string>> ReadInfLines(const std::filesystem::path& path,
                                                     std::span<const int> maxChars) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    lines.reserve(maxChars.size());
    for (const int nMax : maxChars) {
        // One byte is one character in Windows-1252, so the cut happens before conversion;
        // the rest of an over-long line is skipped, however long it is.
        const auto nKeep = static_cast<std::size_t>(nMax) + 1; // room for a CR before the LF
        std::string line;
        char c = 0;
        while (file.get(c) && c != '\n') {
            if (line.size() < nKeep) {
                line.push_back(c);
            }
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() > static_cast<std::size_t>(nMax)) {
            line.resize(static_cast<std::size_t>(nMax));
        }
        lines.push_back(Cp1252ToUtf8(line));
    }
    return lines;
}

bool WriteInfLines(const std::filesystem::path& path, std::span<const std::string> lines) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return false;
    }
    for (const std::string& line : lines) {
        file << Utf8ToCp1252(line) << "\r\n";
    }
    file.flush();
    return static_cast<bool>(file);
}
