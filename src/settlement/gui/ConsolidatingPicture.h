#pragma once
// The "Layer Undergoing Consolidation" column of the per-layer input grids (creep, undrained
// strength): an empty check box, or a ticked one for a layer that consolidates, before the
// layer's values, which read "N/A" and cannot be edited where the layer does not consolidate.

#include "platform/Datatbl5Variant.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class CDatatbl5;
class QGridLayout;
class QWidget;

QImage ConsolidatingPicture(bool bConsolidates);

// Column 0 the picture, read-only; nValueColumns number columns after it shown in sFormat; no
// header row of the grid's own.
void SetUpLayerGrid(CDatatbl5& grid, int nValueColumns, const QString& sFormat);
// One row per foundation layer 0..nLayers-1: the picture, then values(j).
void FillLayerGrid(CDatatbl5& grid, int nLayers,
                   const std::function<std::vector<CDatatblVariant>(int)>& values);

// The legend beside such a grid: the relation (rich text) in bold across the top, then one row
// per term, the symbol and its meaning.
struct CLegendTerm {
    const char* sSymbol;
    const char* sMeaning;
};
QGridLayout* FormulaLegend(QWidget* pParent, const char* sRelation,
                           const std::vector<CLegendTerm>& terms);
