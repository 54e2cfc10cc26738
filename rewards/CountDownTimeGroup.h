#pragma once
// A countdown display: the time left as "HH:MM:SS" (refreshed at most every 0.1 s) and/or as an
// image's fill; calls its callback with END when the count reaches 0. Counts game time.
#include <functional>

#include "engine/component.h"
#include "state/Config.h"

namespace eng {
class Text;
class Image;
} // namespace eng

class CountDownTimeGroup : public eng::Component {
public:
    using CallBack = std::function<void(Config::COUNTDOWN_TIME_TYPE)>;

    bool UseText = true;
    eng::Text* timeTxt = nullptr;
    bool UseImage = false;
    eng::Image* timeImg = nullptr;
    float initTime = 0;          // seconds
    float countTime = 0;         // seconds left
    float lastCountDownTime = 0; // countTime at the last text refresh
    bool isStartCountTime = false;
    CallBack CountDownTimeGroup_Callback = [](Config::COUNTDOWN_TIME_TYPE) {};

    void InitCallBack(CallBack callback);
    void InitCountDownTimeGroup(float _initTime);
    void StartCountDownTime();
    void StopCountDownTime();
    void ShowTime();
    void Update() override;
};
