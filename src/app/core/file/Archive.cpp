/*
 * Serializes int32 values, doubles and counted strings into a little-endian byte buffer, and reads
 * them back from a streambuf whose total length is known in advance. The writer only appends to
 * m_bytes and has no failure path. The reader compares m_position with m_size before each read, so
 * it never reads past the declared end, and it records the first shortfall through Fail. Strings
 * are converted between UTF-8 and Windows-1252 here, and the reader also decodes UTF-16LE text.
 */
#include "app/core/file/Archive.h"

#include "app/core/file/Cp1252.h"

#include <array>
#include <bit>

namespace {
constexpr std::uint64_t kShortLimit = 0xFF;       // below it the one-byte prefix
constexpr std::uint64_t kWideMarker = 0xFFFE;     // 16-bit value that announces UTF-16 text
constexpr std::uint64_t kLongMarker = 0xFFFF;     // 16-bit value before a 32-bit length
constexpr std::uint64_t kMediumLimit = 0xFFFE;    // below it the 16-bit prefix
constexpr std::uint64_t kLongLimit = 0xFFFFFFFFu; // a 32-bit length holds no more

// "1 byte", "12,345 bytes".
std::string Counted(std::uint64_t n, const char* unit) {
    return GroupedNumber(static_cast<std::int64_t>(n)) + " " + unit + (n == 1 ? "" : "s");
}
} // namespace

std::string GroupedNumber(std::int64_t value) {
    // The magnitude as unsigned, so that the most negative value has one too.
    const std::uint64_t raw = static_cast<std::uint64_t>(value);
    std::uint64_t magnitude = value < 0 ? 0 - raw : raw;
    std::string digits;
    // Digits are produced least significant first, with a comma before every group of three; the i
    // == 0 test makes zero give "0". For -1000 the loop builds "000,1", the sign makes it
    // "000,1-", and reversing gives "-1,000".
    for (int i = 0; i == 0 || magnitude > 0; ++i, magnitude /= 10) {
        if (i > 0 && i % 3 == 0)
            digits += ',';
        digits += static_cast<char>('0' + magnitude % 10);
    }
    if (value < 0)
        digits += '-';
    return {digits.rbegin(), digits.rend()};
}

// Stores the low `bytes` bytes of value, least significant first, and drops any higher bits:
// 0x1234 with 2 bytes appends 0x34, 0x12.
void CArchiveWriter::WriteUnsigned(std::uint64_t value, int bytes) {
    std::array<char, 8> buffer{};
    for (int i = 0; i < bytes; ++i)
        buffer[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    m_bytes.append(buffer.data(), bytes);
}

void CArchiveWriter::WriteInt32(std::int32_t value) {
    WriteUnsigned(static_cast<std::uint32_t>(value), 4);
}

void CArchiveWriter::WriteDouble(double value) {
    WriteUnsigned(std::bit_cast<std::uint64_t>(value), 8);
}

void CArchiveWriter::WriteString(std::string_view utf8) {
    std::string text = Utf8ToCp1252(utf8);
    // The format cannot count further; no project text comes near it.
    if (text.size() > kLongLimit)
        text.resize(kLongLimit);
    const std::uint64_t n = text.size();
    // Lengths 65534 and 65535 take the long form because the reader takes those 16-bit values as
    // the wide and long markers. For n = 300 the prefix is 0xFF, 0x2C, 0x01; for n = 70000 it is
    // 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00.
    if (n < kShortLimit) {
        WriteUnsigned(n, 1);
    } else if (n < kMediumLimit) {
        WriteUnsigned(kShortLimit, 1);
        WriteUnsigned(n, 2);
    } else {
        WriteUnsigned(kShortLimit, 1);
        WriteUnsigned(kLongMarker, 2);
        WriteUnsigned(n, 4);
    }
    m_bytes += text;
}

CArchiveReader::CArchiveReader(std::streambuf& source, std::uint64_t size)
    : m_source(source), m_size(size) {}

// Returning false lets callers write return Fail(...); a later failure replaces the message.
bool CArchiveReader::Fail(std::string error) {
    m_error = std::move(error);
    return false;
}

bool CArchiveReader::FailShort() {
    if (m_size == 0)
        return Fail("the file is empty");
    return Fail("the file ends too soon, after " + Counted(m_size, "byte"));
}

bool CArchiveReader::ReadUnsigned(std::uint64_t& value, int bytes) {
    std::array<unsigned char, 8> buffer{};
    // m_position never exceeds m_size, so this subtraction cannot wrap, and a read stops at the
    // declared end even if the stream holds more.
    if (m_size - m_position < static_cast<std::uint64_t>(bytes) ||
        m_source.sgetn(reinterpret_cast<char*>(buffer.data()), bytes) != bytes)
        return FailShort();
    m_position += bytes;
    value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | buffer[i];
    return true;
}

bool CArchiveReader::ReadInt32(std::int32_t& value) {
    std::uint64_t raw = 0;
    if (!ReadUnsigned(raw, 4))
        return false;
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    return true;
}

bool CArchiveReader::ReadDouble(double& value) {
    std::uint64_t raw = 0;
    if (!ReadUnsigned(raw, 8))
        return false;
    value = std::bit_cast<double>(raw);
    return true;
}

// One of the three length prefixes; `wide` tells whether a 16-bit 0xFFFE announced UTF-16 text
// instead of giving a length.
bool CArchiveReader::ReadLength(std::uint64_t& length, bool& wide) {
    wide = false;
    // A first byte below 0xFF is itself the length. 0xFF means a 16-bit value follows, which is
    // the long marker (a 32-bit length then follows), the wide marker, or the length itself.
    if (!ReadUnsigned(length, 1))
        return false;
    if (length < kShortLimit)
        return true;
    if (!ReadUnsigned(length, 2))
        return false;
    if (length == kLongMarker)
        return ReadUnsigned(length, 4);
    wide = length == kWideMarker;
    return true;
}

bool CArchiveReader::ReadBytes(std::string& bytes, std::uint64_t count, std::uint64_t length) {
    // This check comes before resize, so a claimed length far beyond the file allocates nothing.
    // length is passed separately so that the message counts characters, which for UTF-16 text are
    // half of count.
    if (count > m_size - m_position)
        return Fail("a text claims " + Counted(length, "character") + ", but the file has only " +
                    Counted(m_size - m_position, "byte") + " left");
    bytes.resize(count);
    if (m_source.sgetn(bytes.data(), static_cast<std::streamsize>(count)) !=
        static_cast<std::streamsize>(count))
        return FailShort();
    m_position += count;
    return true;
}

bool CArchiveReader::ReadString(std::string& utf8) {
    std::uint64_t length = 0;
    bool wide = false;
    if (!ReadLength(length, wide))
        return false;
    std::string bytes;
    if (!wide) {
        if (!ReadBytes(bytes, length, length))
            return false;
        utf8 = Cp1252ToUtf8(bytes);
        return true;
    }
    // The wide form carries a second prefix that counts UTF-16 units, and a second wide marker
    // there is rejected.
    if (!ReadLength(length, wide))
        return false;
    if (wide)
        return Fail("a text has no valid length");
    // A length read from the prefix is at most 0xFFFFFFFF, so doubling it fits in 64 bits.
    if (!ReadBytes(bytes, 2 * length, length))
        return false;
    // UTF-16LE to UTF-8; a surrogate without its partner becomes '?'.
    const auto unit = [&](std::size_t at) -> char32_t {
        return static_cast<unsigned char>(bytes[at]) |
               (static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A high surrogate joins the low one after it: 0xD83D then 0xDE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600, and the low unit is skipped. The i + 2 test keeps a high
        // surrogate in the last unit from reading past the end.
        if (c >= 0xD800 && c < 0xDC00 && i + 2 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c < 0xE000)
            c = '?';
        AppendUtf8(text, c);
    }
    utf8 = std::move(text);
    return true;
}

CMemoryStreamBuf::CMemoryStreamBuf(std::string_view bytes) {
    // The get area is only read from; streambuf merely wants non-const pointers.
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
}
