#pragma once
// The stress run of the stress dialog, without the dialog: it places the analysis nodes (a
// horizontal line, a vertical line, a single point or a grid of up to 50 x 50), computes the
// stress state at every node, stores the nodes below the ground surface in m_dStressGrid and,
// for a grid, finds each contoured component's largest absolute value and its contour interval.
//
// Nodes are computed in parallel; each node is computed by one thread from the read-only
// project, and the results are stored afterwards in node order, so the numbers do not depend on
// the number of threads. Progress is reported from the calling thread only.

#include "app/core/NumberedMessage.h"
#include "app/core/VeldoApp.h"
#include "stress/core/ContourInterval.h"
#include "stress/core/StressEngine.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What the dialog hands to the run. Lengths as the dialog holds them: display units (ft in
// English units), except dFromY and dToY which are in m.
struct CStressRunInput {
    int nNodeMode = 0; // 0 horizontal line, 1 vertical line, 2 single point, 3 grid
    CFixedArray<int, 4> nNodeCount{5, 5, 5, 5}; // line X, line Z, grid columns, grid rows
    double dNodeFromX = 0.0;
    double dNodeToX = 0.0;
    double dNodeFromZ = 0.0;
    double dNodeToZ = 0.0;
    double dFromY = 0.0;        // m, rotated view
    double dToY = 0.0;          // m, rotated view
    double dSectionX = 0.0;     // "@ X =", the X of the Y-Z section
    double dSectionY = 0.0;     // "@ Y =", the Y of the X-Z section (footings)
    bool bRotated = false;      // the Y-Z view
    double dLengthFactor = 1.0; // display length units per m
    double dStressFactor = 1.0; // display stress units per kPa, for the contour ladder
    CStressSettings settings;   // nMode is set by the run: 1 for footings, the view for embankments
    int nThreads = 0;           // 0: one per processor core
};

// One node: where the engine is asked (m) and where its values go in the grid.
struct CStressNode {
    double dX = 0.0;
    double dY = 0.0;
    double dZ = 0.0;
    int nRow = 0;
    int nColumn = 0;
};

enum class CStressRunStatus {
    Done,
    RefusedNodeCount, // a count outside 1..50 or an unknown placement (Error No.2131, 2132)
    Refused,          // the project or the nodes hold a value the run cannot compute with
    NotComputed,      // a node's stresses are not finite numbers: nothing was stored
};

struct CStressRunResult {
    CStressRunStatus eStatus = CStressRunStatus::Done;
    std::optional<CCheckMessage> message; // why the run was refused or not computed
    int nNodes = 0;
    CStressValues dLastNode{}; // the last node's 12 values, order of m_dStressResult
    // Grid runs: largest absolute value of components 0..9 over the stored nodes (-10000 when
    // none is stored) and the contour interval of each (kPa).
    std::array<double, kContouredComponents> dComponentMax{};
    std::array<double, kContouredComponents> dContourStep{};
};

// Called with the number of nodes done and the node total.
using CStressProgress = std::function<void(int nDone, int nTotal)>;

// The nodes of the run in the order they are numbered (grid: row by row); empty when a count
// the mode uses lies outside 1..50 or the mode is unknown. A count of 1 gives one node.
std::vector<CStressNode> PlaceStressNodes(const CStressRunInput& in);

// Whether a run of input b computes at the nodes a run of input a computed at, as the stress
// dialog shows them: the same node mode, view, length unit, integration and node counts the mode
// uses, and every coordinate the same to nDecimals decimals of display units, the only digits the
// user sees: From and To X and Z, the Y line (held in m, compared in display units) and both
// sections, whether the mode places nodes by them or not. To is compared as each input holds it,
// not tied to From here: an input whose mode ties To to From holds it tied (the dialog's do).
bool SameNodesShown(const CStressRunInput& a, const CStressRunInput& b, int nDecimals);

// Runs the nodes and fills m_dStressGrid: row 0 is cleared first, the whole grid in grid mode;
// a node is stored when it lies strictly below the ground surface. Nothing changes when the
// project or the nodes are refused (StressRunFault, with its message) or when a node's stresses
// could not be computed (Error No.2134 naming the first such node).
CStressRunResult RunStressAnalysis(CVeldoApp& app, const CStressRunInput& in,
                                   const CStressProgress& progress);
