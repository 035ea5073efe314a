#pragma once
// The small text files of the per-user data folder that carry the designer's name, the company
// block and the logo path from one project to the next: one field per line, Windows-1252, CRLF
// line ends (a bare LF reads the same), no header.

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr const char* kCompanyInfFile = "COMPANY.INF";
inline constexpr const char* kDesignerInfFile = "DES_NAME.INF";
inline constexpr const char* kLogoInfFile = "CoLogoQZ.INF";

// Longest text of each line of COMPANY.INF: name, street, third address line, city, state,
// zip, country, phone, fax, e-mail.
inline constexpr std::array<int, 10> kCompanyFieldChars{100, 100, 100, 30, 20, 20, 30, 30, 30, 70};
inline constexpr int kDesignerNameChars = 30;

// The first maxChars.size() lines of the file, line i cut to maxChars[i] characters; a line
// missing at the end of the file is empty. A longer line is cut, never carried into the next
// field. std::nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> ReadInfLines(const std::filesystem::path& path,
                                                     std::span<const int> maxChars);

// Creates or truncates the file and writes each text followed by CR LF. False when the file
// cannot be created or written.
bool WriteInfLines(const std::filesystem::path& path, std::span<const std::string> lines);
