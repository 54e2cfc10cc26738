#pragma once
// A display-only countdown (an offer's "ends in"): TIME_START minus the seconds since the program
// started, refreshed once a second of real time; it starts over when it runs out. No state.
#include "engine/component.h"
#include "engine/routine.h"

namespace eng {
class Text;
}

class CountDownTimeGroupFake : public eng::Component {
public:
    eng::Text* txtTime = nullptr;
    int TIME_START = 171600; // seconds (47:40:00)

    void OnEnable() override;
    // The text for the current real time.
    void ShowTime();

private:
    eng::Routine Refresh();
};
