/*
 * Turns the simple editors' entries (ground, centre, width, side slope, crests and foundation
 * tops) into the project's simple-section arrays, and makes the pixel outlines the simple editors
 * draw. RebuildSimpleSection fills one shared X grid, an embankment Z row per layer over that
 * grid, and a flat Z row per foundation layer. The outline functions pad each shape to the fixed
 * ten points of CPictureOutline by repeating its first point.
 */
#include "editors/core/SimpleSection.h"

#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

namespace {

// The ten points of a picture outline: the shape, then its first point until there are ten.
template <std::size_t N> CPictureOutline Outline(const std::array<CDrawPoint, N>& shape) {
    CPictureOutline outline;
    // Filling with the first point before copying makes the unused tail repeat the start, which
    // keeps the outline closed.
    outline.fill(shape[0]);
    std::copy(shape.begin(), shape.end(), outline.begin());
    return outline;
}

} // namespace

bool IsSideSlopeAccepted(double dSlope) {
    return dSlope > 0.0 && dSlope < 90.0;
}

bool RebuildSimpleSection(CVeldoApp& app, const CSimpleSection& section) {
    // A rejected slope returns before anything in app is written.
    if (!IsSideSlopeAccepted(section.m_dSlope))
        return false;
    assert(section.m_crests.size() <= kMaxEmbankLayers && section.m_tops.size() <= kMaxFoundLayers);
    const std::size_t n = std::min<std::size_t>(section.m_crests.size(), kMaxEmbankLayers);
    const std::size_t nf = std::min<std::size_t>(section.m_tops.size(), kMaxFoundLayers);
    const double G = section.m_dGround;
    const double dHalf = section.m_dWidth * 0.5;
    const double t = std::tan(section.m_dSlope * kRadiansPerDegree);
    const double dLeftToe = section.m_dCenterX - dHalf;
    const double dRightToe = section.m_dCenterX + dHalf;
    // h_k is negative for a crest above the ground, so the crest edges lie inside the toes.
    const auto h = [&](std::size_t k) { return G - section.m_crests[k]; };

    auto& x = app.m_dSimpleSectionX;
    // The grid, left to right: a far-left bound, the left toe, the left crest edges from the
    // lowest layer up, the right edges from the top down, the right toe, then 100 m steps. Ground
    // 0, centre 0, width 20, one crest at 2 and 45 degrees give -10000, -10, -8, 8, 10, 110 and
    // onward.
    x[0] = -10000.0;
    x[1] = dLeftToe;
    for (std::size_t k = 0; k < n; ++k)
        x[2 + k] = dLeftToe - h(k) / t;
    for (std::size_t m = 0; m < n; ++m)
        x[n + 2 + m] = dRightToe + h(n - 1 - m) / t;
    x[2 * n + 2] = dRightToe;
    for (std::size_t j = 2 * n + 3; j < kFoundSlots; ++j)
        x[j] = x[j - 1] + 100.0;
    // The used grid runs from slot 1 to the right toe at slot 2n + 2.
    app.m_nSimpleSectionFirst = 1;
    app.m_nSimpleSectionLast = static_cast<int>(2 * n + 2);

    for (std::size_t r = 0; r < n; ++r) {
        auto& z = app.m_dSimpleEmbankZ[r];
        z.fill(G);
        for (std::size_t c = 2; c <= 2 * n + 1; ++c)
            z[c] = section.m_crests[std::min({r, c - 2, 2 * n + 1 - c})];
    }
    for (std::size_t i = 0; i < nf; ++i)
        app.m_dSimpleFoundZ[i].fill(section.m_tops[i]);
    return true;
}

CPictureOutline FoundationBandOutline(const CSectionMapping& map, double dTop) {
    const double s = map.Scale();
    const int x0 = CSectionMapping::Pixel(map.X0());
    // This y is YOf(dTop); the outline runs from the origin pixel to the right edge, round the
    // bottom of the client and back, covering the band below the top.
    const int y = CSectionMapping::Pixel(map.Y0() + s * (map.m_dOriginZ - dTop));
    const int W = map.m_nWidth;
    const int H = map.m_nHeight;
    return Outline(std::array<CDrawPoint, 6>{{{x0, y}, {W, y}, {W, H}, {0, H}, {0, y}, {x0, y}}});
}

std::optional<CEmbankmentPicture> EmbankmentTrapezoidOutline(const CSectionMapping& map,
                                                             double dCrest, double dWidth,
                                                             double dSlope) {
    if (!IsSideSlopeAccepted(dSlope))
        return std::nullopt;
    const double s = map.Scale();
    const double x0 = map.X0();
    const double y0 = map.Y0();
    const double e = s * map.m_dOriginZ - s * dCrest; // pixels; negative above the ground
    const double yk = y0 + e;
    const double h = s * dWidth * 0.5;
    const double d = -e / std::tan(dSlope * kRadiansPerDegree); // the slope's run up to the crest
    const auto P = [](double x, double y) {
        return CDrawPoint{CSectionMapping::Pixel(x), CSectionMapping::Pixel(y)};
    };
    CEmbankmentPicture picture;
    picture.m_outline =
        Outline(std::array<CDrawPoint, 6>{{P(x0, yk), P(x0 + h - d, yk), P(x0 + h, y0),
                                           P(x0 - h, y0), P(x0 - h + d, yk), P(x0, yk)}});
    // The outline is still returned when the slopes meet: half width 100 pixels and a crest 150
    // pixels up at 45 degrees give a run of 150, so they meet.
    picture.m_bSlopesMeet = d > h;
    return picture;
}
