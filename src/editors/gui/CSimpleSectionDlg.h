#pragma once
// CSimpleSectionDlg: what the two simple geometry editors share (CModifyGeometryEmbankSimpleDlg
// edits the embankment, CModifyGeometryFoundSimpleDlg the foundation of the simple 2D geometry).
// Each edits one column of values in grid 1016, one row per layer, and a field or two; both
// draw the same cross-section from the values being edited and the project's other values:
// full-width foundation bands, the embankment trapezoids, the water, the centre line with its
// symbol, the origin note and mark, and a red warning when a layer's side slopes meet below its
// crest, which also raises m_bTopWarning for the editor's OK.

#include "editors/core/SimpleSection.h"
#include "editors/gui/CSectionDrawingDlg.h"

#include <span>

class CDatatbl5;
class QGridLayout;

class CSimpleSectionDlg : public CSectionDrawingDlg {
public:
    struct CLook {
        const char* pszTemplate;
        const char* pszHelpTopic;
        const char* pszCaption;
        const char* pszLayersButton; // caption of button 1028, which opens the property grid
        const char* pszGridHeading;  // the grid's heading before "[ m ]" or "[ ft ]"
        bool bSymbolAtTop;           // the centre-line symbol at the top of the line, not below
        const char* pszTopWarning;   // the drawing's warning text
    };

    // Number of grid rows, layers of the edited kind.
    int m_nLayerCount = 1;

protected:
    CSimpleSectionDlg(const CLook& look, QWidget* pParent);

    // The values of the grid column in display units, the first m_nLayerCount used.
    virtual std::span<double> GridValues() = 0;
    // The section as the dialog's values and the project's other values give it, SI.
    virtual CSimpleSection EditedSection() const = 0;
    // "&DEFAULT": the value of grid row i, display units.
    virtual double DefaultGridValue(int i) const = 0;
    // The field that TRUNCATE cuts to three decimals, display units.
    virtual double& TruncatedField() = 0;
    // Button 1028: the property grid of the edited layers.
    virtual void OpenLayerProperties() = 0;

    void DoDataExchange(CDataExchange& dx) override;
    // The base, then the focus on the first field of the top frame, where the user types first.
    bool OnInitDialog() override;
    // Fills the grid from GridValues(): heading by the units, one row per layer.
    void FillGrid();
    // Reads the grid into GridValues(); false (the user told) at a cell without a number.
    bool ReadGrid();
    bool GridHasFocus() const;
    // A row of the top frame: a label, the edit nEditId and, beside it, pUnit.
    void AddFieldRow(const char* pszLabel, int nEditId, QWidget* pUnit);

    CDatatbl5* m_pGrid;
    std::string m_sUnitLabel; // static 1021: "[m]" or "[ft]"
    int m_bTopWarning = 0;

private:
    void OnDraw(CDC& dc) override;
    CSectionMapping Mapping() const override;
    void OnGridCellChanged();
    void OnDefault();
    void OnTruncate();
    void OnLayers();

    CLook m_look;
    QGridLayout* m_pFields;
    int m_nFirstFieldId = 0;
    QWidget* m_pLastField = nullptr; // the field AddFieldRow made last
};
