/*
 * Samples the embankment surcharge diagram of the stress dialog's surcharge items. A range along X
 * or Y is walked in steps of 2.5 % of the distance to a focus point, at least 5 cm each. The
 * surcharge of each step, clamped at zero, is stored, tracked for the maximum and weighted by
 * length into the equivalent uniform value. ComputeSurchargeDiagram picks the view's focus and
 * hands it to the X or Y sampler; both share Sample.
 */
#include "stress/core/SurchargeSampling.h"

#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"
#include "stress/core/StressMessages.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinStep = 0.05; // m

// Samples [dStart, dEnd): fnGround(s) is the ground elevation under s, fnSurcharge(s, ds) the
// surcharge over the step.
template <class Ground, class Surcharge>
CSurchargeDiagram Sample(double dStart, double dEnd, double dFocus, double zf, double zStart,
                         Ground fnGround, Surcharge fnSurcharge) {
    CSurchargeDiagram d;
    d.dPos.fill(1000000.0);
    d.dPos[0] = -1000000.0;
    double s = dStart;
    double zg = zStart;
    double dSum = 0.0;
    double dLength = 0.0;
    while (s < dEnd) {
        // At the cap the walk stops with the SurchargeSteps message. dEquiv then averages only the
        // part walked, and the entry after the last sample holds where the walk stopped rather
        // than dEnd.
        if (d.nSteps == kMaxSurchargeSteps) {
            d.message = NumberedMessage(CStressMessage::SurchargeSteps, {kMaxSurchargeSteps});
            break;
        }
        ++d.nSteps;
        // The distance runs from (s, ground elevation) to the focus. For example, 40 m away the
        // step is 1 m.
        double ds = std::max(std::abs(0.025 * std::hypot(s - dFocus, zg - zf)), kMinStep);
        // The last step is cut to land on dEnd, so s reaches it and the loop ends.
        if (s + ds >= dEnd)
            ds = dEnd - s;
        const double q = std::max(fnSurcharge(s, ds), 0.0);
        // Steps beyond the stored slots still count toward dMax and dEquiv.
        if (d.nSteps < kSurchargeSlots) {
            d.dPos[d.nSteps] = s;
            d.dQ[d.nSteps] = q;
        }
        d.dMax = std::max(d.dMax, q);
        dSum += q * ds;
        dLength += ds;
        s += ds;
        // The ground elevation is taken at the new abscissa, so each step is sized from the point
        // where it starts.
        zg = fnGround(s);
    }
    if (d.nSteps + 1 < kSurchargeSlots)
        d.dPos[d.nSteps + 1] = s;
    d.dEquiv = dLength >= 0.001 ? dSum / dLength : 0.0;
    return d;
}

// The range is empty, so the walk takes no steps: dMax keeps its default and dEquiv is 0.
CSurchargeDiagram EmptyDiagram() {
    return Sample(
        0.0, 0.0, 0.0, 0.0, 0.0, [](double) { return 0.0; }, [](double, double) { return 0.0; });
}

} // namespace

CSurchargeDiagram ComputeSurchargeDiagramX(const CVeldoApp& app, double xf, double zf) {
    // A count below 1 gives the empty diagram; otherwise the last layer's toes bound the walk.
    const int n = app.m_nEmbankLayers;
    if (n < 1)
        return EmptyDiagram();
    return Sample(
        app.m_dEmbX1[n - 1], app.m_dEmbX2[n - 1], xf, zf, app.m_dEmbZ1[n - 1],
        [&](double x) { return GetBoundaryElevation(app, x, 0); },
        [&](double x, double dx) { return app.SurchargeAtX(x, dx, n); });
}

CSurchargeDiagram ComputeSurchargeDiagramY(const CVeldoApp& app, double yf, double zf, double xs) {
    const int n = app.m_nEmbankLayers;
    if (n < 1)
        return EmptyDiagram();
    const double zb = app.m_dFoundZAtMergedX[0][0];
    // dRun is the end-slope run: the top layer's height at xs above the first merged ground
    // elevation, divided by the slope tangent.
    const double dRun =
        (EmbankLayerTopElevationAt(app, xs, n - 1) - zb) / EndSlopeTangent(app.m_dEmbEndSlopeAngle);
    const double dHalf = app.m_dEmbCrestLengthY / 2.0 + dRun;
    // The ground fed back to the step size stays at the section's boundary elevation; only the
    // first step starts from zb.
    const double zg = GetBoundaryElevation(app, xs, 0);
    return Sample(
        -dHalf, dHalf, yf, zf, zb, [zg](double) { return zg; },
        [&](double y, double dy) { return app.SurchargeAtXY(xs, y, dy, n); });
}

CSurchargeDiagram ComputeSurchargeDiagram(const CVeldoApp& app, bool bRotated, double dRefZ,
                                          double dSectionX) {
    const int n = app.m_nEmbankLayers;
    if (n < 1)
        return EmptyDiagram();
    const double dBase =
        bRotated ? app.m_dEmbCrestLengthY : app.m_dEmbX2[n - 1] - app.m_dEmbX1[n - 1];
    // Example: a base of 70 m puts the focus 10 m below dRefZ; a base of 21 m gives only 3 m, so
    // the 5 m rule wins.
    const double zf = std::min(dRefZ - 5.0, dRefZ - dBase * 0.14285714285714285);
    // The rotated diagram runs along Y at the section X with its focus at Y 0; the normal one runs
    // along X with its focus at m_dRefX.
    return bRotated ? ComputeSurchargeDiagramY(app, 0.0, zf, dSectionX)
                    : ComputeSurchargeDiagramX(app, app.m_dRefX, zf);
}
