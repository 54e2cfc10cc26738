#pragma once
// What `rate` tells a designer: the table, the summary by bands of 100 levels, the CSV.
#include <cstdio>
#include <string>
#include <vector>

#include "level_rate.h"

// One line per level: level, tiles, floors, kinds, bot win rate, mean moves.
void PrintRatingTable(std::FILE* out, const std::vector<LevelRating>& ratings);

// Win rate by band of 100 levels, overall, and the slowest levels to rate.
void PrintRatingSummary(std::FILE* out, const std::vector<LevelRating>& ratings, double wallSeconds,
                        int jobs);

// level,tiles,floors,kinds,deals,wins,win_rate,mean_moves,seconds,error; false when it cannot be written.
bool WriteRatingCsv(const std::string& path, const std::vector<LevelRating>& ratings);

// A progress bar on one terminal line ("\r" rewrites it).
void PrintProgress(std::FILE* out, int done, int total, double elapsedSeconds);

// Win rates smoothed over a window of `radius` levels either side (milestones and breathers left out
// of their neighbours' means, since they are meant to stand out).
std::vector<double> MovingAverageWinRate(const std::vector<LevelRating>& ratings, int radius);

// Every tenth level is a milestone, the one after it a breather.
bool IsMilestoneLevel(int level);
bool IsBreatherLevel(int level);
