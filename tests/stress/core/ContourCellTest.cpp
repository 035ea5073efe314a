// The outline of one contour cell: its corners, the level crossings on its edges (worked out by
// hand from the linear interpolation along each edge) and the bands it gives.
#include "stress/core/ContourCell.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A cell 10 wide and 8 high: corner 1 at (0, 0), 2 at (10, 0), 3 at (10, 8), 4 at (0, 8).
std::array<CContourCorner, 4> Cell(double v1, double v2, double v3, double v4) {
    return {{{v1, 0.0, 0.0}, {v2, 10.0, 0.0}, {v3, 10.0, 8.0}, {v4, 0.0, 8.0}}};
}

bool Inside(const CContourPoint& p) {
    return p.dX >= 0.0 && p.dX <= 10.0 && p.dY >= 0.0 && p.dY <= 8.0;
}

TEST(ContourCell, OutlineCarriesTheCrossingsOfEachEdgeInOrder) {
    // Corners 0.5, 2.5, 2.5, 0.5 with interval 1: levels 0, 2, 2, 0. Along 1-2 the value rises
    // by 2 over the edge and crosses 1 a quarter of the way and 2 three quarters of the way; 3-4
    // falls from 2.5 and crosses 2 and then 1 at the same fractions from corner 3.
    const CContourCell cell = BuildContourCellPolygon(Cell(0.5, 2.5, 2.5, 0.5), 1.0);
    const std::vector<CContourPoint> expected = {{0.0, 0.0, 0},  {2.5, 0.0, 1},  {7.5, 0.0, 2},
                                                 {10.0, 0.0, 2}, {10.0, 8.0, 2}, {7.5, 8.0, 2},
                                                 {2.5, 8.0, 1},  {0.0, 8.0, 0},  {0.0, 0.0, 0}};
    EXPECT_EQ(cell.points, expected);
    EXPECT_EQ(cell.LastIndex(), 8);
    EXPECT_EQ(cell.nLowest, 0);
    EXPECT_EQ(cell.nHighest, 2);
    // Ties: the highest stays with corner 2 (3 is not higher), the lowest moves to 4.
    EXPECT_EQ(cell.nHighestCorner, 2);
    EXPECT_EQ(cell.nLowestCorner, 4);

    // Band 1 is the part at 1 or above: from the crossing of 1 on the top edge round to the
    // crossing of 1 on the bottom edge.
    const std::vector<CContourPoint> band1 = {{2.5, 0.0, 1},  {7.5, 0.0, 2}, {10.0, 0.0, 2},
                                              {10.0, 8.0, 2}, {7.5, 8.0, 2}, {2.5, 8.0, 1}};
    EXPECT_EQ(ContourBandPolygon(cell, 1), band1);
    EXPECT_EQ(ContourBandPolygon(cell, 0), cell.points);
}

TEST(ContourCell, LevelsAreWholeIntervalsOfTheAbsoluteValueUpToTheTop) {
    struct {
        double dValue;
        double dInterval;
        int nLevel;
    } const cases[] = {
        {0.0, 1.0, 0},   {0.99, 1.0, 0},  {-2.5, 1.0, 2},   {7.4, 2.5, 2},
        {19.9, 1.0, 19}, {20.0, 1.0, 20}, {300.0, 1.0, 20}, {-1e300, 0.5, 20},
        {3.0, 0.0, 3},   {3.0, -2.0, 3},  {NAN, 1.0, 0},    {5.0, NAN, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContourLevel(c.dValue, c.dInterval), c.nLevel)
            << c.dValue << " / " << c.dInterval;
}

TEST(ContourCell, UniformCellIsOneBand) {
    const CContourCell cell = BuildContourCellPolygon(Cell(-3.2, 3.7, 3.1, 3.9), 1.0);
    EXPECT_EQ(cell.points.size(), 5u); // the four corners and corner 1 again
    EXPECT_EQ(cell.nLowest, 3);
    EXPECT_EQ(cell.nHighest, 3);
    EXPECT_EQ(ContourBandPolygon(cell, 3), cell.points);
}

TEST(ContourCell, CellSpanningHundredsOfLevelsStaysInsideTheCell) {
    // An overburden cell banded with a small interval: 5.3 to 300 intervals across it. Every
    // level from 20 up is one band, so the edges carry at most 15 crossings and each crossing
    // lies on its edge where the linear value equals its level's boundary.
    const double dInterval = 1.0;
    const CContourCell cell = BuildContourCellPolygon(Cell(5.3, 300.0, 310.0, 6.0), dInterval);
    EXPECT_EQ(cell.nHighest, kContourTopLevel);
    EXPECT_EQ(cell.nLowest, 5);
    // 1-2: levels 6..20 (15), 2-3: none, 3-4: 20 down to 7 (14), 4-1: 6 (1), and 5 corners.
    EXPECT_EQ(cell.points.size(), 35u);
    for (const CContourPoint& p : cell.points)
        EXPECT_TRUE(Inside(p)) << p.dX << ", " << p.dY;
    // The crossing of 20 on edge 1-2: (20 - 5.3) / (300 - 5.3) of the way along 10 units.
    EXPECT_NEAR(cell.points[15].dX, 10.0 * 14.7 / 294.7, 1e-12);
    EXPECT_EQ(cell.points[15].nLabel, 20);
}

} // namespace
