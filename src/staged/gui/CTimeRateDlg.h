#pragma once
// IDD_TIME_RATE, "Time Rate Calculations": the time-rate analysis at the one point of a
// settlement section. The user gives the days to assess, the degree of consolidation to reach
// and where the initial excess pore pressures come from (the load, or the user's own, edited in
// CUserUe0Dlg); Calculate runs CTimeRateRun on a worker thread, after which the plot shows the
// Ue isochrones t0 to t10 of every consolidating layer over the layer bands, the mouse reads
// Ue, elevation and the isochrone under it, and the settlement-against-time plot, the tables of
// the run (the drain results when drains are on) and, when asked for, the strengths open.
//
// The run state lives in m_run under its own names (days, target, source of the pressures, the
// layer tops at the point, the degrees of the last run); the dialog exchanges its edits with
// those members. RETURN stores the three inputs in the project; the results of a run stay in the
// project whatever the button.
//
// The settlement dialog opens it with the section of its node line (CTimeRateHandOver) and
// reads m_run.m_dUCombined, the combined degree of each layer, after it closes.

#include "app/core/UnitFactors.h"
#include "app/gui/kit/DialogRunInterface.h"
#include "platform/CDialog.h"
#include "settlement/core/StressSource.h"
#include "staged/core/TimeRatePlots.h"
#include "staged/core/TimeRateRun.h"

#include <string>

class CDC;

// Where the settlement dialog's single node stands, in metres, and its integration settings:
// (dFromX, dAtY) on a section along X, (dAtX, dFromY) on one along Y.
struct CTimeRateHandOver {
    double dFromX = 0.0;
    double dAtX = 0.0; // X of a section along Y
    double dAtY = 0.0; // Y of a section along X (footings)
    double dFromY = 0.0;
    int bAlongY = 0;
    int nIncrements1 = 50;
    int nIncrements2 = 50;
    double dTolerance = 13.0;
};

class CTimeRateDlg : public CDialog {
    // The run's stress source and its way to the user come before the run that holds them.
    CEngineStressSource m_stress;
    CDialogRunInterface m_ui;

public:
    explicit CTimeRateDlg(const CTimeRateHandOver& handOver = {}, QWidget* pParent = nullptr);

    // Draws the layer bands, the Ue axis and the isochrones on a client area of nWidth x nHeight
    // pixels, as the paint does; tests draw into an image.
    void DrawIsochrones(CDC& dc, int nWidth, int nHeight);
    // The mouse at client pixel (x, y): the Ue, elevation and isochrone readouts.
    void OnMouseMove(int x, int y);

    CTimeRateRun m_run;
    int m_bShearRequested = 0;
    // Texts of the readouts and the result buttons.
    std::string m_sUeUnderCursor;
    std::string m_sZUnderCursor;
    std::string m_sStressUnit;
    std::string m_sIsochrone;
    std::string m_sTabulatedCaption;
    std::string m_sShearCaption;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    // The plot's frame and scales on a client area, as the paint and the mouse share them.
    struct CPlotFrame {
        double x0, y0, dWidth, dHeight;
        double dTop, dBottom;   // m: the ground and the top of the lowest layer
        double dPixelsPerMetre; // 0 when the section has no height
        CUeAxis axis;           // display stress unit, in pixels
        double Y(double dElevation) const;
        double X(double dDisplayUe) const { return x0 + axis.Offset(dDisplayUe); }
    };
    CPlotFrame Frame(int nWidth, int nHeight) const;
    int LayerCount() const;
    bool DrainsOn() const;
    void DrawBands(CDC& dc, const CPlotFrame& f);
    void DrawIsochroneLines(CDC& dc, const CPlotFrame& f);

    void OnCalculate();
    void OnUe0Calculated();
    void OnUe0UserInput();
    void OnModifyUe0Input();
    void OnDisplayUTime();
    void OnTimeRateEquation();
    void OnPrintScreen();
    void OnCreepResults();
    void OnTabulatedResults();
    void OnShearResults();
    bool TargetRefused();
    // Whether the plot and the result buttons show the dialog's last run: it was made, and the
    // project holds the input it was made from (with the source of the pressures it started
    // from, whatever the radio says since).
    bool RunResultsShown() const;
    // The result buttons and their captions, and the plot, as RunResultsShown says.
    void ShowRunResults();
    void ShowReadouts();

    CUnitFactors m_units;
    bool m_bRunning = false;
    // The dialog's last run, taken from it on this thread when it ends: while a run is under
    // way the worker owns the run's state.
    CLayerTops m_dLayerTopShown{};
    double m_dRunUeMax = -10000000.0;
    int m_nRunUe0Source = -1; // -1 before the first run
    int m_bRunResults = 0;
    double m_dRunDays = 0.0; // the period it reached
};
