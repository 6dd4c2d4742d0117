/*
 * Checks the seeded and the fixed random source against ranges and sequences worked out by hand,
 * and the local wall clock against UTC under a zone set for the test. The random tests need no
 * stage or service, just a source and its answers. The zone is swapped through ScopedEnvironment,
 * so tzset has to run once after the change and once after its undoing.
 */
#include "ScopedEnvironment.h"

#include "platform/core/SeededRandomSource.h"
#include "platform/desktop/LocalWallClock.h"
#include "platform/testing/FixedRandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <vector>

namespace Orvane {
namespace {

TEST(SeededRandomSource, StaysInTheHalfOpenRangeAndCoversIt) {
    SeededRandomSource random(42);
    std::vector<int> counts(10, 0);
    for (int i = 0; i < 10000; ++i) {
        const int value = random.Range(-3, 7);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 7);
        ++counts[value + 3];
    }
    // Ten values share 10000 draws, so 1000 each with a standard deviation of about 30; 150 leaves
    // five of those.
    for (int count : counts) EXPECT_NEAR(count, 1000, 150);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed range answers its lower bound, just as an empty one does.
    EXPECT_EQ(random.Range(5, 2), 5);
    // This range is 2^32 - 1 wide, which overflows an int if the width is computed as one.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(SeededRandomSource, ASeedGivesOneSequenceOnEveryStandardLibrary) {
    // mt19937 outputs are fixed by the standard (3499211612, 581869302, ... for seed 5489);
    // the mapping onto the range is our own, so this sequence holds on the web too.
    SeededRandomSource random(5489);
    std::vector<int> values;
    for (int i = 0; i < 4; ++i) values.push_back(random.Range(0, 1000));
    EXPECT_EQ(values, (std::vector<int>{3499211612u % 1000, 581869302u % 1000, 3890346734u % 1000,
                                        3586334585u % 1000}));
}

TEST(FixedRandomSource, AnswersItsValuesInTurnAndClampsMisuse) {
    FixedRandomSource random({3, 1, 9});
    EXPECT_EQ(random.Range(0, 10), 3);
    EXPECT_EQ(random.Range(0, 10), 1);
    EXPECT_EQ(random.Range(0, 5), 4);  // 9 is outside [0, 5)
    EXPECT_EQ(random.Range(0, 10), 3);
}

TEST(LocalWallClock, CountsFromTheLocalMidnightOf1970) {
    double local = 0.0;
    double utc = 0.0;
    {
        const ScopedEnvironment zone("TZ", "XYZ-3");  // three hours east of UTC
        tzset();
        local = LocalWallClock().LocalSecondsSince1970();
        utc = static_cast<double>(std::time(nullptr));
    }
    // TZ is back by now, but the C library keeps the three-hour zone until it rereads the
    // variable.
    tzset();
    EXPECT_NEAR(local - utc, 3 * 3600.0, 2.0);
}

}  // namespace
}  // namespace Orvane
