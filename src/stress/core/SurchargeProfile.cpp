/*
 * Builds the surcharge profiles the stress dialog draws by walking a range of abscissae in steps
 * that grow with the distance from a reference point, asking the app for the mean surcharge over
 * each step. The X profile walks between the last embankment layer's toes, with the ground
 * elevation following the section boundary. The Y profile walks the crest length widened by the
 * end-slope run on each side, at one ground elevation.
 */
#include "stress/core/SurchargeProfile.h"

#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"
#include "stress/core/StressEngine.h"

#include <algorithm>
#include <cmath>

namespace {

// Samples from `from` to `to` (abscissae along the profile); zAt gives the ground elevation at
// the current abscissa, surcharge(s, step) the mean surcharge over the step.
template <class ZAt, class Surcharge>
CSurchargeProfile SampleProfile(double from, double to, double z, double ref, double zRef, ZAt zAt,
                                Surcharge surcharge) {
    CSurchargeProfile p;
    // Entry 0 and every entry past the far end keep the sentinels the header names.
    p.dPos.fill(1000000.0);
    p.dPos[0] = -1000000.0;
    double sum = 0.0;
    double length = 0.0;
    double s = from;
    int n = 0;
    while (s < to) {
        ++n;
        // At least 5 cm, so a sample that meets the reference point still moves on.
        double step =
            std::max(0.025 * std::sqrt((s - ref) * (s - ref) + (z - zRef) * (z - zRef)), 0.05);
        const bool bLast = s + step >= to;
        // The last step is cut to end exactly on `to`, so the steps add up to the length of the
        // range.
        if (bLast)
            step = to - s;
        const double q = std::max(surcharge(s, step), 0.0);
        // Samples past entry 264 are counted and enter the maximum and the mean, but are not
        // stored.
        if (n < kSurchargeSamples) {
            p.dPos[n] = s;
            p.dValue[n] = q;
        }
        p.dMax = std::max(p.dMax, q);
        // Setting s to `to`, rather than adding the cut step, ends the loop without a rounding
        // leftover.
        s = bLast ? to : s + step;
        z = zAt(s);
        // Each surcharge is weighted by its step length, so the short steps near the reference
        // point do not dominate the mean.
        sum += q * step;
        length += step;
    }
    p.nSamples = n;
    if (n + 1 < kSurchargeSamples)
        p.dPos[n + 1] = s;
    p.dMean = length >= 0.001 ? sum / length : 0.0;
    return p;
}

} // namespace

CSurchargeProfile ComputeSurchargeDiagramX(const CVeldoApp& app, double xRef, double zRef) {
    // Layer counts beyond the arrays are clamped. Zero layers walk the empty range 0..0: no
    // samples, dMax -1 and mean 0.
    const int n = std::clamp(app.m_nEmbankLayers, 0, kMaxEmbankLayers);
    if (n == 0)
        return SampleProfile(
            0.0, 0.0, 0.0, xRef, zRef, [](double) { return 0.0; },
            [](double, double) { return 0.0; });
    return SampleProfile(
        app.m_dEmbX1[n - 1], app.m_dEmbX2[n - 1], app.m_dEmbZ1[n - 1], xRef, zRef,
        [&app](double x) { return GetBoundaryElevation(app, x, 0); },
        [&app, n](double x, double step) { return app.SurchargeAtX(x, step, n); });
}

CSurchargeProfile ComputeSurchargeDiagramY(const CVeldoApp& app, double xSection, double yRef,
                                           double zRef) {
    const int n = std::clamp(app.m_nEmbankLayers, 0, kMaxEmbankLayers);
    const double ground0 = app.m_dFoundZAtMergedX[0][0];
    if (n == 0)
        return SampleProfile(
            0.0, 0.0, ground0, yRef, zRef, [](double) { return 0.0; },
            [](double, double) { return 0.0; });
    const double t = EndSlopeTangent(app.m_dEmbEndSlopeAngle);
    // h is the height of the top layer at the section above the ground at the first merged X; h /
    // t is the end-slope run added to each half of the crest.
    const double h = EmbankLayerTopElevationAt(app, xSection, n - 1) - ground0;
    const double half = app.m_dEmbCrestLengthY / 2 + h / t;
    // The ground under the Y walk is constant at the section's boundary elevation; only the first
    // step is sized from ground0.
    const double zGround = GetBoundaryElevation(app, xSection, 0);
    return SampleProfile(
        -half, half, ground0, yRef, zRef, [zGround](double) { return zGround; },
        [&app, n, xSection](double y, double step) {
            return app.SurchargeAtXY(xSection, y, step, n);
        });
}
