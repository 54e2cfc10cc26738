// Config's clock: time stamps, day numbers, the prize wheel's timer and the daily allowances.
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "state/Config.h"
#include "state/ConfigStore.h"

using namespace config_store;

namespace {

// 2020-01-01 00:00:00 UTC in seconds since 1970.
constexpr std::int64_t kEpoch2020 = 1577836800;
constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t NowUnixMillis() {
    return Config::wallClock.nowUnixMillis ? Config::wallClock.nowUnixMillis()
                                           : WallClock::System().nowUnixMillis();
}

// At least two digits, like the "00" pattern: 5 → "05", -5 → "-05", 123 → "123".
std::string TwoDigits(long long value) {
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace

std::int64_t Config::GetTimeStamp() {
    // Integer division cuts the fraction toward zero.
    return (NowUnixMillis() - kEpoch2020 * 1000) / 1000;
}

int Config::GetCurrDayTime() {
    std::int64_t millis = NowUnixMillis();
    // Whole seconds, rounded down, so a moment just before midnight stays on its day.
    std::int64_t seconds = millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
    LocalDate date =
        wallClock.localDateAt ? wallClock.localDateAt(seconds) : WallClock::System().localDateAt(seconds);
    return date.year * 10000 + date.dayOfYear;
}

std::string Config::FormatTime(int time) {
    const long long hours = time / 3600;
    const long long minutes = (time - 3600LL * hours) / 60;
    const long long seconds = time - 3600LL * hours - 60LL * minutes;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

// Prize wheel timer.

void Config::SetSpin_LastTime() {
    WriteString("spin_lastTime", std::to_string(GetTimeStamp()));
    AfterCommit([] { OnChangeSpin_LastTime.Invoke(); });
}

std::int64_t Config::GetSpinLastTime() {
    const std::string text = ReadString("spin_lastTime", "0");
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        ReportOnce("spin_lastTime", "holds \"" + text + "\", not a decimal time stamp; using 0");
        return 0;
    }
    const std::int64_t now = GetTimeStamp();
    if (value > now) {
        // A clock set back, or damage: read as "just spun", the wait would never end (or take years).
        // Stored as now, so the normal 24 h wait runs from here.
        ReportOnce("spin_lastTime",
                   "holds " + text + ", after now (" + std::to_string(now) + "); the wait starts now");
        WriteString("spin_lastTime", std::to_string(now));
        return now;
    }
    return value;
}

bool Config::CheckSpinAvaiable() {
    // last + 86400 < now, written so an absurd stored time cannot overflow.
    return GetSpinLastTime() < GetTimeStamp() - kSecondsPerDay;
}

// Daily allowances.

void Config::SetDaily_FreeCoin() {
    WriteInt("daily_freecoin", GetCurrDayTime());
}
int Config::GetDaily_FreeCoin() {
    return ReadInt("daily_freecoin", 0, 0);
}
bool Config::CheckDaily_FreeCoin() {
    return GetCurrDayTime() > GetDaily_FreeCoin();
}

void Config::SetDaily_VideoCoin() {
    WriteInt("daily_videocoin", GetCurrDayTime());
}
int Config::GetDaily_VideoCoin() {
    return ReadInt("daily_videocoin", 0, 0);
}
bool Config::CheckDaily_VideoCoin() {
    return GetCurrDayTime() > GetDaily_VideoCoin();
}

int Config::GetDaily_VideoCoin_Count() {
    return ReadInt("daily_videocoin_count", 10, 0);
}
void Config::SetDaily_VideoCoin_Count(int count) {
    WriteInt("daily_videocoin_count", count);
}

void Config::SetDaily_VideoCoin_AddCount() {
    const int count = GetDaily_VideoCoin_Count() - 1;
    if (count >= 0) SetDaily_VideoCoin_Count(count);
}

void Config::SetDaily_FreeRevive() {
    WriteInt("daily_freerevive", GetCurrDayTime());
}
bool Config::CheckDaily_FreeRevive() {
    return true;
}
