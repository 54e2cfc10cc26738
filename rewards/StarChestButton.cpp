/*
 * Shows the star count on the chest button and decides what a tap does. Start hooks up the tap and
 * the count's change event, then Init_Button draws the text and the bar from Config. Init_Button
 * can stop the breathing but does not start it: SetAnimation does that, and it does nothing below
 * a full count.
 */
#include "rewards/StarChestButton.h"

#include <string>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/MenuManager.h"
#include "rewards/ChestPopup.h"
#include "rewards/RewardCalls.h"
#include "state/Config.h"
#include "ui/RewardScreens.h"
#include "ui/TalUIButton.h"

namespace {
std::string CountText(int c) {
    return std::to_string(c) + "/" + std::to_string(Config::CHEST_STAR_MAX);
}
} // namespace

void StarChestButton::Start() {
    if (btnChest)
        listener_ = btnChest->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchChest(); });
    // Also when the count changes under the menu (a reset of progress, a save taken over).
    Config::OnChangeChestCount.AddListener(this, [this] {
        // A redraw runs the bar up from zero again, so an event that leaves the count as shown is
        // ignored.
        if (Config::GetChestCountStar() != shownCount_) Init_Button();
    });
    Init_Button();
}

void StarChestButton::OnDestroy() {
    if (btnChest) btnChest->OnPointerClickCallBack_Completed.RemoveListener(listener_);
}

void StarChestButton::StopBreathing() {
    if (!btnChest) return;
    // The endless scale loop must die first, or it would overwrite the scale set next.
    eng::Tweens::Kill(btnChest->transform());
    btnChest->transform()->SetLocalScale({1, 1, 1});
}

void StarChestButton::Init_Button() {
    const int c = Config::GetChestCountStar();
    shownCount_ = c;
    if (txtChest) txtChest->text = CountText(c);
    if (imgChest) {
        // The bar refills from empty at each call: 6 stars of 15 run from 0 to 0.4 in 0.2 seconds.
        imgChest->SetFillAmount(0);
        eng::Image* img = imgChest;
        eng::Tweens::To([img] { return img->fillAmount; }, [img](float v) { img->SetFillAmount(v); },
                        static_cast<float>(c) / Config::CHEST_STAR_MAX, 0.2f, imgChest)
            .SetTarget(imgChest);
    }
    if (!btnChest) return;
    // It takes taps at any count: below full a tap says how many stars are still needed.
    btnChest->SetInteractable(true);
    if (c < Config::CHEST_STAR_MAX) StopBreathing();
}

void StarChestButton::SetAnimation() {
    if (!btnChest || Config::GetChestCountStar() < Config::CHEST_STAR_MAX) return;
    // The step is relative, so a scale of 1 swings to 1.1 and back, 0.3 seconds each way, until
    // StopBreathing kills it.
    eng::DOScale(btnChest->transform(), 0.1f, 0.3f)
        .SetRelative()
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetDecorative();
}

// With a maximum of 15, a count of 12 asks for 3 more. TouchChest calls this below full, so the
// number is at least 1.
std::string StarChestButton::StarsStillNeeded(int count) {
    const int missing = Config::CHEST_STAR_MAX - count;
    return eng::Lang::Plural("Collect %d more star to open the chest!",
                             "Collect %d more stars to open the chest!", missing, {missing});
}

// The count is read afresh at each tap. A full chest whose popup is already showing ignores the
// tap, so a second one does not open it again.
void StarChestButton::TouchChest() {
    const int c = Config::GetChestCountStar();
    if (c < Config::CHEST_STAR_MAX) {
        RewardCalls::Toast(StarsStillNeeded(c));
        return;
    }
    // The count stays until the chest pays its rewards (ChestPopup): a chest closed unpaid is still full.
    if (ChestPopup* open = ChestPopup::instance; open && open->gameObject()->activeSelf()) return;
    if (MenuManager::instance)
        MenuManager::instance->OpenChestPopup(true);
    else
        RewardScreens::instance().OpenChestPopup(true);
}
