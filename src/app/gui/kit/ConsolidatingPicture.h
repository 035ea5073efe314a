#pragma once
// The cell pictures of the settlement tables: the check box of the "Layer Undergoing
// Consolidation" column, the radio buttons of a layer's state and drainage, the "N/A" of a layer
// that does not consolidate, and the framed prompts that open a layer's Cv table or sub-layers.
// The input tables draw them on a cyan ground, the result tables on a light one. The per-layer
// input grids (creep, undrained strength) show the check box before the layer's values, which
// read "N/A" and cannot be edited where the layer does not consolidate.

#include "platform/Datatbl5Variant.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class CDatatbl5;
class QGridLayout;
class QLabel;
class QWidget;

// An empty check box, or a ticked one for a layer that consolidates.
QImage ConsolidatingPicture(bool bConsolidates);
// The ground of a cell picture: cyan in the input tables, light in the read-only result tables.
enum class CCellGround { Input, Result };
// A selected or an empty radio button.
QImage RadioPicture(bool bSelected, CCellGround eGround = CCellGround::Input);
// "N/A": a radio choice that means nothing for the layer.
QImage NotApplicablePicture(CCellGround eGround = CCellGround::Input);
// The framed words "CLICK for DATA" while Cv varies with time, an empty grey framed bar while it
// is constant.
QImage CvTablePicture(bool bCvVaries);
// The framed words "Modify sub-layers".
QImage ModifySubLayersPicture();

// Column 0 the picture, read-only; nValueColumns number columns after it shown in sFormat; no
// header row of the grid's own.
void SetUpLayerGrid(CDatatbl5& grid, int nValueColumns, const QString& sFormat);
// One row per foundation layer 0..nLayers-1: the picture, then values(j).
void FillLayerGrid(CDatatbl5& grid, int nLayers,
                   const std::function<std::vector<CDatatblVariant>(int)>& values);

// A label that shows sHtml (sub- and superscripts, Greek letters) as rich text.
QLabel* FormulaLabel(const char* sHtml, QWidget* pParent);

// The legend of a relation: the relation (rich text) in bold across the top unless sRelation is
// null, then one row per term, the symbol and its meaning (rich text), the meanings taking the
// free width.
struct CLegendTerm {
    const char* sSymbol;
    const char* sMeaning;
};
QGridLayout* FormulaLegend(QWidget* pParent, const char* sRelation,
                           const std::vector<CLegendTerm>& terms);
