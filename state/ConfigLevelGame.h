#pragma once
// The scoring record every level carries: grace time, star thresholds and coin rewards.
#include <cstdint>
#include <vector>

struct ConfigLevelGame {
    // Seconds without a match before the star meter starts to fall.
    float timeA = 5.0f;
    // Points lost per second while the meter falls.
    static constexpr float scoreInterval_Decrease = 1.0f;
    // Points one match of three puts back.
    static constexpr float scoreInterval_Increase = 3.0f;
    // Entry k: the score that k lit stars need (entry 0 keeps the count from going below 0).
    std::vector<float> listScrore_Stars = {0, 25, 50, 75};
    // Entry k: coin value handed to the win popup for a win with k stars.
    std::vector<std::int32_t> listRewards_CoinValue = {2, 1, 2, 3};
    // Win-reward multipliers, kept as level data.
    std::vector<std::int32_t> listXReward_Value = {2, 3, 4, 5};
    // Weights paired with listXReward_Value, kept as level data.
    std::vector<std::int32_t> listXReward_Percent = {50, 20, 20, 10};
};
