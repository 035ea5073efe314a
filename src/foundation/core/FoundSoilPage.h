#pragma once
// CFoundSoilPageCore: a page of the foundation soil editor without its window, on the boundary
// page design (app/core/BoundaryPage.h). The page of soil k edits soil index k - 1: its wet
// unit weight, Poisson's ratio, description and the points of its upper boundary
// (m_dFoundXWork, m_dFoundZWork, m_nFoundPtsWork). The first pages of the three sheets (soils 1,
// 21 and 41) also hold the reference node, which walks the working ground surface (soil 1), save
// the scale, load the template problem, never let their table lose its last point, and hold the
// ground surface level for their flat-surface geometry types: at its first point's Z, which on
// soil 1's own page is the one Z cell that takes typing.

#include "app/core/BoundaryPage.h"
#include "app/core/SectionScene.h"

#include <string>

// The values of a soil page that the editor writes back on OK; the wet unit weight is in display
// units once the page was initialised (the sheet preloads the stored kN/m3).
struct CFoundSoilPageFields {
    int m_bVisited = 0; // pages other than the first: 1 once the page was shown
    double m_dWetUnitWeight = 0.0;
    double m_dPoisson = 0.0;
    std::string m_sDescription;
    // First pages: the template problem replaced the working boundaries of all 50 soils, whose
    // counts OK then commits too.
    int m_bTemplateApplied = 0;
};

// What the page of soil nSoil (0-based) is: soils 1, 21 and 41 are first pages; soil 1 holds
// the ground level for multiple footings and approximate 3D, soils 21 and 41 for approximate 3D
// only; F1 opens "Page01" on soil 1 and "Page02" on soils 2 to 10; a mouse edit ends in the
// Poisson's ratio field.
CBoundaryPageConfig FoundSoilPageConfig(int nSoil);

class CFoundSoilPageCore : public CBoundaryPageCore, public CFoundSoilPageFields {
public:
    CFoundSoilPageCore(CVeldoApp& app, int nSoil, IPointTable& table, IBoundaryPageView& view,
                       const CFoundSoilPageCore* pFirstPage);

    // What the sheet gives a page it adds: the committed count and the stored SI values.
    void Preload();
    // The page is first shown.
    void OnInitDialog();
    // The Poisson's ratio field loses the focus: the table into the working arrays.
    void OnKillFocusPoisson();
    // The wet unit weight rounded to three decimals of the display unit.
    void OnTruncate();
    // First pages: every soil s becomes the level line (90, 100 - s), (100, 100 - s),
    // (110, 100 - s) in the working arrays; the reference node becomes its middle point.
    void OnPlotTemplateProblem();

    int m_nDrawSoils = 0;
    int m_nDrawEmbankLayers = 0;
    int m_nDrawFootings = 0;
    std::string m_sUnitWeightLabel;

protected:
    int WorkingRows() const override;
    std::span<double> WorkingX(int nRow) override;
    std::span<double> WorkingZ(int nRow) override;
    int& WorkingCount(int nRow) override;
    double GroundX(int nNode) const override;
    double GroundZ(int nNode) const override;
    int GroundPointCount() const override;
    void AfterPaintRead() override;
};

// Embankment layer nLayer (0-based) as the soil pages show it over the soils: its upper boundary
// as EmbankmentLayerOutline runs it, from (X1, Z1) to (X2, Z2), then straight down to the
// frame's bottom under X2 and back under X1.
CDrawOutline EmbankmentLayerToBottomOutline(const CVeldoApp& app, const CSceneFrame& frame,
                                            int nLayer);
