// Local date and time of a moment, and the fixed source tests use.
#include "platform/date_time.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

// Converts known moments under a time zone set by the test itself, then reads a fixed source twice
// through its interface. Changes to TZ need tzset to take effect, and the variable is removed at
// the end for later tests.
TEST(DateTime, SplitsAMomentIntoLocalDateAndTime) {
    setenv("TZ", "UTC", 1);
    tzset();
    struct Case {
        std::time_t moment;
        DateTime expected;
    } const cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}},
        {951782400 + 23 * 3600 + 59 * 60 + 58, {2000, 2, 29, 23, 59, 58}},
        {1767225599, {2025, 12, 31, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        EXPECT_EQ(localDateTime(c.moment), c.expected);
    }
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // Berlin was one hour ahead of UTC at moment 0, so midnight becomes 1.
    EXPECT_EQ(localDateTime(0).hour, 1);
    unsetenv("TZ");
    tzset();
}

TEST(DateTime, FixedSourceAlwaysGivesItsValue) {
    const DateTime value{1992, 5, 17, 9, 30, 0};
    const FixedDateTime source(value);
    const DateTimeSource& asSource = source;
    EXPECT_EQ(asSource.now(), value);
    EXPECT_EQ(asSource.now(), value);
}

}  // namespace
}  // namespace platform
