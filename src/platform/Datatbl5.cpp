#include "platform/Datatbl5.h"

#include "platform/DataExchange.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace {

// Qt keys and the Windows virtual-key codes that the dialogs' key handlers test.
constexpr std::array<std::pair<int, short>, 18> kVirtualKeys = {{
    {Qt::Key_Backspace, 0x08},
    {Qt::Key_Tab, 0x09},
    {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},
    {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},
    {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},
    {Qt::Key_F1, 0x70},
    {Qt::Key_Backtab, 0x09},
}};

short VirtualKeyFromQt(int nKey) {
    for (const auto& [nQt, nVk] : kVirtualKeys) {
        if (nQt == nKey) {
            return nVk;
        }
    }
    // Letters and digits have the same codes as their upper-case ASCII characters.
    if ((nKey >= Qt::Key_0 && nKey <= Qt::Key_9) || (nKey >= Qt::Key_A && nKey <= Qt::Key_Z)) {
        return static_cast<short>(nKey);
    }
    return 0;
}

int QtKeyFromVirtual(short nVk) {
    for (const auto& [nQt, nCode] : kVirtualKeys) {
        if (nCode == nVk) {
            return nQt;
        }
    }
    return nVk; // letters and digits
}

short ShiftState(Qt::KeyboardModifiers modifiers) {
    return static_cast<short>((modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
                              (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
                              (modifiers.testFlag(Qt::AltModifier) ? 4 : 0));
}

// Widens a column whose width was set to less than its heading needs: the heading of the
// current column is drawn bold, and its text must still fit. Columns sharing the table's width
// are fitted together (CDatatbl5::ShareWidth).
void FitHeading(QTableWidget& table, int nColumn) {
    const QHeaderView* pHeader = table.horizontalHeader();
    if (nColumn < 0 || nColumn >= table.columnCount() ||
        pHeader->sectionResizeMode(nColumn) == QHeaderView::Stretch) {
        return;
    }
    const int nBoldWidth = pHeader->sectionSizeHint(nColumn); // measured in the bold face
    if (table.columnWidth(nColumn) < nBoldWidth) {
        table.setColumnWidth(nColumn, nBoldWidth);
    }
}

// How columns share nRoom pixels: each takes an even share of what the others leave, but one
// whose need is greater keeps its need.
struct CShares {
    std::vector<bool> keepsNeed;
    int nShare = 0;
};

CShares ShareOut(int nRoom, const std::vector<int>& needs) {
    CShares shares{std::vector<bool>(needs.size(), false)};
    int nSharing = static_cast<int>(needs.size());
    // A column that keeps its need leaves less to the others: until none of them is too narrow.
    for (bool bNarrowed = true; bNarrowed && nSharing > 0;) {
        bNarrowed = false;
        shares.nShare = nRoom / nSharing;
        for (std::size_t c = 0; c < needs.size(); ++c) {
            if (!shares.keepsNeed[c] && needs[c] > shares.nShare) {
                shares.keepsNeed[c] = true;
                nRoom -= needs[c];
                --nSharing;
                bNarrowed = true;
            }
        }
    }
    return shares;
}

} // namespace

// Edits a cell as the text the user types and hands the text back to the table, which decides
// what it means; the view never writes the cell itself.
class CDatatbl5Delegate : public QStyledItemDelegate {
public:
    explicit CDatatbl5Delegate(CDatatbl5* pGrid) : QStyledItemDelegate(pGrid), m_pGrid(pGrid) {}

    QWidget* createEditor(QWidget* pParent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* pEditor = new QLineEdit(pParent);
        pEditor->setFrame(false);
        m_pGrid->m_pOpenEditor = pEditor;
        return pEditor;
    }

    void setEditorData(QWidget* pEditor, const QModelIndex& index) const override {
        // The full value, not its rounded display.
        static_cast<QLineEdit*>(pEditor)->setText(
            m_pGrid->m_rows[index.row()][index.column()].m_value.ToString());
    }

    void setModelData(QWidget* pEditor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        if (m_pGrid->m_bClosing)
            return;
        m_pGrid->CommitUserEdit(index.row(), index.column(),
                                static_cast<QLineEdit*>(pEditor)->text());
    }

    // A selection drawn in a table without the focus would say that the keys act on it. The view
    // has filled a selected cell with the selection's colour before the cell is drawn: the cell
    // is drawn unselected on the table's own ground.
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!(option.state & QStyle::State_Selected) || m_pGrid->HasFocusWithin()) {
            QStyledItemDelegate::paint(pPainter, option, index);
            return;
        }
        pPainter->fillRect(option.rect, option.palette.brush(QPalette::Base));
        QStyleOptionViewItem unselected = option;
        unselected.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(pPainter, unselected, index);
    }

    // What Enter does in the editor: its text is stored, then it closes.
    void CommitAndClose(QWidget* pEditor) {
        emit commitData(pEditor);
        emit closeEditor(pEditor, QAbstractItemDelegate::NoHint);
    }

protected:
    // Tab in the editor of the last cell would open the first cell's editor: the text is stored
    // and the focus leaves the table instead.
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::KeyPress && pObject->isWidgetType()) {
            if (const std::optional<bool> bNext =
                    m_pGrid->TabOut(*static_cast<QKeyEvent*>(pEvent))) {
                CommitAndClose(static_cast<QWidget*>(pObject));
                m_pGrid->LeaveTable(*bNext);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(pObject, pEvent);
    }

private:
    CDatatbl5* m_pGrid;
};

// The view of the table's cells. Tab and Shift+Tab, on a cell or in its editor, go on to the next
// or previous cell that can be typed into, passing over those that cannot; the arrows still walk
// every cell.
class CDatatbl5View : public QTableWidget {
public:
    explicit CDatatbl5View(CDatatbl5* pGrid) : QTableWidget(pGrid), m_pGrid(pGrid) {}

protected:
    QModelIndex moveCursor(CursorAction eAction, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex current = currentIndex();
        if ((eAction != MoveNext && eAction != MovePrevious) || !current.isValid())
            return QTableWidget::moveCursor(eAction, modifiers);
        // Past the last cell to type into the table has already let the key go (TabOut).
        const std::optional<std::pair<int, int>> cell =
            m_pGrid->TabTarget(current.row(), current.column(), eAction == MoveNext);
        return cell ? model()->index(cell->first, cell->second) : current;
    }

private:
    CDatatbl5* m_pGrid;
};

CDatatbl5::CDatatbl5(QWidget* pParent) : QWidget(pParent), m_pTable(new CDatatbl5View(this)) {
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pTable);
    m_pTable->setItemDelegate(new CDatatbl5Delegate(this));
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    m_pTable->installEventFilter(this);
    m_pTable->viewport()->installEventFilter(this);
    m_pTable->horizontalHeader()->installEventFilter(this);
    connect(m_pTable->verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int nRow) { emit RowHeaderClicked(nRow); });
}

CDatatbl5::~CDatatbl5() {
    // An editor still open would write its text, as it closes with the view, into rows that are
    // already gone and tell an owner that is being destroyed: it closes unwritten.
    m_bClosing = true;
    m_pTable->removeEventFilter(this);
    m_pTable->viewport()->removeEventFilter(this);
    m_pTable->horizontalHeader()->removeEventFilter(this);
    delete m_pTable;
}

void CDatatbl5::SetRedraw(bool bRedraw) {
    m_pTable->setUpdatesEnabled(bRedraw);
    if (!bRedraw) {
        const QModelIndex current = m_pTable->currentIndex();
        m_heldCell = current.isValid() ? std::optional(std::pair{current.row(), current.column()})
                                       : std::nullopt;
        return;
    }
    // A fill ends here: the columns are shared out again for the texts it left.
    if (m_bShareWidth)
        ShareWidth();
    if (m_heldCell && !m_pTable->currentIndex().isValid() &&
        m_heldCell->first < m_pTable->rowCount() && m_heldCell->second < m_pTable->columnCount())
        m_pTable->setCurrentCell(m_heldCell->first, m_heldCell->second);
    m_heldCell.reset();
    m_pTable->viewport()->update();
}

void CDatatbl5::SetColumnCount(int nColumns) {
    m_columns.resize(static_cast<size_t>(std::max(0, nColumns)));
    for (auto& row : m_rows) {
        row.resize(m_columns.size());
    }
    m_pTable->setColumnCount(static_cast<int>(m_columns.size()));
    if (m_bShareWidth)
        ShareWidth();
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        for (int c = 0; c < nColumns; ++c) {
            ShowCell(r, c);
        }
    }
}

int CDatatbl5::GetColumnCount() const {
    return static_cast<int>(m_columns.size());
}

// A column whose share of the table's width is narrower than its heading, as FitHeading measures
// it, or than its cells' text keeps that width and the others share what is left; when the kept
// widths leave the others too little, every column keeps its own and the table scrolls. A table
// whose headings are hidden (a band above names its columns) shares its width evenly.
void CDatatbl5::ShareWidth() {
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    const int nColumns = pHeader->count();
    const std::vector<int> needs =
        pHeader->isHidden() ? std::vector<int>(nColumns, 0) : ColumnNeeds(true);
    const CShares shares = ShareOut(pHeader->width(), needs);
    for (int c = 0; c < nColumns; ++c) {
        const bool bKeeps = shares.keepsNeed[c];
        pHeader->setSectionResizeMode(c, bKeeps ? QHeaderView::Fixed : QHeaderView::Stretch);
        if (bKeeps)
            pHeader->resizeSection(c, needs[c]);
    }
}

std::vector<int> CDatatbl5::ColumnNeeds(bool bCells) const {
    const QHeaderView* pHeader = m_pTable->horizontalHeader();
    std::vector<int> needs;
    for (int c = 0; c < pHeader->count(); ++c) {
        const int nHeading = pHeader->sectionSizeHint(c); // measured in the bold face
        needs.push_back(bCells ? std::max(nHeading, CellTextWidth(c)) : nHeading);
    }
    return needs;
}

int CDatatbl5::CellTextWidth(int nColumn) const {
    // What the view would make the column to fit its contents: every cell through the item
    // delegate, with the text margins and the grid line.
    return static_cast<const QAbstractItemView*>(m_pTable)->sizeHintForColumn(nColumn);
}

void CDatatbl5::HoldColumnShares() {
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    const int nShare = ShareOut(pHeader->width(), ColumnNeeds(false)).nShare;
    // The header stretches no section below its minimum, and a heading's size hint counts it.
    pHeader->setMinimumSectionSize(std::max(pHeader->minimumSectionSize(), nShare));
    ShareWidth();
}

int CDatatbl5::WidthShortfall() const {
    const std::vector<int> needs = ColumnNeeds(true);
    return std::max(0, std::accumulate(needs.begin(), needs.end(), 0) -
                           m_pTable->horizontalHeader()->width());
}

bool CDatatbl5::IsCell(int nRow, int nColumn) const {
    return nRow >= 0 && nRow < static_cast<int>(m_rows.size()) && nColumn >= 0 &&
           nColumn < static_cast<int>(m_columns.size());
}

QString CDatatbl5::DisplayText(int nRow, int nColumn) const {
    const CCell& cell = m_rows[nRow][nColumn];
    const CColumn& column = m_columns[nColumn];
    if (cell.m_bNotApplicable) {
        return m_sNotApplicableText;
    }
    if (cell.m_value.IsNumber() && column.m_nDecimals >= 0) {
        return QString::fromStdString(FormatFixed(*cell.m_value.ToDouble(), column.m_nDecimals));
    }
    return cell.m_value.ToString();
}

void CDatatbl5::ShowCell(int nRow, int nColumn) {
    QTableWidgetItem* pItem = m_pTable->item(nRow, nColumn);
    if (pItem == nullptr) {
        pItem = new QTableWidgetItem;
        m_pTable->setItem(nRow, nColumn, pItem);
    }
    const CCell& cell = m_rows[nRow][nColumn];
    const CColumn& column = m_columns[nColumn];
    pItem->setText(DisplayText(nRow, nColumn));
    const QImage* pPicture = cell.m_bNotApplicable ? nullptr : cell.m_value.Picture();
    pItem->setData(Qt::DecorationRole, pPicture != nullptr ? QVariant(*pPicture) : QVariant());
    pItem->setTextAlignment(column.m_eKind == CDatatblColumn::Kind::Number
                                ? Qt::AlignRight | Qt::AlignVCenter
                                : Qt::AlignLeft | Qt::AlignVCenter);
    const std::optional<COLORREF> crColor = cell.m_crColor ? cell.m_crColor : column.m_crColor;
    pItem->setBackground(crColor ? QBrush(ToQColor(*crColor)) : QBrush());
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IsTypeable(nRow, nColumn)) {
        flags |= Qt::ItemIsEditable;
    }
    pItem->setFlags(flags);
}

bool CDatatbl5::IsTypeable(int nRow, int nColumn) const {
    const CColumn& column = m_columns[nColumn];
    const CCell& cell = m_rows[nRow][nColumn];
    return !column.m_bReadOnly && column.m_eKind != CDatatblColumn::Kind::Picture &&
           !cell.m_bReadOnly && !cell.m_bNotApplicable;
}

std::optional<std::pair<int, int>> CDatatbl5::FirstTypeableCell(int nFromRow) const {
    const int nRows = static_cast<int>(m_rows.size());
    for (int i = 0; i < nRows; ++i) {
        const int r = (nFromRow + i) % nRows;
        for (int c = 0; c < GetColumnCount(); ++c) {
            if (IsTypeable(r, c))
                return std::pair{r, c};
        }
    }
    return std::nullopt;
}

std::optional<std::pair<int, int>> CDatatbl5::TabTarget(int nRow, int nColumn, bool bNext) const {
    const int nColumns = GetColumnCount();
    const int nCells = static_cast<int>(m_rows.size()) * nColumns;
    const int nStep = bNext ? 1 : -1;
    for (int i = nRow * nColumns + nColumn + nStep; i >= 0 && i < nCells; i += nStep) {
        if (IsTypeable(i / nColumns, i % nColumns))
            return std::pair{i / nColumns, i % nColumns};
    }
    return std::nullopt;
}

int CDatatbl5::InsertRowAt(int nPosition, const std::vector<CDatatblVariant>& values) {
    if (m_nMaxRows > 0 && static_cast<int>(m_rows.size()) >= m_nMaxRows) {
        return -1;
    }
    const int nRows = static_cast<int>(m_rows.size());
    const int nRow = nPosition < 0 || nPosition > nRows ? nRows : nPosition;
    std::vector<CCell> cells(m_columns.size());
    for (size_t c = 0; c < cells.size() && c < values.size(); ++c) {
        cells[c].m_value = values[c];
    }
    m_rows.insert(m_rows.begin() + nRow, std::move(cells));
    m_pTable->insertRow(nRow);
    for (int c = 0; c < GetColumnCount(); ++c) {
        ShowCell(nRow, c);
    }
    emit RowAdded(nRow);
    return nRow;
}

bool CDatatbl5::RemoveRowAt(int nRow) {
    if (nRow < 0 || nRow >= static_cast<int>(m_rows.size())) {
        return false;
    }
    const int nCurrentRow = m_pTable->currentRow();
    const int nCurrentColumn = m_pTable->currentColumn();
    m_pTable->removeRow(nRow);
    m_rows.erase(m_rows.begin() + nRow);
    // The view lays its rows out again only when it next gets to it, and repaints them from
    // there. When a repaint of the window is already due (an owner that redraws on every key,
    // over the table), that layout runs inside the repaint and the repaint it asks for is lost:
    // the removed row and the rows below stay painted where they stood. Laid out now, the
    // whole view is repainted with the rest.
    m_pTable->doItemsLayout();
    // The view puts the current cell on the row above a removed current row; the user's place
    // is where the row was, on the row that moved up into it, so that removing again takes the
    // next row down.
    if (nCurrentRow == nRow && !m_rows.empty()) {
        m_pTable->setCurrentCell(std::min(nRow, static_cast<int>(m_rows.size()) - 1),
                                 nCurrentColumn);
    }
    emit RowDeleted(nRow);
    return true;
}

void CDatatbl5::CommitUserEdit(int nRow, int nColumn, const QString& sText) {
    if (!IsCell(nRow, nColumn)) {
        return;
    }
    CCell& cell = m_rows[nRow][nColumn];
    CDatatblVariant value(sText);
    if (m_columns[nColumn].m_eKind == CDatatblColumn::Kind::Number) {
        // A number column keeps numbers as numbers; what is not a number stays as typed. A
        // number the user blanked out is an empty text, which is no number either, so that the
        // readers refuse it as they refuse letters instead of taking an empty cell's 0. A cell
        // never filled (one the program left empty) stays empty when left blank.
        const std::optional<double> dNumber = value.ToDouble();
        if (sText.trimmed().isEmpty()) {
            value = cell.m_value.IsEmpty() ? CDatatblVariant() : CDatatblVariant(QString());
        } else if (dNumber) {
            value = *dNumber;
        }
    }
    const bool bChanged = !(cell.m_value == value);
    cell.m_value = value;
    ShowCell(nRow, nColumn);
    if (m_bShareWidth)
        ShareWidth(); // a longer number takes its room
    if (bChanged) {
        emit CellChanged(nRow, nColumn);
    }
    emit EditDone();
}

bool CDatatbl5::HandleKey(QKeyEvent* pKey) {
    short nCode = VirtualKeyFromQt(pKey->key());
    if (nCode == 0) {
        return false;
    }
    const short nOriginal = nCode;
    emit KeyDown(&nCode, ShiftState(pKey->modifiers()));
    if (nCode == 0) {
        return true; // the handler swallowed the key
    }
    // A key pressed in an open cell editor is the editor's: one it leaves alone (Insert) reaches
    // the table here and edits no row.
    const bool bRowEditKeys = m_bRowEditKeys && !(m_pOpenEditor && m_pOpenEditor->hasFocus());
    if (bRowEditKeys && nCode == 0x2D) { // a new row before the current one, or at the end
        // Its cells hold no number until the user types one: a row left blank is refused
        // where it is read, not taken as a point at 0.
        const std::vector<CDatatblVariant> blanks(m_columns.size(), CDatatblVariant(QString()));
        if (InsertRowAt(m_pTable->currentRow(), blanks) >= 0) {
            emit Changed();
        }
        return true;
    }
    // Delete, or Ctrl+Delete as well, removes the current row; Shift+Delete is left alone.
    const Qt::KeyboardModifiers modifiers = pKey->modifiers() & ~Qt::KeypadModifier;
    if (bRowEditKeys && nCode == 0x2E &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier)) {
        if (RemoveRowAt(m_pTable->currentRow())) {
            emit Changed();
        }
        return true;
    }
    if (nCode != nOriginal) {
        // The handler turned the key into another one: the table acts on that one instead.
        QKeyEvent replaced(QEvent::KeyPress, QtKeyFromVirtual(nCode), pKey->modifiers());
        QApplication::sendEvent(m_pTable, &replaced);
        return true;
    }
    // Ctrl+Home and Ctrl+End go to the first and the last cell with the selection, as every other
    // key that moves the current cell does; the view would move the current cell alone, leaving
    // the highlight behind.
    const bool bHome = pKey->key() == Qt::Key_Home;
    if ((bHome || pKey->key() == Qt::Key_End) && modifiers == Qt::ControlModifier &&
        m_pTable->rowCount() > 0 && m_pTable->columnCount() > 0) {
        m_pTable->setCurrentCell(bHome ? 0 : m_pTable->rowCount() - 1,
                                 bHome ? 0 : m_pTable->columnCount() - 1,
                                 QItemSelectionModel::ClearAndSelect);
        return true;
    }
    return false;
}

bool CDatatbl5::ClickCurrentCell(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Space || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const QModelIndex current = m_pTable->currentIndex();
    if (!current.isValid())
        return false;
    const CColumn& column = m_columns[current.column()];
    // What a table offers to the mouse alone, Space offers too, as a push button takes Space for
    // its click: a tick box or a choice drawn in a cell is clicked at the cell's middle, and a
    // cell that is only read clicks its row's number.
    if (column.m_eKind == CDatatblColumn::Kind::Picture) {
        const QPoint at = m_pTable->viewport()->mapTo(this, m_pTable->visualRect(current).center());
        emit MouseDown(1, 0, at.x(), at.y());
        return true;
    }
    if (column.m_bReadOnly) {
        emit RowHeaderClicked(current.row());
        return true;
    }
    return false;
}

bool TypesIntoCell(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString sText = key.text();
    return !sText.isEmpty() && sText.front().isPrint();
}

bool CDatatbl5::RefuseTyping(const QKeyEvent& key) const {
    const QModelIndex current = m_pTable->currentIndex();
    if (!current.isValid() || IsTypeable(current.row(), current.column()) || !TypesIntoCell(key))
        return false;
    QApplication::beep();
    return true;
}

std::optional<bool> CDatatbl5::TabOut(const QKeyEvent& key) const {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    bool bNext = true;
    if (key.key() == Qt::Key_Backtab ||
        (key.key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)))
        bNext = false;
    else if (key.key() != Qt::Key_Tab)
        return std::nullopt;
    // No window's shortcut took Ctrl+Tab; a table with nothing (more) to type has nothing to stop
    // at, and one without a current cell no place to go on from.
    const QModelIndex current = m_pTable->currentIndex();
    if ((modifiers & Qt::ControlModifier) || !current.isValid() ||
        !TabTarget(current.row(), current.column(), bNext))
        return bNext;
    return std::nullopt;
}

void CDatatbl5::LeaveTable(bool bNext) {
    // The view walks its cells on Tab for as long as it navigates by it; without that, Tab does
    // what it does in any control of the window.
    m_bLeaving = true;
    m_pTable->setTabKeyNavigation(false);
    QKeyEvent tab(QEvent::KeyPress, bNext ? Qt::Key_Tab : Qt::Key_Backtab,
                  bNext ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(m_pTable, &tab);
    m_pTable->setTabKeyNavigation(true);
    m_bLeaving = false;
}

void CDatatbl5::EnterTable(Qt::FocusReason eReason) {
    const QModelIndex current = m_pTable->currentIndex();
    // A window coming back to the front keeps the user's place; as it first shows, it has none.
    const bool bByKeyboard = eReason == Qt::TabFocusReason || eReason == Qt::BacktabFocusReason ||
                             eReason == Qt::ShortcutFocusReason ||
                             (eReason == Qt::ActiveWindowFocusReason && !current.isValid());
    if (!bByKeyboard || m_bFocusingCell ||
        (current.isValid() && IsTypeable(current.row(), current.column())))
        return;
    // Back on a tick or a choice, the user stays on the row they were on.
    if (const std::optional<std::pair<int, int>> cell =
            FirstTypeableCell(current.isValid() ? current.row() : 0))
        m_pTable->setCurrentCell(cell->first, cell->second);
}

bool CDatatbl5::HasFocusWithin() const {
    return m_pTable->hasFocus() || (m_pOpenEditor && m_pOpenEditor->hasFocus());
}

std::optional<std::pair<int, int>> CDatatbl5::FirstTypeableCellWithoutNumber() const {
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            if (m_columns[c].m_eKind == CDatatblColumn::Kind::Number && IsTypeable(r, c) &&
                !m_rows[r][c].m_value.ToDouble())
                return std::pair{r, c};
        }
    }
    return std::nullopt;
}

void CDatatbl5::RefuseCell(int nRow, int nColumn) {
    if (m_refuseCell) {
        m_refuseCell(nRow, nColumn);
        return;
    }
    AfxMessageBox(kNotNumberPrompt, MB_ICONEXCLAMATION);
    FocusCell(nRow, nColumn);
}

void CDatatbl5::FocusCell(int nRow, int nColumn) {
    m_pTable->setCurrentCell(nRow, nColumn);
    m_bFocusingCell = true;
    m_pTable->setFocus(Qt::TabFocusReason);
    m_bFocusingCell = false;
}

bool CDatatbl5::CloseCellEditor() {
    if (!m_pOpenEditor || m_pOpenEditor->isHidden())
        return false; // none made, or closed and waiting to be deleted
    static_cast<CDatatbl5Delegate*>(m_pTable->itemDelegate())->CommitAndClose(m_pOpenEditor);
    return true;
}

bool CDatatbl5::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == m_pTable->horizontalHeader() && pEvent->type() == QEvent::Resize &&
        m_bShareWidth) {
        ShareWidth();
    }
    if (pWatched == m_pTable && pEvent->type() == QEvent::KeyPress && !m_bLeaving) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (HandleKey(pKey))
            return true;
        if (ClickCurrentCell(*pKey))
            return true;
        if (const std::optional<bool> bNext = TabOut(*pKey)) {
            LeaveTable(*bNext);
            return true;
        }
        return RefuseTyping(*pKey);
    }
    if (pWatched == m_pTable &&
        (pEvent->type() == QEvent::FocusIn || pEvent->type() == QEvent::FocusOut)) {
        if (pEvent->type() == QEvent::FocusIn)
            EnterTable(static_cast<QFocusEvent*>(pEvent)->reason());
        m_pTable->viewport()->update(); // its selection shows or hides
    }
    if (pWatched == m_pTable->viewport() && pEvent->type() == QEvent::MouseButtonPress) {
        const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        const QPoint at = m_pTable->viewport()->mapTo(this, pMouse->position().toPoint());
        const short nButton = pMouse->button() == Qt::LeftButton    ? 1
                              : pMouse->button() == Qt::RightButton ? 2
                                                                    : 4;
        emit MouseDown(nButton, ShiftState(pMouse->modifiers()), at.x(), at.y());
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void CloseCellEditors(const QWidget& window) {
    for (CDatatbl5* pGrid : window.findChildren<CDatatbl5*>())
        pGrid->CloseCellEditor();
}

void CDatatblOptions::SetFillOption(bool bFill) {
    m_pGrid->m_bShareWidth = bFill;
    m_pGrid->m_pTable->horizontalHeader()->setSectionResizeMode(bFill ? QHeaderView::Stretch
                                                                      : QHeaderView::Interactive);
    if (bFill)
        m_pGrid->ShareWidth();
}

void CDatatblRow::SetSelected(bool bSelected) {
    if (m_nRow < 0 || m_nRow >= m_pGrid->m_pTable->rowCount()) {
        return;
    }
    QItemSelectionModel* pSelection = m_pGrid->m_pTable->selectionModel();
    const QModelIndex index = m_pGrid->m_pTable->model()->index(m_nRow, 0);
    pSelection->select(index,
                       (bSelected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                           QItemSelectionModel::Rows);
}

void CDatatblRows::ClearRows() {
    m_pGrid->m_rows.clear();
    m_pGrid->m_pTable->setRowCount(0);
}

int CDatatblRows::InsertRow(int nPosition, const std::vector<CDatatblVariant>& values) {
    return m_pGrid->InsertRowAt(nPosition == -2 ? -1 : nPosition, values);
}

bool CDatatblRows::RemoveRow(int nRow) {
    return m_pGrid->RemoveRowAt(nRow);
}

int CDatatblRows::GetCount() const {
    return static_cast<int>(m_pGrid->m_rows.size());
}

void CDatatblColumn::SetColor(COLORREF crColor) {
    if (m_nColumn < 0 || m_nColumn >= m_pGrid->GetColumnCount()) {
        return;
    }
    m_pGrid->m_columns[m_nColumn].m_crColor = crColor;
    for (int r = 0; r < m_pGrid->GetRows().GetCount(); ++r) {
        m_pGrid->ShowCell(r, m_nColumn);
    }
}

void CDatatblColumn::SetHeading(const QString& sHeading) {
    if (m_nColumn < 0 || m_nColumn >= m_pGrid->GetColumnCount()) {
        return;
    }
    QString sLines = sHeading;
    sLines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar('\r'), QChar('\n'));
    m_pGrid->m_pTable->setHorizontalHeaderItem(m_nColumn, new QTableWidgetItem(sLines));
    if (m_pGrid->m_bShareWidth)
        m_pGrid->ShareWidth();
    else
        FitHeading(*m_pGrid->m_pTable, m_nColumn);
}

void CDatatblColumn::SetKind(Kind eKind) {
    if (m_nColumn >= 0 && m_nColumn < m_pGrid->GetColumnCount()) {
        m_pGrid->m_columns[m_nColumn].m_eKind = eKind;
    }
}

void CDatatblColumn::SetFormat(const QString& sFormat) {
    if (m_nColumn < 0 || m_nColumn >= m_pGrid->GetColumnCount()) {
        return;
    }
    const qsizetype nPoint = sFormat.indexOf(QChar('.'));
    m_pGrid->m_columns[m_nColumn].m_nDecimals =
        sFormat.isEmpty() ? -1 : (nPoint < 0 ? 0 : static_cast<int>(sFormat.size() - nPoint - 1));
}

void CDatatblColumn::SetReadOnly(bool bReadOnly) {
    if (m_nColumn >= 0 && m_nColumn < m_pGrid->GetColumnCount()) {
        m_pGrid->m_columns[m_nColumn].m_bReadOnly = bReadOnly;
    }
}

void CDatatblColumn::SetWidth(int nPixels) {
    m_pGrid->m_pTable->setColumnWidth(m_nColumn, nPixels);
    FitHeading(*m_pGrid->m_pTable, m_nColumn);
}

CDatatblVariant CDatatblCell::GetValue() const {
    if (!m_pGrid->IsCell(m_nRow, m_nColumn)) {
        return CDatatblVariant::Invalid();
    }
    return m_pGrid->m_rows[m_nRow][m_nColumn].m_value;
}

void CDatatblCell::SetValue(const CDatatblVariant& value) {
    if (m_pGrid->IsCell(m_nRow, m_nColumn)) {
        m_pGrid->m_rows[m_nRow][m_nColumn].m_value = value;
        m_pGrid->ShowCell(m_nRow, m_nColumn);
    }
}

void CDatatblCell::SetColor(COLORREF crColor) {
    if (m_pGrid->IsCell(m_nRow, m_nColumn)) {
        m_pGrid->m_rows[m_nRow][m_nColumn].m_crColor = crColor;
        m_pGrid->ShowCell(m_nRow, m_nColumn);
    }
}

void CDatatblCell::SetReadOnly(bool bReadOnly) {
    if (m_pGrid->IsCell(m_nRow, m_nColumn)) {
        m_pGrid->m_rows[m_nRow][m_nColumn].m_bReadOnly = bReadOnly;
        m_pGrid->ShowCell(m_nRow, m_nColumn);
    }
}

void CDatatblCell::SetNotApplicable(bool bNotApplicable) {
    if (m_pGrid->IsCell(m_nRow, m_nColumn)) {
        m_pGrid->m_rows[m_nRow][m_nColumn].m_bNotApplicable = bNotApplicable;
        m_pGrid->ShowCell(m_nRow, m_nColumn);
    }
}

void CDatatblCells::SetNotApplicableText(const QString& sText) {
    m_pGrid->m_sNotApplicableText = sText;
    for (int r = 0; r < m_pGrid->GetRows().GetCount(); ++r) {
        for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) {
            m_pGrid->ShowCell(r, c);
        }
    }
}

void CDatatblCells::HitTest(int x, int y, int* pnRow, int* pnColumn) const {
    const QWidget* pViewport = m_pGrid->m_pTable->viewport();
    const QPoint at = pViewport->mapFrom(m_pGrid, QPoint(x, y));
    int nRow = -1;
    int nColumn = -1;
    if (pViewport->rect().contains(at)) {
        nRow = m_pGrid->m_pTable->rowAt(at.y());
        nColumn = m_pGrid->m_pTable->columnAt(at.x());
    }
    if (nRow < 0 || nColumn < 0) {
        nRow = -1;
        nColumn = -1;
    }
    *pnRow = nRow;
    *pnColumn = nColumn;
}
