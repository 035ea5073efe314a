#pragma once
// Texts that the settlement runs show, formatted without regard to the process locale.

#include "settlement/core/RunInterface.h"

#include <string>

// x with nDecimals decimals, as "%.*f" in the C locale.
std::string FixedText(double x, int nDecimals);

// The status text while node i (0-based) of nNodes is computed.
std::string RunningText(int i, int nNodes);

// Restriction No.2002 for a node count above 50; true when it was shown.
bool ShowTooManyNodes(int nNodes, CRunInterface& ui);
