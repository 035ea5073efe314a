#pragma once
// The mapping between a section in metres and the pixels of a drawing dialog, shared by the
// drawing and the mouse of the soil editor pages, the simple geometry editors, the footings
// plan and the water editors. At zoom 1 the client height shows 20 m of section; one scale
// serves both axes, X grows to the right and Z upward. The origin point (Xo, Zo), the section
// point the drawing centres on, is drawn at a fraction of the client width from the left and of
// the client height from the top: 0.6 and 0.46 in the editors.
//
// Every coordinate is worked out in double precision; a pixel coordinate is cut toward zero only
// after every pixel offset has been added (Pixel).

#include <cmath>

// The zoom buttons of every drawing dialog. The zoom-out factor is the double nearest to 1 / 1.1,
// so that one zoom in and one zoom out give 1.0 exactly.
inline constexpr double kZoomInFactor = 1.1;
inline constexpr double kZoomOutFactor = 0.9090909090909091;

struct CSectionMapping {
    static constexpr double kViewHeightMetres = 20.0; // metres over the client height at zoom 1

    int m_nWidth = 0;  // client width, pixels
    int m_nHeight = 0; // client height, pixels
    double m_dZoom = 1.0;
    double m_dOriginX = 0.0; // m
    double m_dOriginZ = 0.0; // m
    double m_dOriginFracX = 0.6;
    double m_dOriginFracY = 0.46;

    // False until the page has been painted once: with no client size there is no scale, and
    // the inverse mapping would divide by zero.
    bool IsDefined() const { return m_nWidth > 0 && m_nHeight > 0 && m_dZoom > 0.0; }

    // Pixels per metre: H / 20 x zoom.
    double Scale() const { return m_nHeight / kViewHeightMetres * m_dZoom; }
    double X0() const { return m_dOriginFracX * m_nWidth; }
    double Y0() const { return m_dOriginFracY * m_nHeight; }

    // Pixel position (double) of section X or Z in metres.
    double XOf(double dX) const { return X0() + (dX - m_dOriginX) * Scale(); }
    double YOf(double dZ) const { return Y0() - (dZ - m_dOriginZ) * Scale(); }

    // Section X and Z in metres of a client pixel; the inverse of XOf and YOf.
    double SectionX(double x) const { return (x - X0()) / Scale() + m_dOriginX; }
    double SectionZ(double y) const { return (Y0() - y) / Scale() + m_dOriginZ; }

    // A pixel coordinate as the device takes it: cut toward zero (-2.7 gives -2). Values beyond
    // a billion pixels, which only absurd input reaches (a slope of a millionth of a degree, a
    // crest typed as 1e300), stop there instead of overflowing the int; NaN gives 0.
    static int Pixel(double d) {
        constexpr double kLimit = 1e9;
        if (!(std::abs(d) < kLimit))
            return d > 0 ? static_cast<int>(kLimit) : (d < 0 ? -static_cast<int>(kLimit) : 0);
        return static_cast<int>(std::trunc(d));
    }
};

// Where an analysis dialog's section lies in its client area, and which view it shows: the X-Z
// cross-section, or the Y-Z section through the analysed vertical section (the rotated view of
// the approximate 3D embankment and of the footings), at s = client height / 20 x zoom pixels per
// metre with the reference point at half the width and three tenths of the height (in the Y-Z
// view Y = 0 lies there).
struct CSectionView {
    int m_nWidth = 0; // client pixels
    int m_nHeight = 0;
    double m_dZoom = 1.0;
    double m_dRefX = 0.0; // m, the reference point of the project
    double m_dRefZ = 0.0;
    bool m_bRotated = false;  // the Y-Z view: horizontal axis Y, Y = 0 at the origin
    double m_dSectionX = 0.0; // m, the X of the section the Y-Z view shows

    CSectionMapping Mapping() const;
};

// Height of the block that shows a footing's load q above the reference level: the largest load
// dMaxLoad (kPa, never negative) is dFullHeight high (100 pixels in the dialogs, at every zoom;
// 2000 twips on the report page). Without any positive load there is nothing to scale by, and
// every block is flat.
double FootingBlockHeight(double dLoad, double dMaxLoad, double dFullHeight);
