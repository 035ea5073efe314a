#pragma once
// CDatatbl5: the data table that holds every tabular input and output of the program, and the
// small handle classes through which the dialogs reach its options, rows, columns and cells
// (CDatatbl5::GetRows().InsertRow(-2, values), GetCells().GetCell(r, c).GetValue(), ...).
// Rows and columns count from 0. The handles are cheap values bound to one table.
//
// Columns are laid out by the dialog that owns the table (count, kind, display format such as
// "0.00", read-only, width); headings may hold "\r" to start a second line.
//
// A cell can be typed into unless its column is read-only or of pictures, or the cell is read-only
// or not applicable. Tab and Shift+Tab go, row by row, from one cell that can be typed into to the
// next, also from an open cell editor (which stores its text first), passing over the cells that
// cannot; they leave the table after the last cell to type into and before the first: the focus
// goes on to the next or previous control of the window. A table none of whose cells can be typed
// into (a table of results) they leave at once. The arrows, Page Up/Down, Home and End walk every
// cell. Ctrl+Tab and Ctrl+Shift+Tab leave at once, unless the window takes them for itself (a
// property sheet turns its pages).
//
// The focus coming into the table by the keyboard (Tab, Shift+Tab, an Alt key) lands on its first
// cell that can be typed into, unless the current cell is one, so that what the user types goes
// in. A key typed on a cell that cannot be typed into opens no editor and moves nothing: Space
// acts as a click where a click acts (below), any other character only sounds the bell. A table
// without the focus draws no cell as selected.
//
// Events, raised as Qt signals (the numbers are the event numbers the dialogs bind):
//   19 RowAdded(row)         once for every row that enters: InsertRow, AddRow, the Insert key
//   18 RowDeleted(row)       once for every row that leaves: RemoveRow, the Delete key; never
//                            for ClearRows
//    6 CellChanged(row, col) a user's edit changed a cell's value
//   61 EditDone()            a user's edit was committed (after 6 when the value changed)
//   60 Changed()             the user changed the rows (after 19 or 18 of a user's insert or
//                            delete); the program's own fills never raise 60 or 61
// -602 KeyDown(&key, shift)  a key pressed in the table, before the table acts on it; the
//                            handler may change the (Windows virtual-key) code, 0 swallows it
//   29 RowHeaderClicked(row) the user clicked a row's number, or pressed Space on a cell of a
//                            read-only column
// -605 MouseDown(button, shift, x, y)  a button pressed over the table, x and y in the table's
//                            own coordinates (HitTest turns them into a cell); Space on a
//                            picture cell raises it too, a left button at the cell's middle
// Button codes: 1 left, 2 right, 4 middle; shift state: 1 Shift, 2 Ctrl, 4 Alt.

#include "platform/Colors.h"
#include "platform/Datatbl5Variant.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QTableWidget;
class CDatatbl5;

// Closes the open cell editor of every data table in the window (CDatatbl5::CloseCellEditor):
// what the user typed is stored before an action of the window reads the tables.
void CloseCellEditors(const QWidget& window);

// Whether a key pressed on a cell would type into it: a printable character, without Ctrl, Alt
// or Meta.
bool TypesIntoCell(const QKeyEvent& key);

class CDatatblOptions {
public:
    explicit CDatatblOptions(CDatatbl5* pGrid) : m_pGrid(pGrid) {}
    // TRUE lets the columns share out the table's whole width; a column whose share is narrower
    // than its heading (drawn bold when the column is current) or than the text of one of its
    // cells keeps that width, and the table scrolls when their widths do not fit it.
    void SetFillOption(bool bFill);

private:
    CDatatbl5* m_pGrid;
};

class CDatatblRow {
public:
    CDatatblRow(CDatatbl5* pGrid, int nRow) : m_pGrid(pGrid), m_nRow(nRow) {}
    void SetSelected(bool bSelected);

private:
    CDatatbl5* m_pGrid;
    int m_nRow;
};

class CDatatblRows {
public:
    explicit CDatatblRows(CDatatbl5* pGrid) : m_pGrid(pGrid) {}
    // Removes every row; raises no event.
    void ClearRows();
    // Inserts a row before nPosition (-2, or any position past the end, appends) with one value
    // per column (missing values are empty, extra ones ignored). Returns the new row's index,
    // or -1 when the table is full. Raises RowAdded.
    int InsertRow(int nPosition, const std::vector<CDatatblVariant>& values);
    // Appends a row; as InsertRow(-2, values).
    int AddRow(const std::vector<CDatatblVariant>& values) { return InsertRow(-2, values); }
    // Deletes a row; false (and no event) when there is no such row. Raises RowDeleted. A current
    // cell on that row stays where it was: on the row that moves up into its place, or on the
    // new last row.
    bool RemoveRow(int nRow);
    int GetCount() const;
    CDatatblRow GetItem(int nRow) const { return {m_pGrid, nRow}; }

private:
    CDatatbl5* m_pGrid;
};

class CDatatblColumn {
public:
    enum class Kind { Number, Text, Picture };
    CDatatblColumn(CDatatbl5* pGrid, int nColumn) : m_pGrid(pGrid), m_nColumn(nColumn) {}
    void SetColor(COLORREF crColor);
    void SetHeading(const QString& sHeading);
    void SetKind(Kind eKind);
    // "0", "0.0", "0.00", ...: fixed decimals; "" shows numbers in general form.
    void SetFormat(const QString& sFormat);
    void SetReadOnly(bool bReadOnly);
    void SetWidth(int nPixels);

private:
    CDatatbl5* m_pGrid;
    int m_nColumn;
};

class CDatatblColumns {
public:
    explicit CDatatblColumns(CDatatbl5* pGrid) : m_pGrid(pGrid) {}
    CDatatblColumn GetItem(int nColumn) const { return {m_pGrid, nColumn}; }
    CDatatblColumn GetColumn(int nColumn) const { return {m_pGrid, nColumn}; }

private:
    CDatatbl5* m_pGrid;
};

class CDatatblCell {
public:
    CDatatblCell(CDatatbl5* pGrid, int nRow, int nColumn)
        : m_pGrid(pGrid), m_nRow(nRow), m_nColumn(nColumn) {}
    // The stored value; CDatatblVariant::Invalid() for a cell that does not exist.
    CDatatblVariant GetValue() const;
    void SetValue(const CDatatblVariant& value);
    void SetColor(COLORREF crColor);
    // A read-only cell shows its value and cannot be edited, as a cell of a read-only column.
    void SetReadOnly(bool bReadOnly);
    // A not-applicable cell shows the table's not-applicable text and cannot be edited.
    void SetNotApplicable(bool bNotApplicable);

private:
    CDatatbl5* m_pGrid;
    int m_nRow;
    int m_nColumn;
};

class CDatatblCells {
public:
    explicit CDatatblCells(CDatatbl5* pGrid) : m_pGrid(pGrid) {}
    CDatatblCell GetCell(int nRow, int nColumn) const { return {m_pGrid, nRow, nColumn}; }
    CDatatblCell GetItem(int nRow, int nColumn) const { return {m_pGrid, nRow, nColumn}; }
    void SetNotApplicableText(const QString& sText);
    // The cell under the point (x, y) of the table's own coordinates; -1, -1 when the point is
    // on no cell (headings, empty area, outside).
    void HitTest(int x, int y, int* pnRow, int* pnColumn) const;

private:
    CDatatbl5* m_pGrid;
};

class CDatatbl5 : public QWidget {
    Q_OBJECT

public:
    explicit CDatatbl5(QWidget* pParent = nullptr);
    ~CDatatbl5() override;

    CDatatblOptions GetOptions() { return CDatatblOptions(this); }
    CDatatblRows GetRows() { return CDatatblRows(this); }
    CDatatblColumns GetColumns() { return CDatatblColumns(this); }
    CDatatblCells GetCells() { return CDatatblCells(this); }

    // FALSE holds back painting while a dialog fills the table; TRUE repaints. A fill that clears
    // the rows and leaves no current cell gets back the one it found, where it still stands, so
    // that a keyboard user stays on the cell a key acted on.
    void SetRedraw(bool bRedraw);
    void SetColumnCount(int nColumns);
    int GetColumnCount() const;
    // Most rows the table takes (0: no limit); further inserts are refused.
    void SetMaxRows(int nMaxRows) { m_nMaxRows = nMaxRows; }
    // TRUE lets the user add and remove rows from the keyboard: Insert adds a blank row before
    // the current one (at the end when there is none), whose cells hold no number until typed
    // into; Delete (or Ctrl+Delete) removes the current row; each raises 19 or 18 and then 60.
    // A key pressed in an open cell editor is the editor's and edits no row. Off by default: a
    // table whose rows its dialog lays down keeps them, and the two keys do there what they do in
    // any table cell.
    void SetRowEditKeys(bool bRowEditKeys) { m_bRowEditKeys = bRowEditKeys; }

    // Closes the cell editor that is open, as Enter closes it: the text typed is stored, raising
    // 6 and 61, and the focus goes back to the cell. False when no editor was open. For a window's
    // action that may come while the focus stays in the editor (a key of the window's own, the
    // wheel), so that it never reads the table without what the user typed in it; an editor
    // closes by itself when the focus leaves it.
    bool CloseCellEditor();

    // The first cell, row by row, that the user may type into in a number column and that holds
    // no number: letters typed, or a number blanked out. A cell never filled counts as 0, as it
    // reads; read-only and not-applicable cells are the program's, not the user's. Nothing when
    // every such cell holds a number.
    std::optional<std::pair<int, int>> FirstTypeableCellWithoutNumber() const;
    // Tells the user that a cell holds no number and leaves the focus on it to be mended: by
    // default "Please enter a number.", as a refused field, then the cell current with the focus.
    // A table whose owner words it otherwise (naming the row, say) sets its own refusal.
    void RefuseCell(int nRow, int nColumn);
    void SetCellRefusal(std::function<void(int nRow, int nColumn)> refuse) {
        m_refuseCell = std::move(refuse);
    }
    // Makes a cell the current one and gives the table the focus, as the keyboard would.
    void FocusCell(int nRow, int nColumn);

    // The table view itself, for painting and for tests that act as the user.
    QTableWidget* TableWidget() const { return m_pTable; }

    // The width a column needs to show the text and picture of every cell whole, in pixels.
    int CellTextWidth(int nColumn) const;
    // For a table whose columns share its width under their headings (SetFillOption): from now
    // on no column is narrower than the even share the headings alone leave it at the table's
    // present width. A cell's text that needs more room takes none from the other columns; the
    // table scrolls instead.
    void HoldColumnShares();
    // How many pixels wider such a table would have to be for every column to show its heading
    // and its cells whole, at no less than the width HoldColumnShares holds; 0 when it is wide
    // enough.
    int WidthShortfall() const;

signals:
    void RowAdded(long nRow);
    void RowDeleted(long nRow);
    void CellChanged(long nRow, long nColumn);
    void EditDone();
    void Changed();
    void KeyDown(short* pnKeyCode, short nShift);
    void RowHeaderClicked(long nRow);
    void MouseDown(short nButton, short nShift, long x, long y);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    friend class CDatatblOptions;
    friend class CDatatblRow;
    friend class CDatatblRows;
    friend class CDatatblColumn;
    friend class CDatatblCell;
    friend class CDatatblCells;
    friend class CDatatbl5Delegate;
    friend class CDatatbl5View;

    struct CColumn {
        CDatatblColumn::Kind m_eKind = CDatatblColumn::Kind::Number;
        int m_nDecimals = -1; // -1: general form
        bool m_bReadOnly = false;
        std::optional<COLORREF> m_crColor;
    };
    struct CCell {
        CDatatblVariant m_value;
        std::optional<COLORREF> m_crColor;
        bool m_bReadOnly = false;
        bool m_bNotApplicable = false;
    };

    bool IsCell(int nRow, int nColumn) const;
    // Whether the user may type into the cell (see the top of this file).
    bool IsTypeable(int nRow, int nColumn) const;
    // The first cell, row by row from nFromRow and round to the rows above it, that the user may
    // type into; nothing when there is none.
    std::optional<std::pair<int, int>> FirstTypeableCell(int nFromRow = 0) const;
    // Where Tab (bNext) or Shift+Tab goes from cell (nRow, nColumn): the next or previous cell, row
    // by row, that the user may type into; nothing past the last such cell or before the first.
    std::optional<std::pair<int, int>> TabTarget(int nRow, int nColumn, bool bNext) const;
    int InsertRowAt(int nPosition, const std::vector<CDatatblVariant>& values);
    bool RemoveRowAt(int nRow);
    void ShowCell(int nRow, int nColumn);
    QString DisplayText(int nRow, int nColumn) const;
    // The user typed sText into a cell: store what it means (in a number column a number, a
    // blank as an empty text unless the cell was left empty, anything else as typed), raise 6
    // when it changed, then 61.
    void CommitUserEdit(int nRow, int nColumn, const QString& sText);
    bool HandleKey(QKeyEvent* pKey);
    // Space on a picture cell raises MouseDown at the cell's middle, on a cell of a read-only
    // column RowHeaderClicked of its row; true when it did.
    bool ClickCurrentCell(const QKeyEvent& key);
    // A character typed on a current cell that cannot be typed into: the bell, and true, so that
    // the view neither opens an editor nor jumps to a cell whose text begins with it.
    bool RefuseTyping(const QKeyEvent& key) const;
    // Whether a key takes the focus out of the table, and which way (true: on to the next
    // control): Tab with no cell to type into after the current one, Shift+Tab with none before
    // it, Ctrl with either anywhere.
    std::optional<bool> TabOut(const QKeyEvent& key) const;
    // The focus came into the table: by the keyboard, onto a cell that can be typed into.
    void EnterTable(Qt::FocusReason eReason);
    // Whether the focus is on the table or on an editor of its cells.
    bool HasFocusWithin() const;
    // Moves the focus to the next or previous control of the window, as Tab does outside a table.
    void LeaveTable(bool bNext);
    // The columns share the table's width, each at least as wide as its heading and its cells'
    // text.
    void ShareWidth();
    // What each column needs: its heading's width in bold, and with bCells its cells' text.
    std::vector<int> ColumnNeeds(bool bCells) const;

    QTableWidget* m_pTable;
    std::vector<CColumn> m_columns;
    std::vector<std::vector<CCell>> m_rows;
    QString m_sNotApplicableText = QStringLiteral("N/A");
    int m_nMaxRows = 0;
    bool m_bRowEditKeys = false;
    bool m_bShareWidth = false; // SetFillOption(TRUE)
    // The last cell editor made, until it is deleted; it is open while it has the focus.
    QPointer<QWidget> m_pOpenEditor;
    bool m_bClosing = false;                       // the table is being destroyed
    bool m_bLeaving = false;                       // LeaveTable is handing Tab to the window
    bool m_bFocusingCell = false;                  // FocusCell is giving its cell the focus
    std::optional<std::pair<int, int>> m_heldCell; // the current cell as a fill began
    std::function<void(int, int)> m_refuseCell;
};
