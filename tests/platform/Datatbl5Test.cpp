#include "platform/Datatbl5.h"
#include "support/ClippedCells.h"
#include "support/GridTyping.h"
#include "support/PaintedPixels.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// A shown two-column number table that writes every event it raises into a log.
class Datatbl5Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_grid.SetColumnCount(2);
        m_grid.resize(400, 300);
        m_grid.show();
        m_grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_grid));
        auto log = [this](std::string sEvent) { m_log.push_back(std::move(sEvent)); };
        QObject::connect(&m_grid, &CDatatbl5::RowAdded,
                         [log](long r) { log("19:" + std::to_string(r)); });
        QObject::connect(&m_grid, &CDatatbl5::RowDeleted,
                         [log](long r) { log("18:" + std::to_string(r)); });
        QObject::connect(&m_grid, &CDatatbl5::CellChanged, [log](long r, long c) {
            log("6:" + std::to_string(r) + "," + std::to_string(c));
        });
        QObject::connect(&m_grid, &CDatatbl5::EditDone, [log] { log("61"); });
        QObject::connect(&m_grid, &CDatatbl5::Changed, [log] { log("60"); });
        QObject::connect(&m_grid, &CDatatbl5::RowHeaderClicked,
                         [log](long r) { log("29:" + std::to_string(r)); });
    }

    void Fill(const std::vector<double>& xs) {
        m_grid.SetRedraw(false);
        m_grid.GetOptions().SetFillOption(true);
        m_grid.GetRows().ClearRows();
        for (double x : xs) {
            m_grid.GetRows().InsertRow(-2, {x, x * 10});
        }
        m_grid.SetRedraw(true);
    }

    // Types text into a cell as a user does and presses Enter.
    void TypeIntoCell(int nRow, int nColumn, const QString& sText) {
        ::TypeIntoCell(m_grid, nRow, nColumn, sText, Qt::Key_Return);
    }

    double Number(int nRow, int nColumn) {
        return m_grid.GetCells().GetCell(nRow, nColumn).GetValue().ToDouble().value_or(-999);
    }

    CDatatbl5 m_grid;
    std::vector<std::string> m_log;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(Datatbl5Fixture, RaisesOneRowEventPerProgrammaticRowAndNoneOnClear) {
    Fill({1, 2, 3});
    EXPECT_EQ(m_log, (Log{"19:0", "19:1", "19:2"}));
    m_log.clear();

    EXPECT_EQ(m_grid.GetRows().InsertRow(1, {7.0, 70.0}), 1);
    EXPECT_EQ(m_grid.GetRows().AddRow({9.0}), 4);
    EXPECT_TRUE(m_grid.GetRows().RemoveRow(0));
    EXPECT_FALSE(m_grid.GetRows().RemoveRow(10));
    EXPECT_EQ(m_log, (Log{"19:1", "19:4", "18:0"}));
    // Rows kept their order: 7 (inserted), 2, 3, 9 (appended, its second cell empty).
    EXPECT_EQ(Number(0, 0), 7);
    EXPECT_EQ(Number(1, 0), 2);
    EXPECT_EQ(Number(3, 0), 9);
    EXPECT_TRUE(m_grid.GetCells().GetCell(3, 1).GetValue().IsEmpty());
    m_log.clear();

    m_grid.GetRows().ClearRows();
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_grid.GetRows().GetCount(), 0);
}

TEST_F(Datatbl5Fixture, UserEditRaisesCellChangedThenEditDone) {
    Fill({1, 2});
    m_log.clear();
    TypeIntoCell(1, 0, "2.75");
    EXPECT_EQ(m_log, (Log{"6:1,0", "61"}));
    EXPECT_EQ(Number(1, 0), 2.75);
    EXPECT_TRUE(m_grid.GetCells().GetCell(1, 0).GetValue().IsNumber());
    m_log.clear();

    TypeIntoCell(1, 0, "2.75"); // the same value: committed, not changed
    EXPECT_EQ(m_log, (Log{"61"}));
    m_log.clear();

    TypeIntoCell(0, 1, "abc"); // kept as typed; it is not a number
    EXPECT_EQ(m_log, (Log{"6:0,1", "61"}));
    EXPECT_EQ(m_grid.GetCells().GetCell(0, 1).GetValue().ToString(), "abc");
    EXPECT_FALSE(m_grid.GetCells().GetCell(0, 1).GetValue().ToDouble().has_value());

    m_log.clear();

    TypeIntoCell(0, 0, ""); // a number blanked out is no number, as letters are none
    EXPECT_EQ(m_log, (Log{"6:0,0", "61"}));
    EXPECT_TRUE(m_grid.GetCells().GetCell(0, 0).GetValue().IsText());
    EXPECT_FALSE(m_grid.GetCells().GetCell(0, 0).GetValue().ToDouble().has_value());
    EXPECT_EQ(m_grid.TableWidget()->item(0, 0)->text(), "");
}

// A row the Insert key adds holds cells without a number until the user types one, as a number
// the user or the program put there and the user blanked out does; a number typed in is kept.
TEST_F(Datatbl5Fixture, ABlankCellIsNoNumberWhetherInsertedOrBlankedOut) {
    m_grid.SetRowEditKeys(true);
    Fill({1, 2});
    QTableWidget* pTable = m_grid.TableWidget();
    pTable->setCurrentCell(1, 0);
    QTest::keyClick(pTable, Qt::Key_Insert);
    ASSERT_EQ(m_grid.GetRows().GetCount(), 3);
    m_log.clear();

    TypeIntoCell(1, 0, " "); // an editor opened on the inserted cell and left blank changes nothing
    EXPECT_EQ(m_log, (Log{"61"}));
    TypeIntoCell(0, 1, "  ");
    EXPECT_EQ(m_log, (Log{"61", "6:0,1", "61"}));
    TypeIntoCell(1, 1, "0");

    const struct {
        int nRow, nColumn;
        std::optional<double> expected;
    } cells[] = {
        {1, 0, std::nullopt}, // inserted, left blank
        {1, 1, 0.0},          // inserted, a 0 typed in
        {0, 1, std::nullopt}, // the program's 10, blanked out by the user
        {2, 1, 20.0},         // the program's, untouched
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.nRow << "," << c.nColumn);
        EXPECT_EQ(m_grid.GetCells().GetCell(c.nRow, c.nColumn).GetValue().ToDouble(), c.expected);
        EXPECT_EQ(pTable->item(c.nRow, c.nColumn)->text().isEmpty(), !c.expected);
    }
}

// Rows 1, 2, 3 with the cell of row 1, column 1 current. Where the table lets the keys edit
// rows, Insert adds an empty row before the current one and Delete, or Ctrl+Delete, removes the
// current row, each raising its row event and then 60; the current cell stays in its place.
// Shift+Delete edits no row; nor does any of the keys where the table does not let them,
// which leave the cells as they were.
TEST_F(Datatbl5Fixture, InsertAndDeleteKeysEditRowsOnlyWhereTheTableLetsThem) {
    const struct {
        bool bRowEditKeys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Log log;
        std::vector<QString> firstColumn;
        int nCurrentRow;
    } cases[] = {
        {true, Qt::Key_Delete, Qt::NoModifier, {"18:1", "60"}, {"1", "3"}, 1},
        {true, Qt::Key_Delete, Qt::KeypadModifier, {"18:1", "60"}, {"1", "3"}, 1},
        {true, Qt::Key_Delete, Qt::ControlModifier, {"18:1", "60"}, {"1", "3"}, 1},
        {true, Qt::Key_Delete, Qt::ShiftModifier, {}, {"1", "2", "3"}, 1},
        {true, Qt::Key_Insert, Qt::NoModifier, {"19:1", "60"}, {"1", "", "2", "3"}, 2},
        {false, Qt::Key_Delete, Qt::NoModifier, {}, {"1", "2", "3"}, 1},
        {false, Qt::Key_Delete, Qt::ControlModifier, {}, {"1", "2", "3"}, 1},
        {false, Qt::Key_Insert, Qt::NoModifier, {}, {"1", "2", "3"}, 1},
    };
    QTableWidget* pTable = m_grid.TableWidget();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bRowEditKeys << " " << c.key << " " << c.modifiers);
        m_grid.SetRowEditKeys(c.bRowEditKeys);
        Fill({1, 2, 3});
        pTable->setFocus();
        pTable->setCurrentCell(1, 1);
        m_log.clear();
        QTest::keyClick(pTable, c.key, c.modifiers);
        EXPECT_EQ(m_log, c.log);
        std::vector<QString> firstColumn;
        for (int r = 0; r < m_grid.GetRows().GetCount(); ++r)
            firstColumn.push_back(m_grid.GetCells().GetCell(r, 0).GetValue().ToString());
        EXPECT_EQ(firstColumn, c.firstColumn);
        EXPECT_EQ(pTable->currentRow(), c.nCurrentRow);
        EXPECT_EQ(pTable->currentColumn(), 1);
        EXPECT_EQ(Number(0, 1), 10) << "no cell was edited";
        EXPECT_EQ(pTable->indexWidget(pTable->currentIndex()), nullptr) << "no cell editor opened";
    }
}

// With a cell's editor open the keys are the editor's: Delete and Ctrl+Delete delete text at
// the cursor, Insert does nothing there, and no row comes or goes.
TEST_F(Datatbl5Fixture, RowKeysInAnOpenCellEditorEditNoRow) {
    m_grid.SetRowEditKeys(true);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString sLeft;
    } cases[] = {{Qt::Key_Delete, Qt::NoModifier, "4.75"},
                 {Qt::Key_Delete, Qt::ControlModifier, ".75"},
                 {Qt::Key_Insert, Qt::NoModifier, "24.75"}};
    QTableWidget* pTable = m_grid.TableWidget();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " " << c.modifiers);
        Fill({1, 2, 3});
        pTable->setFocus();
        pTable->setCurrentCell(1, 0);
        pTable->editItem(pTable->item(1, 0));
        auto* pEditor = qobject_cast<QLineEdit*>(pTable->indexWidget(pTable->currentIndex()));
        ASSERT_NE(pEditor, nullptr);
        pEditor->setText("24.75");
        pEditor->setCursorPosition(0);
        m_log.clear();
        QTest::keyClick(pEditor, c.key, c.modifiers);
        EXPECT_EQ(pEditor->text(), c.sLeft);
        EXPECT_TRUE(m_log.empty());
        EXPECT_EQ(m_grid.GetRows().GetCount(), 3);
        QTest::keyClick(pEditor, Qt::Key_Escape);
    }
    // Closed, the editor leaves the keys to the table again.
    QTest::keyClick(pTable, Qt::Key_Insert);
    EXPECT_EQ(m_grid.GetRows().GetCount(), 4);
}

// A table destroyed with a cell's editor open (its dialog closed under it) drops the typed text:
// its rows are going, and no cell event reaches an owner that is going too.
TEST(Datatbl5, ClosesAnOpenEditorUnwrittenWhenDestroyed) {
    auto* pGrid = new CDatatbl5;
    pGrid->SetColumnCount(2);
    pGrid->GetRows().InsertRow(-2, {1.0, 2.0});
    pGrid->show();
    pGrid->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pGrid));
    int nEvents = 0;
    QObject::connect(pGrid, &CDatatbl5::CellChanged, [&nEvents] { ++nEvents; });
    QObject::connect(pGrid, &CDatatbl5::EditDone, [&nEvents] { ++nEvents; });
    QTableWidget* pTable = pGrid->TableWidget();
    pTable->setCurrentCell(0, 0);
    pTable->editItem(pTable->item(0, 0));
    auto* pEditor = qobject_cast<QLineEdit*>(pTable->indexWidget(pTable->currentIndex()));
    ASSERT_NE(pEditor, nullptr);
    pEditor->setText("7");
    delete pGrid;
    EXPECT_EQ(nEvents, 0);
}

// The handler sees every key before the table acts on it: Delete while its row is still there.
TEST_F(Datatbl5Fixture, KeyHandlerSeesAndMayChangeTheKeyCode) {
    m_grid.SetRowEditKeys(true);
    Fill({1, 2});
    std::vector<short> seen;
    bool bSwallow = true;
    QObject::connect(&m_grid, &CDatatbl5::KeyDown, [&](short* pnKey, short nShift) {
        seen.push_back(*pnKey);
        seen.push_back(nShift);
        seen.push_back(static_cast<short>(m_grid.GetRows().GetCount()));
        if (bSwallow) {
            *pnKey = 0;
        }
    });
    m_log.clear();
    QTableWidget* pTable = m_grid.TableWidget();
    pTable->setCurrentCell(0, 0);
    QTest::keyClick(pTable, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(pTable, Qt::Key_Delete);
    EXPECT_EQ(seen, (std::vector<short>{0x2D, 1, 2, 0x2E, 0, 2}));
    EXPECT_TRUE(m_log.empty()); // swallowed: no row inserted or removed
    EXPECT_EQ(m_grid.GetRows().GetCount(), 2);

    bSwallow = false;
    seen.clear();
    QTest::keyClick(pTable, Qt::Key_Down);
    EXPECT_EQ(seen, (std::vector<short>{0x28, 0, 2}));
    EXPECT_EQ(pTable->currentRow(), 1); // the table went on with the key
    seen.clear();
    QTest::keyClick(pTable, Qt::Key_Delete);
    EXPECT_EQ(seen, (std::vector<short>{0x2E, 0, 2}));
    EXPECT_EQ(m_log, (Log{"18:1", "60"}));
}

TEST_F(Datatbl5Fixture, RefusesRowsBeyondItsCapacity) {
    m_grid.SetMaxRows(2);
    m_grid.SetRowEditKeys(true);
    Fill({1, 2, 3});
    EXPECT_EQ(m_log, (Log{"19:0", "19:1"}));
    EXPECT_EQ(m_grid.GetRows().GetCount(), 2);
    EXPECT_EQ(m_grid.GetRows().InsertRow(0, {5.0}), -1);
    m_log.clear();
    m_grid.TableWidget()->setCurrentCell(0, 0);
    QTest::keyClick(m_grid.TableWidget(), Qt::Key_Insert);
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_grid.GetRows().GetCount(), 2);
}

TEST_F(Datatbl5Fixture, ShowsFormatsHeadingsColoursAndNotApplicableCells) {
    m_grid.GetColumns().GetItem(0).SetFormat("0.00");
    m_grid.GetColumns().GetColumn(1).SetHeading("Z\r[ m ]");
    m_grid.GetColumns().GetItem(1).SetColor(RGB(0, 255, 255));
    Fill({1.2345, -0.005});
    m_grid.GetCells().SetNotApplicableText("N/A");
    m_grid.GetCells().GetCell(1, 1).SetNotApplicable(true);
    m_grid.GetCells().GetItem(0, 1).SetColor(RGB(0x4F, 0xFF, 0x50));

    QTableWidget* pTable = m_grid.TableWidget();
    EXPECT_EQ(pTable->item(0, 0)->text(), "1.23");
    EXPECT_EQ(Number(0, 0), 1.2345); // the value keeps its digits
    EXPECT_EQ(pTable->item(0, 1)->text(), "12.345");
    EXPECT_EQ(pTable->horizontalHeaderItem(1)->text(), "Z\n[ m ]");
    EXPECT_EQ(pTable->item(1, 1)->text(), "N/A");
    EXPECT_FALSE(pTable->item(1, 1)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(pTable->item(1, 0)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(pTable->item(0, 1)->background().color(), QColor(0x4F, 0xFF, 0x50));
    EXPECT_EQ(pTable->item(1, 1)->background().color(), QColor(0, 255, 255));

    pTable->selectAll();
    m_grid.GetRows().GetItem(0).SetSelected(false);
    EXPECT_FALSE(pTable->item(0, 1)->isSelected());
    EXPECT_TRUE(pTable->item(1, 0)->isSelected());

    m_grid.GetColumns().GetItem(0).SetReadOnly(true);
    m_grid.GetCells().GetCell(0, 0).SetValue(3.0);
    EXPECT_FALSE(pTable->item(0, 0)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(pTable->item(0, 0)->text(), "3.00");
}

TEST_F(Datatbl5Fixture, ReportsRowHeaderClicksAndMouseDownCells) {
    Fill({1, 2, 3});
    m_log.clear();
    QTableWidget* pTable = m_grid.TableWidget();
    QHeaderView* pRows = pTable->verticalHeader();
    QCoreApplication::processEvents(); // lets the view lay out its row numbers
    QTest::mouseClick(
        pRows->viewport(), Qt::LeftButton, {},
        QPoint(pRows->width() / 2, pRows->sectionViewportPosition(2) + pRows->sectionSize(2) / 2));
    EXPECT_EQ(m_log, (Log{"29:2"}));

    std::vector<long> down;
    QObject::connect(&m_grid, &CDatatbl5::MouseDown,
                     [&](short nButton, short nShift, long x, long y) {
                         down = {nButton, nShift, x, y};
                     });
    const QRect cell = pTable->visualItemRect(pTable->item(1, 1));
    QTest::mousePress(pTable->viewport(), Qt::RightButton, Qt::ControlModifier, cell.center());
    // A button left held would make the next test's clicks part of this one.
    QTest::mouseRelease(pTable->viewport(), Qt::RightButton, Qt::ControlModifier, cell.center());
    ASSERT_EQ(down.size(), 4u);
    EXPECT_EQ(down[0], 2);
    EXPECT_EQ(down[1], 2);
    int nRow = 0;
    int nColumn = 0;
    m_grid.GetCells().HitTest(down[2], down[3], &nRow, &nColumn);
    EXPECT_EQ(nRow, 1);
    EXPECT_EQ(nColumn, 1);
    m_grid.GetCells().HitTest(1, 1, &nRow, &nColumn); // the corner button, not a cell
    EXPECT_EQ(nRow, -1);
    EXPECT_EQ(nColumn, -1);
}

// Space does what a click does where only a click acts: on a picture cell it raises MouseDown at
// that cell, on a cell of a read-only column it clicks the row's number; in a cell the user types
// into, or one made read-only alone, it raises neither. A character typed where nothing can be
// typed opens no editor, changes no cell and moves to no cell, not even to one whose text begins
// with it ("3" to the 3 and the 30 below).
TEST_F(Datatbl5Fixture, AKeyOnACellThatCannotBeTypedIntoActsOnlyAsAClick) {
    enum class CKind { Typeable, ReadOnlyColumn, ReadOnlyCell, NotApplicable, Picture };
    Fill({1, 2, 3});
    m_grid.GetColumns().GetColumn(0).SetKind(CDatatblColumn::Kind::Picture);
    std::vector<std::pair<int, int>> clicked;
    QObject::connect(&m_grid, &CDatatbl5::MouseDown, [&](short nButton, short, long x, long y) {
        int nRow = -1;
        int nColumn = -1;
        m_grid.GetCells().HitTest(static_cast<int>(x), static_cast<int>(y), &nRow, &nColumn);
        EXPECT_EQ(nButton, 1);
        clicked.emplace_back(nRow, nColumn);
    });
    QTableWidget* pTable = m_grid.TableWidget();
    pTable->setFocus();
    const struct {
        const char* pszCase;
        CKind eKind;
        Qt::Key key;
        std::vector<std::pair<int, int>> clicked;
        Log log;
    } cases[] = {
        {"Space on a picture", CKind::Picture, Qt::Key_Space, {{0, 0}}, {}},
        {"Space on a read-only column", CKind::ReadOnlyColumn, Qt::Key_Space, {}, {"29:0"}},
        {"Space on a read-only cell", CKind::ReadOnlyCell, Qt::Key_Space, {}, {}},
        {"Space on a cell not applicable", CKind::NotApplicable, Qt::Key_Space, {}, {}},
        {"Space on a cell to type into", CKind::Typeable, Qt::Key_Space, {}, {}},
        {"3 on a picture", CKind::Picture, Qt::Key_3, {}, {}},
        {"3 on a read-only column", CKind::ReadOnlyColumn, Qt::Key_3, {}, {}},
        {"3 on a read-only cell", CKind::ReadOnlyCell, Qt::Key_3, {}, {}},
        {"3 on a cell not applicable", CKind::NotApplicable, Qt::Key_3, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        m_grid.GetColumns().GetColumn(1).SetReadOnly(c.eKind == CKind::ReadOnlyColumn);
        m_grid.GetCells().GetCell(0, 1).SetReadOnly(c.eKind == CKind::ReadOnlyCell);
        m_grid.GetCells().GetCell(0, 1).SetNotApplicable(c.eKind == CKind::NotApplicable);
        const int nColumn = c.eKind == CKind::Picture ? 0 : 1;
        pTable->setCurrentCell(0, nColumn);
        clicked.clear();
        m_log.clear();
        QTest::keyClick(pTable, c.key);
        EXPECT_EQ(clicked, c.clicked);
        EXPECT_EQ(m_log, c.log);
        if (c.eKind == CKind::Typeable) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the editor it opened
            continue;
        }
        EXPECT_EQ(pTable->indexWidget(pTable->currentIndex()), nullptr) << "an editor opened";
        EXPECT_EQ(pTable->currentRow(), 0);
        EXPECT_EQ(pTable->currentColumn(), nColumn);
        EXPECT_EQ(Number(0, 0), 1);
        EXPECT_EQ(Number(0, 1), 10);
    }
}

// A row removed under the current cell leaves the current cell in its place, on the row that
// moved up into it or, for the last row, on the new last row; a current cell on another row
// stays with its row.
// The cell drawn as selected is the current one, however a key moved it there.
TEST_F(Datatbl5Fixture, TheSelectionFollowsTheCurrentCellOfEveryKey) {
    Fill({1, 2, 3});
    QTableWidget* pTable = m_grid.TableWidget();
    pTable->setFocus();
    pTable->setCurrentCell(0, 0);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::pair<int, int> cell;
    } cases[] = {{Qt::Key_Down, Qt::NoModifier, {1, 0}},
                 {Qt::Key_End, Qt::ControlModifier, {2, 1}},
                 {Qt::Key_Home, Qt::ControlModifier, {0, 0}},
                 {Qt::Key_End, Qt::NoModifier, {0, 1}}};
    for (const auto& c : cases) {
        QTest::keyClick(pTable, c.key, c.modifiers);
        const QModelIndexList selected = pTable->selectionModel()->selectedIndexes();
        ASSERT_EQ(selected.size(), 1) << c.key;
        EXPECT_EQ(std::pair(selected[0].row(), selected[0].column()), c.cell) << c.key;
        EXPECT_EQ(std::pair(pTable->currentRow(), pTable->currentColumn()), c.cell) << c.key;
    }
}

TEST_F(Datatbl5Fixture, ACurrentCellOnARemovedRowStaysInItsPlace) {
    const struct {
        int nCurrentRow;
        int nRemovedRow;
        int nCurrentAfter;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {2, 0, 1}, {0, 2, 0}};
    QTableWidget* pTable = m_grid.TableWidget();
    for (const auto& c : cases) {
        Fill({1, 2, 3});
        pTable->setCurrentCell(c.nCurrentRow, 1);
        ASSERT_TRUE(m_grid.GetRows().RemoveRow(c.nRemovedRow));
        EXPECT_EQ(pTable->currentRow(), c.nCurrentAfter) << c.nCurrentRow << " " << c.nRemovedRow;
        EXPECT_EQ(pTable->currentColumn(), 1);
    }
    Fill({1});
    pTable->setCurrentCell(0, 0);
    m_grid.GetRows().RemoveRow(0);
    EXPECT_EQ(pTable->currentRow(), -1) << "no row is left to be current";
}

// A window of 600 x 400 pixels holding a two-column table, with rows (x, 10 x).
class Datatbl5Painting : public ::testing::Test {
protected:
    void Lay(const QRect& place, std::initializer_list<double> xs) {
        m_window.resize(600, 400);
        m_grid.setGeometry(place);
        m_grid.SetColumnCount(2);
        for (double x : xs)
            m_grid.GetRows().AddRow({x, x * 10});
    }
    ::testing::AssertionResult Show() {
        m_window.show();
        m_window.activateWindow();
        return QTest::qWaitForWindowActive(&m_window) ? ::testing::AssertionSuccess()
                                                      : ::testing::AssertionFailure();
    }

    QWidget m_window;
    CDatatbl5 m_grid{&m_window};
};

// A dialog that redraws its window on every key of the table, over part of the table, has a
// repaint due when Delete takes the first row: the rows below must be painted where they now
// stand, not left where they stood.
TEST_F(Datatbl5Painting, RowsBelowARemovedRowArePaintedWhereTheyNowStand) {
    Lay(QRect(100, 50, 225, 290), {1.0, 2.0, 3.0});
    m_grid.SetRowEditKeys(true);
    QObject::connect(&m_grid, &CDatatbl5::KeyDown, [this] { m_window.update(0, 0, 150, 400); });
    ASSERT_TRUE(Show());
    QTableWidget* pTable = m_grid.TableWidget();
    pTable->setFocus();
    pTable->setCurrentCell(0, 0);
    QCoreApplication::processEvents();
    QTest::keyClick(pTable, Qt::Key_Delete);
    ASSERT_EQ(m_grid.GetRows().GetCount(), 2);
    EXPECT_TRUE(PaintedAsItIs(*pTable->viewport()));
}

// A table without the focus draws no cell as selected, as if the keys went to it: its current
// cell, selected as a key made it current, shows the selection only while the table has the
// focus.
TEST_F(Datatbl5Painting, ATableWithoutTheFocusDrawsNoSelection) {
    Lay(QRect(0, 0, 300, 200), {1.0, 2.0});
    auto* pButton = new QPushButton("&Next", &m_window);
    pButton->setGeometry(310, 0, 80, 30);
    ASSERT_TRUE(Show());
    QTableWidget* pTable = m_grid.TableWidget();
    pTable->setCurrentCell(0, 1);
    ASSERT_TRUE(pTable->item(0, 1)->isSelected());
    const QRect cell = pTable->visualItemRect(pTable->item(0, 1));
    const QColor ground = pTable->palette().color(QPalette::Active, QPalette::Base);
    const auto shown = [&] {
        QCoreApplication::processEvents();
        return pTable->viewport()->grab().toImage().pixelColor(cell.left() + 3, cell.center().y());
    };
    for (const bool bTableFocused : {false, true, false}) {
        SCOPED_TRACE(bTableFocused ? "the table focused" : "the button focused");
        if (bTableFocused)
            pTable->setFocus(Qt::MouseFocusReason);
        else
            pButton->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(shown() != ground, bTableFocused);
    }
}

// The heading of the current column is drawn bold: a column given a width, before or after its
// heading, is at least as wide as the heading's longest line in bold; a wider one keeps its width.
TEST_F(Datatbl5Fixture, AColumnIsAtLeastAsWideAsItsHeadingInBold) {
    QFont bold = m_grid.TableWidget()->horizontalHeader()->font();
    bold.setBold(true);
    const int nBoldText = QFontMetrics(bold).horizontalAdvance("Consolidation");
    CDatatblColumn first = m_grid.GetColumns().GetItem(0);
    first.SetHeading("Consolidation\r\nData");
    first.SetWidth(40);
    EXPECT_GT(m_grid.TableWidget()->columnWidth(0), nBoldText);
    CDatatblColumn second = m_grid.GetColumns().GetItem(1);
    second.SetWidth(40);
    second.SetHeading("Consolidation\rData");
    EXPECT_GT(m_grid.TableWidget()->columnWidth(1), nBoldText);
    first.SetWidth(300);
    EXPECT_EQ(m_grid.TableWidget()->columnWidth(0), 300);
}

// Columns that share the table's width: one whose share is narrower than its heading in bold
// keeps the heading's width, the others share the rest alike and the table is filled; once the
// table is wide enough, all share alike again.
TEST_F(Datatbl5Fixture, ASharedColumnIsAtLeastAsWideAsItsHeadingInBold) {
    QHeaderView* pHeader = m_grid.TableWidget()->horizontalHeader();
    m_grid.SetColumnCount(4);
    m_grid.GetOptions().SetFillOption(true);
    m_grid.GetColumns().GetItem(0).SetHeading("Layer\rUndergoing\rConsolidation");
    const int nHeading = pHeader->sectionSizeHint(0);
    const int nAround = m_grid.width() - pHeader->width();
    const auto widths = [this, pHeader](int nTableWidth) {
        m_grid.resize(nTableWidth, 300);
        QCoreApplication::processEvents();
        EXPECT_EQ(pHeader->length(), pHeader->width()) << "the columns fill the table";
        std::vector<int> columns;
        for (int c = 0; c < 4; ++c)
            columns.push_back(m_grid.TableWidget()->columnWidth(c));
        return columns;
    };
    // An even share three quarters of the heading's width.
    std::vector<int> narrow = widths(nAround + 3 * nHeading);
    EXPECT_EQ(narrow[0], nHeading);
    for (int c = 2; c < 4; ++c)
        EXPECT_NEAR(narrow[c], narrow[1], 1) << c;
    // An even share wider than the heading.
    std::vector<int> wide = widths(nAround + 5 * nHeading);
    for (int c = 1; c < 4; ++c)
        EXPECT_NEAR(wide[c], wide[0], 1) << c;
}

// Columns that share the table's width keep the width of their cells' text too, after a fill and
// after the user's edit: a long number takes its room from the others. Held at the shares they
// have by their headings, the others give up nothing and the table scrolls instead; widened by
// its shortfall, the table shows every column whole and scrolls no more.
TEST_F(Datatbl5Fixture, ASharedColumnIsAtLeastAsWideAsItsCellsText) {
    QTableWidget* pTable = m_grid.TableWidget();
    m_grid.SetColumnCount(4);
    m_grid.GetOptions().SetFillOption(true);
    const auto fill = [this](const QString& sLong) {
        m_grid.SetRedraw(false);
        m_grid.GetRows().ClearRows();
        for (double x : {1.0, 2.0})
            m_grid.GetRows().AddRow({x, sLong, x, x});
        m_grid.SetRedraw(true);
        QCoreApplication::processEvents();
    };
    const auto scrolls = [pTable] { return pTable->horizontalScrollBar()->maximum() > 0; };
    fill("1.5");
    const CTableLook opening = TableLook(m_grid);
    const int nShare = opening.widths[0];
    for (int c = 1; c < 4; ++c)
        EXPECT_NEAR(opening.widths[c], nShare, 1) << c;

    fill("123456789.123456789");
    EXPECT_GT(pTable->columnWidth(1), nShare);
    EXPECT_EQ(TableLook(m_grid).clipped, std::vector<std::string>{});
    EXPECT_FALSE(scrolls());
    TypeIntoCell(1, 2, "987654321.987654321");
    EXPECT_EQ(TableLook(m_grid).clipped, std::vector<std::string>{});
    EXPECT_FALSE(scrolls());

    // Held: no column narrower than it opened, so the table scrolls to show both numbers.
    m_grid.HoldColumnShares();
    QCoreApplication::processEvents();
    ExpectWholeAndNoNarrower(opening, TableLook(m_grid));
    EXPECT_TRUE(scrolls());
    ASSERT_GT(m_grid.WidthShortfall(), 0);
    m_grid.resize(m_grid.width() + m_grid.WidthShortfall(), m_grid.height());
    QCoreApplication::processEvents();
    EXPECT_FALSE(scrolls());
    EXPECT_EQ(m_grid.WidthShortfall(), 0);
    ExpectWholeAndNoNarrower(opening, TableLook(m_grid));
}

TEST(Datatbl5Variant, ConvertsToNumbersWithoutThrowing) {
    QImage picture(2, 2, QImage::Format_RGB32);
    struct Case {
        CDatatblVariant value;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {CDatatblVariant(1.5), 1.5},
        {CDatatblVariant(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        {CDatatblVariant(-std::numeric_limits<double>::infinity()), std::nullopt},
        {CDatatblVariant(), 0.0},
        {CDatatblVariant(" 2.5e1 "), 25.0},
        {CDatatblVariant("+3"), 3.0},
        {CDatatblVariant("-0.125"), -0.125},
        {CDatatblVariant("abc"), std::nullopt},
        {CDatatblVariant("1.5x"), std::nullopt},
        {CDatatblVariant(""), std::nullopt},
        {CDatatblVariant("nan"), std::nullopt},
        {CDatatblVariant("1e999"), std::nullopt},
        {CDatatblVariant(picture), std::nullopt},
        {CDatatblVariant::Invalid(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToDouble(), c.expected) << c.value.ToString().toStdString();
    }
}

TEST(Datatbl5Variant, MissingCellIsNotANumber) {
    CDatatbl5 grid;
    grid.SetColumnCount(1);
    grid.GetRows().AddRow({1.0});
    EXPECT_TRUE(grid.GetCells().GetCell(1, 0).GetValue().IsInvalid());
    EXPECT_FALSE(grid.GetCells().GetCell(0, 3).GetValue().ToDouble().has_value());
}
