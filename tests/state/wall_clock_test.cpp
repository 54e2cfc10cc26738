// The device clock uses the device's time zone for the local date.
#include "state/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

TEST(WallClockTest, SystemDateFollowsTheTimeZone) {
    const char* old = std::getenv("TZ");
    // Copied before setenv, which may change the text that getenv points to.
    const std::string saved = old ? old : "";
    ::setenv("TZ", "JST-9", 1); // UTC+9, no daylight saving
    ::tzset();
    const std::int64_t jan1_2027 = 1798761600; // 00:00 UTC
    const WallClock clock = WallClock::System();
    // At UTC+9 local midnight comes 9 hours before the UTC one, so a second earlier is still day
    // 365 of 2026.
    const LocalDate before = clock.localDateAt(jan1_2027 - 9 * 3600 - 1);
    const LocalDate after = clock.localDateAt(jan1_2027 - 9 * 3600);
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(before.year, 2026);
    EXPECT_EQ(before.dayOfYear, 365);
    EXPECT_EQ(after.year, 2027);
    EXPECT_EQ(after.dayOfYear, 1);
    // The bound is 2555 days before 2027, which is 3 January 2020.
    EXPECT_GT(clock.nowUnixMillis(), jan1_2027 * 1000 - 7LL * 365 * 86400 * 1000) << "a plausible now";
}
