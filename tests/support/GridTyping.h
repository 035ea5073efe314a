#pragma once
// Typing into a data-table cell as a user does: the cell is made current, its editor opened and
// the text typed. TypeIntoOpenCell leaves the editor open, as a user who has not pressed Enter
// yet; TypeIntoCell then leaves it with a key (Tab by default, which goes on to the next cell;
// Enter stores the text and stays).

#include "platform/Datatbl5.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// Returns the cell's editor, nullptr (a test failure) when the cell opened none.
inline QLineEdit* TypeIntoOpenCell(CDatatbl5& grid, int nRow, int nColumn, const QString& sText) {
    QTableWidget* pTable = grid.TableWidget();
    pTable->setFocus();
    pTable->setCurrentCell(nRow, nColumn);
    pTable->editItem(pTable->item(nRow, nColumn));
    auto* pEditor =
        qobject_cast<QLineEdit*>(pTable->indexWidget(pTable->model()->index(nRow, nColumn)));
    EXPECT_NE(pEditor, nullptr) << "no cell editor open";
    if (pEditor)
        pEditor->setText(sText);
    return pEditor;
}

inline void TypeIntoCell(CDatatbl5& grid, int nRow, int nColumn, const QString& sText,
                         Qt::Key leave = Qt::Key_Tab) {
    QLineEdit* pEditor = TypeIntoOpenCell(grid, nRow, nColumn, sText);
    ASSERT_NE(pEditor, nullptr);
    QTest::keyClick(pEditor, leave);
    QCoreApplication::processEvents(); // the view commits and closes its editor queued
}

// Where a refusal leaves the user: on that cell, the table's current one, with the focus.
inline void ExpectCurrentCell(CDatatbl5& grid, int nRow, int nColumn) {
    const QTableWidget* pTable = grid.TableWidget();
    EXPECT_EQ(pTable->currentRow(), nRow);
    EXPECT_EQ(pTable->currentColumn(), nColumn);
    EXPECT_TRUE(pTable->hasFocus());
}

// Presses and releases the left button over a cell, as a user's click.
inline void PressCell(CDatatbl5& grid, int nRow, int nColumn) {
    QTableWidget* pTable = grid.TableWidget();
    pTable->scrollToItem(pTable->item(nRow, nColumn));
    const QRect cell = pTable->visualItemRect(pTable->item(nRow, nColumn));
    QTest::mousePress(pTable->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(pTable->viewport(), Qt::LeftButton, {}, cell.center());
}
