/*
 * Places the nodes of a stress run, evaluates the stress engine at each of them on several
 * threads, checks the results and stores them in the project's stress grid with the components'
 * maxima and contour steps. PlaceStressNodes turns the input's ranges into nodes in metres, each
 * tagged with its grid row and column. RunStressAnalysis refuses an empty placement or a faulty
 * project, then lets worker threads take node indices from a shared atomic counter, each writing
 * only its own slot of a value vector. Only after every thread has joined are the values checked,
 * copied into m_dStressGrid for nodes below the ground surface, and kept with KeepResults.
 */
#include "stress/core/StressRun.h"

#include "app/core/ResultInput.h"

#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "stress/core/ContourInterval.h"
#include "stress/core/StressPreflight.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace {

bool CountUsable(int n) {
    return n >= 1 && n <= kStressNodes;
}

// Spacing of n nodes over a span: the span divided by the intervals, one interval for one node.
double Spacing(double from, double to, int n) {
    return (to - from) / (n > 1 ? n - 1 : 1);
}

// A request of 0 or less takes the hardware concurrency, and a reported 0 becomes 1. There are
// never more threads than nodes: 16 requested for 3 nodes gives 3.
int ThreadCount(int nRequested, int nNodes) {
    int n = nRequested > 0 ? nRequested : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(n, 1, std::max(nNodes, 1));
}

} // namespace

std::vector<CStressNode> PlaceStressNodes(const CStressRunInput& in) {
    std::vector<CStressNode> nodes;
    const double f = in.dLengthFactor;
    // A node on the ground surface lies just inside the soil.
    const double z0 = in.dNodeFromZ - 0.0015;
    const double xSection = in.dSectionX / f;
    auto line = [&](int n, auto place) {
        // An unusable count places no nodes, and the run then refuses the placement.
        if (!CountUsable(n))
            return;
        for (int i = 0; i < n; ++i)
            nodes.push_back(place(i, n));
    };
    switch (in.nNodeMode) {
    case kNodesHorizontalLine:
        line(in.nNodeCount[0], [&](int i, int n) {
            // In the rotated view the nodes run along Y at the section's X, and Y is already in
            // metres, so it is not divided.
            if (in.bRotated)
                return CStressNode{xSection, in.dFromY + i * Spacing(in.dFromY, in.dToY, n), z0 / f,
                                   0, i};
            return CStressNode{(in.dNodeFromX + i * Spacing(in.dNodeFromX, in.dNodeToX, n)) / f,
                               0.0, z0 / f, 0, i};
        });
        break;
    case kNodesVerticalLine:
        line(in.nNodeCount[1], [&](int i, int n) {
            // The spacing comes from the unshifted range, so the 0.0015 shift is the same for
            // every node.
            const double z = (z0 + i * Spacing(in.dNodeFromZ, in.dNodeToZ, n)) / f;
            if (in.bRotated)
                return CStressNode{xSection, in.dFromY, z, 0, i};
            return CStressNode{in.dNodeFromX / f, 0.0, z, 0, i};
        });
        break;
    case kNodesSinglePoint:
        line(1, [&](int, int) {
            if (in.bRotated)
                return CStressNode{xSection, in.dFromY, z0 / f, 0, 0};
            return CStressNode{in.dNodeFromX / f, 0.0, z0 / f, 0, 0};
        });
        break;
    case kNodesGrid: {
        const int nx = in.nNodeCount[2];
        const int nz = in.nNodeCount[3];
        // If either count is unusable, no grid node is placed at all.
        if (!CountUsable(nx) || !CountUsable(nz))
            break;
        for (int j = 0; j < nz; ++j) {
            const double z = (z0 + j * Spacing(in.dNodeFromZ, in.dNodeToZ, nz)) / f;
            for (int i = 0; i < nx; ++i) {
                // The row indexes Z and the column indexes X, or Y when rotated: the same indices
                // the grid is filled by.
                if (in.bRotated)
                    nodes.push_back(
                        {xSection, in.dFromY + i * Spacing(in.dFromY, in.dToY, nx), z, j, i});
                else
                    nodes.push_back(
                        {(in.dNodeFromX + i * Spacing(in.dNodeFromX, in.dNodeToX, nx)) / f, 0.0, z,
                         j, i});
            }
        }
        break;
    }
    // An unknown mode leaves the list empty, which the run refuses.
    default:
        break;
    }
    return nodes;
}

// The engine's nMode is not compared, because the run sets it itself. Of the node counts, only
// those the mode uses must match.
bool SameNodesShown(const CStressRunInput& a, const CStressRunInput& b, int nDecimals) {
    if (a.nNodeMode != b.nNodeMode || a.bRotated != b.bRotated ||
        a.dLengthFactor != b.dLengthFactor || a.settings.nIncX != b.settings.nIncX ||
        a.settings.nIncY != b.settings.nIncY || a.settings.dTolerance != b.settings.dTolerance)
        return false;
    auto sameCount = [&](int i) { return a.nNodeCount[i] == b.nNodeCount[i]; };
    switch (a.nNodeMode) {
    case kNodesHorizontalLine:
        if (!sameCount(0))
            return false;
        break;
    case kNodesVerticalLine:
        if (!sameCount(1))
            return false;
        break;
    case kNodesGrid:
        if (!sameCount(2) || !sameCount(3))
            return false;
        break;
    default:
        break;
    }
    // The Y range is stored in metres, so it is multiplied by f to be compared in the same display
    // units as the other positions.
    const double f = a.dLengthFactor;
    auto same = [nDecimals](double x, double y) { return SameShown(x, y, nDecimals); };
    return same(a.dNodeFromX, b.dNodeFromX) && same(a.dNodeToX, b.dNodeToX) &&
           same(a.dNodeFromZ, b.dNodeFromZ) && same(a.dNodeToZ, b.dNodeToZ) &&
           same(a.dFromY * f, b.dFromY * f) && same(a.dToY * f, b.dToY * f) &&
           same(a.dSectionX, b.dSectionX) && same(a.dSectionY, b.dSectionY);
}

CStressRunResult RunStressAnalysis(CVeldoApp& app, const CStressRunInput& in,
                                   const CStressProgress& progress) {
    CStressRunResult result;
    const std::vector<CStressNode> nodes = PlaceStressNodes(in);
    // PlaceStressNodes returns nothing only for an unknown mode or an unusable count, which is
    // what NodePlacementFault reports.
    if (nodes.empty()) {
        result.eStatus = CStressRunStatus::RefusedNodeCount;
        result.message = NodePlacementFault(in);
        return result;
    }
    if ((result.message = StressRunFault(app, in))) {
        result.eStatus = CStressRunStatus::Refused;
        return result;
    }
    const int n = static_cast<int>(nodes.size());
    result.nNodes = n;
    const bool bGrid = in.nNodeMode == kNodesGrid;
    const bool bFootings = IsFootingGeometry(app.m_nGeometryType);
    CStressSettings settings = in.settings;
    // Footings and the rotated view integrate the whole length (1); an unrotated embankment
    // section takes the mirrored central section (0).
    settings.nMode = bFootings ? 1 : (in.bRotated ? 1 : 0);
    // Footings are cut by the X-Z section at "@ Y ="; in the rotated view each node has its y.
    const double yFootings = in.dSectionY / in.dLengthFactor;

    // One slot per node, and each index is handed to exactly one thread by next++, so writes need
    // no lock.
    std::vector<CStressValues> values(nodes.size());
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    const CVeldoApp& project = app;
    auto work = [&](bool bReport) {
        // Only the calling thread reports progress, using the shared done count, so reported
        // counts can jump by more than one.
        for (int i = next++; i < n; i = next++) {
            const CStressNode& node = nodes[i];
            const double y = bFootings && !in.bRotated ? yFootings : node.dY;
            values[i] = StressAtPoint(project, node.dX, y, node.dZ, settings);
            const int nDone = ++done;
            if (bReport && progress)
                progress(nDone, n);
        }
    };
    {
        // The calling thread also works, so helpers start from t = 1; leaving the block joins
        // every jthread before any value is read.
        std::vector<std::jthread> helpers;
        const int nThreads = ThreadCount(in.nThreads, n);
        for (int t = 1; t < nThreads; ++t)
            helpers.emplace_back(work, false);
        work(true);
    }
    if (progress)
        progress(n, n);
    // The first node with a non-finite value refuses the whole run, before anything is written to
    // the grid.
    for (int i = 0; i < n; ++i) {
        if ((result.message =
                 StressValuesFault(values[i], nodes[i].dX, nodes[i].dZ, MessageUnits(app)))) {
            result.eStatus = CStressRunStatus::NotComputed;
            return result;
        }
    }

    // Lines and a single point fill only row 0, so only that row is cleared for them.
    auto& grid = app.m_dStressGrid;
    for (auto& component : grid)
        for (int row = 0; row < (bGrid ? kStressNodes : 1); ++row)
            component[row].fill(0.0);
    // Maxima start at -10000 and are raised by absolute values; if no node lies below the ground,
    // they stay at -10000.
    result.dComponentMax.fill(-10000.0);
    for (int i = 0; i < n; ++i) {
        const CStressNode& node = nodes[i];
        // Only nodes strictly below the ground surface are kept, and only they count for the
        // contour ranges.
        if (!(node.dZ < GetBoundaryElevation(app, node.dX, 0)))
            continue;
        for (int k = 0; k < kStressComponents; ++k)
            grid[k][node.nRow][node.nColumn] = values[i][k];
        for (int k = 0; k < kContouredComponents; ++k)
            result.dComponentMax[k] = std::max(result.dComponentMax[k], std::abs(values[i][k]));
    }
    // The last placed node's values are returned whether or not it lies below the surface; the
    // list is never empty here.
    result.dLastNode = values.back();
    if (bGrid)
        for (int k = 0; k < kContouredComponents; ++k)
            result.dContourStep[k] =
                ChooseContourInterval(result.dComponentMax[k], in.dStressFactor);
    KeepResults(app, CResultKind::Stress);
    return result;
}
