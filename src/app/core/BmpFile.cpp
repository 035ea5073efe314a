/*
 * Builds, inspects and writes packed DIB blocks. Create lays out a 40-byte header first and sizes
 * the whole block from it. The field accessors read and write little-endian values and give 0, or
 * change nothing, when the block is too short. RowBytes, PixelOffset and DibColorTableBytes find
 * the pixel rows. WriteDibToBmpFile checks the header against the block, fills in the image size,
 * then writes a 14-byte file header followed by the DIB.
 */
#include "app/core/BmpFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kFileHeaderBytes = 14;

// Low byte first, as every BMP field is stored; the caller makes sure the vector reaches offset +
// 2.
void Put16(std::vector<uint8_t>& bytes, size_t nOffset, uint16_t nValue) {
    bytes[nOffset] = static_cast<uint8_t>(nValue & 0xFF);
    bytes[nOffset + 1] = static_cast<uint8_t>(nValue >> 8);
}

void Put32(std::vector<uint8_t>& bytes, size_t nOffset, uint32_t nValue) {
    for (size_t i = 0; i < 4; ++i) {
        bytes[nOffset + i] = static_cast<uint8_t>((nValue >> (8 * i)) & 0xFF);
    }
}

// Pixel bytes of an uncompressed DIB: whole 32-bit words per row, times the rows.
uint64_t UncompressedImageBytes(const CDib& dib) {
    // A DIB's height may be negative (rows stored top-down), so its magnitude is used.
    return static_cast<uint64_t>(dib.RowBytes()) *
           static_cast<uint64_t>(std::llabs(static_cast<long long>(dib.Height())));
}

bool IsRunLengthEncoded(const CDib& dib) {
    // Compression codes 1 and 2 are BI_RLE8 and BI_RLE4, whose image size cannot be derived from
    // the dimensions.
    return dib.Compression() == 1 || dib.Compression() == 2;
}

} // namespace

CDib CDib::Create(int32_t nWidth, int32_t nHeight, uint16_t nBitCount) {
    // The header alone comes first so that the accessors can read back width, height and bit count
    // to size the full block.
    CDib dib(std::vector<uint8_t>(kInfoHeaderBytes, 0));
    dib.SetField32(0, kInfoHeaderBytes);
    dib.SetField32(4, static_cast<uint32_t>(nWidth));
    dib.SetField32(8, static_cast<uint32_t>(nHeight));
    // biPlanes, which the format requires to be 1.
    Put16(dib.m_block, 12, 1);
    Put16(dib.m_block, 14, nBitCount);
    // For example, 10 pixels wide at 24 bits gives 240 bits, which is 32 bytes per row; 5 rows
    // make 160 bytes.
    const uint64_t nImage = UncompressedImageBytes(dib);
    dib.SetField32(20, static_cast<uint32_t>(nImage));
    // The whole block at once, the header copied in: growing the header's own vector makes
    // GCC 12 at -O3 warn falsely of a copy past its 40 bytes.
    std::vector<uint8_t> block(kInfoHeaderBytes + DibColorTableBytes(dib) + nImage, 0);
    std::copy(dib.m_block.begin(), dib.m_block.end(), block.begin());
    return CDib(std::move(block));
}

void CDib::SetField32(size_t nOffset, uint32_t nValue) {
    if (nOffset + 4 <= m_block.size()) {
        Put32(m_block, nOffset, nValue);
    }
}

uint32_t CDib::Field32(size_t nOffset) const {
    if (nOffset + 4 > m_block.size()) {
        return 0;
    }
    uint32_t nValue = 0;
    for (size_t i = 0; i < 4; ++i) {
        nValue |= static_cast<uint32_t>(m_block[nOffset + i]) << (8 * i);
    }
    return nValue;
}

uint16_t CDib::Field16(size_t nOffset) const {
    if (nOffset + 2 > m_block.size()) {
        return 0;
    }
    return static_cast<uint16_t>(m_block[nOffset] | (m_block[nOffset + 1] << 8));
}

uint32_t CDib::RowBytes() const {
    const uint64_t nBits = static_cast<uint64_t>(BitCount()) *
                           static_cast<uint64_t>(std::llabs(static_cast<long long>(Width())));
    // Rounded up to whole 32-bit words: a 1-bit row 33 pixels wide needs 33 bits, which is 2
    // words, so 8 bytes.
    return static_cast<uint32_t>((nBits + 31) / 32 * 4);
}

size_t CDib::PixelOffset() const {
    return HeaderSize() + DibColorTableBytes(*this);
}

void CDib::SetPixelRgb(int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b) {
    // The top row y = 0 is stored last, at row Height - 1; at() throws on an index beyond the
    // block; pixels are stored blue, green, red.
    const size_t nRow = static_cast<size_t>(Height() - 1 - y); // rows are stored bottom first
    const size_t nAt = PixelOffset() + nRow * RowBytes() + static_cast<size_t>(x) * 3;
    m_block.at(nAt) = b;
    m_block.at(nAt + 1) = g;
    m_block.at(nAt + 2) = r;
}

uint32_t DibColorTableSize(const CDib& dib) {
    const uint32_t nHeader = dib.HeaderSize();
    uint16_t nBits = dib.BitCount();
    // biClrUsed is honoured only in a 40-byte header; a 12-byte core header keeps its bit count at
    // offset 10, not 14.
    if (nHeader == kInfoHeaderBytes) {
        if (dib.ClrUsed() != 0) {
            return dib.ClrUsed();
        }
    } else if (nHeader == kCoreHeaderBytes && dib.Block().size() >= kCoreHeaderBytes) {
        nBits = static_cast<uint16_t>(dib.Block()[10] | dib.Block()[11] << 8);
    }
    switch (nBits) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

uint32_t DibColorTableBytes(const CDib& dib) {
    // An 8-bit DIB with a 40-byte header thus carries 256 × 4 = 1024 bytes of table.
    return DibColorTableSize(dib) * (dib.HeaderSize() == kInfoHeaderBytes ? 4 : 3);
}

uint16_t WriteDibToBmpFile(CDib* pDib, const std::string& sPath) {
    if (pDib == nullptr || pDib->Block().empty()) {
        return kBmpNoDib;
    }
    // The DIB is checked before the file is touched, so that a bad DIB leaves an existing
    // file as it was.
    if (pDib->HeaderSize() != kInfoHeaderBytes) {
        // A block under 4 bytes yields a header size of 0 and is reported as too short rather than
        // as the wrong header.
        return pDib->Block().size() < 4 ? kBmpBadBlock : kBmpBadHeader;
    }
    const uint64_t nTable = DibColorTableBytes(*pDib);
    uint64_t nImage = pDib->ImageSize();
    // Uncompressed DIBs get their image size recomputed and stored, so the file states the true
    // byte count.
    if (!IsRunLengthEncoded(*pDib)) {
        nImage = UncompressedImageBytes(*pDib);
        pDib->SetField32(20, static_cast<uint32_t>(nImage));
    }
    const uint64_t nDibBytes = kInfoHeaderBytes + nTable + nImage;
    // The second test keeps the total within the file header's 32-bit size field.
    if (nDibBytes > pDib->Block().size() || kFileHeaderBytes + nDibBytes > UINT32_MAX) {
        // A header that promises more than the block holds would have us read beyond it.
        return kBmpBadBlock;
    }

    std::ofstream file(sPath, std::ios::binary | std::ios::trunc);
    if (!file) {
        return kBmpNotWritten;
    }
    std::vector<uint8_t> fileHeader(kFileHeaderBytes, 0);
    // 0x4D42 stored low byte first writes "B" then "M".
    Put16(fileHeader, 0, 0x4D42);
    Put32(fileHeader, 2, static_cast<uint32_t>(kFileHeaderBytes + nDibBytes));
    // Pixel offset: for an 8-bit DIB this is 14 + 40 + 1024 = 1078.
    Put32(fileHeader, 10, static_cast<uint32_t>(kFileHeaderBytes + kInfoHeaderBytes + nTable));
    file.write(reinterpret_cast<const char*>(fileHeader.data()),
               static_cast<std::streamsize>(fileHeader.size()));
    // Only the bytes the header accounts for are written; any surplus in the block is left out.
    file.write(reinterpret_cast<const char*>(pDib->Block().data()),
               static_cast<std::streamsize>(nDibBytes));
    file.close();
    // Checked after close so that a failed final flush also counts as a failed write.
    if (!file) {
        // A truncated picture must not be opened as if it were the capture: leave none.
        std::error_code error;
        if (std::filesystem::is_regular_file(sPath, error)) {
            std::filesystem::remove(sPath, error);
        }
        return kBmpNotWritten;
    }
    return kBmpWritten;
}
