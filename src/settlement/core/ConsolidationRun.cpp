/*
 * Computes the ultimate consolidation settlement at every node of a section. Run checks the input
 * and clears the result tables, then hands each node to a CNodeWalker whose Walk fills a private
 * CNodeWalk instead of touching the project. Walk steps down the vertical slice by slice through
 * Slice and AddSlice, which call Evaluate for stresses and Settlement for the strain. An
 * inadmissible point ends the node with a CFault. Commit copies a node's walk into the project
 * tables, and Run then reports the fault handed back last or keeps the results.
 */
#include "settlement/core/ConsolidationRun.h"

#include "app/core/InputChecks.h"
#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/ResultInput.h"
#include "app/core/RunFormat.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/ConsolidationSoil.h"
#include "settlement/core/ConsolidationStrain.h"
#include "settlement/core/NodeParallel.h"
#include "settlement/core/SettlementMessages.h"
#include "settlement/core/SettlementPreflight.h"
#include "stress/core/StressPreflight.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <vector>

namespace {

// Also the bottom that the preconsolidation rule sees for the lowest layer, even when the walk
// itself stops 10 km down.
constexpr double kNoBottom = -1000000.0;      // the lowest layer has no defined bottom
constexpr double kLowestLayerDepth = 10000.0; // m walked into a consolidating lowest layer
// Elevation below which a walk ends without a fault; it lies 100 m above kNoBottom.
constexpr double kWalkFloor = -999900.0;
constexpr double kPointOffset = 0.0015; // m, keeps sample points off boundaries

// Why a node stopped the run: Restriction No.1203, a point whose stresses or settlement are not
// finite numbers (Error No.2134), a walk deeper than its bound (Error No.2152).
enum class CFault { None, NegativeInitialStress, NegativeFinalStress, NotComputed, TooDeep };

// What one node would have written into the project, computed away from it.
struct CNodeWalk {
    CNodePosition pos;
    double dGround = 0.0;
    double dSc = 0.0;
    bool bCompleted = false;
    CFault eFault = CFault::None;
    double dFaultZ = 0.0; // m, the point of a NotComputed fault
    // Counts stress evaluations; Run clears the progress text after the last node only when this
    // is above 0.
    int nEvaluations = 0;
    // Top of each layer at the node; entries from m_nLayers on stay kNoBottom.
    std::array<double, kMaxFoundLayers + 1> topZ{};
    // Each layer's share, taken as the growth of the running total across that layer.
    std::array<double, kMaxFoundLayers> layerSc{};
    std::array<double, kMaxFoundLayers> sigmaOTop{}, sigmaPTop{}, dSzTop{};
    std::array<double, kMaxFoundLayers> sigmaOBottom{}, sigmaPBottom{}, dSzBottom{};
    // Top values come from a layer's first point and bottom values from its remainder point;
    // Commit copies ΔσZ only where these flags are set.
    std::array<bool, kMaxFoundLayers> bTopWritten{}, bBottomWritten{};
    std::array<double, kSubLayers + 1> subLayerZ{};
    int nSubLayerZWritten = 0; // leading entries of subLayerZ this node wrote
};

struct CPointStress {
    double dDSz = 0.0;
    double dSigmaO = 0.0; // effective overburden σ'o = σ0 - u
};

// Walk is const and writes only into the CNodeWalk it is given, so one walker serves every node.
class CNodeWalker {
public:
    CNodeWalker(const CVeldoApp& app, const CStressSource& stress,
                const CSettlementSection& section, int nNodes)
        : m_app(app), m_stress(stress), m_section(section), m_nNodes(nNodes),
          m_nLayers(app.m_nFoundLayers), m_dZ(section.dSliceThickness),
          m_dHalf(section.dSliceThickness / 2.0) {
        // Ends as the deepest layer flagged as consolidating, or stays -1 when there is none; then
        // the walk loop never runs and the node settles 0.
        for (int j = 0; j < m_nLayers; ++j) {
            if (m_app.m_bLayerConsolidates[j] == 1)
                m_nLastConsolidating = j;
        }
    }

    // Walks node i into w; false when the node stops the run.
    bool Walk(int i, CNodeWalk& w) const {
        w.pos = NodePosition(m_section, m_nNodes, i);
        // Filled first so that entries past the layers present read as having no bottom.
        w.topZ.fill(kNoBottom);
        for (int b = 0; b < m_nLayers; ++b)
            w.topZ[b] = m_stress.GetBoundaryElevation(w.pos.x, b);
        w.dGround = w.topZ[0];

        // The walk's own layer bottoms: a consolidating lowest layer ends 10 km below its top,
        // where the warning promised to stop, instead of a million metres down.
        std::array<double, kMaxFoundLayers + 1> bottoms = w.topZ;
        if (m_app.m_bLayerConsolidates[m_nLayers - 1] == 1)
            bottoms[m_nLayers] = w.topZ[m_nLayers - 1] - kLowestLayerDepth;

        // The depth to the bottom of the deepest consolidating layer is checked before any stress
        // is evaluated.
        if (m_nLastConsolidating >= 0 &&
            WalkDepthFault(w.pos.x, w.dGround, bottoms[m_nLastConsolidating + 1], m_dZ,
                           MessageUnits(m_app))) {
            w.eFault = CFault::TooDeep;
            return false;
        }

        CWalkState s;
        // Starts half a slice above ground so that the first step lands on a slice middle, less
        // the offset: with ΔZ = 0.5 m the first point is 0.2515 m below ground.
        s.z = w.dGround + m_dHalf - kPointOffset;
        int j = 0;
        // Each layer adds its remainder slice and its restart to the slices of the depth.
        for (int nSlice = 0; j <= m_nLastConsolidating; ++nSlice) {
            if (nSlice > kMaxWalkSlices + 2 * kMaxFoundLayers) {
                w.eFault = CFault::TooDeep;
                return false;
            }
            s.z -= m_dZ;
            // A non-consolidating layer is stepped through without evaluating stresses, so it adds
            // nothing to dSc.
            if (m_app.m_bLayerConsolidates[j] == 1 && !Slice(j, bottoms, s, w))
                return false;
            // Slice leaves s.z on the layer's bottom after its remainder, so this holds then. A
            // non-consolidating layer ends once a step's lower edge reaches its bottom.
            if (s.z - m_dHalf <= bottoms[j + 1]) {
                w.layerSc[j] = s.dSc - s.dScPrevious;
                s.dScPrevious = s.dSc;
                if (++j == m_nLayers)
                    break;
                // The next step then puts the point half a slice below the new top, with no
                // offset: a top at -3 m gives -3.25 m for ΔZ = 0.5 m.
                s.z = bottoms[j] + m_dHalf;
            }
            // After a restart this holds only when the next layer's top lies below its bottom;
            // otherwise the walk ends here only past kWalkFloor.
            if (s.z - m_dHalf < bottoms[j + 1] || s.z < kWalkFloor)
                break;
        }
        // A walk that reached its end can still carry an infinite or NaN total; the fault is
        // placed at the last point reached.
        if (!std::isfinite(s.dSc)) {
            w.eFault = CFault::NotComputed;
            w.dFaultZ = s.z;
            return false;
        }
        w.dSc = s.dSc;
        w.bCompleted = true;
        return true;
    }

private:
    struct CWalkState {
        double z = 0.0;
        double dSc = 0.0;
        double dScPrevious = 0.0;
    };

    // Footing geometries take the footing stress; other geometries take the embankment stress, in
    // the direction set by nAlongY. σ'o is the overburden less the pore pressure.
    CPointStress Evaluate(CNodeWalk& w, double z) const {
        ++w.nEvaluations;
        const bool bAlongY = m_section.nAlongY == 1;
        const int n1 = m_section.nIncrements1;
        const int n2 = m_section.nIncrements2;
        const double dTol = m_section.dTolerance;
        const double y = EngineY(m_section, m_app.m_nGeometryType, w.pos);
        const CStressValues v =
            IsFootingGeometry(m_app.m_nGeometryType)
                ? m_stress.FootingStressAt(w.pos.x, y, z, 1, n1, n2, dTol)
                : m_stress.EmbankmentStressForSettlement(w.pos.x, y, z, bAlongY ? 1 : 0, n1, n2,
                                                         dTol, m_app.m_nEmbankLayers);
        return {v[kStressDSz], v[kStressOverburden] - v[kStressPorePressure]};
    }

    // The log of the strain needs positive effective stresses before and after loading.
    static bool Admissible(const CPointStress& p, double z, CNodeWalk& w) {
        // Non-finite values are tested first, so NaN never reaches the sign tests, and only this
        // fault records z. Every caller stops at the first false, so eFault is None on entry.
        if (!std::isfinite(p.dSigmaO) || !std::isfinite(p.dDSz)) {
            w.eFault = CFault::NotComputed;
            w.dFaultZ = z;
        } else if (p.dSigmaO <= 0.0)
            w.eFault = CFault::NegativeInitialStress;
        else if (p.dSigmaO + p.dDSz <= 0.0)
            w.eFault = CFault::NegativeFinalStress;
        return w.eFault == CFault::None;
    }

    double Settlement(int j, double z, double dTop, double dBottom, double dThickness,
                      const CPointStress& p, double dSigmaP) const {
        const CCompressionProperties props = CompressionPropertiesAt(m_app, j, z, dTop, dBottom);
        const double dStrain = ConsolidationStrain(props.dCc, props.dCr, props.bOverConsolidated,
                                                   p.dSigmaO, dSigmaP, p.dSigmaO + p.dDSz);
        return SliceSettlement(dThickness, dStrain, props.dE0, m_app.m_bE0NotGiven == 1);
    }

    // One slice of consolidating layer j centred at s.z; a slice that reaches the layer's
    // bottom is replaced by the remainder down to it, after which s.z is that bottom.
    bool Slice(int j, const std::array<double, kMaxFoundLayers + 1>& bottoms, CWalkState& s,
               CNodeWalk& w) const {
        // The walk's bounds end a consolidating lowest layer 10 km down. The preconsolidation rule
        // gets the recorded bottom, kNoBottom for the lowest layer, so a POP gradient spans that
        // full depth.
        const double dTop = bottoms[j];
        const double dBottom = bottoms[j + 1];
        const double dPreconsolidationBottom = w.topZ[j + 1];

        CPointStress p = Evaluate(w, s.z);
        double dSigmaP =
            ComputePreconsolidationStress(m_app, j, s.z, dTop, dPreconsolidationBottom, p.dSigmaO);
        // Recorded before the admissibility test, so a layer that stops the run still shows the
        // stresses that stopped it.
        if (!w.bTopWritten[j]) {
            w.sigmaOTop[j] = p.dSigmaO;
            w.sigmaPTop[j] = dSigmaP;
            w.dSzTop[j] = p.dDSz;
            w.bTopWritten[j] = true;
        }
        if (!Admissible(p, s.z, w))
            return false;
        // The boundaries depend only on the layer's top and bottom, so each slice rewrites the
        // same nCount + 1 values.
        if (m_app.m_nConsolLayerModel == 1) {
            const auto bounds = ComputeSubLayerBounds(m_app, j, dTop, dBottom);
            const int nCount = m_app.m_nSubLayerCount[j];
            w.subLayerZ[0] = dTop;
            for (int k = 1; k <= nCount; ++k)
                w.subLayerZ[k] = dBottom + bounds[k - 1];
            w.nSubLayerZWritten = nCount + 1;
        }
        // Whole slice while its lower edge stays above the bottom.
        if (s.z - m_dHalf > dBottom)
            return AddSlice(j, bottoms, {s.z, s.z + m_dHalf, s.z - m_dHalf, m_dZ}, p, dSigmaP, s,
                            w);

        // For a bottom at -3.0 m, ΔZ = 0.5 m and s.z = -2.9 m, the remainder runs from -2.65 m to
        // -3.0 m, 0.35 m thick, with its point at -2.8265 m.
        const double dRemainderTop = s.z + m_dHalf;
        s.z = (dBottom + dRemainderTop) / 2.0 - kPointOffset;
        p = Evaluate(w, s.z);
        dSigmaP =
            ComputePreconsolidationStress(m_app, j, s.z, dTop, dPreconsolidationBottom, p.dSigmaO);
        // Bottom values, like the top values, are written before the admissibility test.
        w.sigmaOBottom[j] = p.dSigmaO;
        w.sigmaPBottom[j] = dSigmaP;
        w.dSzBottom[j] = p.dDSz;
        w.bBottomWritten[j] = true;
        if (!Admissible(p, s.z, w))
            return false;
        // A remainder whose top already lies below the bottom adds nothing; for example, a first
        // layer thinner than kPointOffset.
        if (dRemainderTop >= dBottom &&
            !AddSlice(j, bottoms, {s.z, dRemainderTop, dBottom, dRemainderTop - dBottom}, p,
                      dSigmaP, s, w))
            return false;
        // Leaving s.z on the bottom makes Walk's next test end the layer.
        s.z = dBottom;
        return true;
    }

    // Where a slice lies and how thick it counts (m).
    struct CSliceExtent {
        double dPoint;
        double dTop;
        double dBottom;
        double dThickness;
    };

    // Adds the settlement of a slice of layer j whose point gave p and dSigmaP: the whole slice
    // at that point, or, where sub-layer boundaries cut it, each part at its own middle. False
    // when a part's stresses stop the run.
    bool AddSlice(int j, const std::array<double, kMaxFoundLayers + 1>& bottoms,
                  const CSliceExtent& slice, const CPointStress& p, double dSigmaP, CWalkState& s,
                  CNodeWalk& w) const {
        const double dTop = bottoms[j];
        const double dBottom = bottoms[j + 1];
        const CSliceParts parts =
            SubLayerSliceParts(m_app, j, dTop, dBottom, slice.dTop, slice.dBottom);
        // Outside the single-layer model, or within one sub-layer, the slice settles whole with
        // the stresses already checked at its point.
        if (parts.nCount == 0) {
            s.dSc += Settlement(j, slice.dPoint, dTop, dBottom, slice.dThickness, p, dSigmaP);
            return true;
        }
        for (int k = 0; k < parts.nCount; ++k) {
            const CSlicePart& part = parts.parts[k];
            // Each part has its own stresses; the slice's own point has already passed the test in
            // Slice.
            const CPointStress q = Evaluate(w, part.dPoint);
            if (!Admissible(q, part.dPoint, w))
                return false;
            const double dPartSigmaP = ComputePreconsolidationStress(m_app, j, part.dPoint, dTop,
                                                                     w.topZ[j + 1], q.dSigmaO);
            s.dSc += Settlement(j, part.dPoint, dTop, dBottom, part.dThickness, q, dPartSigmaP);
        }
        return true;
    }

    const CVeldoApp& m_app;
    const CStressSource& m_stress;
    const CSettlementSection& m_section;
    int m_nNodes;
    int m_nLayers;
    double m_dZ;
    double m_dHalf;
    int m_nLastConsolidating = -1;
};

// Per-layer values are written even for a node stopped by a negative stress; its total and
// position are written only when the walk completed.
void Commit(CVeldoApp& app, int i, const CNodeWalk& w) {
    std::copy(w.topZ.begin(), w.topZ.end(), app.m_dNodeLayerTopZ[i].begin());
    for (int j = 0; j < kMaxFoundLayers; ++j) {
        app.m_dNodeLayerSc[i][j] = w.layerSc[j];
        // Same values transposed, layer first.
        app.m_dLayerSc[j][i] = w.layerSc[j];
        app.m_dNodeLayerSigmaOTop[i][j] = w.sigmaOTop[j];
        app.m_dNodeLayerSigmaPTop[i][j] = w.sigmaPTop[j];
        app.m_dNodeLayerSigmaOBottom[i][j] = w.sigmaOBottom[j];
        app.m_dNodeLayerSigmaPBottom[i][j] = w.sigmaPBottom[j];
        // Run never clears the ΔσZ tables, so an entry left unwritten keeps its earlier content.
        if (w.bTopWritten[j])
            app.m_dNodeLayerDSzTop[i][j] = w.dSzTop[j];
        if (w.bBottomWritten[j])
            app.m_dNodeLayerDSzBottom[i][j] = w.dSzBottom[j];
    }
    // One table for all nodes: the last committed node that wrote boundaries decides its content.
    std::copy_n(w.subLayerZ.begin(), w.nSubLayerZWritten, app.m_dSubLayerBoundaryZ.begin());
    if (!w.bCompleted)
        return;
    app.m_dNodeSc[i] = w.dSc;
    app.m_dNodeX[i] = w.pos.x;
    app.m_dNodeY[i] = w.pos.y;
    app.m_dNodeZ[i] = w.dGround;
}

} // namespace

CConsolidationRun::CConsolidationRun(CVeldoApp& app, const CStressSource& stress, CRunInterface& ui)
    : m_app(app), m_stress(stress), m_ui(ui) {}

CConsolidationOutcome CConsolidationRun::Run(const CSettlementSection& section) {
    assert(section.dSliceThickness > 0.0);
    // Input faults are reported before anything is cleared.
    if (const auto message = ConsolidationRunFault(m_app, section)) {
        m_ui.Show(*message);
        return {CRunEnd::Refused};
    }
    const int nLayers = m_app.m_nFoundLayers;
    const bool bSingleLayerModel = m_app.m_nConsolLayerModel == 1;
    // A consolidating lowest layer is refused in the single-layer model. Otherwise the user may
    // decline the 10 km walk and nothing is computed.
    if (m_app.m_bLayerConsolidates[nLayers - 1] == 1) {
        if (bSingleLayerModel) {
            m_ui.Show(NumberedMessage(CSettlementMessage::LowestLayerSubLayers));
            return {CRunEnd::Refused};
        }
        if (!m_ui.ContinueAfter(NumberedMessage(CSettlementMessage::LowestLayerDepth)))
            return {CRunEnd::Returned};
    }
    // Sub-layer input that cannot be walked would index past the ten sub-layers.
    if (bSingleLayerModel) {
        if (const auto message = SubLayerPercentagesFault(m_app)) {
            m_ui.Show(*message);
            return {CRunEnd::Refused};
        }
    }

    m_ui.SetProgressText(" ");
    // From here on the earlier ultimate results are gone, so every later exit leaves cleared
    // tables.
    DropResults(m_app, CResultKind::Ultimate);
    FillAll(m_app.m_dLayerSc, 0.0);
    // Checked only after m_dLayerSc is zeroed, so TooManyNodes leaves the layer settlements
    // cleared.
    if (const auto message = CheckNodeCount(section.nNodes)) {
        m_ui.Show(*message);
        return {CRunEnd::TooManyNodes};
    }
    // A section with no nodes is still computed at one node.
    const int nNodes = std::max(section.nNodes, 1);
    FillAll(m_app.m_dNodeLayerTopZ, kNoBottom);
    for (auto* table :
         {&m_app.m_dNodeLayerSc, &m_app.m_dNodeLayerSigmaOTop, &m_app.m_dNodeLayerSigmaPTop,
          &m_app.m_dNodeLayerSigmaOBottom, &m_app.m_dNodeLayerSigmaPBottom})
        FillAll(*table, 0.0);

    const CNodeWalker walker(m_app, m_stress, section, nNodes);
    std::vector<CNodeWalk> walks(static_cast<std::size_t>(nNodes));
    CFault eFault = CFault::None;
    const CNodeWalk* pFaulted = nullptr;
    // The first callback walks a node, the second updates the progress text, and the third commits
    // the walk and records the run's fault.
    RunNodesInOrder(
        nNodes, [&](int i) { return walker.Walk(i, walks[static_cast<std::size_t>(i)]); },
        [&](int i) { m_ui.SetProgressText(RunningText(i, nNodes)); },
        [&](int i) {
            const CNodeWalk& w = walks[static_cast<std::size_t>(i)];
            // A node that could not be computed leaves no number of its own behind.
            if (w.eFault != CFault::NotComputed && w.eFault != CFault::TooDeep)
                Commit(m_app, i, w);
            if (i == nNodes - 1 && w.nEvaluations > 0)
                m_ui.SetProgressText("");
            // Overwritten for each node handed here, so afterwards both describe the last such
            // node; pFaulted points into walks, which lives until Run returns.
            eFault = w.eFault;
            pFaulted = &w;
        });

    if (eFault != CFault::None) {
        const double x = pFaulted->pos.x;
        // TooDeep falls to the default branch; only the NotComputed message gives the fault's
        // elevation.
        switch (eFault) {
        case CFault::NegativeInitialStress:
            m_ui.Show(NumberedMessage(CSettlementMessage::NegativeEffectiveStress));
            break;
        case CFault::NegativeFinalStress:
            m_ui.Show(NumberedMessage(CSettlementMessage::NegativeFinalStress));
            break;
        case CFault::NotComputed:
            m_ui.Show(StressNotComputedMessage(x, pFaulted->dFaultZ, MessageUnits(m_app)));
            break;
        default:
            m_ui.Show(WalkTooDeepMessage(x, MessageUnits(m_app)));
            break;
        }
        // A stopped run neither sets m_nSettleRunNodes nor keeps results.
        return {CRunEnd::Stopped, nNodes};
    }

    m_app.m_nSettleRunNodes = nNodes;
    KeepResults(m_app, CResultKind::Ultimate);
    // Only this run's nodes are searched; nNodes is at least 1, so the range is never empty.
    const double dLargest =
        *std::max_element(m_app.m_dNodeSc.begin(), m_app.m_dNodeSc.begin() + nNodes);
    // The section's fixed coordinate: its X when it runs along Y, otherwise its start.
    const double dOrdinate = section.nAlongY == 1 ? section.dSectionX : section.dFrom;
    m_ui.SetProgressText("      at  X = " + FixedText(dOrdinate * section.dLengthFactor, 2) +
                         LengthSentenceEnd(m_app.m_nUnits));
    return {CRunEnd::Completed, nNodes, dLargest};
}
