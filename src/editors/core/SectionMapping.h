#pragma once
// The mapping between a section in metres and the pixels of a soil editor page, shared by the
// drawing and the mouse. At zoom 1 the client height shows 20 m of section; one scale serves
// both axes, X grows to the right and Z upward. The origin point (Xo, Zo), the section point the
// page centres on, is drawn at 0.6 of the client width from the left and 0.46 of the client
// height from the top.
//
// Every coordinate is worked out in double precision; a pixel coordinate is cut toward zero only
// after every pixel offset has been added (Pixel).

#include <cmath>

struct CSectionMapping {
    static constexpr double kViewHeightMetres = 20.0; // metres over the client height at zoom 1
    static constexpr double kOriginFracX = 0.6;
    static constexpr double kOriginFracY = 0.46;

    int m_nWidth = 0;  // client width, pixels
    int m_nHeight = 0; // client height, pixels
    double m_dZoom = 1.0;
    double m_dOriginX = 0.0; // m
    double m_dOriginZ = 0.0; // m

    // False until the page has been painted once: with no client size there is no scale, and
    // the inverse mapping would divide by zero.
    bool IsDefined() const { return m_nWidth > 0 && m_nHeight > 0 && m_dZoom > 0.0; }

    // Pixels per metre: H / 20 x zoom.
    double Scale() const { return m_nHeight / kViewHeightMetres * m_dZoom; }
    double X0() const { return kOriginFracX * m_nWidth; }
    double Y0() const { return kOriginFracY * m_nHeight; }

    // Pixel position (double) of section X or Z in metres.
    double XOf(double dX) const { return X0() + (dX - m_dOriginX) * Scale(); }
    double YOf(double dZ) const { return Y0() - (dZ - m_dOriginZ) * Scale(); }

    // Section X and Z in metres of a client pixel; the inverse of XOf and YOf.
    double SectionX(double x) const { return (x - X0()) / Scale() + m_dOriginX; }
    double SectionZ(double y) const { return (Y0() - y) / Scale() + m_dOriginZ; }

    // A pixel coordinate as the device takes it: cut toward zero (-2.7 gives -2).
    static int Pixel(double d) { return static_cast<int>(std::trunc(d)); }
};

// Height in pixels of the block that shows a footing's load q above the reference level: the
// largest load dMaxLoad (kPa, never negative) is 100 pixels high at every zoom. Without any
// positive load there is nothing to scale by, and every block is flat.
double FootingHeightPixels(double dLoad, double dMaxLoad);
