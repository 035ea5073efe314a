#pragma once
// What the settlement runs refuse in a stored project before they compute (the rule is that of
// StressPreflight.h): the stress engine's data, the accuracy sliders, the analysed section and
// the soil data each run reads, each within its limits. Where an input dialog already checks a
// value, its message holds (Error No.1900 for a negative Cc, Cr or e0, No.1904 to 1906 for the
// preconsolidation, No.1341 for E, No.1331 and 1332 for the creep); other faults get their own.
// The time-rate and stage runs share the consolidation data's check.
//
// Walks down a vertical are bounded too: none takes more than kMaxWalkSlices slices (the 10 km
// walk into a consolidating lowest layer at the finest slice of 0.1 m is 100,000), checked
// before the walk starts and counted while it goes.

#include "app/core/NumberedMessage.h"
#include "settlement/core/SettlementSection.h"

#include <array>
#include <optional>

class CVeldoApp;

// Physical limits of the soil data (dimensionless unless said).
inline constexpr double kMaxCompressibility = 100.0; // Cc, Cr and e0
inline constexpr double kMaxOcr = 1000.0;
inline constexpr double kMaxPop = 1.0e6;            // kPa
inline constexpr double kMaxCreepRatio = 10.0;      // Cα/Cc
inline constexpr double kMaxCreepTimeRatio = 1.0e9; // t2/t1
inline constexpr int kMaxWalkSlices = 200000;

// Which preconsolidation data the run reads in the single-layer model: the sub-layer's (the
// settlement and time-rate runs) or the layer's own (the stage runs).
enum class CPreconsolidationSource { ByModel, Layer };

// Cc, Cr and e0 (when given) and the OCR or the two (Pc-Po) values of every consolidating
// layer, or of the sub-layers of a layer in the single-layer model (its sub-layer count taken
// within 1..10; the count and the percentages are SubLayerPercentagesFault's).
std::optional<CCheckMessage> ConsolidationDataFault(const CVeldoApp& app,
                                                    CPreconsolidationSource eSource);
// From, To and the section's "@ X =" and "@ Y =" (m) within ±10,000,000 m.
std::optional<CCheckMessage> SectionFault(const CSettlementSection& section,
                                          const CMessageUnits& units);

// The ultimate consolidation settlement run (ConsolidationRun.h).
std::optional<CCheckMessage> ConsolidationRunFault(const CVeldoApp& app,
                                                   const CSettlementSection& section);
// The immediate settlement run (ImmediateSettlementRun.h): first E and ν as their dialog refuses
// them (ElasticInputFault), so that the run and the dialog give one message for one value; then
// the stress engine's data, the accuracy, the section and Hi within ±10,000,000 m.
std::optional<CCheckMessage> ImmediateRunFault(const CVeldoApp& app,
                                               const CSettlementSection& section);
// The creep run (SecondaryCompression.h) on the stored ratios and t2/t1, with the layer tops at
// the section's abscissa dSectionX (m): the foundation layers, the abscissa within ±10,000,000 m
// (Error No.2141), the creep input check, then each value within its limits and Cc and e0 of
// the consolidating layers.
std::optional<CCheckMessage> CreepRunFault(const CVeldoApp& app, double dSectionX);

// Error No.2152 when a walk at x from dTop down to dBottom (m) in slices of dSlice would take
// more than kMaxWalkSlices slices.
std::optional<CCheckMessage> WalkDepthFault(double x, double dTop, double dBottom, double dSlice,
                                            const CMessageUnits& units);
// Error No.2152 for the walk at x (m).
CCheckMessage WalkTooDeepMessage(double x, const CMessageUnits& units);
