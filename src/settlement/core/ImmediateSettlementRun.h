#pragma once
// Immediate (elastic) settlement along a section: at every node the vertical strain of linear
// elasticity, (ΔσZ - ν (Δσx + Δσy)) / E, is summed down each foundation layer in steps of 0.1 m
// from the layer's top (0.0015 m below the ground for the top layer) to its bottom or to the
// elevation Hi, whichever is higher, using the full stress state of the stress engine; a
// layer's settlement is capped at its thickness. Layers thinner than 0.1 m get 0; the lowest
// layer, which has no bottom, is integrated down to Hi.
//
// Reads the merged foundation grid, m_dFoundPoisson, m_dYoungModulus and m_dElasticHi; writes
// m_nElasticNodes, m_dElasticLayerSettlement, m_dElasticNodeX/Y/Hi/GroundZ and the record of the
// input of its results (ResultInput.h). Nodes are computed in parallel with the result of a run
// node after node.

#include "app/core/RunInterface.h"
#include "settlement/core/SettlementSection.h"
#include "settlement/core/StressSource.h"

#include <array>

class CVeldoApp;

// Tops (m) of the foundation layers at x on the merged grid, by linear interpolation between
// the last merged abscissa below x and the next one (the lower one's elevation where the two lie
// within 1e-7 m); entries from m_nFoundLayers on are -1,000,000.
std::array<double, kMaxFoundLayers + 1> LayerTopsAt(const CVeldoApp& app, double x);

class CImmediateSettlementRun {
public:
    CImmediateSettlementRun(CVeldoApp& app, const CStressSource& stress, CRunInterface& ui);

    // Computes the nodes of the section (its node count at most 50, below 1 taken as 1); false
    // when a message refused the project (ImmediateRunFault, nothing written) or stopped the run
    // at a node whose settlement cannot be computed (earlier nodes keep their results).
    bool Run(const CSettlementSection& section);

private:
    CVeldoApp& m_app;
    const CStressSource& m_stress;
    CRunInterface& m_ui;
};
