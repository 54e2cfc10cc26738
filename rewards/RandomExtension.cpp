/*
 * Draws a weighted random entry by walking the running total of the weights.
 */
#include "rewards/RandomExtension.h"

#include "engine/random.h"

float MathUtils::Sum(const std::vector<float>& array) {
    float total = 0;
    for (float v : array)
        total += v;
    return total;
}

int RandomExtension::RandomPercentage(const std::vector<float>& percentages) {
    if (percentages.empty()) return 0;
    if (percentages.size() == 1) return eng::Random::Range(0.0f, 100.0f) > percentages[0] ? 1 : 0;
    const float r = eng::Random::Range(0.0f, MathUtils::Sum(percentages));
    float s = 0;
    for (std::size_t i = 0; i < percentages.size(); ++i) {
        // With weights 20, 30, 50 a draw of 35 lies between 20 and 50 and gives 2; a draw of
        // exactly 20 goes to the earlier entry.
        if (s <= r && r <= s + percentages[i]) return static_cast<int>(i) + 1;
        s += percentages[i];
    }
    return 0;
}
