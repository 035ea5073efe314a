#pragma once
// The geometry of the two views of the load in three dimensions: the birdseye plan (X to the
// right, Y up, at the reference point) and the approximate-3D axonometric drawing of the
// embankment layers. Everything here is in metres and pixels of the client area, in floating
// point; the views cut to whole pixels only when they draw.

#include "app/core/SectionMapping.h"

#include <vector>

class CVeldoApp;

struct CPlanPoint {
    double x = 0.0;
    double y = 0.0;
};

// The plan of the approximate-3D embankment's top layer: the crest from X1 to X2 and Y = -L/2
// to L/2, and at every merged X the toe of the end slope at Y = L/2 + reach, where the reach is
// the layer's height there over the end-slope tangent (the stress engine's). The toes at the
// other end mirror these.
struct CEmbankFootprint {
    double m_dLeftX = 0.0;  // m
    double m_dRightX = 0.0; // m
    double m_dHalfLength = 0.0;
    std::vector<CPlanPoint> m_topToes; // ascending X
    // The largest L/2 + reach; -1000000 when there are no merged X.
    double m_dMaxReach = -1000000.0;
};
// The footprint of the top embankment layer; app must have at least one layer.
CEmbankFootprint EmbankFootprint(const CVeldoApp& app);

// The birdseye plan on a client area of w x h pixels, as a section mapping whose Z is the plan's
// Y: h / 20 x scale pixels per metre (a plan 20 m high at scale 1), the reference point at
// 0.55 w and the line Y = 0 at 0.45 h.
CSectionMapping BirdEyeMapping(int nWidth, int nHeight, double dScale, double dRefX);

// The analysis nodes of a line along X (nLineDir 0: nCount nodes from xFrom to xTo at yFrom) or
// along Y (1: from yFrom to yTo at xFrom), evenly spaced, a single node at the start; no nodes
// for any other direction.
std::vector<CPlanPoint> NodeLine(int nLineDir, double xFrom, double xTo, double yFrom, double yTo,
                                 int nCount);

// The axonometric projection of the approximate-3D dialog. Angles in degrees: A gives the
// drawn direction of +X, B that of +Y, C the height of +Z; the reference point (RefX, Y = 0,
// RefZ) is drawn at the origin (0.55 w, 0.55 h).
class CIsometricProjection {
public:
    CIsometricProjection(double dAngleX, double dAngleY, double dAngleZ, double dScale, int nWidth,
                         int nHeight, double dRefX, double dRefZ);
    // The pixel of the point (X, Y, Z) in metres.
    CPlanPoint ToPixel(double X, double Y, double Z) const;
    CPlanPoint Origin() const { return {m_dOx, m_dOy}; }
    // Pixels per metre along +X (ax, ay), +Y (bx, by) and +Z (zc).
    double m_dAx = 0.0, m_dAy = 0.0, m_dBx = 0.0, m_dBy = 0.0, m_dZc = 0.0;

private:
    double m_dOx, m_dOy, m_dRefX, m_dRefZ;
};

// The three view angles of the approximate-3D drawing, which "<", ">" and "Center" step.
struct CIsometricAngles {
    double m_dAngleX = 150.0;
    double m_dAngleY = 30.0;
    double m_dAngleZ = 60.0;

    // "<": turns the view by 2 degrees up to 170, 50, 70.
    void StepLeft();
    // ">": turns it the other way down to 130, 10, 70.
    void StepRight();
    void Center() { *this = CIsometricAngles{}; }
};

// The end-slope tangent of the approximate-3D dialog from the angle in degrees: 0.0002 up to
// 0.01, 6000 from 89.99 on, else the tangent.
double IsometricEndSlopeTangent(double dAngle);

// Most cross-sections drawn along the crest or down one end slope: a tiny spacing would
// otherwise ask for millions of lines in one paint.
inline constexpr int kMaxIsometricSections = 1000;
// The number of crest sections: the whole part of L / spacing (m), at least 1; 1 for a spacing
// of zero or less (no sections between the ends), at most kMaxIsometricSections.
int CrestSectionCount(double dCrestLength, double dSpacing);
// The number of end-slope sections of a layer dHeight (m) above the reference point: the whole
// part of H / T / spacing + 1; 1 for a spacing of zero or less, at most kMaxIsometricSections.
int EndSlopeSectionCount(double dHeight, double dTangent, double dSpacing);

// One step of a drawn path in the X-Z plane of a cross-section: a move, or a line from the
// current position.
struct CSectionStep {
    bool m_bDraw = false;
    double m_dX = 0.0; // m
    double m_dZ = 0.0; // m
};
// A layer boundary as the isometric drawing holds it: the end on the ground at the left, the
// points, the end on the ground at the right (m).
struct CLayerOutline {
    double m_dX1 = 0.0, m_dZ1 = 0.0, m_dX2 = 0.0, m_dZ2 = 0.0;
    std::vector<CPlanPoint> m_points; // x = X, y = Z
};
// The cross-section of an end slope at distance d (m) beyond the crest end: the boundary
// lowered by d T and cut at the ground level dRefZ, starting and ending where the lowered side
// slopes meet the ground. The outline needs at least one point.
std::vector<CSectionStep> EndSlopeSection(const CLayerOutline& layer, double dRefZ, double T,
                                          double d);
