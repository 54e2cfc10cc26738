#pragma once
// The menu's star chest button: "count/15" and a fill bar; when the chest is full it breathes and a tap
// opens the chest, below full a tap says how many stars are still needed. The count is emptied only
// when the chest pays its rewards.
#include <string>

#include "engine/component.h"

namespace eng {
class Text;
class Image;
} // namespace eng
class TalUIButton;

class StarChestButton : public eng::Component {
public:
    TalUIButton* btnChest = nullptr;
    eng::Text* txtChest = nullptr;
    eng::Image* imgChest = nullptr; // fill amount = count / CHEST_STAR_MAX

    void Start() override;
    void OnDestroy() override;
    void Init_Button();
    void SetAnimation();
    void TouchChest();
    // The toast of a tap below full: "Collect 3 more stars to open the chest!".
    static std::string StarsStillNeeded(int count);

private:
    void StopBreathing();
    int listener_ = 0;
    int shownCount_ = -1;
};
