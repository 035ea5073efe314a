#pragma once
// CBoundaryPageCore: what a page of the soil boundary editors does, without its window. One
// design serves the 20 embankment layer pages and the 50 foundation soil pages: a page edits the
// upper boundary of one layer (its "own row" of the working arrays) in a two-column point table
// and with the mouse on a drawing of the section, keeps its point counts from the table's row
// events, zooms the drawing and, on the first page of a sheet, holds the reference node on which
// every page of the sheet centres its drawing.
//
// While a page is open its point table is the master copy of the layer's points: a completed
// cell edit, every paint and the leaving of certain fields copy the rows, in table order, into
// the working arrays of the application object. The mouse edits points only through the table.
// The page never asks the table how many rows it holds to keep its counts: m_nGridRows follows
// the row-added and row-deleted events. It asks only so as never to read a row that is gone.
//
// The page's differences between layers are values of CBoundaryPageConfig (embankment or
// foundation, first page or not, the ground types held level, the help topic, the field focused
// after a mouse edit, the caption, ...); what differs between the two kinds of layer (which
// working arrays, where the reference point comes from, the fields of the page) is the derived
// class's (CEmbankPageCore, CFoundSoilPageCore).
//
// The window side drives the page: it forwards the table's events and the page's messages to
// the handlers below and implements IPointTable (on the data table) and IBoundaryPageView (its
// repaint, focus, caption, data exchange and message box). Lengths the page shows (table cells,
// reference point) are in display units, the working arrays in metres; m_dLengthFactor converts.
//
// Member names follow the foundation pages, which are most of the pages; on the embankment pages
// the same members are called m_nLayer (m_nLayerIndex), m_nRefNodeSel on page 1 and
// m_nRefNodeCopy on the others (m_nRefNode), m_dOriginX and m_dOriginZ (m_dRefPointX,
// m_dRefPointZ), m_sMouseX and m_sMouseZ (m_sCursorX, m_sCursorZ), m_sRefNodeLabel
// (m_sReferenceNodeText).

#include "app/core/InputChecks.h"
#include "app/core/SectionMapping.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CVeldoApp;

// A colour as the table takes it: 0x00BBGGRR.
using CColorRef = std::uint32_t;
inline constexpr CColorRef kXColumnColor = 0x47FFFF;   // red 255, green 255, blue 71
inline constexpr CColorRef kZColumnColor = 0x3399CC;   // red 204, green 153, blue 51
inline constexpr CColorRef kLevelledZColor = 0xC0C0C0; // Z cells that the levelling overrides

// Controls of the pages that the core names.
inline constexpr int kIdOk = 1;
inline constexpr int kIdUnitWeight = 1198;
inline constexpr int kIdPoisson = 1089;
inline constexpr int kIdDescription = 1030;
inline constexpr int kIdX1 = 1091;
inline constexpr int kIdX2 = 1092;
inline constexpr int kIdPointTable = 1148;

// Mouse edit modes (m_nEditMode).
inline constexpr int kModeNone = 0;
inline constexpr int kModeAdd = 1;
inline constexpr int kModeDelete = 2;
inline constexpr int kModeMove = 3;

// The page's point table: column 0 X, column 1 Z, display units, rows from 0. An implementation
// raises the page's OnGridRowAdded once for every row that enters (InsertRow and the user's own
// inserts) and OnGridRowDeleted once for every row that leaves (RemoveRow and the user's
// deletes), before the call returns; ClearRows raises nothing.
class IPointTable {
public:
    virtual ~IPointTable() = default;
    virtual void SetRedraw(bool bRedraw) = 0;
    virtual void SetFillOption(bool bFill) = 0;
    // Most rows the table takes; further inserts, by the page or the user, are refused.
    virtual void SetMaxRows(int nRows) = 0;
    virtual void SetColumnColor(int nColumn, CColorRef crColor) = 0;
    virtual void SetColumnHeading(int nColumn, const std::string& sHeading) = 0;
    virtual void SetCellColor(int nRow, int nColumn, CColorRef crColor) = 0;
    // A read-only cell shows its value and takes no typing.
    virtual void SetCellReadOnly(int nRow, int nColumn, bool bReadOnly) = 0;
    virtual void SetRowSelected(int nRow, bool bSelected) = 0;
    virtual void ClearRows() = 0;
    // Inserts a row (X, Z) before nPosition; -2, or a position past the end, appends.
    virtual void InsertRow(int nPosition, double dX, double dZ) = 0;
    virtual void RemoveRow(int nRow) = 0;
    virtual int RowCount() const = 0;
    // The cell as a number, or nothing when it holds no number.
    virtual std::optional<double> Value(int nRow, int nColumn) const = 0;
    virtual void SetValue(int nRow, int nColumn, double dValue) = 0;
};

// What the page asks of its window.
class IBoundaryPageView {
public:
    virtual ~IBoundaryPageView() = default;
    // Invalidate the client rectangle (0, 0, m_nClientWidth, m_nClientHeight) with erasing; the
    // paint then runs OnPaint.
    virtual void Repaint() = 0;
    virtual void SetFocusTo(int nControlId) = 0;
    virtual void SetSheetCaption(const std::string& sCaption) = 0;
    // The data exchange from the controls into the fields (its refusals are the window's), and
    // from the fields into the controls.
    virtual void ReadFields() = 0;
    virtual void ShowFields() = 0;
    virtual void ShowMessage(const CCheckMessage& message) = 0;
};

enum class CBoundaryKind { Embankment, Foundation };

// One step of the Enter walk: Enter with the focus on nFrom moves it to nTo.
struct CEnterStep {
    int m_nFrom;
    int m_nTo;
};

// What Enter does on a page.
struct CEnterKey {
    bool m_bConsumed = false; // false: the key goes on to the dialog (focus on OK)
    int m_nFocusTo = 0;       // the control that takes the focus; 0 none
};

struct CBoundaryPageConfig {
    CBoundaryKind m_eKind = CBoundaryKind::Foundation;
    int m_nLayerIndex = 0;     // 0-based layer or soil
    bool m_bFirstPage = false; // holds the sheet's reference node and scale
    int m_nCapacity = 0;       // points the layer's boundary holds: 100 or 114
    // Geometry types for which this page holds the ground surface (soil 1) level at its first
    // point's Z.
    std::vector<int> m_flatSurfaceTypes;
    std::string m_sHelpTopic;       // F1 topic, the name of its page
    int m_nFocusAfterMouseEdit = 0; // the field that takes the focus after a mouse edit
    std::string m_sCaption;         // the sheet's caption while the page is active
    // "Next node >" stops at the page's own last point (the page of soil 1, whose own points are
    // the ground surface) instead of at the ground surface's count.
    bool m_bNextNodeBoundByPage = false;
    // The table never loses its last counted point: the first point is kept when the last row
    // goes and put back when the table is read with no rows (first foundation pages).
    bool m_bKeepsOnePoint = false;
    std::span<const CEnterStep> m_enterWalk;
};

class CBoundaryPageCore {
public:
    // pFirstPage is the first page of the same sheet, from which the other pages take the
    // reference node; the first page itself passes nullptr.
    CBoundaryPageCore(CVeldoApp& app, CBoundaryPageConfig config, IPointTable& table,
                      IBoundaryPageView& view, const CBoundaryPageCore* pFirstPage);
    virtual ~CBoundaryPageCore() = default;
    CBoundaryPageCore(const CBoundaryPageCore&) = delete;
    CBoundaryPageCore& operator=(const CBoundaryPageCore&) = delete;

    const CBoundaryPageConfig& Config() const { return m_config; }

    // ---- Point table events ----------------------------------------------------------------
    void OnGridRowAdded();   // 19
    void OnGridRowDeleted(); // 18
    void OnGridChanged();    // 60
    void OnGridKeyDown(int nKeyCode);
    void OnGridCellChanged(); // 6
    // 61: the rows into the working arrays; the working count takes m_nGridRows.
    void ReadGridIntoLayer();

    // ---- Focus and keys ----------------------------------------------------------------------
    // The unit-weight field takes the focus: the page's activation.
    void OnActivate();
    // Another property field takes the focus (Poisson's ratio, X1, X2): the mouse mode ends.
    void OnSetFocusField();
    CEnterKey OnEnterKey(int nFocusedId) const;

    // ---- Drawing state
    // --------------------------------------------------------------------------- What a paint of a
    // W x H client area does besides drawing: counts, client size, the sheet's reference point, the
    // rows into the working arrays.
    void OnPaint(int nWidth, int nHeight);
    // The mapping of the last paint.
    CSectionMapping Mapping() const;

    // ---- Mouse ---------------------------------------------------------------------------------
    void OnPointAdd();
    void OnPointDelete();
    void OnPointMove();
    // The left button released at client pixel (x, y): one edit by the armed mode.
    void OnEditNodeByMouse(int x, int y);
    // The pointer at (x, y): the readouts. True when the cross cursor shows.
    bool ShowMousePosition(int x, int y);

    // ---- Scale and reference node ------------------------------------------------------------
    void OnZoomIn();
    void OnZoomOut();
    void OnDefaultScale();
    void OnSaveScale(); // first pages
    void OnNextNode();  // first pages
    void OnPrevNode();  // first pages

    // ---- State ---------------------------------------------------------------------------------
    int m_nUnits = 0;
    double m_dLengthFactor = 1.0;
    double m_dUnitWeightFactor = 1.0;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    double m_dZoom = 1.0;
    int m_nPoints = 0;
    // The own points the last paint read and drew: m_nPoints less the rows being filled in.
    int m_nDrawnPoints = 0;
    int m_nGridRows = 0;
    int m_nEditMode = kModeNone;
    int m_nLayerIndex = 0;
    // The reference node, 0-based: on the page that edits the ground surface a row of its table,
    // elsewhere a point of the ground.
    int m_nRefNode = 0;
    // The point of the working ground the drawing and its axes stand on: the node's own point, or
    // while the node's row holds none (a typo, a blank, a node past the last row) the point of
    // the nearest row that holds one.
    int m_nDrawnRefNode = 0;
    double m_dRefPointX = 0.0; // display units: drawn at the origin point
    double m_dRefPointZ = 0.0;
    double m_dLastPointX = 0.0; // m: the first point, kept when the last row goes (first pages)
    double m_dLastPointZ = 0.0;
    std::string m_sCursorX;
    std::string m_sCursorZ;
    std::string m_sReferenceNodeText; // first pages

protected:
    // The units and everything a page sets when it is first shown, before its fields and table.
    void InitialiseCommon();
    // Rebuilds the table from the own row of the working arrays; m_nPoints takes the working
    // count. The Z cells that the level ground overrides show it (ShowLevelledZ).
    void FillPointTable(bool bHeadings);
    // Copies the first m_nPoints rows (never a row the table no longer has) into the own row,
    // leaving out a row with a cell that holds no number (the points after it close up); false
    // when a row was left out. A cell that still shows what the fill put there gives back the
    // metres it showed, not its value divided by the factor again, which can differ in the last
    // bit: a table looked at and left changes nothing.
    bool ReadRowsIntoLayer();
    // The table row of point nPoint of the last copy.
    int TableRowOfPoint(int nPoint) const;
    // What a paint reads before it draws: the rows into the own row (m_nPoints takes
    // m_nGridRows; while a row holds no number the working count is the points read), the kept
    // point where the table has none, and the level ground.
    void ReadTableForDrawing();
    // Z beyond each row's last point repeats that point, for rows nFirstRow on; a row with no
    // point is left alone.
    void ExtendWorkingZ(int nFirstRow);
    // How many nodes the reference node may walk: the points of the ground surface, which on the
    // page that edits it are the rows of its table, whether they hold numbers yet or not.
    int NodeCount() const;
    // The reference node within the ground surface's nodes.
    int ClampedNode(int nNode) const;
    // Node nNode becomes the reference (its label with it); the drawing stands on its point.
    void SetReferenceNode(int nNode);
    bool IsLevelGround() const;
    void LevelGround();
    // Whether the levelling overrides this page's own points: it edits the ground surface (row 0
    // of the working arrays), held level.
    bool LevelsOwnPoints() const;
    std::string ReferenceNodeText() const;
    const CBoundaryPageCore* FirstPage() const { return m_pFirstPage ? m_pFirstPage : this; }
    // The other pages take the first page's reference as they open and before every paint: they
    // stand where it stands, on soil 1's page a row of its table, whose point (or, while that row
    // holds none, the nearest one) no count of the ground's points would find.
    void TakeSheetReference();

    // The working arrays of the kind (metres) and its row count.
    virtual int WorkingRows() const = 0;
    virtual std::span<double> WorkingX(int nRow) = 0;
    virtual std::span<double> WorkingZ(int nRow) = 0;
    virtual int& WorkingCount(int nRow) = 0;
    // Ground-surface point nNode (metres) as the reference node reads it, and how many points
    // the node may walk.
    virtual double GroundX(int nNode) const = 0;
    virtual double GroundZ(int nNode) const = 0;
    virtual int GroundPointCount() const = 0;
    // What a paint does after the rows were read; nothing by default.
    virtual void AfterPaintRead() {}
    // The rows into the own row; with bEmptyTableStep a table read with no rows gets the kept
    // point back (pages that keep one point). The ground is levelled where this page holds it
    // level, and the working count takes m_nGridRows.
    void ReadRowsAndLevel(bool bEmptyTableStep);
    // Point 0 of the own row becomes the kept point.
    void RestoreKeptPoint();

    CVeldoApp& m_app;
    const CBoundaryPageConfig m_config;
    IPointTable& m_table;
    IBoundaryPageView& m_view;

private:
    bool MouseReady() const { return Mapping().IsDefined(); }
    int PickPoint(const CSectionMapping& map, int x, int y);
    void AddPoint(double dX, double dZ);
    void MovePoints(const CSectionMapping& map, double dX, double dZ);
    void EndMouseEdit();
    // Where this page's own points are levelled, the Z cells after the first, whose values the
    // level replaces, show that level greyed and take no typing; the first Z cell, which sets
    // it, keeps the Z column's colour and takes typing. Run whenever the rows or the level may
    // have changed, so that every row, however it came, is shown alike.
    void ShowLevelledZ();
    void Zoom(double dFactor);
    // Next node (+1) or Prev node (-1): one node on, where there is one.
    void StepReferenceNode(int nStep);
    void PublishReference();
    // The point of the working ground that node nNode stands for (m_nDrawnRefNode's rule).
    int NodePoint(int nNode) const;
    // The drawing stands on ground point nPoint, which the origin takes.
    void StandOn(int nPoint);

    const CBoundaryPageCore* m_pFirstPage;
    std::vector<int> m_pointRows; // the table row of each point of the last copy
    // What the last fill put into each row: the values shown and the metres they came from.
    struct CFilledRow {
        std::array<double, 2> shown;
        std::array<double, 2> metres;
    };
    std::vector<CFilledRow> m_filledRows;
    // On the page that edits the ground, the table row whose point the origin took; -1 once rows
    // came or went, so that the next read takes the node's point again.
    int m_nDrawnRefRow = -1;
};
