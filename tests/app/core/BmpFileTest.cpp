/*
 * Checks the BMP writer end to end: each test builds a CDib in memory, writes it with
 * WriteDibToBmpFile to a file in the temporary folder, reads the bytes back and checks header
 * fields, colour-table placement and pixel bytes against offsets worked out by hand. Failures are
 * checked through the returned code, and through the fact that no file is left behind. TempPath,
 * ReadAll and Le32 are shared by every test. Each test removes the files it wrote.
 */
#include "app/core/BmpFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The run's random seed goes into the name, so runs with different seeds write to different files.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("veldo_bmp_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            name);
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian 32-bit field. The top byte is cast to uint32_t first, because a promoted
// int shifted left by 24 would overflow for bytes of 0x80 and above.
uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<uint32_t>(bytes[at + 3]) << 24;
}

} // namespace

TEST(BmpFile, WritesTwentyFourBitImageWithHeaderAndBottomRowFirst) {
    CDib dib = CDib::Create(10, 2, 24);
    dib.SetPixelRgb(0, 0, 0xFF, 0x00, 0x00); // top-left red
    dib.SetPixelRgb(9, 1, 0x00, 0x00, 0xFF); // bottom-right blue
    const auto path = TempPath("rgb.bmp");
    ASSERT_EQ(WriteDibToBmpFile(&dib, path.string()), kBmpWritten);

    const std::vector<uint8_t> bytes = ReadAll(path);
    // File header + BITMAPINFOHEADER start, packed by hand: "BM", 118, 0, 0, 54, 40, 10, 2, 1, 24.
    const std::vector<uint8_t> expectedStart = {0x42, 0x4D, 0x76, 0, 0,    0, 0,    0, 0,    0,
                                                0x36, 0,    0,    0, 0x28, 0, 0,    0, 0x0A, 0,
                                                0,    0,    0x02, 0, 0,    0, 0x01, 0, 0x18, 0};
    ASSERT_EQ(bytes.size(), 118u); // 54 + 2 rows of 32 bytes (30 padded to 32)
    EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), bytes.begin()));
    // Offset 34 is 14 bytes of file header plus 20 into the info header: the image-size field, 2
    // rows x 32 bytes.
    EXPECT_EQ(Le32(bytes, 34), 64u); // image size completed in the header
    // Row 0 in the file is the bottom row: its last pixel (offset 54 + 27) is blue, BGR order.
    EXPECT_EQ(bytes[54 + 27], 0xFF);
    // Byte 27 + 2 is the red channel of the same pixel, which is zero for blue.
    EXPECT_EQ(bytes[54 + 29], 0x00);
    // The top row follows at 54 + 32; its first pixel is red.
    EXPECT_EQ(bytes[86], 0x00);
    // The red channel of the top row's first pixel sits at 86 + 2.
    EXPECT_EQ(bytes[88], 0xFF);
    std::filesystem::remove(path);
}

TEST(BmpFile, PlacesPixelsBehindTheColourTable) {
    struct Case {
        int32_t w, h;
        uint16_t bits;
        uint32_t fileSize, pixelOffset; // 14 + 40 + 4 x entries (+ rows x padded row bytes)
    };
    // For example, 8 bits: 256 entries x 4 = 1024, so the pixels start at 1078, and each 3-byte
    // row pads to 4 for 8 more bytes. 1 bit: 2 entries give 62, and 10 bits pad to a 4-byte row. 4
    // bits: 16 entries give 118, plus 3 rows of 4. 32 bits: no table, so 54 + 4.
    const Case cases[] = {
        {10, 2, 24, 118, 54}, {3, 2, 8, 1086, 1078}, {10, 1, 1, 66, 62},
        {5, 3, 4, 130, 118},  {1, 1, 32, 58, 54},
    };
    for (const Case& c : cases) {
        // Failures are labelled with the bit depth, because all cases share one file name.
        SCOPED_TRACE(c.bits);
        CDib dib = CDib::Create(c.w, c.h, c.bits);
        const auto path = TempPath("depth.bmp");
        ASSERT_EQ(WriteDibToBmpFile(&dib, path.string()), kBmpWritten);
        const std::vector<uint8_t> bytes = ReadAll(path);
        EXPECT_EQ(bytes.size(), c.fileSize);
        EXPECT_EQ(Le32(bytes, 2), c.fileSize);
        EXPECT_EQ(Le32(bytes, 10), c.pixelOffset);
        std::filesystem::remove(path);
    }
}

TEST(BmpFile, ColourCountFromHeaderWinsAndRunLengthImageSizeIsKept) {
    CDib dib = CDib::Create(4, 4, 8);
    // Offset 32 of the info header is the colours-used count, which overrides the 256 an 8-bit
    // depth would give.
    dib.SetField32(32, 16); // 16 colours used: the table shrinks to 64 bytes
    EXPECT_EQ(DibColorTableSize(dib), 16u);
    // Offset 16 is the compression field (1 = RLE8) and offset 20 the image size.
    dib.SetField32(16, 1); // RLE8 with 7 bytes of coded pixels
    dib.SetField32(20, 7);
    // The block is cut to header, table and coded bytes. The check below shows that the stored
    // size of 7 is written as it is, not recomputed from the 4 rows.
    dib.Block().resize(40 + 64 + 7);
    const auto path = TempPath("rle.bmp");
    ASSERT_EQ(WriteDibToBmpFile(&dib, path.string()), kBmpWritten);
    const std::vector<uint8_t> bytes = ReadAll(path);
    EXPECT_EQ(bytes.size(), 14u + 40 + 64 + 7);
    EXPECT_EQ(Le32(bytes, 10), 14u + 40 + 64);
    std::filesystem::remove(path);
}

TEST(BmpFile, ReportsEachFailure) {
    // Its first field of 12 marks the short core header, which the writer turns down as
    // kBmpBadHeader.
    CDib coreHeader(std::vector<uint8_t>(12 + 6 + 4, 0));
    coreHeader.SetField32(0, 12);
    CDib shortBlock = CDib::Create(10, 10, 24);
    // Header and rows need 40 + 320 bytes, far more than the 100 kept, so the writer must answer
    // kBmpBadBlock.
    shortBlock.Block().resize(100); // header says 10 rows of 32 bytes
    CDib good = CDib::Create(2, 2, 24);

    EXPECT_EQ(WriteDibToBmpFile(nullptr, TempPath("none.bmp").string()), kBmpNoDib);
    // The folder does not exist, so the file cannot be opened.
    EXPECT_EQ(WriteDibToBmpFile(&good, (TempPath("no-such-dir") / "x.bmp").string()),
              kBmpNotWritten);
    EXPECT_EQ(WriteDibToBmpFile(&coreHeader, TempPath("core.bmp").string()), kBmpBadHeader);
    EXPECT_EQ(WriteDibToBmpFile(&shortBlock, TempPath("short.bmp").string()), kBmpBadBlock);
    // Header and block failures are found before any file is created.
    EXPECT_FALSE(std::filesystem::exists(TempPath("core.bmp")));
    EXPECT_FALSE(std::filesystem::exists(TempPath("short.bmp")));
}

TEST(BmpFile, ShortWriteIsAFailure) {
    // /dev/full opens for writing, but every write to it fails, so only a writer that checks its
    // writes reports kBmpNotWritten.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    CDib dib = CDib::Create(64, 64, 24);
    EXPECT_EQ(WriteDibToBmpFile(&dib, "/dev/full"), kBmpNotWritten);
    // The failed write leaves the target path in place.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}
