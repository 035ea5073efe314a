#pragma once
// The nodes of the last stress run as the stress result tables list them.
//
// The tables show the nominal coordinates of the stress dialog's node definition, in display
// units (m or ft), not the points the engine was run at: a From Z of 98 is listed as 98 although
// the run placed its nodes 0.0015 below it, just inside the soil. Line j of the tables is row j
// of the result grid m_dStressGrid: line 0 holds the nodes of a horizontal or vertical line or
// the single point, line j of a grid its j-th level from From Z towards To Z.

#include "app/core/FixedArrays.h"
#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"
#include "stress/core/StressRun.h"

#include <string>

// What a stress result table is given by its opener.
struct CStressResultNodes {
    int m_nDisplayMode = kNodesHorizontalLine; // the node mode of the run
    int m_nPointsPerLine = 1;                  // nodes on one line
    // Nominal coordinates, display units, [line][node].
    CFixedArray<double, kStressNodes, kStressNodes> m_dPointZ{};
    CFixedArray<double, kStressNodes, kStressNodes> m_dPointX{};
    CFixedArray<double, kStressNodes, kStressNodes> m_dPointY{};
};

// A node count as the result grid can hold it: 1 to 50. Counts outside 2-50 come only from a
// damaged project file.
int StressNodeCountInGrid(int nCount);

// Fills the nodes of the stress dialog's run: its node mode and counts and the nominal
// coordinates of its From, To and section fields (display units; dFromY and dToY are not
// read). Node i of a line of n lies at From + i (To - From) / (n - 1), a divisor of 1 when n is
// 1. In the Y-Z view the horizontal coordinate is Y and X is the section's X. In the X-Z view Y
// is the section's Y for multiple footings (nGeometryType 0), whose stresses the run computes
// there, and 0 for embankments, whose stresses it computes at Y = 0.
void FillStressResultNodes(CStressResultNodes& nodes, const CStressRunInput& run,
                           int nGeometryType);

// Nodes on one line of the table (m_nPointsPerLine within the grid).
int NodesPerLine(const CStressResultNodes& nodes);
// Lines a table steps through: the grid's levels (the project's m_nNodeCount[3]) in grid mode,
// else 1.
int LinesToShow(const CStressResultNodes& nodes, const CFixedArray<int, 4>& nNodeCount);

// What the nodes of line nLine (0-based) are, for the titles of the tables and their exports:
// "points at elevation 98.00 m." (horizontal line, grid), "points at X = 100.00 ft." (vertical
// line), "a point at X = 100.00 m." (single point).
std::string NodeLineSubject(const CStressResultNodes& nodes, int nLine, int nUnits);
