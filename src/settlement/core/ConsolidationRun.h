#pragma once
// Ultimate one-dimensional consolidation settlement along a section (Terzaghi): at every node
// the vertical is walked down, layer by layer, in slices of the slice thickness ΔZ; each slice
// of a consolidating layer takes ΔσZ, σ0 and u at its middle from the stress engine and settles
// ΔZ ε / (1 + e0), ε from Cc, Cr and σ'o, σ'p, σ'f = σ'o + ΔσZ (ConsolidationStrain.h). The first
// layer is sliced from 0.0015 m below the ground, each deeper layer from its top; the last
// slice of a layer is the remainder down to its bottom, evaluated 0.0015 m below its middle.
// In the single inhomogeneous layer a slice that spans a sub-layer boundary settles part by part,
// each part at its middle with its own sub-layer's data (SubLayerSliceParts); the slice's own
// point still gives the values recorded near the top and bottom of the layer.
// A consolidating lowest layer, which has no bottom, is walked down to 10 km below its top.
//
// Reads the consolidation data of the project; writes m_dNodeSc, m_dNodeX/Y/Z, m_dLayerSc,
// m_dNodeLayerSc, m_dNodeLayerTopZ, the σ'o/σ'p/ΔσZ top and bottom arrays,
// m_dSubLayerBoundaryZ, m_nSettleRunNodes and the record of the input of its results
// (ResultInput.h). Nodes are computed in parallel; what is written, shown and returned is what a
// run node after node would give, failures included.

#include "app/core/RunInterface.h"
#include "settlement/core/SettlementSection.h"
#include "settlement/core/StressSource.h"

#include <string>

class CVeldoApp;

// How a run ended, which tells the dialog what state to show.
enum class CRunEnd {
    Returned,     // the user chose "&Return to Change": nothing changed but the creep flag
    Refused,      // a message refused the input before anything was cleared
    TooManyNodes, // Restriction No.2002 after the layer settlements were cleared
    Stopped,      // Restriction No.1203 at a node: earlier nodes keep their results
    Completed,
};

struct CConsolidationOutcome {
    CRunEnd eEnd = CRunEnd::Refused;
    int nNodes = 0;                  // nodes computed (N, at least 1) when the walk began
    double dLargestSettlement = 0.0; // m, largest m_dNodeSc of a completed run
};

class CConsolidationRun {
public:
    CConsolidationRun(CVeldoApp& app, const CStressSource& stress, CRunInterface& ui);

    CConsolidationOutcome Run(const CSettlementSection& section);

private:
    CVeldoApp& m_app;
    const CStressSource& m_stress;
    CRunInterface& m_ui;
};
