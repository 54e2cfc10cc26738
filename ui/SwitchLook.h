#pragma once
// How every on/off switch shows its state, one convention for all: its picture always says what it
// switches; on, the face has its colour and a green tick badge; off, the face and badge turn grey, the
// badge a cross and the picture fades.
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {
class Image;
class RoundedPanel;
} // namespace eng

class SwitchLook : public eng::Component {
public:
    static constexpr const char* kOnMark = "Sprite/ui/check";
    static constexpr const char* kOffMark = "Sprite/ui/close";

    eng::Image* face = nullptr;
    eng::RoundedPanel* rim = nullptr;
    eng::Image* icon = nullptr;
    eng::RoundedPanel* badge = nullptr;
    eng::Image* mark = nullptr;
    std::string faceOn, faceOff; // the face's pictures
    eng::Color rimOn, rimOff, badgeOn, badgeOff;

    void Show(bool on);
    bool on() const { return on_; }

private:
    bool on_ = true;
};
