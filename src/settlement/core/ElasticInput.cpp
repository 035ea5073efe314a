#include "settlement/core/ElasticInput.h"

#include "app/core/InputChecks.h"
#include "settlement/core/SettlementMessages.h"

std::optional<CCheckMessage> CheckYoungModuli(std::span<const double> moduli) {
    int nLast = 0;
    for (std::size_t j = 0; j < moduli.size(); ++j) {
        if (!(moduli[j] > 0.0))
            nLast = static_cast<int>(j) + 1;
    }
    if (nLast == 0)
        return std::nullopt;
    return NumberedMessage(CSettlementMessage::YoungModulus, {nLast});
}

std::optional<CCheckMessage> ElasticInputFault(std::span<const double> moduli,
                                               std::span<const double> poissons,
                                               const CMessageUnits& units) {
    if (auto m = CheckYoungModuli(moduli))
        return m;
    for (std::size_t j = 0; j < moduli.size(); ++j)
        if (!WithinLimits(moduli[j], kMinYoungModulus, kMaxYoungModulus))
            return NumberedMessage(CSettlementMessage::YoungModulusRange,
                                   {static_cast<int>(j) + 1, units.Stress(moduli[j]),
                                    units.Stress(kMinYoungModulus),
                                    units.Stress(kMaxYoungModulus)});
    for (std::size_t j = 0; j < poissons.size(); ++j)
        if (!WithinLimits(poissons[j], kMinElasticPoisson, kMaxElasticPoisson))
            return NumberedMessage(
                CSettlementMessage::ElasticPoisson,
                {static_cast<int>(j) + 1, poissons[j], kMinElasticPoisson, kMaxElasticPoisson});
    return std::nullopt;
}
