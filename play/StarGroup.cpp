#include "play/StarGroup.h"

#include <cmath>

#include "engine/time.h"
#include "state/Config.h"

void StarGroup::InitStarGroup(const ConfigLevelGame& config) {
    configLevelGame = config;
    score = SCORE_MAX;
    isCountDownTime = true;
}

void StarGroup::Update() {
    if (Config::gameState != Config::GAME_STATE::PLAYING) return;
    if (Config::CheckTutorial_1() || Config::CheckTutorial_2() || Config::CheckTutorial_3() ||
        Config::CheckTutorial_4())
        return;
    float dt = eng::Time::deltaTime();
    countDownTimeA += dt;
    if (!isCountDownTime || countDownTimeA <= configLevelGame.timeA) return;
    score -= dt * ConfigLevelGame::scoreInterval_Decrease;
    if (score <= 0) {
        score = 0;
        isCountDownTime = false;
    }
    const auto& stars = configLevelGame.listScrore_Stars;
    if (currStar >= 0 && currStar < static_cast<int>(stars.size()) && stars[currStar] > std::ceil(score))
        ChangeStar();
}

void StarGroup::ChangeStar() {
    currStar -= 1;
    // The star's spin belongs to the meter's pictures, which the heads-up display brings.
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
}
