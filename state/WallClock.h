#pragma once
// The wall clock behind time stamps and day numbers: "now" in UTC plus the local calendar date.
#include <cstdint>
#include <functional>

// A local calendar date as the daily allowances need it.
struct LocalDate {
    int year = 1970;
    int dayOfYear = 1; // 1..366
};

struct WallClock {
    // Milliseconds since 1970-01-01 00:00:00 UTC.
    std::function<std::int64_t()> nowUnixMillis;
    // The local date at a moment given in seconds since 1970-01-01 00:00:00 UTC.
    std::function<LocalDate(std::int64_t unixSeconds)> localDateAt;

    // The device's clock and time zone.
    static WallClock System();
    // A clock standing at unixSeconds in a zone utcOffsetSeconds east of UTC, without daylight saving.
    static WallClock Fixed(std::int64_t unixSeconds, int utcOffsetSeconds);
    // The UTC date at unixSeconds shifted by utcOffsetSeconds.
    static LocalDate DateWithOffset(std::int64_t unixSeconds, int utcOffsetSeconds);
};
