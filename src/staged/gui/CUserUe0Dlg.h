#pragma once
// IDD_USER_Ue0, "User defined Ue @ t=0": the initial excess pore pressures the time-rate run
// starts from when the user gives them. For each foundation layer but the lowest, up to 10
// points of Ue against the relative depth Z/H in the layer (0 at its top, 1 at its bottom),
// in a table and a drawing that the mouse can also add points to or delete them from. OK stores
// the points of every layer shown; Cancel nothing.
//
// The table of the layer shown is the list being edited: its rows are the points, in their
// order, and every change to it is read back into that layer's working list. It takes at most
// 12 rows, so the mouse can add an eleventh and twelfth point, each warned about, that OK then
// refuses.
//
// "<" and ">" step to the consolidating layer before or after the one shown, and are enabled
// only where there is one. They first read the table: a cell that holds no number keeps its
// layer shown and is refused on that cell. The dialog opens with the focus where the user
// types first: the table's first cell; for a first layer without a table, ">" (OK when no
// layer has one).

#include "platform/CDialog.h"
#include "staged/core/ConsolidationLayers.h"
#include "staged/core/TimeRatePlots.h"
#include "staged/core/UserUe0Input.h"

#include <string>

class CDC;
class CDatatbl5;

class CUserUe0Dlg : public CDialog {
public:
    // dPointX: X (m) of the time-rate point, where the layer tops are taken.
    explicit CUserUe0Dlg(double dPointX, QWidget* pParent = nullptr);

    // Draws the profile of the layer shown on a client area of nWidth x nHeight pixels.
    void DrawProfile(CDC& dc, int nWidth, int nHeight);
    void OnMouseMove(int x, int y);
    void OnLButtonUp(int x, int y);

    double m_dPointX;
    CLayerTops m_dLayerTop{};
    double m_dUeMax = -10000000.0; // kPa, the largest Ue of the layer shown
    CUserUe0Lists m_lists;
    int m_nLayer = 1;     // 1-based
    int m_nMouseMode = 0; // 0 none, 1 add a point, 2 delete a point
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    std::string m_sLayerLine;
    std::string m_sTopZ;
    std::string m_sBottomZ;
    std::string m_sStressUnit;
    std::string m_sUeUnderCursor;
    std::string m_sZHUnderCursor;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    // The drawing area and its Ue scale, shared by the paint, the mouse and the hit test.
    struct CArea {
        double dLeft, dTop, dWidth, dHeight;
        CUeAxis axis; // display stress unit, in pixels
        double X(double dUe) const { return dLeft + axis.Offset(dUe); }
        double Y(double dZH) const { return dTop + dHeight * dZH; }
    };
    CArea Area(int nWidth, int nHeight) const;
    int EditedLayers() const;
    bool ShownLayerConsolidates() const;
    std::size_t Shown() const;
    // The nearest layer (1-based) after the one shown (nStep 1) or before it (-1) that is edited
    // here and consolidates; 0 when there is none.
    int ConsolidatingLayerBeside(int nStep) const;

    void OnPrevLayer();
    void OnNextLayer();
    // Shows the consolidating layer beside the one shown, once the table holds numbers only.
    void StepLayer(int nStep);
    // Whether every cell of the shown layer's table holds a number; at the first that does not
    // the user is told so on that cell.
    bool ShownCellsHoldNumbers();
    // "<" and ">" enabled where they lead to a consolidating layer.
    void EnableLayerButtons();
    // The focus on the control the user types into first for the layer shown.
    void FocusFirstField();
    // Shows layer nLayer (1-based): its line, table, drawing and the controls it has.
    void ShowLayer(int nLayer);
    void OnPointAdd();
    void OnPointDelete();
    void OnQuestion();
    void OnGridCellEdited(long nRow, long nColumn);
    void OnGridRowsChanged();
    void OnGridKeyDown(short* pnKey, short nShift);
    // Fills the table with the working list of layer a (0-based) and shows its elevations.
    void ShowUe0Layer(int a);
    // Reads the table's rows into the working list of the layer shown, and its largest Ue.
    void ReadShownLayer();
    void ShowLayerControls();
    void InvalidateDrawing();

    CDatatbl5* m_pGrid = nullptr;
    double m_dLengthFactor = 1.0;
    double m_dStressFactor = 1.0;
};
