/*
 * Sets up the foundation grid, whose look adds the picture and Poisson's ratio columns, and
 * listens for presses on the grid so that the consolidation data editor opens for the layer whose
 * picture cell was hit.
 */
#include "editors/gui/CSoilPropFoundDlg.h"

#include "app/gui/kit/InputEditors.h"
#include "platform/Datatbl5.h"

namespace {
const CSoilPropDlg::CLook kLook{"IDD_SOIL_PROP_FOUND",
                                "Soil Properties of Foundation",
                                606,
                                362,
                                "Wet Unit\rWeight ,\rGamma\r",
                                true};
} // namespace

CSoilPropFoundDlg::CSoilPropFoundDlg(QWidget* pParent) : CSoilPropDlg(kLook, pParent) {
    connect(m_pGrid, &CDatatbl5::MouseDown, this,
            [this](short, short, long x, long y) { OnGridMouseDown(x, y); });
}

void CSoilPropFoundDlg::OnGridMouseDown(long x, long y) {
    // Any mouse button counts.
    int nRow = -1;
    int nColumn = -1;
    m_pGrid->GetCells().HitTest(static_cast<int>(x), static_cast<int>(y), &nRow, &nColumn);
    // A press outside the picture column, or where the hit test found no row, does nothing;
    // otherwise the row index goes to the consolidation editor as the layer to highlight.
    if (nColumn != kPictureColumn || nRow < 0)
        return;
    OpenInputEditor(CInputEditor::Consolidation, nRow);
}
