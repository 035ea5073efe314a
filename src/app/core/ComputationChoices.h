#pragma once
// The choices of the computations manager: which settlement computations a project asks for,
// and which of the manager's controls are offered for them.
//
// Shear strength gain, drains and creep all build on consolidation, so they are chosen only with
// it; drains need independent homogeneous layers, so the single inhomogeneous layer has none.
// Each "Modify Input" button is offered while its computation is chosen.

#include "app/core/NumberedMessage.h"

#include <optional>

class CVeldoApp;

struct CComputationChoices {
    int m_bCalcConsolidation = 0;
    int m_bCalcShearStrength = 0;
    int m_bCalcPvd = 0;
    int m_bCalcCreep = 0;
    int m_bCalcElastic = 0;
    int m_nConsolLayerModel = 0; // 0 independent homogeneous layers, 1 one inhomogeneous layer

    bool operator==(const CComputationChoices&) const = default;
};

// Which controls of the manager are enabled.
struct CComputationControls {
    bool bConsolidationInput = false;
    bool bModelRadios = false;
    bool bShearRadios = false;
    bool bShearInput = false;
    bool bPvdRadios = false;
    bool bPvdInput = false;
    bool bCreepRadios = false;
    bool bCreepInput = false;
    bool bElasticRadios = false;
    bool bElasticInput = false;

    bool operator==(const CComputationControls&) const = default;
};

CComputationChoices ComputationChoicesOf(const CVeldoApp& app);
void StoreComputationChoices(CVeldoApp& app, const CComputationChoices& choices);

// Clears the choices the rules above forbid and tells which controls are offered. bElasticFixed:
// the manager was opened from staged construction, where the elastic choice stays as stored.
CComputationControls ApplyComputationRules(CComputationChoices& choices, bool bElasticFixed);

// "&Default": consolidation alone, of the layer model already chosen (the elastic choice stays
// when it is fixed).
void DefaultComputationChoices(CComputationChoices& choices, bool bElasticFixed);

// PVDs chosen (bCalcPvd 1) but the equivalent drain diameter never computed (Error No.1304): OK
// refuses the choices.
std::optional<CCheckMessage> CheckDrainDiameter(int bCalcPvd, int bDwComputed);
