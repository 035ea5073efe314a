#pragma once
// The cells a data table cuts short. An item view draws a cell's text inside the cell less a
// margin at either side (the style's focus-frame margin and one pixel), and elides what does not
// fit; a cell whose text, measured in the table's font, is wider than that room shows "1000...".

#include "platform/Datatbl5.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// One line per cell cut short: "row 0, column 10: 1000000.0 (65 px in 51)".
inline std::vector<std::string> ClippedCells(const CDatatbl5& grid) {
    const QTableWidget* pTable = grid.TableWidget();
    const int nMargin =
        pTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pTable) + 1;
    const QFontMetrics metrics = pTable->fontMetrics();
    std::vector<std::string> clipped;
    for (int r = 0; r < pTable->rowCount(); ++r) {
        for (int c = 0; c < pTable->columnCount(); ++c) {
            const QTableWidgetItem* pItem = pTable->item(r, c);
            if (pItem == nullptr)
                continue;
            const int nText = metrics.horizontalAdvance(pItem->text());
            const int nRoom = pTable->visualItemRect(pItem).width() - 2 * nMargin;
            if (nText > nRoom)
                clipped.push_back("row " + std::to_string(r) + ", column " + std::to_string(c) +
                                  ": " + pItem->text().toStdString() + " (" +
                                  std::to_string(nText) + " px in " + std::to_string(nRoom) + ")");
        }
    }
    return clipped;
}

// What a table looks like as its dialog opens: the widths of its columns, left to right, and the
// cells it cuts short.
struct CTableLook {
    std::vector<int> widths;
    std::vector<std::string> clipped;
};

inline CTableLook TableLook(const CDatatbl5& grid) {
    CTableLook look{{}, ClippedCells(grid)};
    for (int c = 0; c < grid.TableWidget()->columnCount(); ++c)
        look.widths.push_back(grid.TableWidget()->columnWidth(c));
    return look;
}

// A table that opens with a large number shows every cell whole, as it does with the usual
// numbers, and no column narrower than with the usual numbers, but for a pixel: a table gives
// the pixels its width does not share out evenly to its first columns.
inline void ExpectWholeAndNoNarrower(const CTableLook& usual, const CTableLook& large) {
    EXPECT_EQ(usual.clipped, std::vector<std::string>{});
    EXPECT_EQ(large.clipped, std::vector<std::string>{});
    ASSERT_EQ(large.widths.size(), usual.widths.size());
    for (std::size_t c = 0; c < usual.widths.size(); ++c)
        EXPECT_GE(large.widths[c], usual.widths[c] - 1) << "column " << c;
}
