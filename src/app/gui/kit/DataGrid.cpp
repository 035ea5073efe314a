#include "app/gui/kit/DataGrid.h"

#include "app/gui/kit/WindowFrame.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {
// A heading band asks for the height its wrapped headings take at the width it has, so that its
// window, narrowed, may not be made lower than they need: the table below, which scrolls, gives
// up the room. A window knows only a minimum size, not a height for its width, so the band asks
// anew whenever its width changes, and the window grows to the new minimum where it is lower.
class CHeadingBandFrame : public QFrame {
public:
    using QFrame::QFrame;

    QSize minimumSizeHint() const override {
        QSize size = QFrame::minimumSizeHint();
        // Before its window first lays it out the band's width means nothing; the narrowest
        // width the window allows is where the headings need the most height.
        size.setHeight(std::max(size.height(), heightForWidth(std::max(width(), size.width()))));
        return size;
    }

protected:
    void resizeEvent(QResizeEvent* pEvent) override {
        QFrame::resizeEvent(pEvent);
        if (pEvent->size().width() != pEvent->oldSize().width())
            updateGeometry();
    }
};

void SetNumberColumn(CDatatbl5& grid, int c, const char* sFormat) {
    CDatatblColumn column = grid.GetColumns().GetColumn(c);
    column.SetKind(CDatatblColumn::Kind::Number);
    column.SetFormat(sFormat);
    column.SetReadOnly(true);
}
} // namespace

void SetNumberColumns(CDatatbl5& grid, std::initializer_list<const char*> formats) {
    grid.SetColumnCount(static_cast<int>(formats.size()));
    int c = 0;
    for (const char* sFormat : formats) {
        SetNumberColumn(grid, c++, sFormat);
    }
}

void SetNumberColumns(CDatatbl5& grid, const std::vector<std::string>& formats) {
    grid.SetColumnCount(static_cast<int>(formats.size()));
    for (std::size_t c = 0; c < formats.size(); ++c) {
        SetNumberColumn(grid, static_cast<int>(c), formats[c].c_str());
    }
}

void SetNumberColumns(CDatatbl5& grid, int nColumns, const char* sFormat) {
    grid.SetColumnCount(nColumns);
    for (int c = 0; c < nColumns; ++c) {
        SetNumberColumn(grid, c, sFormat);
    }
}

QFrame* HeadingBand(CDatatbl5& grid, int nNumberWidth, QGridLayout** ppBandGrid) {
    QTableWidget* pTable = grid.TableWidget();
    pTable->horizontalHeader()->hide();
    pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    pTable->verticalHeader()->setFixedWidth(nNumberWidth);
    pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* pBand = new CHeadingBandFrame(grid.parentWidget());
    pBand->setFrameShape(QFrame::Box);
    auto* pBandGrid = new QGridLayout(pBand);
    pBandGrid->setContentsMargins(0, 2, 0, 2);
    pBandGrid->setHorizontalSpacing(0);
    pBandGrid->setColumnMinimumWidth(0, nNumberWidth);
    const int nColumns = grid.GetColumnCount();
    for (int c = 1; c <= nColumns; ++c) {
        pBandGrid->setColumnStretch(c, 1);
    }
    pBandGrid->setColumnMinimumWidth(nColumns + 1,
                                     pBand->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    *ppBandGrid = pBandGrid;
    return pBand;
}

CDatatblRows BeginGridFill(CDatatbl5& grid) {
    grid.SetRedraw(false);
    CDatatblRows rows = grid.GetRows();
    rows.ClearRows();
    grid.GetOptions().SetFillOption(true);
    grid.GetCells().SetNotApplicableText("N/A");
    return rows;
}

std::optional<double> GridNumber(CDatatbl5& grid, int nRow, int nColumn) {
    return grid.GetCells().GetCell(nRow, nColumn).GetValue().ToDouble();
}

bool ReadGridNumbers(CDatatbl5& grid, int nColumn, std::span<double> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int nRow = static_cast<int>(i);
        const std::optional<double> dValue = GridNumber(grid, nRow, nColumn);
        if (!dValue) {
            grid.RefuseCell(nRow, nColumn);
            return false;
        }
        values[i] = *dValue;
    }
    return true;
}

bool GridCellsHoldNumbers(CDatatbl5& grid, int nRows, std::initializer_list<int> columns,
                          const CRowsRead& isRead) {
    for (int nRow = 0; nRow < nRows; ++nRow) {
        if (isRead && !isRead(nRow))
            continue;
        for (const int nColumn : columns) {
            if (!GridNumber(grid, nRow, nColumn)) {
                grid.RefuseCell(nRow, nColumn);
                return false;
            }
        }
    }
    return true;
}

QLabel* ColumnHeading(const std::string& sText, QWidget* pParent, bool bRich, bool bWrap) {
    auto* pLabel = new QLabel(QString::fromStdString(sText), pParent);
    if (bRich)
        pLabel->setTextFormat(Qt::RichText);
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setWordWrap(bWrap);
    return pLabel;
}

void WidenForColumns(QWidget& window, int nShortfall) {
    const QScreen* pScreen = window.screen();
    if (nShortfall <= 0 || pScreen == nullptr)
        return;
    const QRect available = pScreen->availableGeometry();
    const int nWidth =
        std::min(window.width() + nShortfall, available.width() - kAssumedWindowFrame.width());
    if (nWidth <= window.width())
        return;
    // Grown about its middle, and moved back onto the screen where that takes it off.
    const int nLeft = window.x() - (nWidth - window.width()) / 2;
    window.resize(nWidth, window.height());
    window.move(std::clamp(nLeft, available.left(),
                           available.right() + 1 - kAssumedWindowFrame.width() - nWidth),
                window.y());
}

void WidenForColumns(QWidget& window, CDatatbl5& grid) {
    grid.HoldColumnShares();
    WidenForColumns(window, grid.WidthShortfall());
}
