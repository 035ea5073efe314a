#include "settlement/core/ElasticInput.h"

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
