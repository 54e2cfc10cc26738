#pragma once
// What the play screen shows and plays for the board's matches, on top of the board's own sounds:
// a burst and a glow where a triple vanishes, a "Combo" cue with a rising voice line for quick
// successive matches, one pulse of the bar when its sixth slot fills (a warning), and a celebration
// for the level's last match. Each fits inside the time the board already takes before it hands a
// win or a loss to the controller, so no popup waits for it.
#include <vector>

#include "engine/component.h"
#include "engine/current.h"
#include "engine/math.h"

namespace eng {
class GameObject;
class ParticleBurst;
class SpriteRenderer;
class Text;
} // namespace eng

class MatchFeedback : public eng::Component {
public:
    static thread_local eng::Current<MatchFeedback> instance;

    // A match within this many seconds of the one before continues the combo.
    static constexpr float COMBO_SECONDS = 3.0f;
    // The chain's count stops here: a fast player keeps "Combo x5" (and the voice's top line) for as
    // long as the pace holds, rather than a number in the fifties that no longer says anything.
    static constexpr int COMBO_MAX = 5;
    // The combo cue's whole show (pop in, hold, fade), seconds.
    static constexpr float COMBO_CUE_SECONDS = 0.9f;
    // The match glow's growth and fade, seconds (the tiles' own vanishing takes 0.3 s).
    static constexpr float GLOW_SECONDS = 0.35f;
    // The bar's pulse, seconds: well inside the 1 s the board waits before a loss.
    static constexpr float PULSE_SECONDS = 0.35f;

    // Set by the scene: world effects (drawn above the bar's tiles) and the UI cue.
    std::vector<eng::ParticleBurst*> sparks;   // used in turn, so quick matches do not cut one short
    std::vector<eng::ParticleBurst*> confetti; // the last match's celebration, spread over the band
    eng::SpriteRenderer* glow = nullptr;
    eng::GameObject* comboCue = nullptr; // a UI element with a CanvasGroup, over the slot bar
    eng::Text* txtCombo = nullptr;

    int comboCount = 0; // matches in the current combo (1 = a single match), at most COMBO_MAX

    void Awake() override;
    void OnDestroy() override;

    // A triple vanishes around `where` (world); `lastMatch`: the board is clear.
    void ShowMatch(eng::Vec3 where, bool lastMatch);
    // A landing without a match leaves `entries` in the bar.
    void ShowBarCount(int entries);

private:
    void Glow(eng::Vec3 where, float size);
    void ShowCombo();
    void Celebrate(eng::Vec3 where);
    float lastMatchAt_ = -1e9f;
    std::size_t nextSpark_ = 0;
};
