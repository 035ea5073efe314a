#pragma once
// Windows-1252 on disk, UTF-8 in the program.
//
// Project files, INF files and exports hold single-byte Windows-1252 text; the program holds
// UTF-8. The conversion happens only at that boundary. Code page 1252 leaves the five bytes
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D undefined; they are taken as U+0081, U+008D, U+008F, U+0090
// and U+009D so that every byte string survives a read and a write unchanged.

#include <string>
#include <string_view>

// UTF-8 text of Windows-1252 bytes. Every byte maps to one character; nothing is lost.
std::string Cp1252ToUtf8(std::string_view bytes);

// Windows-1252 bytes of UTF-8 text, one byte per character. A character that 1252 cannot hold,
// and every byte of a malformed UTF-8 sequence, becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Appends the UTF-8 form of one Unicode code point (below 0x110000, not a surrogate).
void AppendUtf8(std::string& out, char32_t codePoint);
