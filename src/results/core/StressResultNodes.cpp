/*
 * Lays out the stress run's nominal node coordinates as the result tables list them, then reads
 * them back line by line. FillStressResultNodes takes the number of lines and of nodes per line
 * from the node mode and counts. It spaces the nodes evenly between the From and To fields into
 * [line][node] arrays. NodesPerLine, LinesToShow and NodeLineSubject read what the fill stored.
 */
#include "results/core/StressResultNodes.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"

#include <algorithm>

// A count of 0 or below still yields one node, and any count above kStressNodes is cut to
// kStressNodes.
int StressNodeCountInGrid(int nCount) {
    return std::clamp(nCount, 1, kStressNodes);
}

void FillStressResultNodes(CStressResultNodes& nodes, const CStressRunInput& run,
                           int nGeometryType) {
    const CFixedArray<int, 4>& nNodeCount = run.nNodeCount;
    int nLines = 1;
    int nPerLine = 1;
    // nNodeCount[0] and [1] are the per-line counts of a horizontal and a vertical line; [2] and
    // [3] are the grid's nodes per line and its number of lines.
    switch (run.nNodeMode) {
    case kNodesHorizontalLine:
        nPerLine = StressNodeCountInGrid(nNodeCount[0]);
        break;
    case kNodesVerticalLine:
        nPerLine = StressNodeCountInGrid(nNodeCount[1]);
        break;
    case kNodesGrid:
        nPerLine = StressNodeCountInGrid(nNodeCount[2]);
        nLines = StressNodeCountInGrid(nNodeCount[3]);
        break;
    default: // the single point; a damaged mode shows the From point alone too
        break;
    }
    nodes.m_nDisplayMode = run.nNodeMode;
    nodes.m_nPointsPerLine = nPerLine;
    // Cleared first, so nodes outside the nLines × nPerLine block read 0 rather than values left
    // by an earlier fill.
    FillAll(nodes.m_dPointZ, 0.0);
    FillAll(nodes.m_dPointX, 0.0);
    FillAll(nodes.m_dPointY, 0.0);

    const bool bVertical = run.nNodeMode == kNodesVerticalLine;
    const bool bAlongHorizontal =
        run.nNodeMode == kNodesHorizontalLine || run.nNodeMode == kNodesGrid;
    // Steps of a line of one node are never used; dividing by 1 keeps them finite.
    const int nStepsAlong = std::max(nPerLine - 1, 1);
    const int nStepsDown = std::max(nLines - 1, 1);
    const double dSectionY = nGeometryType == 0 ? run.dSectionY : 0.0;
    for (int j = 0; j < nLines; ++j) {
        for (int i = 0; i < nPerLine; ++i) {
            double dHorizontal = run.dNodeFromX;
            double dZ = run.dNodeFromZ + j * (run.dNodeToZ - run.dNodeFromZ) / nStepsDown;
            if (bAlongHorizontal) {
                dHorizontal += i * (run.dNodeToX - run.dNodeFromX) / nStepsAlong;
            } else if (bVertical) {
                dZ = run.dNodeFromZ + i * (run.dNodeToZ - run.dNodeFromZ) / nStepsAlong;
            }
            nodes.m_dPointZ[j][i] = dZ;
            // When rotated, X is fixed at the section's X and the stepped horizontal coordinate
            // goes to Y.
            nodes.m_dPointX[j][i] = run.bRotated ? run.dSectionX : dHorizontal;
            nodes.m_dPointY[j][i] = run.bRotated ? dHorizontal : dSectionY;
        }
    }
}

int NodesPerLine(const CStressResultNodes& nodes) {
    return std::clamp(nodes.m_nPointsPerLine, 0, kStressNodes);
}

int LinesToShow(const CStressResultNodes& nodes, const CFixedArray<int, 4>& nNodeCount) {
    // Reads nNodeCount[3] through the same clamp as the fill, so the line count matches the lines
    // filled.
    return nodes.m_nDisplayMode == kNodesGrid ? StressNodeCountInGrid(nNodeCount[3]) : 1;
}

std::string NodeLineSubject(const CStressResultNodes& nodes, int nLine, int nUnits) {
    const int L = std::clamp(nLine, 0, kStressNodes - 1);
    const std::string sUnit = LengthSentenceEnd(nUnits);
    switch (nodes.m_nDisplayMode) {
    case kNodesVerticalLine:
        return "points at X = " + FixedText(nodes.m_dPointX[L][0], 2) + sUnit;
    case kNodesSinglePoint:
        return "a point at X = " + FixedText(nodes.m_dPointX[L][0], 2) + sUnit;
    // Covers the horizontal line, the grid and any other mode value.
    default:
        return "points at elevation " + FixedText(nodes.m_dPointZ[L][0], 2) + sUnit;
    }
}
