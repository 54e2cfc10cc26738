#include "rewards/NextDay.h"

#include "engine/lang.h"
#include "state/Config.h"

namespace {
const WallClock& Clock() {
    static thread_local const WallClock system = WallClock::System();
    return Config::wallClock.localDateAt && Config::wallClock.nowUnixMillis ? Config::wallClock : system;
}
LocalDate DateAt(std::int64_t unixSeconds) {
    return Clock().localDateAt(unixSeconds);
}
bool SameDay(LocalDate a, LocalDate b) {
    return a.year == b.year && a.dayOfYear == b.dayOfYear;
}
} // namespace

std::int64_t NextDay::SecondsUntil() {
    const std::int64_t millis = Clock().nowUnixMillis();
    const std::int64_t now =
        millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000); // as the day numbers round
    const LocalDate today = DateAt(now);
    // A local day lasts at most 25 hours (a clock set back); the first second of the next is searched for.
    std::int64_t low = now, high = now + 26 * 3600;
    if (SameDay(DateAt(high), today)) return high - now; // a clock that does not move on: say a day
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        (SameDay(DateAt(mid), today) ? low : high) = mid;
    }
    return high - now;
}

std::string NextDay::HoursAndMinutes(std::int64_t seconds) {
    const std::int64_t minutes = seconds <= 0 ? 1 : (seconds + 59) / 60;
    return eng::Lang::Duration(minutes * 60);
}
