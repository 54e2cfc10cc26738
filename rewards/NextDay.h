#pragma once
// How long until the daily allowances come back: the next local calendar day, as the player's
// clock and time zone (daylight saving included) have it.
#include <cstdint>
#include <string>

namespace NextDay {
// Whole seconds from now until the local date changes (1 when it is about to).
std::int64_t SecondsUntil();
// "5 h 12 min", "12 min", "1 min" (eng::Lang::Duration): rounded up, so the last minute still shows.
std::string HoursAndMinutes(std::int64_t seconds);
} // namespace NextDay
