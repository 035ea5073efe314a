#pragma once
// The section as the merged grids of the project describe it, worked out as the outlines that a
// drawing fills: each foundation soil down from its upper boundary, each embankment layer
// between its boundary and the ground, each footing as a block whose height shows its load, and
// the water under the phreatic line. The drawing dialogs (water editors, stress dialog) and the
// report page draw the same section on different devices: a CSceneFrame says where a section
// point lies on the device, in pixels with y downward or in twips with y upward, and how far the
// fills reach. The stress dialog also looks along Y at one X: there the soils are levels, each
// embankment layer a trapezoid over its crest length and end slopes, and footings show their
// width B.
//
// Reads (CVeldoApp): m_nFoundMergedX, m_dFoundMergedX, m_dFoundZAtMergedX, m_nEmbMergedX,
// m_dEmbMergedX, m_dEmbZAtMergedX, m_dEmbX1, m_dEmbX2, m_dEmbZ1, m_dEmbZ2, m_nEmbPtsWork,
// m_dEmbXWork, m_nEmbGroundNodeIndex, m_dFootingX, m_dFootingL, m_dFootingQ, m_dMaxFootingLoad;
// along Y also m_dEmbCrestLengthY, m_dEmbEndSlopeAngle, m_dFootingY, m_dFootingB.
// Counts are held to the arrays' sizes before they index anything.

#include "app/core/SectionMapping.h"

#include <span>
#include <vector>

class CVeldoApp;

// A point of a drawing in the device's logical units, cut toward zero.
struct CDrawPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CDrawPoint&) const = default;
};
using CDrawOutline = std::vector<CDrawPoint>;

// Where a section drawing lies on its device.
struct CSceneFrame {
    double m_dX0 = 0.0;      // logical x of the origin point
    double m_dY0 = 0.0;      // logical y of the origin point, the level the footings stand on
    double m_dOriginX = 0.0; // m
    double m_dOriginZ = 0.0; // m
    double m_dUnitsPerMetre = 1.0;
    bool m_bYUp = false; // y grows upward (twips) rather than downward (pixels)
    int m_nLeft = 0;     // x of the left and right edges of the fills
    int m_nRight = 0;
    int m_nBottom = 0; // y the fills reach down to
    // Foundation boundaries below the bottom are drawn on it (the report page keeps its drawing
    // on the page); elsewhere the device clips them.
    bool m_bSoilsStopAtBottom = false;
    double m_dFootingFullHeight = 100.0; // logical height of the most loaded footing's block

    // Logical position (double) of section X or Z in metres.
    double XOf(double dX) const { return m_dX0 + (dX - m_dOriginX) * m_dUnitsPerMetre; }
    double YOf(double dZ) const {
        const double d = (dZ - m_dOriginZ) * m_dUnitsPerMetre;
        return m_bYUp ? m_dY0 + d : m_dY0 - d;
    }
    CDrawPoint PointOf(double dX, double dZ) const;
};

// The frame of a dialog's drawing: the mapping's pixels, fills from x 0 to the client width and
// down to the client height, the most loaded footing 100 pixels high at any zoom.
CSceneFrame ClientSceneFrame(const CSectionMapping& map);

// Foundation soil nLayer (0-based): from the left edge at the Z of grid slot 0, along the merged
// grid, to the right edge at the last Z, then down to the bottom and back.
CDrawOutline FoundationLayerOutline(const CVeldoApp& app, const CSceneFrame& frame, int nLayer);
// Embankment layer nLayer (0-based): from its left end (X1, Z1) along the merged embankment grid
// (merged X outside the layer's own points and ends held at the nearer end) to its right end
// (X2, Z2), then back along the ground nodes that lie strictly between its ends.
CDrawOutline EmbankmentLayerOutline(const CVeldoApp& app, const CSceneFrame& frame, int nLayer);
// Footing nFooting: its length along X (its width along Y when bAlongY), standing on the origin
// level, as high as its share of the largest load (flat when no footing carries a load).
CDrawOutline FootingBlockOutline(const CVeldoApp& app, const CSceneFrame& frame, int nFooting,
                                 bool bAlongY = false);

// A rectangle of logical units, as numbers (nLeft <= nRight, nLow <= nHigh whichever way y
// grows).
struct CLogicalBox {
    int nLeft = 0;
    int nRight = 0;
    int nLow = 0;
    int nHigh = 0;
};

// The largest scale, at most frame.m_dUnitsPerMetre, at which the section drawn about the
// frame's origin point keeps within box: the foundation boundaries on the merged grid (those
// held on the bottom excepted), the embankment layers (geometry types 1 and 2) or the footing
// blocks' ends. What the frame places by itself is not the section's and takes no part: the
// fills' side edges and bottom, the footing blocks' heights. The frame's scale when the section
// fits already, or when the origin point lies outside box.
double FittingUnitsPerMetre(const CVeldoApp& app, const CSceneFrame& frame, const CLogicalBox& box);

// Everything below the level dZ across the whole width: a soil boundary or the water table seen
// along Y, where neither changes.
CDrawOutline LevelRegionOutline(const CSceneFrame& frame, double dZ);
// Embankment layer nLayer seen along Y at section X dSectionX (m), the frame's origin at Y 0: a
// trapezoid standing on the origin level, as high as the layer's top above that level at
// dSectionX, its crest m_dEmbCrestLengthY long centred on Y 0 and its ends sloping down at
// m_dEmbEndSlopeAngle (with the engine's end-slope tangent, so that 0 and 90 degrees stay
// finite). The ring ends where it began, under the centre of the crest, so that a layer drawn
// unfilled is outlined all round.
CDrawOutline EmbankmentAlongYOutline(const CVeldoApp& app, const CSceneFrame& frame, int nLayer,
                                     double dSectionX);

// The water line through the points (xs[i], zs[i]) in their order, run on level from the left
// edge to the first point and from the last point to the right edge. Empty without points.
CDrawOutline WaterLinePoints(const CSceneFrame& frame, std::span<const double> xs,
                             std::span<const double> zs);
// The region below that line, closed along the bottom. Empty without points.
CDrawOutline WaterRegionOutline(const CSceneFrame& frame, std::span<const double> xs,
                                std::span<const double> zs);
