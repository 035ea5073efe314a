#pragma once
// The soil colour slots as the colour dialogs show them: each of the ten rows holds the name of
// one of the 50 palette colours ("Brown1" .. "Gray10", codes 10..59), and the project stores
// the code. A name that is none of the 50 stands for no colour (code 0).
//
// The palette is painted and hit on the client area of the dialog at fixed fractions of its
// width and height, so the hit test lives here with the geometry it shares with the paint.
//
// The rows can be kept for later projects in a colour file of the per-user data folder: ten
// lines, the code of each row as a decimal integer.

#include "app/core/VeldoApp.h"

#include <array>
#include <filesystem>
#include <string>

using CColorRowNames = std::array<std::string, kColorSlots>;

// Which of the two colour dialogs: they differ by file, defaults and slot array.
enum class CColorSet { Foundation, Embankment };

// "Brown1" for 10 .. "Gray10" for 59; empty for any other code.
std::string ColorNameOfCode(int nCode);
// The code whose name equals sName exactly (case-sensitive), 0 when none does.
int ColorCodeOfName(const std::string& sName);

// Sets each row to the name of its code; a code outside 10..59 leaves the row as it is.
void SetColorRowsFromCodes(CColorRowNames& rows, const std::array<int, kColorSlots>& codes);
std::array<int, kColorSlots> ColorCodesOfRows(const CColorRowNames& rows);

// The rows of the "&DEFAULT" button, the same as a new project's slots.
CColorRowNames DefaultColorRows(CColorSet eSet);

// "ColorFnd.INF" or "ColorEmb.INF" in the per-user data folder.
std::filesystem::path ColorFilePath(const std::string& sAppDataDir, CColorSet eSet);

// Reads the colour file into the rows: each line's leading integer, read the way "%d" reads it,
// gives its row that colour; a line without one counts as the previous line's value (0 before
// the first), and missing lines repeat the last one read. Values outside 10..59 leave their row
// unchanged. False, with the rows untouched, when the file cannot be opened.
bool ReadColorFile(const std::filesystem::path& path, CColorRowNames& rows);
// Writes the codes of the rows, a row without a valid name as 0. False when it cannot be written.
bool WriteColorFile(const std::filesystem::path& path, const CColorRowNames& rows);

// The palette of the colour dialogs on a client area of w x h pixels: five columns of families
// (left edges at 0.61, 0.685, 0.76, 0.835 and 0.905 of w, each 0.069 w wide) and ten rows of
// shades from 0.048 h down, 0.074 h apart.
struct CPaletteGeometry {
    int m_nWidth = 0;
    int m_nHeight = 0;

    // The code under the click (x, y), or 0 for none. A cell spans its whole row pitch and takes
    // its right and bottom edge but not its left and top edge.
    int CodeAt(double x, double y) const;
    // Pixel bounds (left, top, right, bottom) of the drawn swatch of the family column j (0..4)
    // and shade row i (0..9): 95 % of the pitch high, cut toward zero.
    std::array<int, 4> SwatchBounds(int j, int i) const;
    // Pixel bounds of the swatch of dialog row k (0..9) beside its button.
    std::array<int, 4> RowSwatchBounds(int k) const;
    // The area a pick repaints: the palette, and the column of row swatches.
    std::array<int, 4> PaletteArea() const;
    std::array<int, 4> RowSwatchColumn() const;
};
