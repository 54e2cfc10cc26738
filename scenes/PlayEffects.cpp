// Scene content only: the objects of the match feedback; behaviour is play/MatchFeedback.
#include "scenes/PlayEffects.h"

#include <cmath>
#include <string>

#include "engine/bitmap.h"
#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/particle_burst.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui.h"
#include "play/MatchFeedback.h"
#include "ui/UIBuild.h"

namespace {
using eng::Color;

// One layer for the bursts and the glow; inside it the order decides, the glow at 0 lying under
// the particles at 10.
constexpr const char* kLayer = "Effects";

// A soft round light, white at its heart and fading to nothing at its rim.
std::shared_ptr<const eng::Sprite> GlowSprite() {
    // The name is the cache key: the pixels are computed on the first call, and later calls return
    // that same sprite.
    const char* name = "play/match_glow";
    if (auto s = eng::Sprites::FindGenerated(name)) return s;
    const int side = 128;
    eng::Bitmap img(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Samples at the pixel's centre and maps it to -1..1: column 0 gives -0.992 and column
            // 127 gives 0.992, so the disc is symmetric.
            const float dx = (x + 0.5f) / side * 2 - 1, dy = (y + 0.5f) / side * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Besides trimming the corners, this keeps the base of the power below positive; a
            // negative base with exponent 1.4 would give NaN.
            if (r >= 1) continue;
            // Gold rather than white, so it shows over the cream tiles as well as over the bar.
            const float a = std::pow(1 - r, 1.4f) * 0.9f;
            // Green and blue fall towards the rim, turning the gold to orange. Halfway out (r =
            // 0.5) the colour is (1, 0.76, 0.225) with alpha of about 0.34.
            img.SetPixel(x, y, {1, 0.86f - 0.2f * r, 0.35f - 0.25f * r, a});
        }
    return eng::Sprites::CreateGenerated(name, img, side / 1.0f);
}

// A small rounded chip of confetti.
std::shared_ptr<const eng::Sprite> ConfettiSprite() {
    const char* name = "play/confetti";
    if (auto s = eng::Sprites::FindGenerated(name)) return s;
    eng::RoundedRectStyle st;
    st.width = 24;
    st.height = 14;
    st.radius = 4;
    // White, so that one cached sprite can serve the three confetti colours set on the bursts.
    st.fill = Color::White();
    return eng::Sprites::CreateGenerated(name, eng::Bitmap::RoundedRect(st), 24);
}

eng::ParticleBurst* Burst(const std::string& name, std::uint32_t seed) {
    auto* fx = eng::GameObject::Create(name)->AddComponent<eng::ParticleBurst>();
    fx->sortingLayerName = kLayer;
    fx->sortingOrder = 10;
    // Its own stream: the effects draw nothing from the game's seeded generator.
    fx->randomSeed = seed;
    return fx;
}
} // namespace

MatchFeedback* BuildMatchFeedback(eng::Transform* uiRoot, float comboY) {
    eng::GameObject* host = eng::GameObject::Create("MatchFeedback");
    auto* fb = host->AddComponent<MatchFeedback>();
    for (int i = 0; i < 2; ++i) {
        // Seeds are 101 and 102 here and 201 to 203 for the confetti, so no two bursts share a
        // random stream.
        eng::ParticleBurst* fx = Burst("matchSparks" + std::to_string(i + 1), 101 + i);
        fx->sprite = eng::Sprites::Load("Sprite/ui/star");
        fx->count = 18;
        fx->speedMin = 4;
        fx->speedMax = 9;
        fx->lifetimeMin = 0.35f;
        fx->lifetimeMax = 0.6f;
        fx->gravity = {0, -8};
        fx->startSize = 0.7f;
        fx->endSize = 0.2f;
        fx->startColor = Color::Hex(0xfff3b0);
        fx->endColor = Color::Hex(0xffb020, 0);
        fb->sparks.push_back(fx);
    }
    const Color colours[3] = {Color::Hex(0xff5d8f), Color::Hex(0x4cc9f0), Color::Hex(0xffd23f)};
    for (int i = 0; i < 3; ++i) {
        eng::ParticleBurst* fx = Burst("confetti" + std::to_string(i + 1), 201 + i);
        fx->sprite = ConfettiSprite();
        fx->count = 26;
        // Centred on 90, straight up, with 35 degrees to either side. Under this gravity alone, a
        // chip shot straight up at 15 turns after 15 / 12 = 1.25 s, inside the longest lifetime.
        fx->angleMin = 55;
        fx->angleMax = 125;
        fx->speedMin = 8;
        fx->speedMax = 15;
        fx->lifetimeMin = 1.0f;
        fx->lifetimeMax = 1.6f;
        fx->gravity = {0, -12};
        fx->startSize = fx->endSize = 0.34f;
        fx->startColor = colours[i];
        // Same colour with zero alpha, so a chip fades without shifting hue.
        fx->endColor = {colours[i].r, colours[i].g, colours[i].b, 0};
        fb->confetti.push_back(fx);
    }
    auto* glow = eng::GameObject::Create("matchGlow")->AddComponent<eng::SpriteRenderer>();
    glow->sprite = GlowSprite();
    glow->size = {1, 1};
    glow->sortingLayerName = kLayer;
    glow->sortingOrder = 0;
    fb->glow = glow;

    // The cue is 150 high and stands on the bottom anchor, so taking off half of that puts its
    // centre at comboY: 400 gives a box from 325 to 475.
    eng::GameObject* cue = UIBuild::Element("ComboCue", uiRoot, {0.5f, 0}, {720, 150}, {0, comboY - 75});
    cue->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false; // a tap goes through to what is under it
    fb->txtCombo = UIBuild::Label(cue->transform(), "txtCombo", eng::Lang::Format("Combo x%d", {2}), 96,
                                  Color::Hex(0xffe14d), 8);
    fb->comboCue = cue;
    return fb;
}
