/*
 * Draws the small images that the settlement tables show in their cells: a check box, radio
 * buttons, "N/A" and framed prompts. Input tables draw them on cyan and result tables on a light
 * ground. SetUpLayerGrid shapes a per-layer grid so that its column 0 is a picture. FillLayerGrid
 * then fills that grid from theApp.m_bLayerConsolidates and a callback for each layer. Last,
 * FormulaLabel and FormulaLegend build rich-text labels laid out in a grid.
 */
#include "app/gui/kit/ConsolidatingPicture.h"

#include "app/core/VeldoApp.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/Datatbl5.h"

#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QTableWidget>

#include <string>

namespace {

constexpr QRgb kInputGround = qRgb(0, 255, 255);
constexpr QRgb kResultGround = qRgb(255, 255, 240);

// Any ground other than Input is drawn in the light result colour.
QColor GroundColor(CCellGround eGround) {
    return eGround == CCellGround::Input ? kInputGround : kResultGround;
}

// Each picture starts as an opaque RGB32 image filled with one colour, so nothing behind it shows
// through.
QImage Ground(int nWidth, int nHeight, QColor ground) {
    QImage picture(nWidth, nHeight, QImage::Format_RGB32);
    picture.fill(ground);
    return picture;
}

// Words in a frame, as a button drawn into the cell.
QImage FramedWords(const char* sWords, int nWidth, QColor ground) {
    // Every framed prompt is 30 pixels high; only its width changes.
    QImage picture = Ground(nWidth, 30, ground);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    // Drawn from 1 to width - 2 so that the 1-pixel pen stays inside the image. For a width of 80
    // the frame covers x = 1..78.
    painter.drawRect(1, 1, picture.width() - 3, picture.height() - 3);
    QFont font("Arial");
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    // Word wrap lets longer words break onto a second line within the 30-pixel height.
    painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextWordWrap, sWords);
    return picture;
}

} // namespace

// A 15 × 15 white box. For a layer that consolidates, a tick is drawn through (3, 7.5), (6, 11)
// and (12, 3.5).
QImage ConsolidatingPicture(bool bConsolidates) {
    constexpr int kSize = 15;
    QImage picture = Ground(kSize, kSize, Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    // With a 1-pixel pen, a rectangle of size 14 spans pixels 0 to 14, so the outline runs along
    // the image's edges.
    painter.drawRect(0, 0, kSize - 1, kSize - 1);
    if (bConsolidates) {
        // Antialiasing is turned on only for the tick, which keeps the square border sharp.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        const QPointF tick[] = {{3.0, 7.5}, {6.0, 11.0}, {12.0, 3.5}};
        painter.drawPolyline(tick, 3);
    }
    return picture;
}

// Both circles are centred on (8.5, 8.5) in a 17 × 17 image. The outer circle is 12 pixels across
// and white; the selected dot is 6 pixels across and black.
QImage RadioPicture(bool bSelected, CCellGround eGround) {
    constexpr int kSize = 17;
    QImage picture = Ground(kSize, kSize, GroundColor(eGround));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(2.5, 2.5, 12.0, 12.0));
    if (bSelected) {
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(5.5, 5.5, 6.0, 6.0));
    }
    return picture;
}

QImage NotApplicablePicture(CCellGround eGround) {
    QImage picture = Ground(30, 17, GroundColor(eGround));
    QPainter painter(&picture);
    QFont font("Arial");
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, "N/A");
    return picture;
}

// While Cv is constant the frame stays, but it is empty and grey.
QImage CvTablePicture(bool bCvVaries) {
    if (bCvVaries)
        return FramedWords("CLICK for DATA", 80, QColor(kInputGround));
    return FramedWords("", 80, Qt::lightGray);
}

QImage ModifySubLayersPicture() {
    return FramedWords("Modify sub-layers", 110, QColor(kInputGround));
}

// For nValueColumns = 3 the grid gets 4 columns: a read-only picture in column 0 and number
// columns 1 to 3. The headers are hidden and the columns stretch to the grid's width.
void SetUpLayerGrid(CDatatbl5& grid, int nValueColumns, const QString& sFormat) {
    grid.SetColumnCount(1 + nValueColumns);
    CDatatblColumn picture = grid.GetColumns().GetColumn(0);
    picture.SetKind(CDatatblColumn::Kind::Picture);
    picture.SetReadOnly(true);
    for (int c = 1; c <= nValueColumns; ++c) {
        CDatatblColumn column = grid.GetColumns().GetColumn(c);
        column.SetKind(CDatatblColumn::Kind::Number);
        column.SetFormat(sFormat);
    }
    grid.TableWidget()->horizontalHeader()->hide();
    grid.TableWidget()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

// BeginGridFill stops painting and clears the rows. Each row then gets the check box followed by
// values(j), which is called once per layer. m_bLayerConsolidates must hold at least nLayers
// entries.
void FillLayerGrid(CDatatbl5& grid, int nLayers,
                   const std::function<std::vector<CDatatblVariant>(int)>& values) {
    CDatatblRows rows = BeginGridFill(grid);
    for (int j = 0; j < nLayers; ++j) {
        std::vector<CDatatblVariant> row{ConsolidatingPicture(theApp.m_bLayerConsolidates[j] == 1)};
        const std::vector<CDatatblVariant> layerValues = values(j);
        row.insert(row.end(), layerValues.begin(), layerValues.end());
        rows.AddRow(row);
    }
    // The N/A marks are applied only after every row exists, because the cells they mark must
    // already be there.
    grid.SetRedraw(true);
    for (int j = 0; j < nLayers; ++j) {
        if (theApp.m_bLayerConsolidates[j] != 1) {
            // Column 0 is never marked, so the check box stays visible for every layer.
            for (int c = 1; c < grid.GetColumnCount(); ++c) {
                grid.GetCells().GetCell(j, c).SetNotApplicable(true);
            }
        }
    }
}

QLabel* FormulaLabel(const char* sHtml, QWidget* pParent) {
    // The label is owned by pParent through Qt's parent.
    auto* pLabel = new QLabel(QString::fromUtf8(sHtml), pParent);
    pLabel->setTextFormat(Qt::RichText);
    return pLabel;
}

// The layout is created without a parent, so the caller has to install it. For a relation with two
// terms, the relation fills row 0 across both columns, and the terms take rows 1 and 2.
QGridLayout* FormulaLegend(QWidget* pParent, const char* sRelation,
                           const std::vector<CLegendTerm>& terms) {
    auto* pLegend = new QGridLayout;
    int nRow = 0;
    if (sRelation != nullptr) {
        const std::string sBold = std::string("<b>") + sRelation + "</b>";
        pLegend->addWidget(FormulaLabel(sBold.c_str(), pParent), nRow++, 0, 1, 2);
    }
    for (const CLegendTerm& term : terms) {
        // Top alignment keeps each symbol level with the first line of its meaning when that
        // meaning wraps.
        pLegend->addWidget(FormulaLabel(term.sSymbol, pParent), nRow, 0, Qt::AlignTop);
        pLegend->addWidget(FormulaLabel(term.sMeaning, pParent), nRow++, 1);
    }
    // Only column 1 stretches, so the symbols keep their natural width.
    pLegend->setColumnStretch(1, 1);
    return pLegend;
}
