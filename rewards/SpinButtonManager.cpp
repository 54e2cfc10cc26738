#include "rewards/SpinButtonManager.h"

#include "engine/game_object.h"
#include "engine/owner_link.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "rewards/CountDownTimeGroup.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"

void SpinButtonManager::Awake() {
    buttonSpin = gameObject()->GetComponent<TalUIButton>();
}

void SpinButtonManager::Start() {
    if (countDownTimeGroup) {
        eng::OwnerLink owner(this);
        countDownTimeGroup->InitCallBack([this, owner](Config::COUNTDOWN_TIME_TYPE) {
            if (owner.Alive()) ShowSpinButton();
        });
    }
    eng::OwnerLink owner(this);
    listener_ = Config::OnChangeSpin_LastTime.AddListener([this, owner] {
        if (owner.Alive()) OnChangeSpin_LastTime();
    });
    ShowSpinButton();
}

void SpinButtonManager::OnDestroy() {
    Config::OnChangeSpin_LastTime.RemoveListener(listener_);
    sequence_SpinButton.Kill();
}

void SpinButtonManager::OnChangeSpin_LastTime() {
    ShowSpinButton();
}

void SpinButtonManager::ShowSpinButton() {
    if (icon) icon->color = eng::Color::White();
    if (countDownTimeGroup) countDownTimeGroup->gameObject()->SetActive(false);
    if (BG) BG->SetActive(false);
    if (buttonSpin) buttonSpin->SetInteractable(true);
    // Compared without adding to the stored time, so a damaged huge value cannot overflow.
    const std::int64_t last = Config::GetSpinLastTime();
    if (last > Config::GetTimeStamp() - 86400) {
        sequence_SpinButton.Kill();
        if (icon) {
            // Back to rest, wherever the attention animation left the icon.
            icon->transform()->SetLocalScale({1, 1, 1});
            icon->transform()->SetLocalEulerAngles({0, 0, 0});
        }
        if (countDownTimeGroup) {
            countDownTimeGroup->gameObject()->SetActive(true);
            countDownTimeGroup->InitCountDownTimeGroup(static_cast<float>(
                static_cast<double>(last) - static_cast<double>(Config::GetTimeStamp()) + 86400));
            countDownTimeGroup->StartCountDownTime();
        }
        if (BG) BG->SetActive(true);
    } else {
        ShowSpinButtonAvaiable();
    }
}

void SpinButtonManager::ShowSpinButtonAvaiable() {
    sequence_SpinButton.Kill();
    if (!icon) return;
    eng::Transform* t = icon->transform();
    eng::Sequence s = eng::Tweens::NewSequence(this);
    s.Insert(0, eng::DOPunchRotation(t, {0, 0, 10}, eng::Random::Range(1.0f, 2.0f), 5, 1)
                    .SetEase(eng::Ease::InOutBack));
    s.Insert(0, eng::DOPunchScale(t, {0.1f, 0.1f, 0.1f}, eng::Random::Range(1.0f, 2.0f), 5, 1)
                    .SetEase(eng::Ease::InBounce));
    s.Insert(2, eng::DOScale(t, 1.1f, eng::Random::Range(0.5f, 1.0f))
                    .SetEase(eng::Ease::Linear)
                    .SetLoops(eng::Random::Range(2, 4), eng::LoopType::Yoyo));
    s.SetLoops(-1, eng::LoopType::Yoyo).SetDecorative();
    sequence_SpinButton = s;
}
