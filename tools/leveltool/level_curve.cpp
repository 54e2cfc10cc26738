#include "level_curve.h"

#include <algorithm>
#include <cmath>

#include "level_report.h"

namespace {
constexpr int kFlatUntil = 100;     // levels everyone wins
constexpr int kLastLevel = 1000;    // where the curve reaches its floor
constexpr double kFinalRate = 0.45; // win rate at the last level
constexpr double kEase = 1.2;       // > 1: the decline starts gently
constexpr double kOrdinary = 0.12;  // ordinary levels: this far either side
constexpr double kMilestoneMin = 0.08;
constexpr double kMilestoneMax = 0.20;
constexpr double kMilestoneFloor = 0.20;
} // namespace

double TargetWinRate(int level) {
    if (level <= kFlatUntil) return 1.0;
    const double x = std::min(1.0, static_cast<double>(level - kFlatUntil) / (kLastLevel - kFlatUntil));
    return 1.0 - (1.0 - kFinalRate) * std::pow(x, kEase);
}

WinBand BandForLevel(int level, double curve, int deals) {
    WinBand b;
    if (IsMilestoneLevel(level)) {
        b.low = std::max(curve - kMilestoneMax, kMilestoneFloor);
        b.high = curve - kMilestoneMin;
    } else if (IsBreatherLevel(level)) {
        b.low = curve;
        b.high = 1.0;
    } else {
        b.low = curve - kOrdinary;
        b.high = curve + kOrdinary;
    }
    // The bot must win a level at least once in its deals.
    b.low = std::max(b.low, deals > 0 ? 1.0 / deals : 0.0);
    b.high = std::clamp(b.high, b.low, 1.0);
    return b;
}
