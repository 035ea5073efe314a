#pragma once
// Device-independent bitmaps (DIBs) and the .bmp writer of the capture commands.
//
// A CDib is the packed form that the capture hands over: a 40-byte BITMAPINFOHEADER, the colour
// table and the pixel rows (bottom row first, each row padded to a multiple of 4 bytes), all
// little-endian, in one block of bytes. The writer puts the 14-byte file header in front of it.

#include <cstdint>
#include <string>
#include <vector>

class CDib {
public:
    // A zero-filled DIB of the given size and depth (1, 4, 8 or 24 bits per pixel): header of 40
    // bytes, uncompressed, image size filled in, colour table as DibColorTableSize gives it.
    static CDib Create(int32_t nWidth, int32_t nHeight, uint16_t nBitCount);
    CDib() = default;
    // Takes a packed block as it stands (used for blocks read from elsewhere and in tests).
    explicit CDib(std::vector<uint8_t> block) : m_block(std::move(block)) {}

    std::vector<uint8_t>& Block() { return m_block; }
    const std::vector<uint8_t>& Block() const { return m_block; }

    // BITMAPINFOHEADER fields; 0 when the block is too short to hold the field.
    uint32_t HeaderSize() const { return Field32(0); }
    int32_t Width() const { return static_cast<int32_t>(Field32(4)); }
    int32_t Height() const { return static_cast<int32_t>(Field32(8)); }
    uint16_t BitCount() const { return Field16(14); }
    uint32_t Compression() const { return Field32(16); }
    uint32_t ImageSize() const { return Field32(20); }
    uint32_t ClrUsed() const { return Field32(32); }
    void SetField32(size_t nOffset, uint32_t nValue);

    // Bytes of one pixel row: bits per pixel x width rounded up to whole 32-bit words.
    uint32_t RowBytes() const;
    // Offset of the first pixel row in the block: header + colour table.
    size_t PixelOffset() const;
    // Sets the pixel at column x of row y counted from the top (24-bit DIBs only).
    void SetPixelRgb(int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b);

private:
    uint32_t Field32(size_t nOffset) const;
    uint16_t Field16(size_t nOffset) const;

    std::vector<uint8_t> m_block;
};

// Number of colour-table entries of a DIB header: biClrUsed when it is set in a 40-byte header,
// else by bits per pixel: 1 -> 2, 4 -> 16, 8 -> 256, anything else 0. A 12-byte core header
// keeps its bit count at offset 10.
uint32_t DibColorTableSize(const CDib& dib);
// Bytes of that colour table: 4 per entry (RGBQUAD) for a 40-byte header, else 3 (RGBTRIPLE).
uint32_t DibColorTableBytes(const CDib& dib);

// Result codes of WriteDibToBmpFile.
inline constexpr uint16_t kBmpWritten = 0;
inline constexpr uint16_t kBmpNoDib = 11;
inline constexpr uint16_t kBmpNotWritten = 12; // not created, or not (completely) written
inline constexpr uint16_t kBmpBadBlock = 13;   // the block does not hold what its header says
inline constexpr uint16_t kBmpBadHeader = 14;  // the header is not 40 bytes long

// Writes the DIB as a .bmp file, replacing any file of that name: file header ("BM", file size,
// offset of the pixels), then the DIB with its image size completed (run-length-encoded DIBs
// keep theirs). pDib may be null (no capture). Returns one of the codes above. The DIB is
// checked before the file is created; a write that stores fewer bytes than the file needs is a
// failure and leaves no partial file behind.
uint16_t WriteDibToBmpFile(CDib* pDib, const std::string& sPath);
