#pragma once
// Every kind of result kept at once, and which of them a change of the project leaves stale.

#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"

#include <ostream>
#include <set>

// A kind as a failed expectation names it.
inline void PrintTo(CResultKind eKind, std::ostream* pStream) {
    constexpr const char* kNames[] = {"stress", "one-dimensional", "immediate",
                                      "creep",  "time rate",       "staged"};
    *pStream << kNames[static_cast<int>(eKind)];
}

// Every kind of result kept from the project as it stands, as runs of each would keep them (the
// time rate and the creep from the one-dimensional run kept just before).
inline void KeepEveryResult(CVeldoApp& app) {
    for (CResultKind eKind : kAllResultKinds)
        KeepResults(app, eKind);
}

// The kinds whose results are not current beside the project as it stands.
inline std::set<CResultKind> StaleKinds(const CVeldoApp& app) {
    std::set<CResultKind> stale;
    for (CResultKind eKind : kAllResultKinds) {
        if (!ResultsCurrent(app, eKind))
            stale.insert(eKind);
    }
    return stale;
}
