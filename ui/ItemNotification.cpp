/*
 * Builds a toast and plays its short life. Build assembles the strip, its label and the component
 * that points at both, and RegisterTemplate offers that as a template. ShowNotification then fills
 * in the text and runs one timeline that lifts and fades the toast together and finally destroys
 * it.
 */
#include "ui/ItemNotification.h"

#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/motion.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_panel.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"

namespace {
// Animates only the alpha, reading and writing it on the graphic itself, so the colour keeps its
// other channels.
eng::Tween FadeTo(eng::Graphic* g, float alpha, float duration) {
    return eng::Tweens::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration,
                           eng::TweenLink(g));
}
} // namespace

void ItemNotification::ShowNotification(const std::string& content) {
    if (txtContent) txtContent->text = content;
    // A line the strip cannot hold wraps onto a second one in a taller strip.
    constexpr std::size_t kOneLineChars = 28;
    // A size of 28 keeps the height the strip was built with, 120; from 29 on it becomes 190.
    if (content.size() > kOneLineChars)
        if (auto* rt = gameObject()->GetComponent<eng::RectTransform>()) rt->sizeDelta.y = kTwoLineHeight;
    sequence_ = eng::Tweens::NewSequence(eng::TweenLink(this));
    // InExpo holds the strip nearly opaque until late in the fade, while the rise below does most
    // of its travel early, so the text stays readable on the way up.
    if (bg) sequence_.Insert(kDelay, FadeTo(bg, 0, kDuration).SetEase(eng::Ease::InExpo));
    if (auto* rt = gameObject()->GetComponent<eng::RectTransform>()) {
        // Relative, so the toast rises from wherever it was placed rather than to a fixed height.
        sequence_.Insert(kDelay, eng::Tweens::To([rt] { return rt->anchoredPosition.y; },
                                                 [rt](float y) { rt->anchoredPosition.y = y; },
                                                 eng::Motion::Travel(kRise), kDuration, eng::TweenLink(rt))
                                     .SetRelative(true)
                                     .SetEase(eng::Ease::OutQuad));
    }
    if (txtContent) sequence_.Insert(kDelay, FadeTo(txtContent, 0, kDuration).SetEase(eng::Ease::InExpo));
    // The timeline ends at 0.6 s even when a part is missing.
    sequence_.InsertCallback(kDelay + kDuration, [] {});
    sequence_.SetUpdate(eng::UIAnimator::ignoreTimeScale);
    // Destroys the whole object, strip and label included, so a caller must not hold on to the
    // toast after this.
    sequence_.OnComplete([this] { eng::Destroy(gameObject()); });
}

eng::GameObject* ItemNotification::Build(eng::Transform* parent) {
    eng::GameObject* root = eng::UI::CreateElement("ItemNotification", parent);
    root->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {820, 120}, {0, 0});
    auto* strip = root->AddComponent<eng::RoundedPanel>();
    strip->color = eng::Color::Hex(0x1b1f2a, 0.88f);
    strip->radius = 36;
    strip->shadowBlur = 18;
    strip->raycastTarget = false; // a toast never takes a tap

    eng::GameObject* label = eng::UI::CreateElement("txtContent", root->transform());
    // As a child inset by 24 on each side, the label moves with the strip and follows its taller
    // two-line size.
    label->GetComponent<eng::RectTransform>()->StretchToParent(24);
    auto* text = label->AddComponent<eng::Text>();
    text->wrap = true;
    text->font = "Font/Quicksand-Bold";
    text->fontSize = 50;
    text->color = eng::Color::White();
    text->raycastTarget = false;

    auto* item = root->AddComponent<ItemNotification>();
    // Both parts must be set before ShowNotification, which skips the fade of a part that is null.
    item->bg = strip;
    item->txtContent = text;
    return root;
}

void ItemNotification::RegisterTemplate() {
    // A template already registered under this path stays in place, so repeated calls change
    // nothing.
    if (!eng::Assets::HasTemplate(kTemplatePath)) eng::Assets::RegisterTemplate(kTemplatePath, &Build);
}
