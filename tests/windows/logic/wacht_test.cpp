/*
 * Checks that Wacht blocks for its whole seconds, timed on the steady clock so clock changes
 * cannot skew it; zero returns at once.
 */
#include "windows/logic/wacht.h"

#include <gtest/gtest.h>

#include <chrono>

namespace zovjak {
namespace {

TEST(Wacht, WaitsTheSecondsOnTheMonotonicClock) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    Wacht(0);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));

    start = Clock::now();
    Wacht(1);
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, std::chrono::seconds(1));
    // The half second above the limit leaves room for a busy machine.
    EXPECT_LT(waited, std::chrono::milliseconds(1500));
}

}  // namespace
}  // namespace zovjak
