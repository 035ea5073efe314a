/*
 * Maps palette codes 10..59 to names such as "Brown1" and back, and converts the ten dialog rows
 * between names and codes. It reads and writes the colour file through the INF line helpers and
 * locates palette cells and swatches at fixed fractions of the client area. Names are what the
 * rows hold: codes from a file or from the defaults pass through SetColorRowsFromCodes, which
 * drops codes outside the range. ColorCodesOfRows turns names back into codes by searching all 50.
 */
#include "app/core/SoilColors.h"

#include "app/core/NumberText.h"
#include "app/core/file/InfFiles.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace {
constexpr const char* kFamilies[] = {"Brown", "Green", "Red", "Blue", "Gray"};
constexpr int kFirstCode = 10;
constexpr int kLastCode = 59;
// Left edges of the five family columns as fractions of the client width, indexed by family j in
// CodeAt and SwatchBounds.
constexpr std::array<double, 5> kPaletteColumnX{0.61, 0.685, 0.76, 0.835, 0.905};
constexpr double kSwatchWidth = 0.069;
constexpr double kSwatchPitch = 0.074;
constexpr double kPaletteTop = 0.048;
constexpr double kRowSwatchLeft = 0.28;
constexpr double kRowSwatchRight = 0.38;

// The leading integer of a line as "%d" reads it, if there is one.
std::optional<int> LeadingInteger(const std::string& sLine) {
    const char* pStart = sLine.c_str();
    char* pEnd = nullptr;
    const long nValue = std::strtol(pStart, &pEnd, 10);
    // strtol skips leading blanks and takes a sign, as "%d" does; pEnd stays at the start only
    // when no digits follow.
    if (pEnd == pStart)
        return std::nullopt;
    return static_cast<int>(nValue);
}
} // namespace

std::string ColorNameOfCode(int nCode) {
    if (nCode < kFirstCode || nCode > kLastCode)
        return {};
    const int nIndex = nCode - kFirstCode;
    // Code 37: index 27, family 27 / 10 = 2 ("Red"), shade 27 % 10 + 1 = 8, giving "Red8".
    return kFamilies[nIndex / 10] + IntText(nIndex % 10 + 1);
}

int ColorCodeOfName(const std::string& sName) {
    // A linear search over all 50 names; an empty or unknown name matches none and gives 0.
    for (int nCode = kFirstCode; nCode <= kLastCode; ++nCode) {
        if (ColorNameOfCode(nCode) == sName)
            return nCode;
    }
    return 0;
}

void SetColorRowsFromCodes(CColorRowNames& rows, const std::array<int, kColorSlots>& codes) {
    for (int k = 0; k < kColorSlots; ++k) {
        // A code outside 10..59 gives an empty name, which leaves the row's previous text in
        // place.
        if (std::string sName = ColorNameOfCode(codes[k]); !sName.empty())
            rows[k] = std::move(sName);
    }
}

std::array<int, kColorSlots> ColorCodesOfRows(const CColorRowNames& rows) {
    std::array<int, kColorSlots> codes{};
    for (int k = 0; k < kColorSlots; ++k)
        codes[k] = ColorCodeOfName(rows[k]);
    return codes;
}

CColorRowNames DefaultColorRows(CColorSet eSet) {
    CColorRowNames rows;
    SetColorRowsFromCodes(rows, eSet == CColorSet::Embankment ? kDefaultEmbankColors
                                                              : kDefaultFoundColors);
    return rows;
}

std::filesystem::path ColorFilePath(const std::string& sAppDataDir, CColorSet eSet) {
    return std::filesystem::path(sAppDataDir) /
           (eSet == CColorSet::Foundation ? "ColorFnd.INF" : "ColorEmb.INF");
}

bool ReadColorFile(const std::filesystem::path& path, CColorRowNames& rows) {
    // A line is read up to 99 characters; what follows on a longer line is not a new line.
    const std::vector<int> maxChars(kColorSlots, 99);
    const auto lines = ReadInfLines(path, maxChars);
    if (!lines)
        return false;
    // An empty or missing line keeps the previous value, which is also what reading the last
    // line again at the end of the file gives.
    std::array<int, kColorSlots> codes{};
    int nValue = 0;
    for (int k = 0; k < kColorSlots; ++k) {
        // The lines "12", "", "x", "30" give the codes 12, 12, 12, 30. Because the carried value
        // starts at 0, a first line without a number gives 0, which the row setter ignores.
        if (const auto nRead = LeadingInteger((*lines)[k]))
            nValue = *nRead;
        codes[k] = nValue;
    }
    SetColorRowsFromCodes(rows, codes);
    return true;
}

bool WriteColorFile(const std::filesystem::path& path, const CColorRowNames& rows) {
    std::vector<std::string> lines;
    // A row whose name matches no code is written as 0, which a later read treats as no change to
    // that row.
    for (const int nCode : ColorCodesOfRows(rows))
        lines.push_back(std::to_string(nCode));
    return WriteInfLines(path, lines);
}

// Tests each column's horizontal span first, then the ten pitch bands. A click 0.1 h below the
// palette top lies between 1 and 2 pitches (0.074 h and 0.148 h), so it hits i = 1 and gives code
// 10 + 10 j + 1.
int CPaletteGeometry::CodeAt(double x, double y) const {
    const double w = m_nWidth;
    const double h = m_nHeight;
    const double p = kSwatchPitch * h;
    for (int j = 0; j < 5; ++j) {
        const double left = kPaletteColumnX[j] * w;
        // The left edge is excluded and the right edge included, so an x exactly on a left edge
        // belongs to no cell.
        if (!(left < x && x <= left + kSwatchWidth * w))
            continue;
        for (int i = 0; i < 10; ++i) {
            if (kPaletteTop * h + i * p < y && y <= kPaletteTop * h + (i + 1) * p)
                return kFirstCode + 10 * j + i;
        }
    }
    return 0;
}

std::array<int, 4> CPaletteGeometry::SwatchBounds(int j, int i) const {
    const double w = m_nWidth;
    const double h = m_nHeight;
    const double p = kSwatchPitch * h;
    const double left = kPaletteColumnX[j] * w;
    // The bottom stops at 0.95 of the pitch, leaving a gap before the next shade. With h = 400 the
    // pitch is 29.6 and the top 19.2, so shade 0 ends at 47.32, cut to 47.
    return {static_cast<int>(left), static_cast<int>(kPaletteTop * h + i * p),
            static_cast<int>(left + kSwatchWidth * w),
            static_cast<int>(kPaletteTop * h + (i + 0.95) * p)};
}

std::array<int, 4> CPaletteGeometry::RowSwatchBounds(int k) const {
    // Written out rather than computed, so that each edge cuts to the same pixel as the paint.
    static constexpr double kTop[kColorSlots] = {0.10, 0.17, 0.24, 0.31, 0.38,
                                                 0.45, 0.52, 0.59, 0.66, 0.73};
    static constexpr double kBottom[kColorSlots] = {0.16, 0.23, 0.30, 0.37, 0.44,
                                                    0.51, 0.58, 0.65, 0.72, 0.79};
    // The rows are 0.07 h apart and 0.06 h high; with h = 500, row 0 spans pixels 50 to 80.
    return {static_cast<int>(kRowSwatchLeft * m_nWidth), static_cast<int>(kTop[k] * m_nHeight),
            static_cast<int>(kRowSwatchRight * m_nWidth), static_cast<int>(kBottom[k] * m_nHeight)};
}

std::array<int, 4> CPaletteGeometry::PaletteArea() const {
    // The rightmost column ends at 0.905 + 0.069 = 0.974 w and the last shade at 0.048 + 10 ×
    // 0.074 = 0.788 h, both inside these bounds.
    return {static_cast<int>(0.6 * m_nWidth), static_cast<int>(0.02 * m_nHeight),
            static_cast<int>(0.99 * m_nWidth), static_cast<int>(0.85 * m_nHeight)};
}

std::array<int, 4> CPaletteGeometry::RowSwatchColumn() const {
    // Runs from the first row swatch's top at 0.10 h down past the last one's bottom at 0.79 h.
    return {static_cast<int>(kRowSwatchLeft * m_nWidth), static_cast<int>(0.10 * m_nHeight),
            static_cast<int>(kRowSwatchRight * m_nWidth), static_cast<int>(0.85 * m_nHeight)};
}
