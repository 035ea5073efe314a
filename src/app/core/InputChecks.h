#pragma once
// The input checks of the input-data menu and the computations manager.
//
// A check decides; it never shows anything. It returns the numbered message the dialog then
// shows (AppMessages.h), or nothing when the input passes.

#include "app/core/AppMessages.h"

#include <array>
#include <optional>

class CVeldoApp;

// ---- Input-data menu: counts ------------------------------------------------------------------
// The three counts of the input-data menu: foundation soil layers N-fs, embankment layers N-es
// and footings N-ft.
enum class CInputCount { FoundLayers, EmbankLayers, Footings };
struct CInputCounts {
    int m_nFoundLayers = 0;
    int m_nEmbankLayers = 0;
    int m_nFootings = 0;
};

// A count outside what the project can hold: N-fs above 50 (Error No.1007, capacity caption) or
// below 1, N-es above 20 (Error No.1008) or below 0, N-ft outside 0 to 100 (each of the last
// three Error No.1012).
std::optional<CCheckMessage> CheckCount(CInputCount eCount, int n);
// The first of the three counts (N-fs, N-es, N-ft) that CheckCount refuses.
struct CCountFault {
    CInputCount m_eCount;
    CCheckMessage m_message;
};
std::optional<CCountFault> CheckCounts(const CInputCounts& counts);

// What leaving a count edit does with the count typed into it: N-es above 20 becomes 20 and is
// kept, reported with Error No.1009; any other count that CheckCount refuses is not kept (the
// project keeps its count); a count in range is kept silently.
struct CCountEntry {
    int m_nCount = 0;     // the count the edit shows afterwards
    bool m_bKept = false; // the count goes into the project
    std::optional<CCheckMessage> m_message;
};
CCountEntry EnterCount(CInputCount eCount, int nTyped);

// More than 100 distinct abscissae in a merged list (Error No.1005); nCount is what the merge
// found, which may exceed what the list keeps.
std::optional<CCheckMessage> CheckMergedPointCount(int nCount);

// ---- Input-data menu: simple geometry ---------------------------------------------------------
// The embankment of the simple geometry must fit its footprint: for every layer k below
// m_nEmbankLayers the run (m_dEmbankCrest[k] - m_dFoundElevCL[0]) / tan(m_dEmbankSlope) may not
// exceed half of m_dEmbankWidth, and the slope must lie strictly between 0 and 90 degrees
// (Error No.1006).
std::optional<CCheckMessage> CheckSimpleEmbankmentFits(const CVeldoApp& app);
// The top foundation layer at or above the lowest crest (m_dFoundElevCL[0] >=
// m_dEmbankCrest[0]): Error No.1010 when OK is pressed, Error No.1004 on Cancel. Only the simple
// geometry of a 2D project (bComplexGeometry 0) is checked: it is the only one whose editors the
// user can reach to mend it, and the crest members mean nothing to the other geometries.
std::optional<CCheckMessage> CheckNotSunkenOnOk(const CVeldoApp& app, int bComplexGeometry);
std::optional<CCheckMessage> CheckNotSunkenOnCancel(const CVeldoApp& app, int bComplexGeometry);

// ---- Input-data menu: what the editors return -------------------------------------------------
// 301 + i for the first of the first nFoundLayers soils without committed points, else 0.
int UndefinedFoundationSoilCode(const CVeldoApp& app, int nFoundLayers);
// Error No.1003 for the first of the project's m_nFoundLayers soils without committed points.
// Every run refuses such a soil as the input-data menu does: its boundary would be whatever its
// emptied row last held.
std::optional<CCheckMessage> UndefinedFoundationSoilFault(const CVeldoApp& app);
// Foundation editor codes: 101-150 (unit weight, Error No.1001), 201-250 (Poisson's ratio,
// Error No.1002), 301-350 (soil without points, Error No.1003).
std::optional<CCheckMessage> FoundationEditorMessage(int nCode);
// Embankment editor codes 301-320 (unit weight, Error No.1011).
std::optional<CCheckMessage> EmbankmentEditorMessage(int nCode);

// Result of the embankment geometry check: the code (0 when every check passes) and its message.
struct CGeometryCheck {
    int m_nCode = 0;
    std::optional<CCheckMessage> m_message;
};
// Order and extent of the embankment and foundation boundaries, first failure only (i 0-based),
// in this order: 401 + i layer i starts right of layer i - 1 (Error No.1014); 501 + i it ends
// left of it (Error No.1015); then, layer by layer and point by point in table order, 701 + i /
// 801 + i a committed point of layer i lies left of X1 / right of X2 (Warnings No.1006, 1007)
// and 1001 + i one lies left of the point before it (Warning No.1016), each naming the point;
// 601 + i layer i lies above layer i + 1 inside its footprint (Warning No.1005); 901 + i
// foundation layer i lies below layer i + 1 (Warning No.1008). X in messages is in display
// units (dLengthFactor times m). The points come before the layers' comparison because the
// merged grid it reads is built from them: a point out of place would be reported only as a
// layer above another at some other X.
CGeometryCheck CheckEmbankmentGeometry(const CVeldoApp& app, int nEmbankLayers, int nFoundLayers,
                                       double dLengthFactor);

// ---- Footings -----------------------------------------------------------------------------------
// Limits of stored values (SI) that the stress runs refuse beyond.
inline constexpr double kCoordinateLimit = 1.0e7; // m: |X|, |Y| and elevations
// m: footing sizes and the crest length; beyond 100 km the rows of rectangles along Y would take
// longer than any run should.
inline constexpr double kSizeLimit = 1.0e5;
inline constexpr double kMaxFootingLoad = 1.0e6; // kPa, either sign

// ---- Soil properties ---------------------------------------------------------------------------
// What the stress runs accept of a soil, checked by the soil property grids at OK as well.
inline constexpr double kMinUnitWeight = 0.1;   // kN/m3, as the soil editors check
inline constexpr double kMaxUnitWeight = 200.0; // kN/m3, above any rock or metal
inline constexpr double kMinPoisson = -0.5;
inline constexpr double kMaxPoisson = 1.0;

// Error No.1001 (foundation) or No.1011 (embankment) when the unit weight (kN/m3) of layer #
// nLayer (1-based) lies outside kMinUnitWeight..kMaxUnitWeight.
std::optional<CCheckMessage> UnitWeightFault(int nLayer, double dUnitWeight, bool bFoundation);
// Error No.1002 when the Poisson's ratio of foundation layer # nLayer lies outside
// kMinPoisson..kMaxPoisson.
std::optional<CCheckMessage> PoissonFault(int nLayer, double dPoisson);

// v is a number from lo to hi; NaN is not.
inline bool WithinLimits(double v, double lo, double hi) {
    return v >= lo && v <= hi;
}
inline bool WithinExtent(double v) {
    return WithinLimits(v, -kCoordinateLimit, kCoordinateLimit);
}

// One footing as it is stored (SI): L, B, X, Y of its centre (m) and its load q (kPa), in this
// order, the order of the footings table's columns.
using CFootingValues = std::array<double, 5>;
// The first value of footing nFooting (0-based) that the stress runs refuse, with its message:
// a size outside 0 to 100,000 m (Error No.2119), a centre beyond ±10,000,000 m (No.2120), a
// load beyond ±1,000,000 kPa (No.2121), each worded in units. m_nValue is the value's index in
// CFootingValues.
struct CFootingFault {
    int m_nValue = 0;
    CCheckMessage m_message;
};
std::optional<CFootingFault> CheckFooting(int nFooting, const CFootingValues& values,
                                          const CMessageUnits& units);

// The units in which checks word the stored quantities: the project's display units.
CMessageUnits MessageUnits(const CVeldoApp& app);

// ---- Input-data menu OK: footings ---------------------------------------------------------------
// The largest load (kPa) of the first m_nFootings footings, 0 when none is positive.
double MaxFootingLoad(const CVeldoApp& app);

// For the first m_nFootings footings: m_dMaxFootingLoad, the largest load and at least 0;
// m_nFootingOrderY, indices by lower edge Y - B/2, largest first; m_nFootingOrderX, by right
// edge X + L/2, smallest first. Ties go to the lower index. Entries past the count are kept.
void UpdateFootingOrders(CVeldoApp& app);

// ---- Computations manager ----------------------------------------------------------------------
// Visits the consolidating layers (m_bLayerConsolidates) among the first m_nFoundLayers, each
// becoming m_nInhomogeneousLayer (1-based) in turn; the first whose sub-layers are wrong ends
// the visit: a sub-layer's percentage outside 0..100 is named with its value; percentages that
// do not total exactly 100, or a count outside 1..10, give Error No.2082.
std::optional<CCheckMessage> CheckSubLayerPercentages(CVeldoApp& app);
// The same check without the visit: what the runs refuse before they compute.
std::optional<CCheckMessage> SubLayerPercentagesFault(const CVeldoApp& app);
