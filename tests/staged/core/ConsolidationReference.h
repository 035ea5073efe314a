#pragma once
// Independent references for the tests of the consolidation engines, written from the formulas
// and sharing no code with them: Terzaghi's series for a uniform initial excess pressure, and a
// plain transcription of the explicit scheme that tabulates a period at ten equal intervals,
// each cut into the fewest equal steps no longer than ΔT = ΔZ² c / Cv, a step of ΔT' taking
// c' = Cv ΔT' / ΔZ² on its neighbours and 1 - 2 c' on the point itself.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// Terzaghi's average degree of consolidation (%) at time factor Tv for a uniform initial excess
// pressure: U = 1 - Σ 2/M² exp(-M² Tv), M = π (2m + 1) / 2, 200 terms.
inline double TerzaghiDegree(double dTv) {
    double dSum = 0.0;
    for (int m = 0; m < 200; ++m) {
        const double M = std::numbers::pi * (2 * m + 1) / 2.0;
        dSum += 2.0 / (M * M) * std::exp(-M * M * dTv);
    }
    return 100.0 * (1.0 - dSum);
}

struct CReferenceRun {
    int nSteps = 0;                              // steps in each interval
    double dDeltaT = 0.0;                        // their length, days
    std::vector<std::vector<double>> isochrones; // t0 to t10, kPa
    std::vector<double> areas;                   // trapezoid rule, kPa m

    // Average degree (%) at t_k.
    double Degree(int k) const { return 100.0 - 100.0 * areas[k] / areas[0]; }
};

// The isochrones of a layer whose evenly spaced points (dDeltaZ apart, top first) start at ue0,
// over dDays with Cv dCv and the scheme's ratio c; nDrainage 0 both faces drain, 1 the top, 2
// the bottom. The first interval counts a drained face at half its value next to it; values
// below 1e-8 kPa vanish after each step, below 1e-10 at the end of an interval.
inline CReferenceRun ReferenceRun(const std::vector<double>& ue0, double dDays, double dCv,
                                  double c, int nDrainage, double dDeltaZ = 0.1) {
    const int n = static_cast<int>(ue0.size());
    const bool bTop = nDrainage != 2;
    const bool bBottom = nDrainage != 1;
    const double dLongest = dDeltaZ * dDeltaZ * c / dCv;
    const double dInterval = dDays / 10.0;
    CReferenceRun run;
    run.nSteps = std::max(1, static_cast<int>(std::ceil(dInterval / dLongest)));
    run.dDeltaT = dInterval / run.nSteps;
    const double cc = dCv * run.dDeltaT / (dDeltaZ * dDeltaZ);
    auto area = [&](const std::vector<double>& u) {
        double dSum = 0.5 * (u[0] + u[n - 1]);
        for (int p = 1; p < n - 1; ++p)
            dSum += u[p];
        return dSum * dDeltaZ;
    };
    std::vector<double> u = ue0;
    run.isochrones.push_back(u);
    run.areas.push_back(area(u));
    for (int k = 0; k < 10; ++k) {
        for (int s = 0; s < run.nSteps; ++s) {
            std::vector<double> next(n);
            for (int p = 0; p < n; ++p) {
                double up = p > 0 ? u[p - 1] : 0.0;
                double down = p < n - 1 ? u[p + 1] : 0.0;
                if (k == 0 && p == 1 && bTop)
                    up *= 0.5;
                if (k == 0 && p == n - 2 && bBottom)
                    down *= 0.5;
                double v = cc * (up + down) + (1.0 - 2.0 * cc) * u[p];
                if (p == 0)
                    v = bTop ? 0.0 : u[1];
                if (p == n - 1)
                    v = bBottom ? 0.0 : u[n - 2];
                next[p] = v < 1e-8 ? 0.0 : v;
            }
            u = next;
        }
        for (double& v : u)
            v = v < 1e-10 ? 0.0 : v;
        run.isochrones.push_back(u);
        run.areas.push_back(area(u));
    }
    return run;
}

// Clay-4 as the engines grid it: 41 points 0.1 m apart with a uniform pressure (kPa).
inline std::vector<double> Clay4Uniform(double dUe) {
    return std::vector<double>(41, dUe);
}
