#pragma once
// CSectionViewState: which view of the section an analysis dialog shows, and where. The X-Z view
// is the cross-section at Y = section Y with the nodes along X; the Y-Z view (the view rotated by
// 90 degrees, for the approximate 3D embankment and the footings) is the section at X = section X
// with the nodes along Y. The dialog's From/To edits hold the node line of the view shown; the
// other view's line waits here until the view turns back, so that turning twice gives both lines
// back as they were.
//
// Everything here is in display units (m or ft: metres times m_dLengthFactor, UnitFactors.h); the
// project holds metres, and the conversions to and from it are made here alone.

// A line of equally spaced nodes along the horizontal axis of a view, in display units.
struct CViewLine {
    double dFrom = 0.0;
    double dTo = 0.0;
    int nNodes = 1;

    bool operator==(const CViewLine&) const = default;
};

// A node line in plan, in metres, as the birdseye view takes it: nNodesX nodes from dXFrom to
// dXTo at dYFrom, or nNodesY nodes from dYFrom to dYTo at dXFrom.
struct CPlanLine {
    double dXFrom = 0.0;
    double dXTo = 0.0;
    double dYFrom = 0.0;
    double dYTo = 0.0;
    int nNodesX = 1;
    int nNodesY = 1;
};

class CSectionViewState {
public:
    CSectionViewState() = default;
    // The X-Z view, showing xz, with yz kept; lines and section coordinates given in metres.
    CSectionViewState(double dLengthFactor, const CViewLine& xzMetres, const CViewLine& yzMetres,
                      double dSectionXMetres, double dSectionYMetres);

    bool m_bRotated = false;      // the Y-Z view is shown
    double m_dLengthFactor = 1.0; // display units per metre
    CViewLine m_line;             // the line of the view shown (the edits)
    CViewLine m_kept;             // the line of the other view
    double m_dSectionX = 0.0;     // the X of the section the Y-Z view shows
    double m_dSectionY = 0.0;     // the Y of the section the X-Z view shows

    // Turns to the other view: its kept line is shown, the line shown is kept.
    void Rotate();

    // The line of each view in metres, whichever view is shown.
    CViewLine XzMetres() const;
    CViewLine YzMetres() const;

    double Metres(double dDisplay) const { return dDisplay / m_dLengthFactor; }
    double Display(double dMetres) const { return dMetres * m_dLengthFactor; }

    // The name of the view's horizontal axis: "X", or "Y" in the Y-Z view.
    const char* HorizontalAxis() const { return m_bRotated ? "Y" : "X"; }

    // A node line of the view shown (display units) in plan, in metres: along X at the section's
    // Y in the X-Z view, along Y at the section's X in the Y-Z view.
    CPlanLine PlanLine(double dFrom, double dTo, int nNodes) const;

private:
    CViewLine InMetres(const CViewLine& line) const;
};
