#pragma once
// The analysed section of a settlement run as the settlement dialog holds it when a run
// button is pressed, converted to m.

#include "app/core/ProjectModes.h"

// Node line and accuracy of one run.
struct CSettlementSection {
    int nAlongY = 0;            // 0: X-Z view, nodes along X; 1: Y-Z view, nodes along Y
    double dFrom = 0.0;         // m, first ordinate of the node line of the view shown
    double dTo = 0.0;           // m, last ordinate
    int nNodes = 1;             // node count as typed; below 1 computes one node
    double dSectionX = 0.0;     // m, "@ X =" (the X of the Y-Z view)
    double dSectionY = 0.0;     // m, "@ Y =" (the Y of the X-Z view)
    double dLengthFactor = 1.0; // display factor of lengths, for the status text
    int nIncrements1 = 1;       // integration counts and tolerance of the stress engine
    int nIncrements2 = 1;
    double dTolerance = 0.0;
    double dSliceThickness = 1.0; // m, ΔZ of the consolidation walk, above 0
};

// Plan position (m) of node i of the section's node line, and the y the stress engine gets.
struct CNodePosition {
    double x = 0.0;
    double y = 0.0;
};

// Spacing (m) of nNodes nodes from From to To: (To - From)/(N - 1), 0 for a single node.
inline double NodeStep(const CSettlementSection& s, int nNodes) {
    return nNodes > 1 ? (s.dTo - s.dFrom) / (nNodes - 1) : 0.0;
}

// Node i of nNodes (at least 1): X-Z view along X at y = dSectionY, Y-Z view along Y at x =
// dSectionX, From + i x NodeStep along the line.
inline CNodePosition NodePosition(const CSettlementSection& s, int nNodes, int i) {
    const double dOrdinate = s.dFrom + i * NodeStep(s, nNodes);
    if (s.nAlongY == 1)
        return {s.dSectionX, dOrdinate};
    return {dOrdinate, s.dSectionY};
}

// The y at which the stress engine is asked for node position pos: the node's own y, except in
// the X-Z section of an embankment, which lies in the embankment's plane of symmetry (y = 0).
inline double EngineY(const CSettlementSection& s, int nGeometryType, const CNodePosition& pos) {
    return s.nAlongY == 1 || IsFootingGeometry(nGeometryType) ? pos.y : 0.0;
}

// Whether a run of section b computes at the nodes a run of section a computed at, as the
// settlement dialog shows them: the same view, node count and integration, and the same From,
// To and section to nDecimals decimals of display units (dLengthFactor), the only digits the
// user sees. A single node has no To: it lies at From.
bool SameNodesShown(const CSettlementSection& a, const CSettlementSection& b, int nDecimals);
