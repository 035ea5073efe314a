#pragma once
// Texts that the settlement runs show, formatted without regard to the process locale.

#include <string>

// The status text while node i (0-based) of nNodes is computed.
std::string RunningText(int i, int nNodes);
