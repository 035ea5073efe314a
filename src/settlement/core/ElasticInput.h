#pragma once
// The input of the immediate (elastic) settlement: Young's modulus of every foundation layer.

#include "app/core/NumberedMessage.h"

#include <optional>
#include <span>

// Error No.1341 naming the last layer whose modulus (kPa) is not above 0.
std::optional<CCheckMessage> CheckYoungModuli(std::span<const double> moduli);
