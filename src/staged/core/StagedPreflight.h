#pragma once
// What the time-rate and stage runs refuse in a stored project before they compute (the rule is
// that of StressPreflight.h), after their own checks of days, Cv and the drains' degrees: the
// stress engine's data, the accuracy sliders, the analysed point, the consolidation data
// (SettlementPreflight.h), the drainage codes, the strength-gain data and, with drains, the
// drain data; the time-rate run also the user-defined initial pressures. Where an input dialog
// already checks a value its message holds (Error No.1316 to 1319, 1329, 1301, 1211, 1900);
// other faults get their own. The time-rate run checks its target degree itself, as the dialog
// does (CheckTargetDegree in TimeRateRun.h).

#include "app/core/NumberedMessage.h"

#include <optional>

class CVeldoApp;

inline constexpr double kMaxShearS = 10.0;
inline constexpr double kMaxShearM = 1.0;    // Su = S σ' OCR^m stays finite as σ' goes to 0
inline constexpr double kMaxUserUe0 = 1.0e8; // kPa

// The drain data the runs and the drain results read, when drains are computed (m_bCalcPvd):
// D, the drain's sizes, F(n), Fs, the Fr' data and ch of the layers with drains.
std::optional<CCheckMessage> DrainDataFault(const CVeldoApp& app);
// The user-defined initial excess pore pressures of the consolidating layers.
std::optional<CCheckMessage> UserUe0Fault(const CVeldoApp& app);

// The time-rate run at (x, y) (m), with the initial pressures from the load (nUe0Source 0) or
// user-defined (1).
std::optional<CCheckMessage> TimeRateRunFault(const CVeldoApp& app, double x, double y,
                                              int nUe0Source);
// The stage run at the vertical (x, y) (m).
std::optional<CCheckMessage> StageRunFault(const CVeldoApp& app, double x, double y);
