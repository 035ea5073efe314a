#pragma once
// The stress engine: the stress state at one point of the foundation soil under the surface
// loads of the project (multiple flexible footings, a 2D embankment or an approximate 3D
// embankment with sloped ends), with the total overburden stress and the pore water pressure.
//
// Increments come from numerical integration of the Boussinesq point-load solution: each loaded
// area is cut into small rectangles whose load acts as a point load at the rectangle's centre.
// Strip widths along X grow with the distance from the point (nIncX strips per unit of that
// distance), rectangles along Y are a fixed fraction of the depth (c / nIncY). The sums are the
// program's reference numbers; they are kept as they are and made fast, not replaced.
//
// The central section of an embankment (mode 0) ends its rows along Y where the dσz term falls
// below the tolerance, which suits dσz alone: the other components fall off far more slowly.
// For them each strip's row is taken to its end in closed form along Y: past the stop for the
// 2D load, which goes on for ever, and over the whole row for the approximate 3D load, which is
// uniform on the crest and linear along the end slopes.
//
// Every function here reads the project (const CVeldoApp&) and nothing else and keeps no state
// between calls, so any number of threads may evaluate points of one project at once. The
// CVeldoApp methods (FootingStressAt, ...) wrap these functions and leave their answer in
// m_dStressResult for the single-threaded callers.
//
// Coordinates: X along the section, Y along the embankment, Z the elevation (upwards), in m.
// Stresses in kPa. Shear signs: a = load X - point X, Z up, so τzx is negative to the right of
// a load (the opposite sign of textbook formulas written with z downwards).

#include "app/core/AccuracySliders.h"
#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"

#include <array>
#include <span>

using CStressValues = std::array<double, kStressComponents>;

// The integration settings every engine call takes.
struct CStressSettings {
    int nMode = 0;              // embankments: 0 central section (mirrored), 1 whole length
    int nIncX = 20;             // strips per unit distance along X, 20..100
    int nIncY = 20;             // rectangles per unit depth along Y, 20..100
    double dTolerance = 1.0e-6; // ends the mirrored integration of mode 0
};

// The longest end-slope run (m) that an integration along Y covers beyond the crest end. A very
// flat end slope (the angle near 0 gives a run of 25 km per metre of height) would otherwise
// send the integration over kilometres; beyond 1 km the load's effect on any point of the
// section is below the accuracy of the integration itself.
inline constexpr double kMaxEndSlopeRun = 1000.0;

// The full stress state (12 values, order of m_dStressResult) at (x, y, z) under all footings.
CStressValues FootingStress(const CVeldoApp& app, double x, double y, double z,
                            const CStressSettings& settings);
// The full stress state at (x, y, z) under the embankment (2D or approximate 3D after
// m_nGeometryType).
CStressValues EmbankmentStress(const CVeldoApp& app, double x, double y, double z,
                               const CStressSettings& settings);
// What the settlement runs need: dσz from embankment layers 1..nLayers, σ0 and u (kPa).
struct CSettlementStress {
    double dSz = 0.0;
    double dSigma0 = 0.0;
    double dU = 0.0;
};
CSettlementStress EmbankmentSettlementStress(const CVeldoApp& app, double x, double y, double z,
                                             const CStressSettings& settings, int nLayers);
// The initial state of the time-rate run at (x, z): the user-defined initial excess pore
// pressure, σ0 and u (kPa). The pressure is interpolated linearly in Z/H between the layer's
// points taken by ascending Z/H, whatever order they are stored in.
struct CInitialStress {
    double dUe0 = 0.0;
    double dSigma0 = 0.0;
    double dU = 0.0;
};
CInitialStress InitialStress(const CVeldoApp& app, double x, double z);
// Sorts points (Z/H, Ue) by Z/H, ascending, in place; points of equal Z/H keep their order, a
// step in the profile. The engine and the editor of the pressures both take the points so.
void SortUe0Points(std::span<double> zh, std::span<double> ue);

// Footings or embankment after m_nGeometryType (0 footings, else embankment): what one node of
// a stress run computes.
CStressValues StressAtPoint(const CVeldoApp& app, double x, double y, double z,
                            const CStressSettings& settings);
