/*
 * Reads table cells as numbers, and reads a column into an array that stops with a message at the
 * first cell that will not convert.
 */
#include "app/gui/kit/GridNumbers.h"

#include "platform/MessageBox.h"

#include <QTableWidget>

std::optional<double> GridNumber(CDatatbl5& grid, int nRow, int nColumn) {
    return grid.GetCells().GetCell(nRow, nColumn).GetValue().ToDouble();
}

bool ReadGridNumbers(CDatatbl5& grid, int nColumn, std::span<double> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Row i of the table fills values[i], so the span's size sets how many rows are read.
        const int nRow = static_cast<int>(i);
        const std::optional<double> dValue = GridNumber(grid, nRow, nColumn);
        if (!dValue) {
            AfxMessageBox("Please enter a number.", MB_ICONEXCLAMATION);
            grid.TableWidget()->setCurrentCell(nRow, nColumn);
            grid.TableWidget()->setFocus(Qt::OtherFocusReason);
            return false;
        }
        values[i] = *dValue;
    }
    return true;
}
