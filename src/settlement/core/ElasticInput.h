#pragma once
// The input of the immediate (elastic) settlement: Young's modulus and Poisson's ratio of every
// foundation layer, as the run accepts them. The dialog of E and ν refuses at OK what the run
// would refuse, with the same message.

#include "app/core/NumberedMessage.h"

#include <optional>
#include <span>

// Young's modulus, kPa.
inline constexpr double kMinYoungModulus = 1.0;
inline constexpr double kMaxYoungModulus = 1.0e9;
// Poisson's ratio. The strain εz = [Δσz − ν(Δσx + Δσy)] / E of an isotropic elastic soil holds
// up to ν = 0.5, the undrained (incompressible) value; a larger ν would make the soil lose volume
// under an all-round pressure. Below, the stress engine's own limit.
inline constexpr double kMinElasticPoisson = -0.5;
inline constexpr double kMaxElasticPoisson = 0.5;

// A refused value: its message, its layer (0-based) and which of the two it is.
struct CElasticInputFault {
    CCheckMessage m_message;
    int m_nLayer = 0;
    bool m_bPoisson = false;
};
// What the immediate settlement refuses in the E (kPa) and ν of the layers in use: Error No.1341
// naming the last layer whose E is not above 0, then the first E outside
// kMinYoungModulus..kMaxYoungModulus (No.2148), then the first ν outside
// kMinElasticPoisson..kMaxElasticPoisson (No.2154).
std::optional<CElasticInputFault> ElasticInputFault(std::span<const double> moduli,
                                                    std::span<const double> poissons,
                                                    const CMessageUnits& units);
