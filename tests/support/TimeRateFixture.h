#pragma once
// The "Clay-4" project of support/Clay4.h as the time-rate tests use it: the clay has Cv 0.02
// m2/day and drains at top and bottom; slice thickness slider 91 (1 m slices). The analysed point
// is X 100 of a 2D section; stresses come from a fake source, the initial excess pressure from the
// user (50 kPa throughout), 103 days, no target degree, scheme c = 1/2.

#include "app/core/VeldoApp.h"
#include "staged/core/TimeRateRun.h"
#include "support/Clay4.h"
#include "support/FakeStressSource.h"
#include "support/ProjectBuilder.h"
#include "support/RecordingRunInterface.h"

#include <memory>

// The project of the time-rate and stage tests on the data model a.
inline void SetClay4Project(CVeldoApp& a) {
    CProjectBuilder(a).Units(0).Geometry(kGeometry2D).EmbankmentLayers(1);
    // Merged grid: the sentinel, then two abscissae around the point.
    a.m_dFoundMergedX[0] = -100000.0;
    a.m_dFoundMergedX[1] = 0.0;
    a.m_dFoundMergedX[2] = 200.0;
    for (std::size_t i = 0; i < 3; ++i) {
        a.m_dFoundZAtMergedX[0][i] = 100.0;
        a.m_dFoundZAtMergedX[1][i] = 96.0;
    }
    SetClay4Consolidation(a);
    CProjectBuilder(a).Accuracy({0, 0, 0, 91}).Ocr(0, 1.0).Cv(0, 0.02, 0);
    a.m_bCvVaries = 0;
    a.m_nFdScheme = 0;
    a.m_dShearS[0] = 0.25;
    a.m_dShearM[0] = 0.8;
    a.m_bCalcPvd = 0;
}

// Drains in layer 1 with the default drain data and the factors their dialogs would store.
inline void AddClay4Drains(CVeldoApp& a, double dDn, double dFn, double dFs) {
    a.m_bCalcPvd = 1;
    a.m_bPvdInstalled[0] = 1;
    a.m_dCh[0] = 0.02;
    a.m_bDwComputed = 1;
    a.m_dPvdInfluenceDiameter = dDn;
    a.m_dFn = dFn;
    a.m_dFs = dFs;
    a.m_nFrMethod = 0;
    a.m_dFrFraction = 0.05;
}

struct CClay4 {
    std::unique_ptr<CVeldoApp> app = std::make_unique<CVeldoApp>();
    CFakeStressSource stress;
    CRecordingRunInterface ui;

    CClay4() {
        SetClay4Project(*app);
        SetClay4Stress(stress);
        stress.m_fnInitialUe = [](double) { return 50.0; };
        stress.m_fnDSz = [](double, double, double) { return 50.0; };
    }

    // A run as the time-rate dialog makes it, with the dialog's inputs.
    std::unique_ptr<CTimeRateRun> MakeRun(double dDays = 103.0, double dTarget = 0.0,
                                          int nUe0Radio = 1) {
        auto run = std::make_unique<CTimeRateRun>(*app, stress, ui);
        run->m_dFromX = 100.0;
        run->m_dDays = dDays;
        run->m_dUTarget = dTarget;
        run->m_nUe0Radio = nUe0Radio;
        run->LocatePoint();
        return run;
    }

    CTimeRateRun::EOutcome Run(CTimeRateRun& run) {
        return run.ComputeTimeRateAtPoint(run.PointX(), run.PointY());
    }

    void AddDrains(double dDn, double dFn, double dFs) { AddClay4Drains(*app, dDn, dFn, dFs); }

    // Degree of consolidation (%) of layer 1 at tabulated time k, from the stored areas.
    double Degree(int k) const {
        return 100.0 -
               100.0 * app->m_dUeArea[0][static_cast<std::size_t>(k)] / app->m_dUeArea[0][0];
    }
    // Elapsed time (days) of layer 1 at t_k: the sum of the step counts times the step lengths
    // of the intervals before it, as the result tables form it.
    double Elapsed(int k) const {
        double t = 0.0;
        for (std::size_t q = 0; q < static_cast<std::size_t>(k); ++q)
            t += app->m_nTimeIterations[0][q] * app->m_dDeltaT[0][q];
        return t;
    }
};
