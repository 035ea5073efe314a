#pragma once
// IDD_DISPLAY_U_TIME, "Display/Print Sc/U vs. Time": for one foundation layer at a time, the
// average degree of consolidation U and the consolidation settlement Sc at the eleven tabulated
// times t0 to t10 of the last time-rate run, as bars joined by a line; the arrows step through
// the layers and PRINT SCREEN captures the plot. It changes nothing in the project.

#include "platform/CDialog.h"
#include "results/core/TimeRateResultTable.h"

#include <string>

class CDC;

class CDisplayUTimeDlg : public CDialog {
public:
    explicit CDisplayUTimeDlg(QWidget* pParent = nullptr);

    // Draws both graphs of the layer shown on a client area of nWidth x nHeight pixels.
    void DrawPlot(CDC& dc, int nWidth, int nHeight);

    int m_nUe0Choice = 0; // 0 pressures from the load, 1 user-defined: set before DoModal
    int m_nLayerShown = 0;
    double m_dScMax = 0.1; // top of the settlement scale, display length units
    std::string m_sLayerLine;
    std::string m_sUltimateLine;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void OnPreviousLayer();
    void OnNextLayer();
    void OnPrintScreen();
    void ShowLayer();
    // "<" and ">" enabled where there is a layer to go to.
    void EnableSteps();
    // Days, degrees and settlements (display units) of layer nLayer (0-based) of the last
    // time-rate run, under the pressures chosen.
    CTimeRateLayerTable LayerTable(int nLayer) const;
};
