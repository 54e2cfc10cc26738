#include "play/PlayTemplates.h"

#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/ui.h"

namespace {
eng::GameObject* BuildHandGuide2(eng::Transform* parent) {
    eng::GameObject* root = eng::UI::CreateElement("HandGuide2", parent);
    root->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {10, 10});
    eng::GameObject* hand = eng::UI::CreateElement("hand", root->transform());
    // The picture's fingertip sits near its top left; it points at the centre from below right.
    hand->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {170, 170}, {70, -95});
    auto* img = hand->AddComponent<eng::Image>();
    img->sprite = "Sprite/ui/hand";
    img->preserveAspect = true;
    img->raycastTarget = false;
    eng::DOScale(root->transform(), 0.85f, 0.45f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetDecorative();
    return root;
}
} // namespace

void RegisterPlayTemplates() {
    eng::Assets::RegisterTemplate("HandGuide2", BuildHandGuide2);
}
