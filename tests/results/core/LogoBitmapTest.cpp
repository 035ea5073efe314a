// The logo reader of the cover page: the bitmaps it reads, the pixels it gives, and the files
// it refuses, each built here byte by byte from the .bmp layout.
#include "results/core/report/LogoBitmap.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

void Put16(std::vector<uint8_t>& bytes, std::size_t nAt, uint32_t nValue) {
    bytes[nAt] = static_cast<uint8_t>(nValue);
    bytes[nAt + 1] = static_cast<uint8_t>(nValue >> 8);
}

void Put32(std::vector<uint8_t>& bytes, std::size_t nAt, uint32_t nValue) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[nAt + i] = static_cast<uint8_t>(nValue >> (8 * i));
    }
}

// A .bmp file as the format lays it out: file header, info header, colour table, pixels.
struct CBmp {
    int32_t nWidth = 1;
    int32_t nHeight = 1;
    uint16_t nBits = 24;
    uint32_t nCompression = BI_RGB;
    uint32_t nClrUsed = 0;
    uint32_t nHeaderSize = 40;
    std::vector<uint32_t> table;       // RGBQUADs as 0x00RRGGBB, or colour masks
    std::vector<uint8_t> pixels;       // bottom row first, rows padded
    std::optional<uint32_t> nFileSize; // bfSize when it is not the true size
    std::optional<uint32_t> nOffBits;  // bfOffBits when the pixels do not follow the table
    uint16_t nType = 0x4D42;

    std::vector<uint8_t> Bytes() const {
        const uint32_t nOff = nOffBits.value_or(
            static_cast<uint32_t>(14 + std::max<uint32_t>(nHeaderSize, 40) + 4 * table.size()));
        // A header shorter than 40 bytes still has the fields' room, as a file would.
        std::vector<uint8_t> bytes(14 + std::max<uint32_t>(nHeaderSize, 40), 0);
        Put16(bytes, 0, nType);
        Put32(bytes, 10, nOff);
        Put32(bytes, 14, nHeaderSize);
        Put32(bytes, 18, static_cast<uint32_t>(nWidth));
        Put32(bytes, 22, static_cast<uint32_t>(nHeight));
        Put16(bytes, 26, 1);
        Put16(bytes, 28, nBits);
        Put32(bytes, 30, nCompression);
        Put32(bytes, 46, nClrUsed);
        for (uint32_t nEntry : table) {
            bytes.resize(bytes.size() + 4);
            Put32(bytes, bytes.size() - 4, nEntry);
        }
        bytes.resize(nOff, 0);
        bytes.insert(bytes.end(), pixels.begin(), pixels.end());
        Put32(bytes, 2, nFileSize.value_or(static_cast<uint32_t>(bytes.size())));
        return bytes;
    }
};

CBmp MakeBmp(int32_t nWidth, uint16_t nBits, uint32_t nCompression, uint32_t nClrUsed,
             std::vector<uint32_t> table, std::vector<uint8_t> pixels) {
    CBmp bmp;
    bmp.nWidth = nWidth;
    bmp.nBits = nBits;
    bmp.nCompression = nCompression;
    bmp.nClrUsed = nClrUsed;
    bmp.table = std::move(table);
    bmp.pixels = std::move(pixels);
    return bmp;
}

class LogoBitmap : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("veldo-logo-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path Write(const std::vector<uint8_t>& bytes) {
        const std::filesystem::path path =
            m_folder / ("logo" + std::to_string(m_nFiles++) + ".bmp");
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::optional<CDib> Read(const CBmp& bmp) { return ReadLogoBitmap(Write(bmp.Bytes())); }

    std::filesystem::path m_folder;
    int m_nFiles = 0;
};

TEST(LogoBitmapCounts, ColourEntriesFollowDepthMasksAndClrUsed) {
    struct CCase {
        int nBits;
        uint32_t nCompression, nClrUsed, nEntries;
    };
    const CCase cases[] = {
        {1, BI_RGB, 0, 2},        {4, BI_RGB, 0, 16},        {8, BI_RGB, 0, 256},
        {8, BI_RGB, 20, 20},      {8, BI_RGB, 300, 256},     {24, BI_RGB, 5, 0},
        {16, BI_RGB, 0, 0},       {16, BI_BITFIELDS, 0, 3},  {32, BI_BITFIELDS, 0, 3},
        {16, BI_BITFIELDS, 2, 2}, {16, BI_BITFIELDS, 20, 3}, {2, BI_RGB, 0, 0},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(DibColorEntryCount(c.nBits, c.nCompression, c.nClrUsed), c.nEntries)
            << c.nBits << " bits, clrUsed " << c.nClrUsed;
    }
}

TEST(LogoBitmapCounts, RowsRoundUpToWholeWords) {
    // (width x bits + 31) / 32 words of 4 bytes.
    EXPECT_EQ(DibRowBytes(3, 24), 12u);
    EXPECT_EQ(DibRowBytes(1, 1), 4u);
    EXPECT_EQ(DibRowBytes(33, 1), 8u);
    EXPECT_EQ(DibRowBytes(32767, 32), 131068u);
}

TEST_F(LogoBitmap, ReadsTwentyFourBitRowsBottomFirst) {
    CBmp bmp;
    bmp.nWidth = 3;
    bmp.nHeight = 2;
    // Rows of 9 bytes padded to 12, blue-green-red; the file's first row is the bottom one.
    bmp.pixels = {0,  0,  255, 0,  255, 0,  255, 0,  0,  0, 0, 0,  // bottom: red, green, blue
                  10, 20, 30,  40, 50,  60, 70,  80, 90, 0, 0, 0}; // top
    const std::optional<CDib> dib = Read(bmp);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->RowBytes(), 12u);
    EXPECT_EQ(DibColorTableSize(*dib), 0u);
    const std::vector<uint32_t> expected = {0xFF1E140A, 0xFF3C3228, 0xFF5A5046,
                                            0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    EXPECT_EQ(DibPixelsRgb(*dib), expected);
}

TEST_F(LogoBitmap, ReadsColourTablesAndMasks) {
    struct CCase {
        const char* sWhat;
        CBmp bmp;
        uint32_t nEntries;
        std::vector<uint32_t> pixels;
    };
    std::vector<uint32_t> table20(20, 0x000000);
    table20[19] = 0x123456;
    const CCase cases[] = {
        // 20 entries read; index 19 is the last of them, 25 lies beyond and prints black.
        {"8 bits, 20 colours",
         MakeBmp(2, 8, BI_RGB, 20, table20, {19, 25, 0, 0}),
         20,
         {0xFF123456, 0xFF000000}},
        // 5-6-5 masks after the header: 0xF800 is full red, 0x07E0 full green.
        {"16 bits with masks",
         MakeBmp(2, 16, BI_BITFIELDS, 0, {0xF800, 0x07E0, 0x001F}, {0x00, 0xF8, 0xE0, 0x07}),
         3,
         {0xFFFF0000, 0xFF00FF00}},
        // 5-5-5 without masks: 0x7C00 is full red, 0x001F full blue.
        {"16 bits",
         MakeBmp(2, 16, BI_RGB, 0, {}, {0x00, 0x7C, 0x1F, 0x00}),
         0,
         {0xFFFF0000, 0xFF0000FF}},
        {"32 bits", MakeBmp(1, 32, BI_RGB, 0, {}, {0x33, 0x22, 0x11, 0x00}), 0, {0xFF112233}},
        // Two colours, the first pixel in the top bit of the row's first byte.
        {"1 bit",
         MakeBmp(9, 1, BI_RGB, 0, {0x000000, 0xFFFFFF}, {0x80, 0x80, 0, 0}),
         2,
         {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000,
          0xFF000000, 0xFFFFFFFF}},
        {"4 bits",
         MakeBmp(2, 4, BI_RGB, 2, {0x0000FF, 0x00FF00}, {0x10, 0, 0, 0}),
         2,
         {0xFF00FF00, 0xFF0000FF}},
    };
    for (const CCase& c : cases) {
        const std::optional<CDib> dib = Read(c.bmp);
        ASSERT_TRUE(dib) << c.sWhat;
        EXPECT_EQ(DibColorTableSize(*dib), c.nEntries) << c.sWhat;
        EXPECT_EQ(dib->PixelOffset(), 40 + 4 * c.nEntries) << c.sWhat;
        EXPECT_EQ(DibPixelsRgb(*dib), c.pixels) << c.sWhat;
    }
}

TEST_F(LogoBitmap, ReadsOnlyTheBytesTheFileHeaderDeclares) {
    // Two rows of one blue pixel; bfSize leaves room for the bottom row only, so the top row
    // is not read and stays zero (black).
    CBmp bmp;
    bmp.nHeight = 2;
    bmp.pixels = {255, 0, 0, 0, 255, 0, 0, 0};
    bmp.nFileSize = 54 + 4;
    const std::optional<CDib> dib = Read(bmp);
    ASSERT_TRUE(dib);
    EXPECT_EQ(DibPixelsRgb(*dib), (std::vector<uint32_t>{0xFF000000, 0xFF0000FF}));
}

TEST_F(LogoBitmap, RefusesFilesThatCannotServe) {
    struct CCase {
        const char* sWhat;
        CBmp bmp;
        std::size_t nCut = 0; // bytes cut from the end of the file
    };
    const auto with = [](auto change) {
        CBmp bmp;
        bmp.pixels = {1, 2, 3, 0};
        change(bmp);
        return bmp;
    };
    const CCase cases[] = {
        {"top-down", with([](CBmp& b) { b.nHeight = -1; })},
        {"ends before its pixels", with([](CBmp&) {}), 1},
        {"core header", with([](CBmp& b) { b.nHeaderSize = 12; })},
        {"V4 header", with([](CBmp& b) { b.nHeaderSize = 108; })},
        {"V5 header", with([](CBmp& b) { b.nHeaderSize = 124; })},
        {"size below the offset", with([](CBmp& b) { b.nFileSize = 50; })},
        {"not BM", with([](CBmp& b) { b.nType = 0x4142; })},
        {"no width", with([](CBmp& b) { b.nWidth = 0; })},
        {"too wide", with([](CBmp& b) { b.nWidth = 32768; })},
        {"too many pixels", with([](CBmp& b) {
             b.nWidth = 32767;
             b.nHeight = 32767;
         })},
        {"run-length encoded", with([](CBmp& b) {
             b.nBits = 8;
             b.nCompression = 1;
             b.table.assign(256, 0);
         })},
        {"2 bits", with([](CBmp& b) { b.nBits = 2; })},
        // 256 entries expected, 10 in the file before its pixels.
        {"ends in its colour table", with([](CBmp& b) {
             b.nBits = 8;
             b.table.assign(10, 0);
         })},
        // bfSize promises both rows; the file holds one.
        {"declares more than it holds", with([](CBmp& b) {
             b.nHeight = 2;
             b.nFileSize = 0xFFFFFFF0;
         })},
    };
    for (const CCase& c : cases) {
        std::vector<uint8_t> bytes = c.bmp.Bytes();
        bytes.resize(bytes.size() - c.nCut);
        EXPECT_FALSE(ReadLogoBitmap(Write(bytes))) << c.sWhat;
    }
    EXPECT_TRUE(Read(with([](CBmp&) {}))) << "the file all cases start from";
}

TEST_F(LogoBitmap, ReadsRegularFilesOnly) {
    EXPECT_FALSE(ReadLogoBitmap(m_folder / "missing.bmp"));
    EXPECT_FALSE(ReadLogoBitmap(m_folder));
    // A pipe with no writer would block a reader for ever.
    const std::filesystem::path fifo = m_folder / "pipe.bmp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadLogoBitmap(fifo));
    EXPECT_FALSE(ReadLogoBitmap("/dev/zero"));
}

} // namespace
