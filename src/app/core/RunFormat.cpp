/*
 * Builds the status line a settlement run shows for each node.
 */
#include "app/core/RunFormat.h"

#include "app/core/NumberText.h"

std::string RunningText(int i, int nNodes) {
    // i is 0-based, so i = 2 of 20 reads "Running  3 out of 20".
    return "Running  " + IntText(i + 1) + " out of " + IntText(nNodes);
}
