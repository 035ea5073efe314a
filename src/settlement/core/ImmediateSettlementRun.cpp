/*
 * Sums the elastic strain of each node of a section and writes it into the project. Run refuses a
 * faulty project up front. RunNodesInOrder then calls the compute lambda for each node, possibly
 * on worker threads, and each call fills only its own CNodeResult. It calls the commit lambda on
 * this thread in node order, which copies each result into the m_dElastic arrays. The first node
 * that carries a message stops the run; earlier nodes stay written and the results are not kept.
 */
#include "settlement/core/ImmediateSettlementRun.h"

#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/NodeParallel.h"
#include "settlement/core/SettlementMessages.h"
#include "settlement/core/SettlementPreflight.h"
#include "stress/core/StressPreflight.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kStep = 0.1;           // m between samples
constexpr double kPointOffset = 0.0015; // m below the ground for the first sample

// Filled only by the thread computing its node; layerS starts at zero, so a layer the walk skips
// commits 0.
struct CNodeResult {
    CNodePosition pos;
    double dGround = 0.0;
    std::array<double, kMaxFoundLayers> layerS{};
    std::optional<CCheckMessage> fault; // why the node stopped the run
};

} // namespace

std::array<double, kMaxFoundLayers + 1> LayerTopsAt(const CVeldoApp& app, double x) {
    const auto& X = app.m_dFoundMergedX;
    int k = 0;
    // k stops at the first index with X[k + 1] >= x, at most 98: with X = 0, 10, 20 and x = 15, k
    // = 1 and each top lies halfway between columns 1 and 2.
    while (k + 1 < 100 && X[k + 1] < x)
        ++k;
    std::array<double, kMaxFoundLayers + 1> tops;
    // Unused entries lie far below any real ground, so the lowest layer's bottom never stops the
    // walk before Hi does.
    tops.fill(-1000000.0);
    for (int b = 0; b < std::min(app.m_nFoundLayers, kMaxFoundLayers); ++b) {
        const auto& Z = app.m_dFoundZAtMergedX[b];
        const double dWidth = X[k + 1] - X[k];
        tops[b] = dWidth < 1e-7 ? Z[k] : Z[k] + (Z[k + 1] - Z[k]) * (x - X[k]) / dWidth;
    }
    return tops;
}

CImmediateSettlementRun::CImmediateSettlementRun(CVeldoApp& app, const CStressSource& stress,
                                                 CRunInterface& ui)
    : m_app(app), m_stress(stress), m_ui(ui) {}

bool CImmediateSettlementRun::Run(const CSettlementSection& section) {
    assert(section.nNodes <= kSettleNodes);
    if (const auto message = ImmediateRunFault(m_app, section)) {
        m_ui.Show(*message);
        return false;
    }
    const int nNodes = std::max(section.nNodes, 1);
    // The rows the results dialog and the report read; set as the run starts writing them, so
    // that a run not started leaves the last run's results read for the last run's nodes.
    DropResults(m_app, CResultKind::Immediate);
    m_app.m_nElasticNodes = nNodes;
    const CVeldoApp& app = m_app;
    const double dHi = app.m_dElasticHi;
    const CMessageUnits units = MessageUnits(app);
    std::vector<CNodeResult> results(static_cast<std::size_t>(nNodes));

    auto compute = [&](int i) {
        CNodeResult& r = results[static_cast<std::size_t>(i)];
        r.pos = NodePosition(section, nNodes, i);
        const double y = EngineY(section, app.m_nGeometryType, r.pos);
        const auto tops = LayerTopsAt(app, r.pos.x);
        r.dGround = tops[0];
        const int nLayers = app.m_nFoundLayers;
        // The walk ends at the lowest layer's bottom or Hi, whichever is higher; WalkDepthFault
        // may stop the node before any stress is asked for.
        if ((r.fault =
                 WalkDepthFault(r.pos.x, r.dGround, std::max(tops[nLayers], dHi), kStep, units)))
            return false;
        int nSteps = 0;
        for (int b = 0; b < nLayers; ++b) {
            const double dThickness = tops[b] - tops[b + 1];
            if (dThickness < kStep)
                continue;
            const double dNu = app.m_dFoundPoisson[b];
            const double dE = app.m_dYoungModulus[b];
            double dS = 0.0;
            // A layer whose top is at the ground starts 0.0015 m down. Example: tops 10.0 and 8.0
            // give samples at 9.9985, 9.8985 … 8.0985, twenty slices of 0.1 m covering the 2 m.
            for (double z = tops[b] == tops[0] ? tops[b] - kPointOffset : tops[b];
                 z >= tops[b + 1] && z >= dHi; z -= kStep) {
                // Counted over all layers of the node, which bounds the stress evaluations one
                // vertical can cost.
                if (++nSteps > kMaxWalkSlices + kMaxFoundLayers) {
                    r.fault = WalkTooDeepMessage(r.pos.x, units);
                    return false;
                }
                const CStressValues v =
                    IsFootingGeometry(app.m_nGeometryType)
                        ? m_stress.FootingStressAt(r.pos.x, y, z, 1, section.nIncrements1,
                                                   section.nIncrements2, section.dTolerance)
                        : m_stress.EmbankmentStressAt(r.pos.x, y, z, section.nAlongY,
                                                      section.nIncrements1, section.nIncrements2,
                                                      section.dTolerance);
                // Example: ΔσZ = 50, Δσx = Δσy = 10 kPa, ν = 0.3, E = 10,000 kPa gives (50 − 0.3 ×
                // 20) / 10,000 × 0.1 = 0.00044 m for this slice.
                dS += (v[kStressDSz] - dNu * (v[kStressDSx] + v[kStressDSy])) / dE * kStep;
                if (!std::isfinite(dS)) {
                    r.fault = StressNotComputedMessage(r.pos.x, z, units);
                    return false;
                }
            }
            // Caps a layer's settlement at its thickness; for the lowest layer that thickness is
            // about a million metres.
            r.layerS[b] = std::min(dS, dThickness);
        }
        r.pos.y = y;
        return true;
    };
    std::optional<CCheckMessage> fault;
    RunNodesInOrder(
        nNodes, compute,
        [&](int i) {
            m_ui.SetProgressText(
                "\nCumulative Settlement is computed along Verical section through node # " +
                IntText(i + 1));
        },
        [&](int i) {
            const CNodeResult& r = results[static_cast<std::size_t>(i)];
            // A node with a message writes nothing; RunNodesInOrder stops after this call, so
            // later nodes are never written.
            if ((fault = r.fault))
                return;
            std::copy_n(r.layerS.begin(), m_app.m_nFoundLayers,
                        m_app.m_dElasticLayerSettlement[i].begin());
            m_app.m_dElasticNodeX[i] = r.pos.x;
            m_app.m_dElasticNodeY[i] = r.pos.y;
            m_app.m_dElasticNodeHi[i] = dHi;
            m_app.m_dElasticNodeGroundZ[i] = r.dGround;
        });
    if (fault) {
        m_ui.Show(*fault);
        return false;
    }
    // Reached only when every node was written; a stopped run leaves the record dropped.
    KeepResults(m_app, CResultKind::Immediate);
    return true;
}
