#include "play/StarGroup.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "state/Config.h"

namespace {
// The drained bar is shown to one canvas unit of its width: finer steps would not be seen, and each
// visible change costs a redrawn frame.
float ShownFill(float score) {
    return std::round(score / StarGroup::SCORE_MAX * StarGroup::BAR_WIDTH) / StarGroup::BAR_WIDTH;
}

bool AnyTutorialDue() {
    return Config::CheckTutorial_1() || Config::CheckTutorial_2() || Config::CheckTutorial_3() ||
           Config::CheckTutorial_4();
}
} // namespace

void StarGroup::InitStarGroup(const ConfigLevelGame& config) {
    configLevelGame = config;
    score = SCORE_MAX;
    isCountDownTime = true;
    const auto& thresholds = configLevelGame.listScrore_Stars;
    for (std::size_t i = 0; i < listStars.size() && i + 1 < thresholds.size(); ++i) {
        if (!listStars[i]) continue;
        if (auto* rect = listStars[i]->gameObject()->GetComponent<eng::RectTransform>())
            rect->anchoredPosition = {thresholds[i + 1] / SCORE_MAX * BAR_WIDTH - BAR_WIDTH / 2, 0};
    }
    if (imgProgress) imgProgress->SetFillAmount(score / SCORE_MAX);
}

bool StarGroup::FrameIsIdle() const {
    return Config::gameState != Config::GAME_STATE::PLAYING || AnyTutorialDue();
}

double StarGroup::SecondsUntilDue() const {
    if (FrameIsIdle() || !isCountDownTime) return kNeverDue;
    if (countDownTimeA <= configLevelGame.timeA)
        return eng::Time::UnscaledSecondsFor(configLevelGame.timeA - countDownTimeA);
    // Draining: the score falls at a steady rate; the bar moves when its rounded width does, a star
    // goes when the rounded-up score falls below its threshold, and the meter stops at 0. A little
    // past each, so the frame that comes then is already over the line.
    const float shown = ShownFill(score) * BAR_WIDTH;
    double drop =
        std::min<double>(score, (score / SCORE_MAX * BAR_WIDTH - (shown - 0.5f)) * SCORE_MAX / BAR_WIDTH);
    const auto& stars = configLevelGame.listScrore_Stars;
    if (currStar >= 0 && currStar < static_cast<int>(stars.size()))
        drop = std::min<double>(drop, score - (std::ceil(stars[currStar]) - 1));
    constexpr double kPast = 1e-3;
    return eng::Time::UnscaledSecondsFor(drop / ConfigLevelGame::scoreInterval_Decrease + kPast);
}

void StarGroup::Update() {
    if (Config::gameState != Config::GAME_STATE::PLAYING || AnyTutorialDue()) return;
    float dt = eng::Time::deltaTime();
    countDownTimeA += dt;
    if (!isCountDownTime || countDownTimeA <= configLevelGame.timeA) return;
    score -= dt * ConfigLevelGame::scoreInterval_Decrease;
    if (score <= 0) {
        score = 0;
        isCountDownTime = false;
    }
    if (imgProgress) imgProgress->SetFillAmount(ShownFill(score));
    const auto& stars = configLevelGame.listScrore_Stars;
    if (currStar >= 0 && currStar < static_cast<int>(stars.size()) && stars[currStar] > std::ceil(score))
        ChangeStar();
}

void StarGroup::ChangeStar() {
    currStar -= 1;
    if (currStar < 0) return;
    if (currStar >= static_cast<int>(listStars.size()) || !listStars[currStar]) return;
    eng::Image* star = listStars[currStar];
    eng::Transform* t = star->transform();
    const float spin = eng::Random::Range(90.0f, 180.0f);
    eng::Sequence s = eng::Tweens::NewSequence(t);
    s.Insert(0, eng::DOScale(t, 0.0f, 0.1f).SetEase(eng::Ease::OutQuad));
    s.Insert(0, eng::DOLocalRotate(t, {0, 0, spin}, 0.1f).SetEase(eng::Ease::OutQuad));
    eng::Ref<eng::Image> image = star->ref<eng::Image>();
    const std::string dark = spriteStar_Dark;
    s.InsertCallback(0.1f, [image, dark] {
        if (eng::Image* img = image.get()) img->sprite = dark;
    });
    s.Insert(0.15f, eng::DOLocalRotate(t, {0, 0, 0}, 0.2f).SetEase(eng::Ease::OutBounce));
    s.Insert(0.15f, eng::DOScale(t, 1.0f, 0.2f).SetEase(eng::Ease::OutBounce));
}

void StarGroup::AddScore() {
    if (!isCountDownTime) return;
    float s = score + ConfigLevelGame::scoreInterval_Increase;
    countDownTimeA = 0;
    score = s;
    const auto& stars = configLevelGame.listScrore_Stars;
    if (s >= SCORE_MAX) {
        score = SCORE_MAX;
    } else if (currStar <= 2 && currStar + 1 < static_cast<int>(stars.size()) && s >= stars[currStar + 1]) {
        score = stars[currStar + 1] - 0.01f;
    }
    if (!imgProgress) return;
    eng::Tweens::Kill(imgProgress);
    eng::Image* bar = imgProgress;
    eng::Tweens::To([bar] { return bar->fillAmount; }, [bar](float v) { bar->SetFillAmount(v); },
                    score / SCORE_MAX, 0.2f, bar)
        .SetEase(eng::Ease::Linear)
        .SetTarget(bar);
}
