#pragma once
// CBoundaryPage: the window of one soil boundary page, embankment layer or foundation soil; the
// behaviour is the page core's (app/core/BoundaryPage.h), which this class serves as its
// point table (on the data table 1148) and its view. One design for every page: what differs
// between the kinds is their fields, their extra buttons and their drawing, which the derived
// page gives (CEmbankPage, CFoundSoilPage).
//
// The controls stand in a column on the left and a band along the top; the drawing has the rest
// of the page, DrawingArea, and is cut to it, so that it never covers a label. The sheet sizes
// the pages to the screen: the drawing and the point table grow with the page. The pointer over
// the drawing shows the section coordinates and, with a mouse mode armed, a left click edits a
// point.
//
// Fields are read in two ways. Leaving the page and OK run the data exchange, which refuses a
// field that does not convert with a message and keeps the page in front. Painting and the mouse
// read the fields silently: a field that holds no number yet (the user is still typing "1e")
// keeps its last value, and is left as typed when the page shows its values. The point table is
// read silently too, up to a cell that holds no number (letters, or a number blanked out), whose
// point keeps its last value; leaving the page refuses such a cell as it refuses a field.

#include "app/core/BoundaryPage.h"
#include "platform/CPropertyPage.h"

#include <string>
#include <utility>
#include <vector>

class CDatatbl5;
class CDC;

// Controls of the pages beyond those the core names.
inline constexpr int kIdUnitWeightLabel = 1021;
inline constexpr int kIdCursorX = 1178;
inline constexpr int kIdCursorZ = 1177;
inline constexpr int kIdRefNodeLabel = 1063;
inline constexpr int kIdPlotTemplate = 1004;
inline constexpr int kIdDataInY = 1130; // the isometric button on the first embankment page

class CBoundaryPage : public CPropertyPage, public IPointTable, public IBoundaryPageView {
public:
    // sTabCaption is the page's tab; config is the core's configuration of this page.
    CBoundaryPage(std::string sTemplateName, const QString& sTabCaption,
                  const CBoundaryPageConfig& config);

    // ---- IPointTable --------------------------------------------------------------------------
    void SetRedraw(bool bRedraw) override;
    void SetFillOption(bool bFill) override;
    void SetMaxRows(int nRows) override;
    void SetColumnColor(int nColumn, CColorRef crColor) override;
    void SetColumnHeading(int nColumn, const std::string& sHeading) override;
    void SetCellColor(int nRow, int nColumn, CColorRef crColor) override;
    void SetCellReadOnly(int nRow, int nColumn, bool bReadOnly) override;
    void SetRowSelected(int nRow, bool bSelected) override;
    void ClearRows() override;
    void InsertRow(int nPosition, double dX, double dZ) override;
    void RemoveRow(int nRow) override;
    int RowCount() const override;
    std::optional<double> Value(int nRow, int nColumn) const override;
    void SetValue(int nRow, int nColumn, double dValue) override;

    // ---- IBoundaryPageView --------------------------------------------------------------------
    void Repaint() override;
    void SetFocusTo(int nControlId) override;
    void SetSheetCaption(const std::string& sCaption) override;
    void ReadFields() override;
    void ShowFields() override;
    void ShowMessage(const CCheckMessage& message) override;

    // Draws the page's section on dc for the drawing size of the last paint, with (0, 0) at the
    // drawing's top left corner.
    virtual void DrawSection(CDC& dc) = 0;
    // Where on the page the section is drawn.
    QRect DrawingArea() const;
    // The paint handler's drawing: the page's fields read, the section drawn into DrawingArea
    // and cut to it.
    void PaintSection(CDC& dc);

protected:
    // A field of the page: an edit bound to a number or a text, or a static that only shows.
    struct CField {
        int m_nId;
        double* m_pdValue = nullptr;
        std::string* m_psText = nullptr;
        bool m_bReadOnly = false; // statics: shown, never read
    };
    // One row of the field column: a caption, the symbol of the quantity (a Greek letter) and its
    // unit label where it has them, and the edit. A row without an edit is a heading over the
    // rows below it.
    struct CFieldRow {
        const char* m_pszCaption;
        int m_nEditId = 0;
        int m_nUnitLabelId = 0;
        const char* m_pszSymbol = nullptr;
    };

    // A number field to or from its edit, the unit weight with its fixed decimals.
    void ExchangeNumber(CDataExchange& dx, const CField& field);
    // Whether the edit's text shows the field's number: as it is written there, or read as it.
    static bool ShowsValue(const CField& field, const std::string& sText);

    virtual CBoundaryPageCore& Core() = 0;
    virtual std::vector<CField> Fields() = 0;
    // A field other than the unit weight took or lost the focus.
    virtual void OnFieldFocusIn(int nId);
    virtual void OnFieldFocusOut(int nId);
    virtual void OnTruncate() = 0;
    virtual void OnPlotTemplate() = 0;

    // Builds the controls: the field rows (unit weight first), the description, the point table,
    // the point buttons under their heading, the zoom and truncate buttons, the readouts and, on
    // first pages, the reference node, scale and template buttons. Called by the derived page's
    // constructor.
    void BuildControls(const std::vector<CFieldRow>& rows, const char* pszTemplateButton);

    void DoDataExchange(CDataExchange& dx) override;
    bool OnSetActive() override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    const CBoundaryPageConfig m_config;
    CDatatbl5* m_pGrid = nullptr;

private:
    void WireGrid();

    // Controls under the point table with their distance from the page's bottom edge.
    std::vector<std::pair<QWidget*, int>> m_bottomControls;
    void OnPointAdd() { Core().OnPointAdd(); }
    void OnPointDelete() { Core().OnPointDelete(); }
    void OnPointMove() { Core().OnPointMove(); }
    void OnZoomIn() { Core().OnZoomIn(); }
    void OnZoomOut() { Core().OnZoomOut(); }
    void OnDefaultScale() { Core().OnDefaultScale(); }
    void OnSaveScale() { Core().OnSaveScale(); }
    void OnNextNode() { Core().OnNextNode(); }
    void OnPrevNode() { Core().OnPrevNode(); }
};
