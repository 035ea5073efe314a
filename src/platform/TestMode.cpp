/*
 * Raises a file-local flag and installs service doubles; InTestMode reports the flag.
 */
#include "platform/TestMode.h"

#include "platform/Services.h"

namespace {
bool s_bTestMode = false;
} // namespace

void EnterTestMode() {
    s_bTestMode = true;
    Services() = MakeServiceDoubles();
}

bool InTestMode() {
    return s_bTestMode;
}
