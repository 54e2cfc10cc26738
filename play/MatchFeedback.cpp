/*
 * Turns matches and landings into sounds and short animations. ShowMatch updates the combo first,
 * then fires a spark burst and the glow, and adds the combo cue or the celebration when they
 * apply; ShowBarCount works apart from it. The glow, cue and bar are single objects used again and
 * again, so each tweened effect first kills what still runs on its targets and then sets its
 * starting values.
 */
#include "play/MatchFeedback.h"

#include <algorithm>
#include <string>

#include "board/GameLevelManager.h"
#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/particle_burst.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "menu/SoundManager.h"

thread_local eng::Current<MatchFeedback> MatchFeedback::instance;

namespace {
// The bar's colour at the height of its warning pulse.
const eng::Color kWarning = eng::Color::Hex(0xff6b5a);
} // namespace

void MatchFeedback::Awake() {
    instance.Claim(this);
    if (comboCue) comboCue->SetActive(false);
    if (glow) glow->gameObject()->SetActive(false);
}

void MatchFeedback::OnDestroy() {
    instance.Release(this);
}

void MatchFeedback::ShowMatch(eng::Vec3 where, bool lastMatch) {
    const float now = eng::Time::time();
    // The gap is measured from the previous match, not from the start of the combo, and exactly 3
    // s still counts. Matches at 10, 12.5, 15 and 18.5 s give 1, 2, 3 and 1 again. The far
    // negative initial time makes the first match a 1.
    comboCount = now - lastMatchAt_ <= COMBO_SECONDS ? std::min(comboCount + 1, COMBO_MAX) : 1;
    lastMatchAt_ = now;
    if (!sparks.empty()) {
        // Takes the bursts in rotation: three of them are used as 0, 1, 2, 0. The empty check
        // above also keeps the modulo from dividing by zero.
        eng::ParticleBurst* burst = sparks[nextSpark_++ % sparks.size()];
        burst->transform()->SetPosition({where.x, where.y, 0});
        burst->Play();
    }
    Glow(where, 4.0f);
    if (comboCount >= 2) ShowCombo();
    if (lastMatch) Celebrate(where);
}

void MatchFeedback::Glow(eng::Vec3 where, float size) {
    if (!glow) return;
    eng::Transform* t = glow->transform();
    // Growth is keyed to the transform and the fade to the renderer, so both must be killed. A
    // leftover fade would finish during the new glow and switch the object off.
    eng::Tweens::Kill(t);
    eng::Tweens::Kill(glow);
    glow->gameObject()->SetActive(true);
    t->SetPosition({where.x, where.y, 0});
    // Starts at 40% of the final size: a glow of size 4 grows from 1.6 to 4.
    t->SetLocalScale({size * 0.4f, size * 0.4f, 1});
    glow->color.a = 1;
    eng::DOScale(t, size, GLOW_SECONDS).SetEase(eng::Ease::OutCubic);
    eng::SpriteRenderer* g = glow;
    eng::Tweens::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, 0.0f, GLOW_SECONDS, this)
        .SetEase(eng::Ease::InQuad)
        .SetTarget(glow)
        .OnComplete([g] { g->gameObject()->SetActive(false); });
}

void MatchFeedback::ShowCombo() {
    // The voice climbs with the combo; the cue names it.
    if (SoundManager::instance) SoundManager::instance->PlaySound_Combo(comboCount - 1);
    if (!comboCue) return;
    if (txtCombo) txtCombo->text = eng::Lang::Format("Combo x%d", {comboCount});
    eng::Transform* t = comboCue->transform();
    auto* group = comboCue->GetComponent<eng::CanvasGroup>();
    eng::Tweens::Kill(t);
    if (group) eng::Tweens::Kill(group);
    comboCue->SetActive(true);
    t->SetLocalScale({0.4f, 0.4f, 1});
    if (group) group->alpha = 1;
    eng::Sequence s = eng::Tweens::NewSequence(this);
    // This target lets the Kill on the transform above find the sequence when the next combo
    // interrupts it.
    s.SetTarget(t);
    s.Insert(0, eng::DOScale(t, 1.0f, 0.2f).SetEase(eng::Ease::OutBack));
    // The fade starts at 0.9 - 0.3 = 0.6 s; the pop ends at 0.2 s, so the cue holds for 0.4 s.
    if (group)
        s.Insert(COMBO_CUE_SECONDS - 0.3f,
                 eng::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                                 0.0f, 0.3f, this));
    eng::GameObject* cue = comboCue;
    s.OnComplete([cue] { cue->SetActive(false); });
}

void MatchFeedback::Celebrate(eng::Vec3 where) {
    // Inside the half second the board waits before the win popup: the burst is under way when it opens.
    if (SoundManager::instance) SoundManager::instance->PlaySound_PhaoGiay();
    // Spread along the bar, thrown up over the board.
    for (std::size_t i = 0; i < confetti.size(); ++i) {
        // Centres the row on the match: three pieces sit at -3.5, 0 and +3.5, two at -1.75 and
        // +1.75.
        const float x = where.x + 3.5f * (static_cast<float>(i) - (confetti.size() - 1) / 2.0f);
        confetti[i]->transform()->SetPosition({x, where.y + 0.5f, 0});
        confetti[i]->Play();
    }
    // Replaces the smaller glow that ShowMatch has just started at the same place.
    Glow(where, 7.0f);
}

void MatchFeedback::ShowBarCount(int entries) {
    if (entries != 6) return;
    GameLevelManager* board = GameLevelManager::instance;
    if (!board || !board->slotBG) return;
    eng::Transform* bar = board->slotBG->transform();
    // Once per filling: a running pulse ends where it started before the next one.
    eng::Tweens::Kill(bar, true);
    eng::DOPunchScale(bar, {0.07f, 0.12f, 0}, PULSE_SECONDS, 2, 0.5f);
    if (auto* r = board->slotBG->GetComponent<eng::SpriteRenderer>()) {
        eng::Tweens::Kill(r, true);
        // Read only after the old pulse was killed and completed; otherwise a half-warned colour
        // would be taken for the resting one and stay on the bar.
        const eng::Color rest = r->color;
        eng::Sequence s = eng::Tweens::NewSequence(this);
        s.SetTarget(r);
        s.Append(eng::Tweens::To([r] { return r->color; }, [r](eng::Color c) { r->color = c; }, kWarning,
                                 PULSE_SECONDS / 2, this))
            .Append(eng::Tweens::To([r] { return r->color; }, [r](eng::Color c) { r->color = c; }, rest,
                                    PULSE_SECONDS / 2, this));
    }
}
