/*
 * Checks the binary archive. CArchiveWriter writes little-endian integers and doubles and
 * length-prefixed strings in Windows-1252. CArchiveReader reads them back from a CMemoryStreamBuf,
 * given the byte count, and returns strings as UTF-8. Each test either writes with the writer or
 * builds the bytes by hand, then reads through a reader and checks the values, the position
 * reached, or the error text left after a failed read. GroupedNumber supplies the comma-grouped
 * numbers seen in those error texts.
 */
#include "app/core/file/Archive.h"

#include "app/core/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Archive, WritesNumbersLittleEndian) {
    CArchiveWriter writer;
    writer.WriteInt32(-1);
    writer.WriteInt32(0x12345678);
    writer.WriteDouble(1.0);  // struct.pack('<d', 1.0)
    writer.WriteDouble(-2.5); // struct.pack('<d', -2.5)
    // Every value is written low byte first: -1 is four FF bytes, 0x12345678 becomes 78 56 34 12,
    // and the IEEE doubles 3FF0… and C004… appear with their bytes reversed.
    EXPECT_EQ(Hex(writer.Bytes()), "FF FF FF FF 78 56 34 12 00 00 00 00 00 00 F0 3F "
                                   "00 00 00 00 00 00 04 C0 ");
    CMemoryStreamBuf source(writer.Bytes());
    CArchiveReader reader(source, writer.Bytes().size());
    std::int32_t i = 0;
    double d = 0;
    EXPECT_TRUE(reader.ReadInt32(i));
    EXPECT_EQ(i, -1);
    EXPECT_TRUE(reader.ReadInt32(i));
    EXPECT_EQ(i, 0x12345678);
    EXPECT_TRUE(reader.ReadDouble(d));
    EXPECT_EQ(d, 1.0);
    EXPECT_TRUE(reader.ReadDouble(d));
    EXPECT_EQ(d, -2.5);
    // The four values use 4 + 4 + 8 + 8 = 24 bytes, so a fifth read finds nothing left, fails, and
    // leaves i as it was.
    EXPECT_FALSE(reader.ReadInt32(i));
    EXPECT_EQ(i, 0x12345678); // a failed read leaves its target alone
    EXPECT_EQ(reader.Error(), "the file ends too soon, after 24 bytes");
}

TEST(Archive, ChoosesTheLengthPrefixByLength) {
    struct CCase {
        std::size_t length;
        const char* prefix;
    } cases[] = {
        {0, "00 "},
        {254, "FE "},
        {255, "FF FF 00 "},
        {65533, "FF FD FF "},
        {65534, "FF FF FF FE FF 00 00 "},
        {70000, "FF FF FF 70 11 01 00 "},
    };
    // Lengths up to 254 take one byte. A first byte of FF brings in a 16-bit length, which goes up
    // to 65533 (FD FF). From 65534 on, FF FF FF is followed by 32 bits: 70000 is 0x00011170,
    // written 70 11 01 00.
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        CArchiveWriter writer;
        writer.WriteString(text);
        const std::string prefix = Hex(writer.Bytes()).substr(0, std::string(c.prefix).size());
        EXPECT_EQ(prefix, c.prefix) << c.length;
        // Hex writes two digits and a blank per byte, so dividing by 3 counts the prefix bytes.
        // For 70000 that gives 7 bytes and 70007 in total.
        EXPECT_EQ(writer.Bytes().size(), c.length + (prefix.size() / 3));

        CMemoryStreamBuf source(writer.Bytes());
        CArchiveReader reader(source, writer.Bytes().size());
        std::string read;
        EXPECT_TRUE(reader.ReadString(read)) << c.length;
        EXPECT_EQ(read, text);
    }
}

// A one-byte length is followed by 1252 bytes, which are converted to UTF-8. FF FE FF marks a wide
// text whose length counts UTF-16 units, and that length can itself take the FF 16-bit form, as
// the last case shows. D83D DE00 joins into U+1F600, and a lone D800 becomes '?'.
TEST(Archive, ReadsTextsOfEveryForm) {
    struct CCase {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {std::string("\x03"
                     "A\xE9\x80",
                     4),
         "A\xC3\xA9\xE2\x82\xAC"}, // 1252 to UTF-8
        {std::string("\xFF\x02\x00"
                     "AB",
                     5),
         "AB"}, // 16-bit length
        {std::string("\xFF\xFF\xFF\x01\x00\x00\x00"
                     "Z",
                     8),
         "Z"},                                                                    // 32-bit length
        {std::string("\xFF\xFE\xFF\x02\x41\x00\x42\x00", 8), "AB"},               // wide
        {std::string("\xFF\xFE\xFF\x00", 4), ""},                                 // wide, empty
        {std::string("\xFF\xFE\xFF\x02\x3D\xD8\x00\xDE", 8), "\xF0\x9F\x98\x80"}, // pair
        {std::string("\xFF\xFE\xFF\x01\x00\xD8", 6), "?"},                        // lone surrogate
        {std::string("\xFF\xFE\xFF\xFF\x01\x00\xAC\x20", 8), "\xE2\x82\xAC"},     // wide, 16-bit
    };
    for (const auto& c : cases) {
        CMemoryStreamBuf source(c.bytes);
        CArchiveReader reader(source, c.bytes.size());
        std::string read;
        EXPECT_TRUE(reader.ReadString(read)) << Hex(c.bytes) << reader.Error();
        EXPECT_EQ(read, c.utf8) << Hex(c.bytes);
        // The position must equal the input size, so each form consumes exactly its own bytes.
        EXPECT_EQ(reader.Position(), c.bytes.size());
    }
}

TEST(Archive, RefusesTextsLongerThanTheBytesLeft) {
    struct CCase {
        std::string bytes;
        const char* error;
    } cases[] = {
        {std::string("\x05"
                     "abc",
                     4),
         "a text claims 5 characters, but the file has only 3 bytes left"},
        {std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
                     "a",
                     8),
         "a text claims 4,294,967,295 characters, but the file has only 1 byte left"},
        {std::string("\xFF\xFE\xFF\x03"
                     "abcde",
                     9),
         "a text claims 3 characters, but the file has only 5 bytes left"},
        {std::string("\xFF\xFE\xFF\xFF\xFE\xFF", 6), "a text has no valid length"},
        {std::string("\xFF\x01", 2), "the file ends too soon, after 2 bytes"},
        {std::string(), "the file is empty"},
    };
    for (const auto& c : cases) {
        CMemoryStreamBuf source(c.bytes);
        CArchiveReader reader(source, c.bytes.size());
        // The reader is given a value before each failing read, so the test can show that a
        // refused text leaves the target untouched.
        std::string read = "unchanged";
        EXPECT_FALSE(reader.ReadString(read)) << Hex(c.bytes);
        EXPECT_EQ(reader.Error(), c.error);
        // FF FF FF followed by FFFFFFFF claims 4,294,967,295 characters. A wide length of 3 needs
        // 6 bytes where only 5 are left. A second FF FE inside a wide length has no valid reading.
        // FF 01 ends inside its 16-bit length.
        EXPECT_EQ(read, "unchanged");
    }
}

TEST(Archive, GroupsTheDigitsOfNumbersInThrees) {
    struct CCase {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {563343, "563,343"},
        {-1, "-1"},
        {-123456, "-123,456"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    // INT64_MIN is included because it has no positive int64 counterpart, which checks the
    // grouping of the largest magnitude.
    for (const auto& c : cases)
        EXPECT_EQ(GroupedNumber(c.value), c.text);
}

TEST(Archive, WritesProgramTextAsWindows1252) {
    CArchiveWriter writer;
    writer.WriteString("Stra\xC3\x9F"
                       "e \xE2\x82\xAC \xC4\x80");
    // The ten characters of the UTF-8 input give the prefix 0A. ß becomes DF, € becomes 80, and
    // U+0100, which has no 1252 byte, becomes 3F ('?').
    EXPECT_EQ(Hex(writer.Bytes()), "0A 53 74 72 61 DF 65 20 80 20 3F ");
}

} // namespace
