#pragma once
// Results as a run leaves them, for the tests of the report and its print selection: the node
// count of the run and the record of the input it was computed from, the project as it stands.
// Set the project up first; what changes after makes them stale, as it would a run's.

#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"

// A one-dimensional run of nNodes nodes, whose m_dNode... the caller has filled.
inline void KeepUltimateResults(CVeldoApp& app, int nNodes) {
    app.m_nSettleRunNodes = nNodes;
    KeepResults(app, CResultKind::Ultimate);
}

// An immediate run of nNodes nodes, whose m_dElastic... the caller has filled.
inline void KeepImmediateResults(CVeldoApp& app, int nNodes) {
    app.m_nElasticNodes = nNodes;
    KeepResults(app, CResultKind::Immediate);
}
