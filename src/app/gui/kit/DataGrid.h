#pragma once
// What the program's data tables (CDatatbl5) share: the steps that begin a fill, numbers read
// back from the cells, read-only number columns with their display formats, a heading band
// above a table in place of the table's own headings, and a window as wide as its numbers.

#include "platform/Datatbl5.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QFrame;
class QGridLayout;
class QLabel;
class QWidget;

// The steps with which every settlement table starts a fill: painting held back, the rows
// cleared, the columns sharing the table's width and "N/A" as the not-applicable text. The
// caller adds its rows and turns painting back on with SetRedraw(true).
CDatatblRows BeginGridFill(CDatatbl5& grid);

// Numbers read back from the editors' data tables. A cell converts as an Automation variant does
// (CDatatblVariant::ToDouble): an empty cell (one the table or the program added and nobody
// typed into) gives 0, a text that is not a number gives nothing, and so does a number the user
// blanked out, which the table keeps as an empty text.
//
// The cell as a number, or nothing.
std::optional<double> GridNumber(CDatatbl5& grid, int nRow, int nColumn);

// Reads rows 0 to values.size() - 1 of a column into values. At the first cell that holds no
// number the user is told "Please enter a number.", as a refused edit field tells it, that cell
// becomes the table's current cell with the focus, and false is returned: the values before it
// are read, the others keep theirs.
bool ReadGridNumbers(CDatatbl5& grid, int nColumn, std::span<double> values);

// The rows of a table that hold numbers to read: those of the layers that consolidate, say, where
// the others show none. Without one, every row.
using CRowsRead = std::function<bool(int nRow)>;

// Whether every cell of rows 0 to nRows - 1 (those read) in the given columns holds a number. At
// the first that holds none, read row by row, the user is told so as ReadGridNumbers tells it,
// that cell becomes current with the focus, and false is returned.
bool GridCellsHoldNumbers(CDatatbl5& grid, int nRows, std::initializer_list<int> columns,
                          const CRowsRead& isRead = {});

// One read-only number column per format ("0.000", "0.0"), replacing the table's columns.
void SetNumberColumns(CDatatbl5& grid, std::initializer_list<const char*> formats);
void SetNumberColumns(CDatatbl5& grid, const std::vector<std::string>& formats);
// nColumns read-only number columns of one format, replacing the table's columns.
void SetNumberColumns(CDatatbl5& grid, int nColumns, const char* sFormat);

// Lays a table out under a framed heading band, which names its columns: the table hides its
// own headings and keeps its row numbers down its side, nNumberWidth pixels wide, with a
// vertical scroll bar always shown. *ppBandGrid receives the band's grid, whose column 0 lies
// over the row numbers, columns 1 to n over the table's n columns (they stretch alike), and
// column n + 1 over the scroll bar. The band is never lower than its wrapped headings need at
// the width it has: the window's minimum height follows its width, and the table gives up the
// room.
QFrame* HeadingBand(CDatatbl5& grid, int nNumberWidth, QGridLayout** ppBandGrid);

// Widens a window as it opens by nShortfall pixels, what its tables lack to show every number
// whole, as far as the screen's available width allows; the tables scroll through the rest. The
// window stays on the screen, and one already wider than the screen keeps its width.
void WidenForColumns(QWidget& window, int nShortfall);
// As a window opens with one table whose columns share its width: the columns keep at least the
// width they open with (CDatatbl5::HoldColumnShares), and the window widens for the numbers.
void WidenForColumns(QWidget& window, CDatatbl5& grid);

// A column heading of a result table: centred, and wrapped when the column is narrower than the
// text; with bRich its symbols' sub- and superscripts are read as rich text.
QLabel* ColumnHeading(const std::string& sText, QWidget* pParent, bool bRich = false,
                      bool bWrap = true);
