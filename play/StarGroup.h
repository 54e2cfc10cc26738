#pragma once
// The star meter: a bar full at the start, draining after a grace time without a match, topped up by
// each match but never past the threshold of the star lost last; three stars stand on the bar at the
// level's thresholds and go dark one by one.
#include <string>
#include <vector>

#include "engine/component.h"
#include "state/ConfigLevelGame.h"

namespace eng {
class Image;
}

class StarGroup : public eng::Component {
public:
    static constexpr float SCORE_MAX = 100.0f;
    // Width of the bar in canvas units; the stars are placed along it, centred on 0.
    static constexpr float BAR_WIDTH = 573.0f;

    std::vector<eng::Image*> listStars; // lowest threshold first
    std::string spriteStar_Dark;        // picture of a lost star
    eng::Image* imgProgress = nullptr;  // horizontal fill: score / 100

    int currStar = 3;
    bool isCountDownTime = false;
    ConfigLevelGame configLevelGame;
    float countDownTimeA = 0; // seconds since the start or the last match
    float score = 100.0f;

    // Starts the meter with the level's record and places the stars at its thresholds.
    void InitStarGroup(const ConfigLevelGame& config);
    // One match of three: +3 points, capped at 100 and below the next star's threshold.
    void AddScore();
    int GetCurrStar() const { return currStar; }
    // Revive keeps the meter as it stands.
    void Revive_InitStarGroup() {}

    void Update() override;
    bool FrameIsIdle() const override;       // the meter stands still outside play
    double SecondsUntilDue() const override; // the next step the meter shows

private:
    void ChangeStar();
};
