// The nominal node coordinates the stress result tables are given: the stress dialog's From, To
// and section fields spread over the run's node counts, in display units, never the 0.0015 lower
// points the run computed at.
#include "results/core/StressResultNodes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CStressRunInput Definition(int nMode, bool bRotated) {
    CStressRunInput run;
    run.nNodeMode = nMode;
    run.nNodeCount = {5, 3, 3, 2};
    run.bRotated = bRotated;
    run.dNodeFromX = 95.0;
    run.dNodeToX = 105.0;
    run.dNodeFromZ = 98.0;
    run.dNodeToZ = 90.0;
    run.dSectionX = 120.0;
    run.dSectionY = 7.0;
    run.dFromY = 1.0; // m, the run's own copy in the rotated view: not what the tables show
    run.dToY = 2.0;
    return run;
}

struct CExpectedNode {
    int nLine, nNode;
    double dZ, dX, dY;
};

TEST(StressResultNodes, SpreadTheFieldsAsTheRunSpreadsItsNodes) {
    // Hand-computed: From 95 to 105 in 4 steps of 2.5, From Z 98 to 90 in 2 steps of 4 (vertical
    // line of 3) or 1 step of 8 (grid of 2 levels); embankment (type 1) in the X-Z view: Y = 0.
    const struct {
        const char* sWhat;
        int nMode;
        bool bRotated;
        int nGeometryType;
        int nPerLine;
        std::vector<CExpectedNode> nodes;
    } cases[] = {
        {"horizontal line, X-Z view",
         0,
         false,
         1,
         5,
         {{0, 0, 98.0, 95.0, 0.0}, {0, 1, 98.0, 97.5, 0.0}, {0, 4, 98.0, 105.0, 0.0}}},
        {"horizontal line, Y-Z view: the horizontal coordinate is Y",
         0,
         true,
         1,
         5,
         {{0, 0, 98.0, 120.0, 95.0}, {0, 3, 98.0, 120.0, 102.5}}},
        {"vertical line, X-Z view",
         1,
         false,
         2,
         3,
         {{0, 0, 98.0, 95.0, 0.0}, {0, 1, 94.0, 95.0, 0.0}, {0, 2, 90.0, 95.0, 0.0}}},
        {"vertical line, Y-Z view", 1, true, 2, 3, {{0, 2, 90.0, 120.0, 95.0}}},
        {"single point", 2, false, 1, 1, {{0, 0, 98.0, 95.0, 0.0}}},
        {"single point, Y-Z view", 2, true, 0, 1, {{0, 0, 98.0, 120.0, 95.0}}},
        {"grid of 3 x 2: lines are levels along Z",
         3,
         false,
         1,
         3,
         {{0, 0, 98.0, 95.0, 0.0}, {0, 2, 98.0, 105.0, 0.0}, {1, 1, 90.0, 100.0, 0.0}}},
        {"footings in the X-Z view are computed at the section's Y",
         3,
         false,
         0,
         3,
         {{1, 2, 90.0, 105.0, 7.0}}},
    };
    auto pNodes = std::make_unique<CStressResultNodes>();
    for (const auto& c : cases) {
        FillStressResultNodes(*pNodes, Definition(c.nMode, c.bRotated), c.nGeometryType);
        EXPECT_EQ(pNodes->m_nDisplayMode, c.nMode) << c.sWhat;
        EXPECT_EQ(pNodes->m_nPointsPerLine, c.nPerLine) << c.sWhat;
        for (const CExpectedNode& e : c.nodes) {
            EXPECT_DOUBLE_EQ(pNodes->m_dPointZ[e.nLine][e.nNode], e.dZ) << c.sWhat;
            EXPECT_DOUBLE_EQ(pNodes->m_dPointX[e.nLine][e.nNode], e.dX) << c.sWhat;
            EXPECT_DOUBLE_EQ(pNodes->m_dPointY[e.nLine][e.nNode], e.dY) << c.sWhat;
        }
    }
}

TEST(StressResultNodes, CountsTheGridCannotHoldAreKeptInsideIt) {
    auto pNodes = std::make_unique<CStressResultNodes>();
    CStressRunInput run = Definition(0, false);
    run.nNodeCount = {1, 5, 5, 5};
    FillStressResultNodes(*pNodes, run, 1);
    EXPECT_EQ(pNodes->m_nPointsPerLine, 1);
    EXPECT_DOUBLE_EQ(pNodes->m_dPointX[0][0], 95.0); // one node, at From

    run = Definition(3, false);
    run.nNodeCount = {5, 5, 99, -4}; // only a damaged project file holds such counts
    FillStressResultNodes(*pNodes, run, 1);
    EXPECT_EQ(pNodes->m_nPointsPerLine, kStressNodes);
    EXPECT_DOUBLE_EQ(pNodes->m_dPointX[0][kStressNodes - 1], 105.0);
    EXPECT_EQ(LinesToShow(*pNodes, run.nNodeCount), 1);
    EXPECT_EQ(LinesToShow(*pNodes, {5, 5, 5, 80}), kStressNodes);

    pNodes->m_nPointsPerLine = 1000;
    EXPECT_EQ(NodesPerLine(*pNodes), kStressNodes);
    pNodes->m_nDisplayMode = 1;
    EXPECT_EQ(LinesToShow(*pNodes, {5, 5, 5, 5}), 1); // only a grid steps
}

TEST(StressResultNodes, LineSubjectNamesTheLinesElevationOrX) {
    auto pNodes = std::make_unique<CStressResultNodes>();
    pNodes->m_dPointZ[0][0] = 98.0;
    pNodes->m_dPointZ[4][0] = -12.345;
    pNodes->m_dPointX[0][0] = 100.0;
    pNodes->m_nDisplayMode = 0;
    EXPECT_EQ(NodeLineSubject(*pNodes, 0, 0), "points at elevation 98.00 m.");
    pNodes->m_nDisplayMode = 3;
    EXPECT_EQ(NodeLineSubject(*pNodes, 4, 1), "points at elevation -12.35 ft.");
    pNodes->m_nDisplayMode = 1;
    EXPECT_EQ(NodeLineSubject(*pNodes, 0, 0), "points at X = 100.00 m.");
    pNodes->m_nDisplayMode = 2;
    EXPECT_EQ(NodeLineSubject(*pNodes, 0, 1), "a point at X = 100.00 ft.");
}

} // namespace
