#pragma once
// The colour bands of one cell of a stress grid. A component's absolute value is cut into levels
// of one contour interval each (level L holds the values from L intervals up to L + 1); the
// cell's outline runs round its four corners and adds, on each edge, the point where the value
// crosses each level boundary, interpolated linearly along the edge. The band of level L is then
// the part of the outline whose points lie at level L or above: painting the bands from the
// lowest level up leaves each region of the cell in the colour of its own level.
//
// Levels stop at kContourTopLevel: the drawing shows every level from 19 up in one colour, and
// components banded with another component's interval (overburden stress and pore pressure take
// that of the vertical stress increase) can reach hundreds of levels in one cell, which would
// otherwise crowd the outline with crossings no one can see.

#include <array>
#include <vector>

inline constexpr int kContourTopLevel = 20;

// The level of a value: the whole intervals in |dValue|, 0 to kContourTopLevel. A value that is
// not a number is level 0.
int ContourLevel(double dValue, double dInterval);

// A corner of a cell: the component's signed value there and the corner's position.
struct CContourCorner {
    double dValue = 0.0;
    double dX = 0.0;
    double dY = 0.0;
};

// A point of a cell outline and the level it stands for: a corner's own level, or on an edge the
// level boundary that the value crosses there.
struct CContourPoint {
    double dX = 0.0;
    double dY = 0.0;
    int nLabel = 0;
    bool operator==(const CContourPoint&) const = default;
};

struct CContourCell {
    // From corner 1 round the edges 1-2, 2-3, 3-4 and 4-1 back to corner 1.
    std::vector<CContourPoint> points;
    int nHighest = 0; // the highest and the lowest corner level
    int nLowest = 0;
    int nHighestCorner = 1; // which corners (1..4) hold them
    int nLowestCorner = 1;

    int LastIndex() const { return static_cast<int>(points.size()) - 1; }
};

// The outline of the cell with corners 1 (row, column), 2 (row, column + 1), 3 (row + 1,
// column + 1) and 4 (row + 1, column), banded with dInterval (an interval that is not positive
// counts as 1). Every crossing lies on its edge. Ties for the highest level go to the earlier
// corner, for the lowest to the later one (corner 2 before 1).
CContourCell BuildContourCellPolygon(const std::array<CContourCorner, 4>& corners,
                                     double dInterval);

// The band of level nLevel: the outline's points labelled nLevel or higher, in outline order.
std::vector<CContourPoint> ContourBandPolygon(const CContourCell& cell, int nLevel);
