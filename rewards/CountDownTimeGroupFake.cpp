/*
 * Writes TIME_START less the real seconds since startup, from a coroutine started on enable.
 */
#include "rewards/CountDownTimeGroupFake.h"

#include <cmath>

#include "engine/time.h"
#include "engine/ui/text.h"
#include "state/Config.h"

void CountDownTimeGroupFake::OnEnable() {
    StartCoroutine(Refresh());
}

void CountDownTimeGroupFake::ShowTime() {
    // Rounded down: 10.4 s after startup, 171600 gives 171589.
    long long left = static_cast<long long>(std::floor(TIME_START - eng::Time::realtimeSinceStartup()));
    if (left <= 0) left = TIME_START;
    if (txtTime) txtTime->text = Config::FormatTime(static_cast<int>(left));
}

eng::Routine CountDownTimeGroupFake::Refresh() {
    for (;;) {
        ShowTime();
        co_await eng::WaitForSecondsRealtime(1);
    }
}
