#pragma once
// The star chest button: "count/15" and a fill bar; when the chest is full it breathes and opens the
// chest. The count is emptied before the chest is seen.
#include "engine/component.h"
#include "engine/tween.h"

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

private:
    void StopBreathing();
    int listener_ = 0;
};
