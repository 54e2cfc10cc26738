#pragma once
// The star meter's score: full at the start, draining after a grace time without a match, topped up
// by each match but never past the threshold of the star lost last. (The bar and star pictures come
// with the heads-up display.)
#include "engine/component.h"
#include "state/ConfigLevelGame.h"

class StarGroup : public eng::Component {
public:
    static constexpr float SCORE_MAX = 100.0f;

    int currStar = 3;
    bool isCountDownTime = false;
    ConfigLevelGame configLevelGame;
    float countDownTimeA = 0; // seconds since the start or the last match
    float score = 100.0f;

    // Starts the meter with the level's record.
    void InitStarGroup(const ConfigLevelGame& config);
    // One match of three: +3 points, capped at 100 and below the next star's threshold.
    void AddScore();
    int GetCurrStar() const { return currStar; }
    // Revive keeps the meter as it stands.
    void Revive_InitStarGroup() {}

    void Update() override;

private:
    void ChangeStar();
};
