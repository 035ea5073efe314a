#pragma once
// How the time-rate run finds the first period, in its sequence of periods each 1 % longer than
// the one before, whose pass reaches the target degree. A pass is stepped from t0 and costs as
// much as its period is long, and the answer may lie hundreds of periods on: trying them in
// turn costs about a hundred times the answer's own pass. The search instead starts from a
// guess and proves it: it ends on a pass that reaches the target right after one that does not.
// Since a longer period leaves less excess pressure, no earlier pass reaches the target either,
// and the answer is the one trying every pass in turn gives (the time-rate run's tests hold the
// two to the bit).

#include <cstddef>
#include <functional>
#include <optional>

// The first index i of 1..nLast for which fnReaches(i) holds while fnReaches(i - 1) does not,
// pass 0 being known to fail: tries nGuess (taken within 1..nLast), then the index next to it
// on the side the answer lies, widening by doubling steps until the outcome changes, then
// halving the interval where it changes. None when pass nLast fails too. Each index is asked
// at most once.
std::optional<std::size_t> FirstReachingPass(std::size_t nLast, std::size_t nGuess,
                                             const std::function<bool(std::size_t)>& fnReaches);
