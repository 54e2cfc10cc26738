/*
 * Fills the two functions of a WallClock, either from the device or from fixed values. Both ways
 * of getting a date end in FromTm, which turns the C library's fields into a LocalDate.
 */
#include "state/WallClock.h"

#include <chrono>
#include <ctime>

namespace {
LocalDate FromTm(const std::tm& tm) {
    // tm_year counts from 1900 and tm_yday from 0, so 120 and 0 become day 1 of 2020.
    return {tm.tm_year + 1900, tm.tm_yday + 1};
}
} // namespace

WallClock WallClock::System() {
    WallClock clock;
    clock.nowUnixMillis = [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    clock.localDateAt = [](std::int64_t unixSeconds) {
        std::time_t t = static_cast<std::time_t>(unixSeconds);
        std::tm local{};
        localtime_r(&t, &local);
        return FromTm(local);
    };
    return clock;
}

WallClock WallClock::Fixed(std::int64_t unixSeconds, int utcOffsetSeconds) {
    WallClock clock;
    clock.nowUnixMillis = [unixSeconds] { return unixSeconds * 1000; };
    // Only the offset is captured: the date follows the moment passed in, not the instant the
    // clock stands at.
    clock.localDateAt = [utcOffsetSeconds](std::int64_t at) { return DateWithOffset(at, utcOffsetSeconds); };
    return clock;
}

LocalDate WallClock::DateWithOffset(std::int64_t unixSeconds, int utcOffsetSeconds) {
    // With the offset added first, the UTC conversion yields the local date: 23:30 UTC with 3600
    // reads as 00:30 on the next day.
    std::time_t t = static_cast<std::time_t>(unixSeconds + utcOffsetSeconds);
    std::tm shifted{};
    gmtime_r(&t, &shifted);
    return FromTm(shifted);
}
