// The seeded mutations of tests/app/core/RunMutationTest.cpp by the thousand, for a build with
// the sanitizers (scripts/test --sanitize builds one):
//   run_mutation_soak [count] [first seed] [seconds per run]
// prints each seed whose run left a non-finite result without a message or took too long, and
// exits 1 when there was one.
#include "support/RunMutation.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace run_mutation;
    const unsigned nCount = argc > 1 ? static_cast<unsigned>(std::atol(argv[1])) : 20000;
    const unsigned nFirst = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1000;
    const double dLimit = argc > 3 ? std::atof(argv[3]) : 10.0;
    int nFailures = 0;
    for (unsigned nSeed = nFirst; nSeed < nFirst + nCount; ++nSeed) {
        const CBase eBase = kBases[nSeed % std::size(kBases)];
        const auto outcomes = RunAll([&] {
            auto app = MakeBase(eBase);
            Mutate(*app, nSeed);
            return app;
        });
        for (const COutcome& o : outcomes) {
            if ((o.bRefused || o.bFinite) && o.dSeconds < dLimit)
                continue;
            std::printf("seed %u, %s: %s, %.1f s\n", nSeed, o.sRun.c_str(),
                        o.bFinite ? "finite" : "non-finite result without a message", o.dSeconds);
            ++nFailures;
        }
    }
    std::printf("%u projects, %d failures\n", nCount, nFailures);
    return nFailures == 0 ? 0 : 1;
}
