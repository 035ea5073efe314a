/*
 * Builds a cell's banded outline by giving each corner its level, finding the highest and lowest
 * corners, and then walking the four edges. Each edge adds its level-boundary crossings and then
 * its end corner. ContourBandPolygon filters that outline by label, so every crossing must carry
 * the boundary level it marks.
 */
#include "stress/core/ContourCell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// An interval that is zero, negative, infinite or NaN becomes 1, so level counts never divide by
// zero or by infinity.
double UsableInterval(double dInterval) {
    return dInterval > 0.0 && std::isfinite(dInterval) ? dInterval : 1.0;
}

// The crossings of the edge from corner a to corner b, in order away from a, then corner b.
void AddEdge(std::vector<CContourPoint>& points, const CContourCorner& a, int nLevelA,
             const CContourCorner& b, int nLevelB, double dInterval) {
    const double va = std::abs(a.dValue);
    const double vb = std::abs(b.dValue);
    // Values closer than this would put the crossings on a division by almost nothing.
    const double d = std::abs(va - vb) < 0.0001 ? 0.0001 : va - vb;
    const int nCrossings = std::abs(nLevelA - nLevelB);
    for (int t = 0; t < nCrossings; ++t) {
        // Falling from level 3 to level 1, the crossings are labelled 3 and then 2, at |value| = 3
        // and 2 intervals. Rising from level 1 to level 3, they are labelled 2 and then 3.
        const int nLevel = vb < va ? nLevelA - t : nLevelA + t + 1;
        // Rounding can leave a boundary a hair beyond the edge's end values: hold it on the edge.
        const double f = std::clamp(std::abs((va - nLevel * dInterval) / d), 0.0, 1.0);
        points.push_back({a.dX + f * (b.dX - a.dX), a.dY + f * (b.dY - a.dY), nLevel});
    }
    points.push_back({b.dX, b.dY, nLevelB});
}

} // namespace

int ContourLevel(double dValue, double dInterval) {
    const double dLevels = std::abs(dValue) / UsableInterval(dInterval);
    // The negated test also sends NaN to level 0, because NaN fails every comparison.
    if (!(dLevels >= 0.0))
        return 0;
    return dLevels >= kContourTopLevel ? kContourTopLevel : static_cast<int>(dLevels);
}

CContourCell BuildContourCellPolygon(const std::array<CContourCorner, 4>& corners,
                                     double dInterval) {
    const double dStep = UsableInterval(dInterval);
    std::array<int, 4> levels{};
    for (std::size_t k = 0; k < 4; ++k)
        levels[k] = ContourLevel(corners[k].dValue, dStep);

    CContourCell cell;
    // A strictly greater level takes the highest, so ties keep the earlier corner. Less-or-equal
    // takes the lowest, so ties go to the later corner.
    const bool bSecondHigher = levels[0] < levels[1];
    cell.nHighestCorner = bSecondHigher ? 2 : 1;
    cell.nLowestCorner = bSecondHigher ? 1 : 2;
    for (int k = 3; k <= 4; ++k) {
        const int nLevel = levels[static_cast<std::size_t>(k - 1)];
        if (nLevel > levels[static_cast<std::size_t>(cell.nHighestCorner - 1)])
            cell.nHighestCorner = k;
        if (nLevel <= levels[static_cast<std::size_t>(cell.nLowestCorner - 1)])
            cell.nLowestCorner = k;
    }
    cell.nHighest = levels[static_cast<std::size_t>(cell.nHighestCorner - 1)];
    cell.nLowest = levels[static_cast<std::size_t>(cell.nLowestCorner - 1)];

    // Corner 1 opens the outline, and the last edge, 4-1, adds it again, so the outline closes on
    // its starting point.
    cell.points.push_back({corners[0].dX, corners[0].dY, levels[0]});
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t next = (k + 1) % 4;
        AddEdge(cell.points, corners[k], levels[k], corners[next], levels[next], dStep);
    }
    return cell;
}

std::vector<CContourPoint> ContourBandPolygon(const CContourCell& cell, int nLevel) {
    std::vector<CContourPoint> band;
    std::copy_if(cell.points.begin(), cell.points.end(), std::back_inserter(band),
                 [nLevel](const CContourPoint& p) { return p.nLabel >= nLevel; });
    return band;
}
