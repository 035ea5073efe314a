/*
 * Turns the project's embankment, node and view-angle values into plan points, pixel positions and
 * drawing steps for the birdseye and approximate-3D views. The functions keep no state between
 * calls. A projection object fixes its pixels per metre once, at construction, and ToPixel applies
 * them. The section counts limit how many cross-sections one paint asks for, and EndSlopeSection
 * gives the path of each one.
 */
#include "app/core/PlanViews.h"

#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"

#include <cassert>

#include <algorithm>
#include <cmath>

namespace {
// The whole part of a non-negative count, capped; a count that is not a number gets the cap.
int CappedCount(double dCount) {
    // The negated test sends NaN and infinity to the cap along with large counts. A smaller count
    // is truncated and raised to 1, so 2.7 gives 2, and 0.4 or a negative count gives 1.
    if (!(dCount < kMaxIsometricSections))
        return kMaxIsometricSections;
    return std::max(1, static_cast<int>(dCount));
}
} // namespace

CSectionMapping BirdEyeMapping(int nWidth, int nHeight, double dScale, double dRefX) {
    CSectionMapping plan;
    plan.m_nWidth = nWidth;
    plan.m_nHeight = nHeight;
    plan.m_dZoom = dScale;
    plan.m_dOriginX = dRefX;
    plan.m_dOriginZ = 0.0;
    plan.m_dOriginFracX = 0.55;
    plan.m_dOriginFracY = 0.45;
    return plan;
}

CEmbankFootprint EmbankFootprint(const CVeldoApp& app) {
    assert(app.m_nEmbankLayers > 0);
    const int t = app.m_nEmbankLayers - 1;
    CEmbankFootprint footprint;
    footprint.m_dLeftX = app.m_dEmbX1[t];
    footprint.m_dRightX = app.m_dEmbX2[t];
    footprint.m_dHalfLength = app.m_dEmbCrestLengthY / 2.0;
    const double T = EndSlopeTangent(app.m_dEmbEndSlopeAngle);
    for (int j = 0; j < std::min(app.m_nEmbMergedX, kEmbankPoints); ++j) {
        const double x = app.m_dEmbMergedX[j];
        // Example: L = 100 m, a top 5 m above m_dRefZ and T = 0.5 give 50 + 5 / 0.5 = 60 m. A top
        // below the reference point gives less than L/2.
        const double reach =
            footprint.m_dHalfLength + (EmbankLayerTopElevationAt(app, x, t) - app.m_dRefZ) / T;
        footprint.m_topToes.push_back({x, reach});
        footprint.m_dMaxReach = std::max(footprint.m_dMaxReach, reach);
    }
    return footprint;
}

std::vector<CPlanPoint> NodeLine(int nLineDir, double xFrom, double xTo, double yFrom, double yTo,
                                 int nCount) {
    std::vector<CPlanPoint> nodes;
    if (nLineDir != 0 && nLineDir != 1)
        return nodes;
    const double from = nLineDir == 0 ? xFrom : yFrom;
    const double to = nLineDir == 0 ? xTo : yTo;
    // Five nodes from 0 to 10 step 2.5 (0, 2.5, 5, 7.5, 10). One node gets step 0 and sits at the
    // start. A count of zero or less gives no nodes.
    const double step = nCount > 1 ? (to - from) / (nCount - 1) : 0.0;
    for (int i = 0; i < nCount; ++i) {
        const double along = from + i * step;
        nodes.push_back(nLineDir == 0 ? CPlanPoint{along, yFrom} : CPlanPoint{xFrom, along});
    }
    return nodes;
}

CIsometricProjection::CIsometricProjection(double dAngleX, double dAngleY, double dAngleZ,
                                           double dScale, int nWidth, int nHeight, double dRefX,
                                           double dRefZ)
    : m_dOx(0.55 * nWidth), m_dOy(0.55 * nHeight), m_dRefX(dRefX), m_dRefZ(dRefZ) {
    // A flat angle would put the direction at infinity.
    const double A = (dAngleX <= 0.001 ? 1.0 : dAngleX) * kRadiansPerDegree;
    const double B = (dAngleY <= 0.001 ? 1.0 : dAngleY) * kRadiansPerDegree;
    const double C = dAngleZ * kRadiansPerDegree;
    // With the default angles 150, 30, 60 at scale 1, these give Ax = 0.866 / -0.577 = -1.5, Ay =
    // -0.577 x 0.866 = -0.5, Bx = 1.5, By = 0.5 and Zc = 1.732 pixels per metre.
    m_dAx = dScale * std::fabs(std::cos(A)) / std::tan(A);
    m_dAy = dScale * std::tan(A) * std::fabs(std::cos(A));
    m_dBx = dScale * std::fabs(std::cos(B)) / std::tan(B);
    m_dBy = dScale * std::tan(B) * std::fabs(std::cos(B));
    m_dZc = dScale * std::tan(C);
}

CPlanPoint CIsometricProjection::ToPixel(double X, double Y, double Z) const {
    // Screen y grows downward, so a positive Zc draws greater heights higher up.
    return {m_dOx + (X - m_dRefX) * m_dAx + Y * m_dBx,
            m_dOy - (X - m_dRefX) * m_dAy - (Z - m_dRefZ) * m_dZc + Y * m_dBy};
}

// Both steps tilt the view 1 degree more steeply; past 70 degrees the height would grow without
// bound and turn over at 90, so the tilt stops at the value the end positions set.
void CIsometricAngles::StepLeft() {
    // At or past the end, the angles snap to the end position, which also pulls back any X beyond
    // it. Otherwise Y stays 120 degrees below X. From the default 150, 30, 60, ten steps reach
    // exactly 170, 50, 70.
    if (m_dAngleX >= 170.0) {
        *this = {170.0, 50.0, 70.0};
        return;
    }
    m_dAngleX += 2.0;
    m_dAngleY = m_dAngleX - 120.0;
    m_dAngleZ = std::min(m_dAngleZ + 1.0, 70.0);
}

void CIsometricAngles::StepRight() {
    if (m_dAngleX <= 130.0) {
        *this = {130.0, 10.0, 70.0};
        return;
    }
    m_dAngleX -= 2.0;
    m_dAngleY = m_dAngleX - 120.0;
    m_dAngleZ = std::min(m_dAngleZ + 1.0, 70.0);
}

double IsometricEndSlopeTangent(double dAngle) {
    if (dAngle <= 0.01)
        return 0.0002;
    if (dAngle >= 89.99)
        return 6000.0;
    return std::tan(dAngle * kRadiansPerDegree);
}

int CrestSectionCount(double dCrestLength, double dSpacing) {
    if (dSpacing <= 0.0)
        return 1;
    return CappedCount(dCrestLength / dSpacing);
}

int EndSlopeSectionCount(double dHeight, double dTangent, double dSpacing) {
    if (dSpacing <= 0.0)
        return 1;
    // A zero tangent makes the quotient infinite or NaN, and both get the cap. Example: H = 5 m, T
    // = 0.5 and a spacing of 2 give 5 / 0.5 / 2 + 1 = 6.
    return CappedCount(dHeight / dTangent / dSpacing + 1.0);
}

std::vector<CSectionStep> EndSlopeSection(const CLayerOutline& layer, double dRefZ, double T,
                                          double d) {
    assert(!layer.m_points.empty());
    const auto& P = layer.m_points;
    // The end slope drops T metres per metre beyond the crest end, so at distance d the boundary
    // has sunk d T.
    const double delta = d * T;
    const auto height = [&](std::size_t j) { return P[j].y - dRefZ - delta; };
    std::vector<CSectionStep> steps;
    const auto lowered = [&](bool bDraw, std::size_t j) {
        steps.push_back({bDraw, P[j].x, P[j].y - delta});
    };
    // The path always begins with a move. While the first point stays above ground, the left end
    // slides along the ground, linearly in d, from X1 at d = 0 to P[0].x at d = h0, where P[0]
    // itself reaches the ground.
    if (height(0) >= 0.0) {
        const double h0 = (P[0].y - dRefZ) / T;
        steps.push_back({false, P[0].x - (P[0].x - layer.m_dX1) * (h0 - d) / h0, dRefZ});
        lowered(true, 0);
    } else {
        lowered(false, 0);
    }
    // Nothing below the ground is drawn: a line goes only to a lowered point above ground or to a
    // ground crossing, and the path moves through the points beneath. Example: heights 2 then -1
    // cross at t = 2/3.
    for (std::size_t j = 1; j < P.size(); ++j) {
        const double p = height(j - 1);
        const double q = height(j);
        // Where the lowered segment crosses the ground; nearly level segments cross at once.
        const auto crossing = [&](double t) {
            if (std::fabs(p - q) <= 0.00001)
                t = 0.0001;
            return P[j - 1].x + (P[j].x - P[j - 1].x) * t;
        };
        if (p >= 0.0 && q >= 0.0) {
            lowered(true, j);
        } else if (p >= 0.0) {
            steps.push_back({true, crossing(p / (p - q)), dRefZ});
            lowered(false, j);
        } else if (q >= 0.0) {
            steps.push_back({false, crossing(-p / (q - p)), dRefZ});
            lowered(true, j);
        } else {
            lowered(false, j);
        }
    }
    const std::size_t last = P.size() - 1;
    // The right end mirrors the left end, running from X2 at d = 0 toward P[last].x. A last point
    // below ground adds no closing line.
    if (height(last) >= 0.0) {
        const double hl = (P[last].y - dRefZ) / T;
        steps.push_back({true, P[last].x + (layer.m_dX2 - P[last].x) * (hl - d) / hl, dRefZ});
    }
    return steps;
}
