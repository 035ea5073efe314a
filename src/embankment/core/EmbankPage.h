#pragma once
// CEmbankPageCore: a page of the embankment editor without its window, on the boundary page
// design (app/core/BoundaryPage.h). Page k edits embankment layer k - 1: its unit weight,
// description, its two ends on the ground surface (X1, X2) and the points of its upper boundary
// (m_dEmbXWork, m_dEmbZWork, m_nEmbPtsWork). Page 1 also holds the reference node, which walks
// the committed ground surface, saves the scale and plots the template embankment.

#include "app/core/BoundaryPage.h"

#include <string>

// The values of an embankment page that the editor writes back on OK, in display units once the
// page was initialised (the sheet preloads the stored SI values).
struct CEmbankPageFields {
    int m_bVisited = 0; // pages 2 to 20: 1 once the page was shown
    double m_dUnitWeight = 0.0;
    double m_dX1 = 0.0;
    double m_dX2 = 0.0;
    double m_dGroundZ1 = 0.0; // ground elevation at X1
    double m_dGroundZ2 = 0.0; // ground elevation at X2
    std::string m_sDescription;
};

// What the page of layer nLayer (0-based) is: layer 1 is the first page; pages 1 to 10 answer
// F1 with "Embank01"; a mouse edit ends in the X1 field.
CBoundaryPageConfig EmbankPageConfig(int nLayer);

class CEmbankPageCore : public CBoundaryPageCore, public CEmbankPageFields {
public:
    CEmbankPageCore(CVeldoApp& app, int nLayer, IPointTable& table, IBoundaryPageView& view,
                    const CEmbankPageCore* pFirstPage);

    // What the sheet gives a page it adds: the committed count and the stored SI values.
    void Preload();
    // The page is first shown.
    void OnInitDialog();
    // The X1 or X2 field loses the focus: the ends and their ground elevations are stored.
    void OnKillFocusX1();
    void OnKillFocusX2();
    // The unit weight, X1 and X2 rounded to three decimals of the display unit.
    void OnTruncate();
    // Page 1: the 20 layers become a stack of level layers, each one metre above and one metre
    // wider on either side than the one below it.
    void OnPlotTemplateSlope();

    int m_nFoundLayerCount = 0;
    int m_nEmbankLayerCount = 0;
    std::string m_sUnitWeightLabel;
    std::string m_sX1Label;
    std::string m_sX2Label;

protected:
    int WorkingRows() const override;
    std::span<double> WorkingX(int nRow) override;
    std::span<double> WorkingZ(int nRow) override;
    int& WorkingCount(int nRow) override;
    double GroundX(int nNode) const override;
    double GroundZ(int nNode) const override;
    int GroundPointCount() const override;

private:
    void LeaveEndPoint(int nEnd);
};
