/*
 * Counts seconds down in Update and draws them as text, as an image's fill or both.
 * InitCountDownTimeGroup sets the length and StartCountDownTime lets Update run; at zero the count
 * stops and the callback gets END.
 */
#include "rewards/CountDownTimeGroup.h"

#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void CountDownTimeGroup::InitCallBack(CallBack callback) {
    // An empty function becomes one that does nothing, because Update calls the callback without
    // testing it.
    CountDownTimeGroup_Callback = callback ? std::move(callback) : [](Config::COUNTDOWN_TIME_TYPE) {};
}

void CountDownTimeGroup::InitCountDownTimeGroup(float _initTime) {
    initTime = countTime = _initTime;
    ShowTime();
}

void CountDownTimeGroup::StartCountDownTime() {
    isStartCountTime = true;
    lastCountDownTime = countTime;
}

void CountDownTimeGroup::StopCountDownTime() {
    // The time left is kept, so a later start goes on from here.
    isStartCountTime = false;
}

void CountDownTimeGroup::ShowTime() {
    if (UseText && timeTxt) {
        // With 3725.9 s left, h is 1 and r is 125, which gives "01:02:05".
        const double left = std::fmax(0.0, countTime);
        const long long h = static_cast<long long>(std::floor(left / 3600));
        const long long r = static_cast<long long>(std::floor(left - 3600.0 * h));
        const long long m = r / 60, s = r - 60 * m;
        char buf[48];
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, s);
        timeTxt->text = buf;
    }
    if (UseImage && timeImg) timeImg->SetFillAmount(initTime > 0 ? countTime / initTime : 0);
}

void CountDownTimeGroup::Update() {
    if (!isStartCountTime) return;
    countTime -= eng::Time::deltaTime();
    if (UseText && lastCountDownTime - countTime >= 0.1f) {
        lastCountDownTime = countTime;
        ShowTime();
    }
    if (UseImage) ShowTime();
    if (countTime <= 0) {
        countTime = 0;
        ShowTime();
        // Cleared before the callback, so a callback that starts a new count is not undone.
        isStartCountTime = false;
        eng::Log::Info("rewards", "AAAAAAAAAAAAAAAAAA:False");
        CountDownTimeGroup_Callback(Config::COUNTDOWN_TIME_TYPE::END);
    }
}
