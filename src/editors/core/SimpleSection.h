#pragma once
// The simple 2D geometry: a symmetrical embankment of up to 20 layers on horizontal foundation
// layers, centred on a vertical centre line. The embankment is given by the crest elevation of
// each layer, its footprint width on the ground and its side slope angle; every layer's
// trapezoid stands on the whole footprint. The foundation is given by the top elevation of each
// layer at the centre line.
//
// RebuildSimpleSection turns these values into the simple-section tables saved with the
// project; the pictures of the two simple geometry editors are worked out here too.

#include "app/core/SectionScene.h"

#include <array>
#include <optional>
#include <vector>

class CVeldoApp;

// A side slope the geometry can be built with: strictly between 0 and 90 degrees. Flatter or
// overhanging slopes have no finite run; NaN is refused as well.
bool IsSideSlopeAccepted(double dSlope);

// The values of a simple section, SI.
struct CSimpleSection {
    double m_dGround = 0.0;       // G, m: ground elevation at the centre line
    double m_dCenterX = 0.0;      // Xc, m
    double m_dWidth = 0.0;        // B, m: footprint width
    double m_dSlope = 0.0;        // degrees
    std::vector<double> m_crests; // m, layer 0 the lowest; at most 20
    std::vector<double> m_tops;   // m, foundation layer 0 the ground; at most 50
};

// Writes m_dSimpleSectionX, m_nSimpleSectionFirst, m_nSimpleSectionLast and the first n rows of
// m_dSimpleEmbankZ and nf rows of m_dSimpleFoundZ (n crests, nf tops). The section runs from a
// sentinel at -10000 through the left toe, the left crest edges of layers 0 to n-1, the right
// crest edges from the top layer down, to the right toe (points 1 to 2n + 2), then on in steps
// of 100 m to slot 114. Layer r's row lies on the crest of the lowest layer between it and each
// column, and at G outside the toes; a foundation row is level at its top.
// Refuses a slope IsSideSlopeAccepted refuses: returns false and writes nothing.
bool RebuildSimpleSection(CVeldoApp& app, const CSimpleSection& section);

// ---- The pictures of the simple geometry editors --------------------------------------------
// The mapping's origin is the centre line at the ground elevation G. Each outline has ten
// points: the shape, closed at its first point, then four more copies of that point.
using CPictureOutline = std::array<CDrawPoint, 10>;

// A foundation layer whose top lies at dTop (m): a band the full width of the client area, from
// its top down to the bottom edge.
CPictureOutline FoundationBandOutline(const CSectionMapping& map, double dTop);

// An embankment layer with crest dCrest (m) on the footprint dWidth (m) with side slopes of
// dSlope degrees: a trapezoid from the whole footprint on the ground line up to its crest.
struct CEmbankmentPicture {
    CPictureOutline m_outline;
    bool m_bSlopesMeet = false; // the slopes meet below the crest: the crest cannot be reached
};
// Nothing for a slope IsSideSlopeAccepted refuses.
std::optional<CEmbankmentPicture>
EmbankmentTrapezoidOutline(const CSectionMapping& map, double dCrest, double dWidth, double dSlope);
