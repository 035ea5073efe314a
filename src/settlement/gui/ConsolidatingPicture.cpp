/*
 * Builds the per-layer grids that start with a consolidation check box. ConsolidatingPicture draws
 * the box, SetUpLayerGrid shapes the columns, and FillLayerGrid rebuilds the rows from the
 * project's consolidation flags and a callback that supplies each layer's values. FormulaLegend
 * lays out the legend beside such a grid.
 */
#include "settlement/gui/ConsolidatingPicture.h"

#include "app/core/VeldoApp.h"
#include "platform/Datatbl5.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <QPainter>
#include <QPen>

QImage ConsolidatingPicture(bool bConsolidates) {
    // A 15-pixel square whose border is drawn from 0 to 14, so that the one-pixel pen stays inside
    // the image.
    constexpr int kSize = 15;
    QImage picture(kSize, kSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(0, 0, kSize - 1, kSize - 1);
    if (bConsolidates) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        // Three points make a two-stroke tick, antialiased so that the 2-pixel pen looks smooth at
        // this size.
        const QPointF tick[] = {{3.0, 7.5}, {6.0, 11.0}, {12.0, 3.5}};
        painter.drawPolyline(tick, 3);
    }
    return picture;
}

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

void FillLayerGrid(CDatatbl5& grid, int nLayers,
                   const std::function<std::vector<CDatatblVariant>(int)>& values) {
    // Redraw is off while the rows are rebuilt, and the N/A marks are set only after the rows
    // exist.
    grid.SetRedraw(false);
    CDatatblRows rows = grid.GetRows();
    rows.ClearRows();
    grid.GetOptions().SetFillOption(true);
    grid.GetCells().SetNotApplicableText("N/A");
    for (int j = 0; j < nLayers; ++j) {
        std::vector<CDatatblVariant> row{ConsolidatingPicture(theApp.m_bLayerConsolidates[j] == 1)};
        const std::vector<CDatatblVariant> layerValues = values(j);
        row.insert(row.end(), layerValues.begin(), layerValues.end());
        rows.AddRow(row);
    }
    grid.SetRedraw(true);
    for (int j = 0; j < nLayers; ++j) {
        // Any flag value other than 1 counts as not consolidating, so every value column of such a
        // layer is marked not applicable.
        if (theApp.m_bLayerConsolidates[j] != 1) {
            for (int c = 1; c < grid.GetColumnCount(); ++c) {
                grid.GetCells().GetCell(j, c).SetNotApplicable(true);
            }
        }
    }
}

QGridLayout* FormulaLegend(QWidget* pParent, const char* sRelation,
                           const std::vector<CLegendTerm>& terms) {
    auto rich = [pParent](const QString& sText) {
        auto* pLabel = new QLabel(sText, pParent);
        pLabel->setTextFormat(Qt::RichText);
        return pLabel;
    };
    auto* pLegend = new QGridLayout;
    // The relation spans both columns of row 0; the terms fill rows 1 onward, with nRow advancing
    // after each meaning.
    pLegend->addWidget(rich(QString("<b>%1</b>").arg(sRelation)), 0, 0, 1, 2);
    int nRow = 1;
    for (const CLegendTerm& term : terms) {
        pLegend->addWidget(rich(term.sSymbol), nRow, 0);
        pLegend->addWidget(rich(term.sMeaning), nRow++, 1);
    }
    return pLegend;
}
