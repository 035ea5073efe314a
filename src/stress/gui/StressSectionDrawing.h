#pragma once
// The picture of the stress dialog, painted over its whole client area from the dialog's state:
// the section (water, soils, loads, water line or pressure rows, through the shared section
// scene), the analysed-section marker, the axes, the embankment surcharge arrows, the nodes the
// user has defined, and the results of the last run for the one component whose box is ticked:
// bars along a line or at a point, colour bands over a grid with their legend.
//
// The transform: s = H / view height x zoom pixels per metre; the reference point (m_dRefX,
// m_dRefZ) lies at (0.5 W, 0.3 H) in the X-Z view; in the Y-Z view Y 0 lies there at the
// reference elevation. Pixel coordinates are worked out in double and cut toward zero.
//
// Reads (CVeldoApp): the section as CSectionScene reads it, m_nGeometryType, m_bWaterPresent,
// m_nWaterMode, the merged water elevations, m_nPressurePoints, m_dPressureZ, m_nNodeCount,
// m_dStressGrid, m_bCaretUnitLabels.

#include "app/core/SurchargeDiagram.h"
#include "app/core/UnitFactors.h"
#include "stress/core/ContourInterval.h"

#include <array>

class CDC;
class CVeldoApp;

// The component boxes of the dialog, in the order the picture handles them.
enum class CStressBox { DSx, DSy, DSz, Txy, Tzx, Tyz, TmaxXZ, TmaxYZ, Overburden, Water };
inline constexpr int kStressBoxes = 10;

// The dialog's state that the picture is drawn from.
struct CStressPictureState {
    int nWidth = 0; // client size, pixels
    int nHeight = 0;
    double dScale = 1.0;       // zoom
    double dViewHeight = 20;   // m over the client height at zoom 1
    double dOriginFracX = 0.5; // where the reference point lies, fractions of W and H
    double dOriginFracY = 0.3;
    double dRefX = 0.0;    // m
    double dRefZ = 0.0;    // m
    bool bRotated = false; // the Y-Z view
    int nNodeMode = 0;     // 0 horizontal line, 1 vertical line, 2 single point, 3 grid
    // Node-definition points and "@ X =" / "@ Y =", display units.
    double dNodeFromX = 0.0;
    double dNodeFromZ = 0.0;
    double dNodeToX = 0.0;
    double dNodeToZ = 0.0;
    double dSectionX = 0.0;
    double dSectionY = 0.0;
    bool bPanelsHidden = false;
    int nPanelLeft = 0; // x of the right-hand panel's left edge while it shows, 0 when none does
    int nUnits = 0;     // 0 SI
    CUnitFactors units;
    std::array<bool, kStressBoxes> bShown{};                 // indexed by CStressBox
    std::array<double, kContouredComponents> dContourStep{}; // kPa, engine's order
    const CSurchargeDiagram* pSurcharge = nullptr;
    bool bSurchargeProportionate = false;
    bool bSurchargeUniform = false;
};

// Draws the whole picture. Selects back the font, brush and pen it found.
void DrawStressPicture(CDC& dc, const CVeldoApp& app, const CStressPictureState& state);

// The legend's label of the band boundary k intervals up, dDisplayInterval in display units:
// whole numbers without decimals, other values (the intervals 1.5 and 2.5) with one.
std::string LegendBoundaryText(int k, double dDisplayInterval);
