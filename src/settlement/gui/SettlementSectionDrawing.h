#pragma once
// The section drawing of the settlement dialog and of the staged-construction dialog, on a CDC
// over a whole client area. Both show the X-Z cross-section, or the Y-Z section through the
// analysed vertical section (the rotated view of the approximate 3D embankment and of the
// footings), at s = client height / 20 x zoom pixels per metre with the reference point drawn
// at half the width and three tenths of the height (in the Y-Z view Y = 0 lies there).
//
// Both draw, in this order: the water below the phreatic surface, the foundation soils, the
// load, then the phreatic line or the prescribed-pressure levels and the axes. The settlement
// drawing adds the marker of the analysed section (before the water line), the analysis nodes,
// the embankment surcharge diagram and, after a consolidation run, the settlement profile in an
// exaggerated scale and to the figure's scale; the staged drawing fills only the embankment
// layers loaded in the stage being defined and marks the analysed vertical on the ground.
//
// Reads the project's section (merged grids, embankment, footings, water, colour slots); changes
// nothing. Lengths in m, surcharges in kPa.

#include "app/core/SectionMapping.h"
#include "settlement/core/SettlementSection.h"

#include <span>

class CDC;
class CVeldoApp;
struct CSurchargeDiagram;

// Where the section lies in the client area, and which view it shows.
struct CSectionView {
    int m_nWidth = 0; // client pixels
    int m_nHeight = 0;
    double m_dZoom = 1.0;
    double m_dRefX = 0.0; // m, the reference point of the project
    double m_dRefZ = 0.0;
    bool m_bRotated = false;  // the Y-Z view: horizontal axis Y, Y = 0 at the origin
    double m_dSectionX = 0.0; // m, the X of the section the Y-Z view shows

    CSectionMapping Mapping() const;
};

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

// The staged-construction dialog's drawing: embankment layers 0 to nTopLoadLayer filled, the
// higher ones outlined; the red mark of the analysed vertical at dSectionPos (m: X in the X-Z
// view, Y in the Y-Z view) on the ground.
void DrawStagedSection(CDC& dc, const CVeldoApp& app, const CSectionView& view, int nTopLoadLayer,
                       double dSectionPos);
