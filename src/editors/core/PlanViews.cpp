/*
 * Plan and isometric geometry for the editors' three-dimensional views: a bird's-eye mapping
 * between plan metres and pixels in both directions, the top layer's footprint, straight lines of
 * nodes, an isometric projection with the angle steps that turn it, and the number of sections
 * drawn along the crest and down the end slopes. The functions share no state; each reads only its
 * arguments or the project.
 */
#include "editors/core/PlanViews.h"

#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"
#include "stress/core/StressEngine.h"

#include <cassert>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kRadiansPerDegree = 0.017453292519444445;

// The whole part of a non-negative count, capped; a count that is not a number gets the cap.
int CappedCount(double dCount) {
    // Counts below 1 become 1 and fractions are cut: 3.7 gives 3.
    if (!(dCount < kMaxIsometricSections))
        return kMaxIsometricSections;
    return std::max(1, static_cast<int>(dCount));
}
} // namespace

CPlanPoint CBirdEyeTransform::ToPixel(double X, double Y) const {
    const double P = PixelsPerMetre();
    // The reference X lands at 0.55 of the width and Y = 0 at 0.45 of the height, with Y growing
    // upward; ToPlan undoes exactly this.
    return {0.55 * m_nWidth + (X - m_dRefX) * P, 0.45 * m_nHeight - Y * P};
}

CPlanPoint CBirdEyeTransform::ToPlan(double x, double y) const {
    const double P = PixelsPerMetre();
    return {(x - 0.55 * m_nWidth) / P + m_dRefX, (0.45 * m_nHeight - y) / P};
}

CEmbankFootprint EmbankFootprint(const CVeldoApp& app) {
    // The footprint is that of the top layer, index m_nEmbankLayers - 1.
    assert(app.m_nEmbankLayers > 0);
    const int t = app.m_nEmbankLayers - 1;
    CEmbankFootprint footprint;
    footprint.m_dLeftX = app.m_dEmbX1[t];
    footprint.m_dRightX = app.m_dEmbX2[t];
    footprint.m_dHalfLength = app.m_dEmbCrestLengthY / 2.0;
    const double T = EndSlopeTangent(app.m_dEmbEndSlopeAngle);
    for (int j = 0; j < std::min(app.m_nEmbMergedX, kEmbankPoints); ++j) {
        const double x = app.m_dEmbMergedX[j];
        // Half the crest length plus the end slope's run from the layer top down to m_dRefZ:
        // half-length 50, top 5 m above the reference and T = 0.5 give 60.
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
    // Directions other than 0 (along X) and 1 (along Y) give no nodes.
    if (nLineDir != 0 && nLineDir != 1)
        return nodes;
    const double from = nLineDir == 0 ? xFrom : yFrom;
    const double to = nLineDir == 0 ? xTo : yTo;
    // From 0 to 10 with nCount 3 the nodes are at 0, 5 and 10; nCount 1 gives one node at the
    // start, and zero or less gives none.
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
    // Pixels per metre of X across and up: at A = 30 degrees m_dAx is about 1.5 x scale and m_dAy
    // is 0.5 x scale.
    m_dAx = dScale * std::fabs(std::cos(A)) / std::tan(A);
    m_dAy = dScale * std::tan(A) * std::fabs(std::cos(A));
    m_dBx = dScale * std::fabs(std::cos(B)) / std::tan(B);
    m_dBy = dScale * std::tan(B) * std::fabs(std::cos(B));
    // At C = 45 degrees one metre of Z is scale pixels high.
    m_dZc = dScale * std::tan(C);
}

CPlanPoint CIsometricProjection::ToPixel(double X, double Y, double Z) const {
    // Y is not shifted by a reference, so Y = 0 passes through the origin pixel.
    return {m_dOx + (X - m_dRefX) * m_dAx + Y * m_dBx,
            m_dOy - (X - m_dRefX) * m_dAy - (Z - m_dRefZ) * m_dZc + Y * m_dBy};
}

// Both steps tilt the view 1 degree more steeply; past 70 degrees the height would grow without
// bound and turn over at 90, so the tilt stops at the value the end positions set.
void CIsometricAngles::StepLeft() {
    // Each step turns X by 2 degrees with Y kept 120 below it: (150, 30, 60) goes to (152, 32,
    // 61).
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
    // The ends are clamped so the tangent is never zero or endless, as EndSlopeSectionCount
    // divides by it.
    if (dAngle <= 0.01)
        return 0.0002;
    if (dAngle >= 89.99)
        return 6000.0;
    return std::tan(dAngle * kRadiansPerDegree);
}

int CrestSectionCount(double dCrestLength, double dSpacing) {
    // A spacing of zero or less gives one section.
    if (dSpacing <= 0.0)
        return 1;
    return CappedCount(dCrestLength / dSpacing);
}

int EndSlopeSectionCount(double dHeight, double dTangent, double dSpacing) {
    if (dSpacing <= 0.0)
        return 1;
    // The added 1 counts both ends: height 6 m, tangent 0.5 and spacing 3 m give 5 sections.
    return CappedCount(dHeight / dTangent / dSpacing + 1.0);
}
