/*
 * Reads a .bmp logo into a packed DIB held in memory and decodes that DIB into 0xFFRRGGBB pixels.
 * ReadLogoBitmap checks the file header and the 40-byte info header, bounds the size and depth,
 * then reads the colour table and the pixel rows into one block laid out header, table, pixels,
 * patching biSizeImage and biClrUsed so the block describes itself. DibPixelsRgb reads that block
 * back through CDib's accessors. Both compute the padded row length with DibRowBytes, so they
 * agree on where each row starts.
 */
#include "results/core/report/LogoBitmap.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <system_error>

namespace {

constexpr uint64_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr int64_t kMaxSide = 32767;
// Pixels of the largest logo read: 256 MB once it is drawn at 4 bytes a pixel.
constexpr int64_t kMaxPixels = int64_t{1} << 26;

uint32_t Le32(const uint8_t* p) {
    // Little-endian: the bytes 01 02 03 04 give 0x04030201.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Reads exactly nBytes at nOffset; false when the file ends before.
bool ReadAt(std::ifstream& file, uint64_t nOffset, uint8_t* pTo, uint64_t nBytes) {
    file.seekg(static_cast<std::streamoff>(nOffset));
    file.read(reinterpret_cast<char*>(pTo), static_cast<std::streamsize>(nBytes));
    return file && static_cast<uint64_t>(file.gcount()) == nBytes;
}

// Only the pairs of depth and compression that DibPixelsRgb decodes pass, so 8 bits with
// BI_BITFIELDS is refused, for example.
bool IsDepthDrawn(int nBitCount, uint32_t nCompression) {
    switch (nBitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
        return nCompression == BI_RGB;
    case 16:
    case 32:
        return nCompression == BI_RGB || nCompression == BI_BITFIELDS;
    default:
        return false;
    }
}

// One channel of a masked pixel value scaled to 0..255; an empty mask gives 0.
uint32_t MaskedChannel(uint32_t nValue, uint32_t nMask) {
    if (nMask == 0) {
        return 0;
    }
    // With the mask 0x7C00 the shift is 10 and nMax is 31, so a 5-bit field of 31 gives 255 and
    // one of 16 gives 16 x 255 / 31 = 131.
    const int nShift = std::countr_zero(nMask);
    const uint64_t nMax = nMask >> nShift;
    return static_cast<uint32_t>(((nValue & nMask) >> nShift) * 255 / nMax);
}

} // namespace

uint32_t DibColorEntryCount(int nBitCount, uint32_t nCompression, uint32_t nClrUsed) {
    uint32_t nCount = 0;
    switch (nBitCount) {
    case 1:
        nCount = 2;
        break;
    case 4:
        nCount = 16;
        break;
    case 8:
        nCount = 256;
        break;
    case 16:
    case 32:
        // The three entries hold the red, green and blue masks; BI_RGB at these depths has no
        // table.
        nCount = nCompression == BI_BITFIELDS ? 3 : 0;
        break;
    default:
        break;
    }
    // biClrUsed can only shrink the count: at 8 bits a biClrUsed of 16 reads 16 entries, one of
    // 300 still 256.
    if (nClrUsed > 0 && nClrUsed <= nCount) {
        nCount = nClrUsed;
    }
    return nCount;
}

uint64_t DibRowBytes(int64_t nWidth, int nBitCount) {
    // Width times bits, rounded up to a multiple of 32 bits, in bytes: 10 pixels at 24 bits are
    // 240 bits, 256 after rounding, so 32 bytes.
    return (static_cast<uint64_t>(nWidth) * static_cast<uint64_t>(nBitCount) + 31) / 32 * 4;
}

std::optional<CDib> ReadLogoBitmap(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overloads report filesystem failures instead of throwing them.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const uint64_t nFileBytes = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    uint8_t fileHeader[kFileHeaderBytes];
    uint8_t info[kInfoHeaderBytes];
    // The conditions short-circuit, so the info header is read only after the signature matched,
    // and biSize (the info header's first field) must be 40.
    if (!file || !ReadAt(file, 0, fileHeader, kFileHeaderBytes) || Le16(fileHeader) != 0x4D42 ||
        !ReadAt(file, kFileHeaderBytes, info, kInfoHeaderBytes) || Le32(info) != kInfoHeaderBytes) {
        return std::nullopt;
    }
    const int64_t nFileSize = Le32(fileHeader + 2);
    const int64_t nOffBits = Le32(fileHeader + 10);
    // Width and height are signed 32-bit fields, so a top-down bitmap shows as a negative height
    // and fails the check below.
    const int64_t nWidth = static_cast<int32_t>(Le32(info + 4));
    const int64_t nHeight = static_cast<int32_t>(Le32(info + 8));
    const int nBitCount = Le16(info + 14);
    const uint32_t nCompression = Le32(info + 16);
    // Both sides are at most 32767 here, so their product cannot overflow before it is held to
    // kMaxPixels.
    if (nWidth < 1 || nWidth > kMaxSide || nHeight < 1 || nHeight > kMaxSide ||
        nWidth * nHeight > kMaxPixels || !IsDepthDrawn(nBitCount, nCompression)) {
        return std::nullopt;
    }

    const uint32_t nEntries = DibColorEntryCount(nBitCount, nCompression, Le32(info + 32));
    const uint64_t nRowBytes = DibRowBytes(nWidth, nBitCount);
    const int64_t nImageBytes = static_cast<int64_t>(nRowBytes) * nHeight;
    // bfSize and bfOffBits come from the header, not from the file itself, so the bytes to read
    // are also checked against the real size that file_size gave.
    const int64_t nRead = std::min(nImageBytes, nFileSize - nOffBits);
    if (nRead <= 0 || static_cast<uint64_t>(nOffBits) + static_cast<uint64_t>(nRead) > nFileBytes) {
        return std::nullopt;
    }

    const uint64_t nTableBytes = uint64_t{4} * nEntries;
    std::vector<uint8_t> block(kInfoHeaderBytes + nTableBytes + static_cast<uint64_t>(nImageBytes),
                               0);
    std::copy(info, info + kInfoHeaderBytes, block.begin());
    // The colour table is read right after the info header, the pixels at bfOffBits, so any bytes
    // between the two are skipped.
    if (!ReadAt(file, kFileHeaderBytes + kInfoHeaderBytes, block.data() + kInfoHeaderBytes,
                nTableBytes) ||
        !ReadAt(file, static_cast<uint64_t>(nOffBits),
                block.data() + kInfoHeaderBytes + nTableBytes, static_cast<uint64_t>(nRead))) {
        return std::nullopt;
    }
    CDib dib(std::move(block));
    // Offsets 20 and 32 of the BITMAPINFOHEADER are biSizeImage and biClrUsed.
    dib.SetField32(20, static_cast<uint32_t>(nImageBytes));
    dib.SetField32(32, nEntries);
    return dib;
}

std::vector<uint32_t> DibPixelsRgb(const CDib& dib) {
    const int64_t nWidth = dib.Width();
    const int64_t nHeight = dib.Height();
    const int nBitCount = dib.BitCount();
    const uint32_t nEntries = DibColorTableSize(dib);
    // The table follows the header and the pixels follow the table, as ReadLogoBitmap laid the
    // block out.
    const uint8_t* pTable = dib.Block().data() + dib.HeaderSize();
    const uint8_t* pPixels = dib.Block().data() + dib.PixelOffset();
    const uint64_t nRowBytes = DibRowBytes(nWidth, nBitCount);

    const auto tableColour = [&](uint32_t nIndex) -> uint32_t {
        if (nIndex >= nEntries) {
            return 0xFF000000u;
        }
        const uint8_t* pQuad = pTable + 4 * static_cast<uint64_t>(nIndex); // blue, green, red
        return 0xFF000000u | static_cast<uint32_t>(pQuad[2]) << 16 |
               static_cast<uint32_t>(pQuad[1]) << 8 | pQuad[0];
    };
    // Masks of 16 and 32 bits a pixel: from the colour table with BI_BITFIELDS, else 5-5-5 and
    // 8-8-8.
    uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (nBitCount == 32) {
        masks[0] = 0xFF0000;
        masks[1] = 0x00FF00;
        masks[2] = 0x0000FF;
    }
    // The table's masks replace the defaults only when it holds exactly three entries.
    if (dib.Compression() == BI_BITFIELDS && nEntries == 3) {
        for (int i = 0; i < 3; ++i) {
            masks[i] = Le32(pTable + 4 * i);
        }
    }
    const auto maskedColour = [&masks](uint32_t nValue) -> uint32_t {
        return 0xFF000000u | MaskedChannel(nValue, masks[0]) << 16 |
               MaskedChannel(nValue, masks[1]) << 8 | MaskedChannel(nValue, masks[2]);
    };

    std::vector<uint32_t> pixels(static_cast<uint64_t>(nWidth * nHeight));
    for (int64_t y = 0; y < nHeight; ++y) {
        // Rows are stored bottom first, so output row y reads stored row nHeight - 1 - y.
        const uint8_t* pRow = pPixels + static_cast<uint64_t>(nHeight - 1 - y) * nRowBytes;
        uint32_t* pOut = pixels.data() + static_cast<uint64_t>(y * nWidth);
        for (int64_t x = 0; x < nWidth; ++x) {
            switch (nBitCount) {
            case 1:
                // The leftmost pixel is the highest bit of its byte: x = 9 reads bit 6 of byte 1.
                pOut[x] = tableColour((pRow[x / 8] >> (7 - x % 8)) & 1);
                break;
            case 4:
                // An even x takes the high nibble, an odd x the low one.
                pOut[x] = tableColour((pRow[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F);
                break;
            case 8:
                pOut[x] = tableColour(pRow[x]);
                break;
            case 16:
                pOut[x] = maskedColour(Le16(pRow + 2 * x));
                break;
            case 24:
                // A 24-bit pixel is stored blue, green, red.
                pOut[x] = 0xFF000000u | static_cast<uint32_t>(pRow[3 * x + 2]) << 16 |
                          static_cast<uint32_t>(pRow[3 * x + 1]) << 8 | pRow[3 * x];
                break;
            default: // 32
                pOut[x] = maskedColour(Le32(pRow + 4 * x));
                break;
            }
        }
    }
    return pixels;
}
