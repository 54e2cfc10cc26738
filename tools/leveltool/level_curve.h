#pragma once
// The designed difficulty curve: the bot's win rate each level should have, and the band around it.

// Win rate (0–1) an ordinary level should have: every level won up to level 100, then an eased decline
// to 45 % at level 1000 (about 90 % by level 300).
double TargetWinRate(int level);

// The band a level's win rate should lie in, given the curve's value there: ordinary levels within
// 12 points, milestones 8–20 points below it (never under 20 %), breathers at or above it, and every
// level won at least once in `deals`.
struct WinBand {
    double low = 0;
    double high = 1;
};
WinBand BandForLevel(int level, double curve, int deals);
