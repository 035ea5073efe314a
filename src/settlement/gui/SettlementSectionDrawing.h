#pragma once
// The section drawing of the settlement dialog, on a CDC over a whole client area, in the view of
// a CSectionView (SectionMapping.h). It draws the section as CSectionPainter does, in its order
// (the water below the phreatic surface, the foundation soils, the load, then the phreatic line
// or the prescribed-pressure levels and the axes), and adds the marker of the analysed section
// (before the water line), the analysis nodes, the embankment surcharge diagram and, after a
// consolidation run, the settlement profile in an exaggerated scale and to the figure's scale.
//
// Reads the project's section (merged grids, embankment, footings, water, colour slots); changes
// nothing. Lengths in m, surcharges in kPa.

#include "app/core/SectionMapping.h"
#include "settlement/core/SettlementSection.h"

#include <span>

class CDC;
class CVeldoApp;
struct CSurchargeDiagram;

// What the settlement dialog shows besides the section.
struct CSettlementPicture {
    CSectionView m_view;
    bool m_bSectionMarker = true; // the control panel is shown
    // The node line of the view shown (a node count below 1 draws one node at From) and "@ Y =",
    // where the marker stands in the Y-Z view. The view's m_bRotated and m_dSectionX are its
    // nAlongY and dSectionX.
    CSettlementSection m_section;
    bool m_bShowExaggerated = false;
    bool m_bShowToScale = false;
    // Settlements (m) of the nodes of the last consolidation run; a node beyond them has none to
    // show. m_dLargestSettlement is the largest of them (held at 0.001 m at least).
    std::span<const double> m_nodeSettlements;
    double m_dLargestSettlement = 0.001;
    // The surcharge diagram of the view, drawn while one of its two switches is on.
    const CSurchargeDiagram* m_pSurcharge = nullptr;
    bool m_bSurchargeProportionate = false;
    bool m_bSurchargeUniform = false;
    double m_dStressFactor = 1.0; // display factor of the surcharge value, whose unit follows
                                  // the project's units and caret flag
};

void DrawSettlementSection(CDC& dc, const CVeldoApp& app, const CSettlementPicture& picture);
