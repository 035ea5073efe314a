#pragma once
// The little-endian archive of project files: int32, IEEE binary64 and counted strings, one
// after another with no padding, tags or alignment.
//
// A counted string is a length prefix and then its characters, one Windows-1252 byte each:
//   n < 255            one byte n
//   255 <= n < 65534   0xFF, then n as a 16-bit value
//   n >= 65534         0xFF, 0xFFFF, then n as a 32-bit value
// The reader also takes the wide form that other writers produce: 0xFF, the 16-bit value
// 0xFFFE, a second length prefix counting UTF-16 units, then the UTF-16LE units.
// Strings are UTF-8 inside the program; the archive converts them (Cp1252.h).

#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>

class CArchiveWriter {
public:
    // expectedSize: room to reserve for the bytes, so that they are not copied as they grow.
    explicit CArchiveWriter(std::size_t expectedSize = 0) { m_bytes.reserve(expectedSize); }

    void WriteInt32(std::int32_t value);
    void WriteDouble(double value);
    void WriteString(std::string_view utf8);

    const std::string& Bytes() const { return m_bytes; }

private:
    void WriteUnsigned(std::uint64_t value, int bytes);

    std::string m_bytes;
};

// Reads items from a stream of known length. A read that fails leaves its target unchanged,
// returns false and says why in Error(), in words that fit after "cannot be read (": "the file
// ends too soon, after 24 bytes"; the caller names the byte where the item began. Lengths are
// checked against the bytes left before anything is allocated for them.
class CArchiveReader {
public:
    // source delivers `size` bytes from its current position.
    CArchiveReader(std::streambuf& source, std::uint64_t size);

    bool ReadInt32(std::int32_t& value);
    bool ReadDouble(double& value);
    bool ReadString(std::string& utf8);

    std::uint64_t Position() const { return m_position; }
    const std::string& Error() const { return m_error; }

private:
    bool ReadUnsigned(std::uint64_t& value, int bytes);
    bool ReadLength(std::uint64_t& length, bool& wide);
    bool ReadBytes(std::string& bytes, std::uint64_t count, std::uint64_t length);
    bool Fail(std::string error);
    bool FailShort();

    std::streambuf& m_source;
    std::uint64_t m_size;
    std::uint64_t m_position = 0;
    std::string m_error;
};

// "12,345" for 12345 and "-1,000" for -1000, the same under every locale: byte offsets, lengths
// and counts in the file messages.
std::string GroupedNumber(std::int64_t value);

// A read-only stream over bytes held in memory (the bytes must outlive it).
class CMemoryStreamBuf : public std::streambuf {
public:
    explicit CMemoryStreamBuf(std::string_view bytes);
};
