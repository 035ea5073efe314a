#pragma once
// The "Clay-4" test profile (SI units): ground at 100 m; layer 1 a normally consolidated clay
// from 100 to 96 m (γ 18, Cc 0.5, Cr 0.05, e0 1.2) that consolidates; layer 2 a sand below
// (γ 20) that does not; phreatic surface at the ground (γw 9.81). Multiple-layer model, OCR
// input, e0 given. The pieces are separate because the fake-stress tests describe the ground to
// their stress source while the engine tests describe it on the data model.

#include "app/core/VeldoApp.h"
#include "settlement/core/SettlementSection.h"
#include "staged/core/TimeRateRun.h"
#include "stress/core/StressEngine.h"
#include "support/FakeStressSource.h"
#include "support/ProjectBuilder.h"

#include <cstddef>
#include <initializer_list>
#include <memory>

// The consolidation data of the two layers.
inline void SetClay4Consolidation(CVeldoApp& a) {
    CProjectBuilder(a)
        .FoundationLayers(2)
        .MultipleLayerModel()
        .PreconsolidationByPop(false)
        .E0Given(true)
        .Consolidates(0)
        .OverConsolidated(0, false)
        .Compressibility(0, 0.5, 0.05, 1.2)
        .Consolidates(1, false);
}

// The clay split into sub-layers of the given thickness percentages, top first (single-layer
// model); their soil data are left to the test.
inline void SplitClay4(CVeldoApp& a, std::initializer_list<int> percents) {
    CProjectBuilder(a).SubLayers(0, percents);
}

// The ground, the water and the 1 m slices on the data model, for the real stress engine: flat
// layer tops on a merged grid at X 50, 200 and 350.
inline void SetClay4Ground(CVeldoApp& a) {
    SetClay4Consolidation(a);
    CProjectBuilder(a)
        .UnitWeight(0, 18.0)
        .UnitWeight(1, 20.0)
        .MergedX({50.0, 200.0, 350.0})
        .FlatTop(0, 100.0)
        .FlatTop(1, 96.0)
        .Phreatic(100.0, 9.81)
        .Accuracy({0, 0, 0, 91});
}

// The time-rate case on the real stress engine: a 2D project without load, Cv 0.02 m2/day with
// drainage at top and bottom, scheme c = 1/2, and the user's initial excess pressure given as
// one point (Z/H 0.5, 50 kPa), which holds for the whole clay; the dialog's inputs 103 days, no
// target degree, user-defined pressures.
inline void SetClay4TimeRate(CVeldoApp& a) {
    CProjectBuilder(a).Units(0).Geometry(kGeometry2D).EmbankmentLayers(0);
    SetClay4Ground(a);
    CProjectBuilder(a).Cv(0, 0.02, 0);
    a.m_nFdScheme = 0;
    a.m_bCvVaries = 0;
    a.m_nUserUe0Points[0] = 1;
    a.m_dUserUe0ZH[0][0] = 0.5;
    a.m_dUserUe0[0][0] = 50.0;
    a.m_dTimeRateDays = 103.0;
    a.m_dTimeRateU = 0.0;
    a.m_nUe0Source = 1;
}

// The time-rate run of a SetClay4TimeRate project as its dialog makes it: the point X 100 and
// the dialog's inputs (103 days, no target degree, user-defined pressures), located.
inline std::unique_ptr<CTimeRateRun> MakeClay4TimeRate(CVeldoApp& a, const CStressSource& stress,
                                                       CRunInterface& ui) {
    auto run = std::make_unique<CTimeRateRun>(a, stress, ui);
    run->m_dFromX = 100.0;
    run->m_dDays = 103.0;
    run->m_dUTarget = 0.0;
    run->m_nUe0Radio = 1;
    run->LocatePoint();
    return run;
}

// The ground and the water as the fake stress source sees them.
inline void SetClay4Stress(CFakeStressSource& stress) {
    stress.m_layers = {{100.0, 18.0}, {96.0, 20.0}};
    stress.m_dWaterZ = 100.0;
    stress.m_dGammaWater = 9.81;
}

// One large footing over the ground: 200 m x 200 m centred at (100, 0), 50 kPa. Its centre
// settles 0.636 m (the engine test of the settlement run derives it).
inline void SetClay4Footing(CVeldoApp& a) {
    CProjectBuilder(a).NoFootings().Footing(200.0, 200.0, 100.0, 0.0, 50.0);
}

// The section of one node at X x (m), integrated as the project's accuracy sliders ask.
inline CSettlementSection Clay4SectionAt(const CVeldoApp& a, double x) {
    const CAccuracySettings accuracy = AccuracyFromSliders(a.m_nAccuracy);
    CSettlementSection s;
    s.dFrom = s.dTo = x;
    s.nIncrements1 = accuracy.nIncX;
    s.nIncrements2 = accuracy.nIncY;
    s.dTolerance = accuracy.dTolerance;
    s.dSliceThickness = accuracy.dSubLayerDZ;
    return s;
}
