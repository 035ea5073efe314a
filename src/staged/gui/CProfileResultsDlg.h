#pragma once
// The base of the two result views that plot a value against elevation for the soil column at
// one point of the section: the undrained shear strength (CShearResultsDlg) and the excess pore
// pressure of a stage (CStagedResultsDlg). It draws the frame of ProfilePlot.h: the layers as
// bands (sand-coloured where they do not consolidate, alternating light yellow and light cyan
// where they do), the boundaries with their elevations, dashed mid-planes of layers drained at
// both faces, the value grid, one profile per tabulated time with a mark at its smallest or
// largest value, and shows the value and elevation under the mouse. A column of no height is
// drawn as an empty frame. The views change nothing in the project.

#include "app/core/UnitFactors.h"
#include "app/core/VeldoApp.h"
#include "platform/CDC.h"
#include "platform/CDialog.h"
#include "staged/core/ProfilePlot.h"

#include <array>
#include <string>

class QGridLayout;
class QMouseEvent;
class QPaintEvent;

class CProfileResultsDlg : public CDialog {
public:
    double m_dResultX = 0.0; // X of the point, display length units
    int m_nResultStage = 0;  // 1-based stage, -1 for the time-rate run

    // Draws the plot as the paint does, for a client area of nWidth x nHeight pixels.
    void DrawPlot(CDC& dc, int nWidth, int nHeight);

protected:
    // dLargest is the member holding the largest value of the run (kPa) that sets the value
    // axis; a missing one (-10,000,000) becomes 0 at the first paint.
    CProfileResultsDlg(std::string sTemplateName, std::string sHelpTopic, double& dLargest,
                       QWidget* pParent);

    // The value (kPa) at time k of point p of layer j.
    virtual double Value(int j, int k, int p) const = 0;
    virtual bool DrawsTime(int /*k*/) const { return true; }
    // The mark goes to the largest value of a profile instead of the smallest.
    virtual bool MarksLargest() const = 0;
    // The sub-layers of the single inhomogeneous layer are drawn as bands.
    virtual bool DrawsSubLayers() const { return false; }
    // Texts of the value readout inside a consolidating layer and elsewhere.
    virtual std::string ValueReadout(double dShown) const = 0;
    virtual std::string NoValueReadout() const = 0;
    virtual void DrawNote(CDC& /*dc*/) {}

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

    // The right-hand column of controls: the readouts, then the dialog's buttons, then RETURN.
    // nValueLabel is the caption below the plot ("Undrained Shear Strength,  Su").
    void LayOut(const char* sValueLabel, QGridLayout* pButtons);
    CProfileFrame Frame() const;
    int LayerCount() const;

    CUnitFactors m_factors;
    std::array<double, kMaxFoundLayers> m_dLayerTop{}; // m
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    std::string m_sUnit;          // static 1168
    std::string m_sValueText;     // static 1178
    std::string m_sElevationText; // static 1177

private:
    double& m_dLargest;
    void DrawBands(CDC& dc, const CProfileFrame& f);
    void DrawLabels(CDC& dc, const CProfileFrame& f);
    void DrawProfiles(CDC& dc, const CProfileFrame& f);
};
