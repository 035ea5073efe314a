#pragma once
// CWaterDlg: what the two water editors share (CModifyWaterComplexDlg edits the phreatic
// surface, CModifyWaterPressureDlg the prescribed water pressure lines). Each edits a
// two-column table 1016 of rows in display units and the unit weight of water (edit 1250 with
// its unit 1092), over a drawing of the whole section around the project's reference point:
// the foundation soils, the embankment layers or the footings, the axes and the origin, with the
// editor's water on it. Rows are added and deleted with the mouse as well as in the table.
//
// The table is the only store of the rows while the dialog is open: every paint, mouse edit and
// OK reads it anew. The mouse mode returns to none after each mouse edit (through the table's
// row notifications), on every key in the table, every change of a cell and every button.

#include "app/core/SectionScene.h"
#include "editors/core/WaterInput.h"
#include "editors/gui/CSectionDrawingDlg.h"

#include <optional>
#include <span>
#include <vector>

class CDatatbl5;
class CSectionScene;
class QBoxLayout;
class QGridLayout;

class CWaterDlg : public CSectionDrawingDlg {
public:
    struct CLook {
        const char* pszTemplate;
        const char* pszHelpTopic;
        const char* pszCaption;
        int nMaxRows;        // the table takes no more rows than the project holds
        bool bMoveMode;      // a "Move" button (1206)
        int nFocusAfterEdit; // the control that takes the focus after a mouse edit
        int nEnterToGamma;   // Enter here moves to the unit weight (from it, to the table)
    };

    // The left button released at the client pixel (x, y): the edit of the mouse mode. Needs a
    // paint first, which gives the drawing its size.
    void OnLButtonUp(int x, int y);

    int m_nMouseMode;     // kModeNone, kModeAdd, kModeDelete or kModeMove (BoundaryPage.h)
    double m_dGammaShown; // display units

protected:
    CWaterDlg(const CLook& look, QWidget* pParent);

    // The table's two column headings in the project's units.
    virtual std::pair<QString, QString> Headings() const = 0;
    // The two values of a new row added by the mouse at the section point (X, Z), in metres.
    virtual CWaterRow RowAt(double dX, double dZ) const = 0;
    // The row that a delete click at (x, y) hits, -1 for none; rows in display units.
    virtual int PickRow(const CSectionMapping& map, std::span<const CWaterRow> rows, int x,
                        int y) const = 0;
    // The project's rows at opening and the rows of "&DEFAULT", display units.
    virtual std::vector<CWaterRow> InitialRows() const = 0;
    virtual std::vector<CWaterRow> DefaultRows() const = 0;
    // A refusal of the rows on every OK or Enter, before anything else; none by default.
    virtual std::optional<CCheckMessage> RefuseAlways(std::span<const CWaterRow> rows) const;
    // Writes the rows and the unit weight into the project, or says why it does not.
    virtual std::optional<CCheckMessage> Commit(std::vector<CWaterRow> rows) = 0;
    // Drawn before the soils (which cover it below the ground), and after the axes.
    virtual void DrawBehind(CSectionScene& scene, std::span<const CWaterRow> rows);
    virtual void DrawFront(CDC& dc, CSectionScene& scene, std::span<const CWaterRow> rows) = 0;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    // Marks the project changed and walks Enter between the fields; the OK button checks the
    // unit weight of water (Error No.1242) and commits.
    void OnOK() final;

    // The table's rows, display units; std::nullopt (the user told, the cell focused) at a cell
    // that holds no number.
    std::optional<std::vector<CWaterRow>> ReadTable();
    // The rows whose cells hold numbers, for the drawing and the mouse: a cell being typed into
    // does not stop it. Each keeps its table row, which a mouse delete removes.
    struct CDrawnRows {
        std::vector<CWaterRow> m_rows;
        std::vector<int> m_tableRows;
    };
    CDrawnRows DrawnRows() const;
    bool TableHasFocus() const;
    void FocusTable();
    void ResetMode();
    CSectionMapping Mapping() const override;

    // The top frame of the fields (rows for the dialog's own controls go above the unit weight),
    // and the row of the mouse-mode buttons.
    QGridLayout* m_pFields;
    QBoxLayout* m_pModeButtons;
    CDatatbl5* m_pGrid;
    std::string m_sGammaUnit;

private:
    void OnDraw(CDC& dc) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void FillTable(std::span<const CWaterRow> rows);
    void OnDefault();
    void OnTruncate();
    void OnAddMode();
    void OnDeleteMode();
    void OnMoveMode();
    void SetMode(int nMode);
    void MoveRows(const CSectionMapping& map, double dX, double dZ);

    CLook m_look;
};
