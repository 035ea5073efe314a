#include "staged/core/PassSearch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>

namespace {

TEST(PassSearch, FindsTheFirstReachingPassFromAnyGuessAndProvesItByThePassBefore) {
    // Passes from nFirst on reach the target (none when nFirst lies past the last): every guess,
    // right, low, high or out of range, ends on the same pass.
    constexpr std::size_t nLast = 40;
    for (std::size_t nFirst = 1; nFirst <= nLast + 1; ++nFirst) {
        for (std::size_t nGuess = 0; nGuess <= nLast + 3; ++nGuess) {
            SCOPED_TRACE(testing::Message() << "first " << nFirst << ", guess " << nGuess);
            std::set<std::size_t> asked;
            int nAsked = 0;
            const std::optional<std::size_t> found =
                FirstReachingPass(nLast, nGuess, [&](std::size_t i) {
                    EXPECT_GE(i, 1u);
                    EXPECT_LE(i, nLast);
                    asked.insert(i);
                    ++nAsked;
                    return i >= nFirst;
                });
            EXPECT_EQ(static_cast<int>(asked.size()), nAsked) << "a pass asked twice";
            if (nFirst > nLast) {
                EXPECT_FALSE(found);
                EXPECT_TRUE(asked.count(nLast));
                continue;
            }
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, nFirst);
            // The answer and the pass before it were both tried (pass 0 is known to fail).
            EXPECT_TRUE(asked.count(nFirst));
            EXPECT_TRUE(nFirst == 1 || asked.count(nFirst - 1));
            // A right guess costs the two passes, a wrong one a few more, never a scan.
            if (nGuess == nFirst) {
                EXPECT_LE(nAsked, 2);
            }
            EXPECT_LE(nAsked, 14);
        }
    }
}

TEST(PassSearch, ThePassesAreOnlyAskedWhenThereIsMoreThanTheFirst) {
    bool bAsked = false;
    EXPECT_FALSE(FirstReachingPass(0, 1, [&](std::size_t) { return bAsked = true; }));
    EXPECT_FALSE(bAsked);
}

TEST(PassSearch, AnswersAPassThatReachesRightAfterOneThatFails) {
    // Where the outcome is not monotone the answer is still a change from failing to reaching.
    const auto reaches = [](std::size_t i) { return i == 3 || i >= 20; };
    for (std::size_t nGuess : {1u, 3u, 10u, 19u, 20u, 30u}) {
        const std::optional<std::size_t> found = FirstReachingPass(30, nGuess, reaches);
        ASSERT_TRUE(found) << nGuess;
        EXPECT_TRUE(reaches(*found)) << nGuess;
        EXPECT_FALSE(reaches(*found - 1)) << nGuess;
    }
}

} // namespace
