#pragma once
// The reader of the company logo that the report's cover page prints: a Windows .bmp file with
// a 40-byte BITMAPINFOHEADER, bottom row first, uncompressed (BI_RGB) or, at 16 and 32 bits
// per pixel, with colour masks (BI_BITFIELDS).
//
// A file that cannot serve gives nothing, silently: the cover page then has no logo. Refused
// are: anything but a regular file (a device or a pipe would block printing), a file not
// starting with "BM", another header size (12-byte core headers, 108- and 124-byte V4 and V5
// headers), a colour table or pixel block that the file ends before, a top-down bitmap
// (negative height), a size that is not 1 to 32767 pixels each way or above 64 M pixels, a
// depth other than 1, 4, 8, 16, 24 or 32 bits, and a compressed bitmap. Sizes are computed in
// 64 bits and every byte count is held to the file's real size.
//
// The pixel bytes read are the smaller of rows x height and bfSize - bfOffBits; when the file
// header declares fewer bytes than the rows need, the rows not read (the top of the picture)
// stay zero.

#include "app/core/BmpFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

inline constexpr uint32_t BI_RGB = 0;
inline constexpr uint32_t BI_BITFIELDS = 3;

// Colour-table entries after the header: 1 bit 2, 4 bits 16, 8 bits 256, 16 or 32 bits 3 (the
// colour masks) with BI_BITFIELDS and else 0, any other depth 0; biClrUsed replaces the count
// when it is above 0 and not above it.
uint32_t DibColorEntryCount(int nBitCount, uint32_t nCompression, uint32_t nClrUsed);

// Bytes of one pixel row, rounded up to whole 32-bit words.
uint64_t DibRowBytes(int64_t nWidth, int nBitCount);

// The bitmap of a .bmp file as a packed DIB: the 40-byte header with biClrUsed set to the
// colour-table entries read (so that DibColorTableSize agrees) and biSizeImage to rows x
// height, the colour table, and all pixel rows. Nothing when the file cannot serve.
std::optional<CDib> ReadLogoBitmap(const std::filesystem::path& path);

// The pixels of a DIB that ReadLogoBitmap gave, as 0xFFRRGGBB, top row first, left to right.
// A colour index beyond the colour table gives black.
std::vector<uint32_t> DibPixelsRgb(const CDib& dib);
