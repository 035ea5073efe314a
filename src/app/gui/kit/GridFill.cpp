/*
 * Readies a table for refilling and returns its emptied rows for the caller to add to.
 */
#include "app/gui/kit/GridFill.h"

CDatatblRows BeginGridFill(CDatatbl5& grid) {
    grid.SetRedraw(false);
    CDatatblRows rows = grid.GetRows();
    rows.ClearRows();
    grid.GetOptions().SetFillOption(true);
    grid.GetCells().SetNotApplicableText("N/A");
    return rows;
}
