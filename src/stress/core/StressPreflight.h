#pragma once
// What the stress engine and the stress run refuse in a stored project before they compute.
//
// The project reader refuses damaged structure but takes numbers and codes as they stand: a
// file is data. The engines trust what they read, so every run first checks every stored value
// it reads and refuses the first one it cannot compute with, with the numbered message that
// names it: numbers must be finite, counts and codes within their ranges, coordinates within
// ±10,000,000 m (the scale of the merged lists' sentinel), and physical quantities within the
// limits the input dialogs check (unit weights from 0.1 kN/m3, Poisson's ratio from -0.5 to 1.0,
// water from 5 to 15 kN/m3) or else within physical limits. The dialogs that collect these
// values use the same checks. Each check reads the project only and returns the first fault.
//
// The settlement, time-rate and stage runs ask the stress engine for every point they take, so
// their own checks (SettlementPreflight.h, StagedPreflight.h) begin with StressEngineFault.

#include "app/core/InputChecks.h"
#include "app/core/NumberedMessage.h"
#include "stress/core/StressEngine.h"
#include "stress/core/StressRun.h"

#include <optional>

class CVeldoApp;

// Limits of the stored values (SI); those of the footings and coordinates are the input
// checks' (InputChecks.h).
// m: the merged abscissae, whose padding runs past the sentinel of 10,000,000 m
inline constexpr double kMergedLimit = 2.0e7;
inline constexpr double kMinWaterUnitWeight = 5.0;  // kN/m3
inline constexpr double kMaxWaterUnitWeight = 15.0; // kN/m3
inline constexpr double kMaxWaterPressure = 1.0e8;  // kPa
inline constexpr int kMaxSlider = 100;              // accuracy sliders 0..100

// The foundation layers as the engine reads them: their count (1..50), every one of them with
// points (Error No.1003), the merged abscissae 0..99, the layers' elevations on them, unit
// weights and Poisson's ratios.
std::optional<CCheckMessage> FoundationLayersFault(const CVeldoApp& app);
// The water the engine reads: the pressure rows (water mode 1) or, with a phreatic surface, the
// unit weight of water and the surface's elevations on the merged abscissae.
std::optional<CCheckMessage> GroundwaterFault(const CVeldoApp& app);
// The embankment: its layer count (0..20), the layers' ends, merged boundaries, first and last
// working points and unit weights, the reference node and the approximate 3D data.
std::optional<CCheckMessage> EmbankmentFault(const CVeldoApp& app);
// The footings: their count (0..100), sizes, centres and loads.
std::optional<CCheckMessage> FootingsFault(const CVeldoApp& app);
// The four accuracy sliders, 0..100.
std::optional<CCheckMessage> AccuracySettingsFault(const CVeldoApp& app);
// Everything the stress engine reads: the analysis type (0..2), the foundation, the water and
// the load of that type.
std::optional<CCheckMessage> StressEngineFault(const CVeldoApp& app);
// The node placement (0..3) and the node counts it uses (1..50).
std::optional<CCheckMessage> NodePlacementFault(const CStressRunInput& in);
// The stress run: the engine's data, the sliders, the node placement and the nodes' coordinates.
std::optional<CCheckMessage> StressRunFault(const CVeldoApp& app, const CStressRunInput& in);

// The surcharge diagram (SurchargeSampling.h): the foundation and the embankment, the reference
// elevation dRefZ and the section's X (m).
std::optional<CCheckMessage> SurchargeDiagramFault(const CVeldoApp& app, double dRefZ,
                                                   double dSectionX);

// Error No.2134 for a point at (x, z) (m) whose stresses are not all finite: the engine gives NaN
// where an integration would not end (IntegrationLimits.h).
std::optional<CCheckMessage> StressValuesFault(const CStressValues& values, double x, double z,
                                               const CMessageUnits& units);
CCheckMessage StressNotComputedMessage(double x, double z, const CMessageUnits& units);
// Error No.2141 for a position d (m) of the analysed section outside ±10,000,000 m.
CCheckMessage SectionPositionMessage(double d, const CMessageUnits& units);
