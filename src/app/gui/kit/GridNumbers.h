#pragma once
// Numbers read back from the editors' data tables. A cell converts as an Automation variant does
// (CDatatblVariant::ToDouble): an empty cell gives 0, a text that is not a number gives nothing.

#include "platform/Datatbl5.h"

#include <optional>
#include <span>

// The cell as a number, or nothing.
std::optional<double> GridNumber(CDatatbl5& grid, int nRow, int nColumn);

// Reads rows 0 to values.size() - 1 of a column into values. At the first cell that holds no
// number the user is told "Please enter a number.", as a refused edit field tells it, that cell
// becomes the table's current cell with the focus, and false is returned: the values before it
// are read, the others keep theirs.
bool ReadGridNumbers(CDatatbl5& grid, int nColumn, std::span<double> values);
