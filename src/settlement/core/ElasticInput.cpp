/*
 * Checks the elastic moduli and Poisson's ratios of the foundation layers and returns the first
 * fault found, with its 0-based layer index and a flag that is true for Poisson faults, or nothing
 * when every value passes.
 */
#include "settlement/core/ElasticInput.h"

#include "app/core/InputChecks.h"
#include "settlement/core/SettlementMessages.h"

std::optional<CElasticInputFault> ElasticInputFault(std::span<const double> moduli,
                                                    std::span<const double> poissons,
                                                    const CMessageUnits& units) {
    // Error No.1341 names the last layer whose modulus is not above 0.
    for (std::size_t j = moduli.size(); j-- > 0;)
        if (!(moduli[j] > 0.0))
            return CElasticInputFault{
                // The negated test also catches NaN; the message numbers layers from 1.
                NumberedMessage(CSettlementMessage::YoungModulus, {static_cast<int>(j) + 1}),
                static_cast<int>(j), false};
    // Range faults are reported top layer first, and only once every modulus is above 0.
    for (std::size_t j = 0; j < moduli.size(); ++j)
        if (!WithinLimits(moduli[j], kMinYoungModulus, kMaxYoungModulus))
            return CElasticInputFault{
                NumberedMessage(CSettlementMessage::YoungModulusRange,
                                {static_cast<int>(j) + 1, units.Stress(moduli[j]),
                                 units.Stress(kMinYoungModulus), units.Stress(kMaxYoungModulus)}),
                static_cast<int>(j), false};
    // Poisson's ratios are checked only after all moduli pass.
    for (std::size_t j = 0; j < poissons.size(); ++j)
        if (!WithinLimits(poissons[j], kMinElasticPoisson, kMaxElasticPoisson))
            return CElasticInputFault{NumberedMessage(CSettlementMessage::ElasticPoisson,
                                                      {static_cast<int>(j) + 1, poissons[j],
                                                       kMinElasticPoisson, kMaxElasticPoisson}),
                                      static_cast<int>(j), true};
    return std::nullopt;
}
