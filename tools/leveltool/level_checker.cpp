/*
 * Gathers one report for a whole folder: the hand-edited list's bad lines, gaps in the numbering,
 * then each file's own findings. The gap search relies on ListLevelFiles giving ascending numbers.
 */
#include "level_checker.h"

#include "level_set.h"

LevelCheckReport CheckLevelDir(const std::string& dir) {
    LevelCheckReport report;
    std::vector<std::string> badLines;
    ReadHandEditedList(dir, &badLines);
    for (const std::string& line : badLines)
        report.problems.push_back({dir + "/hand_edited.txt", "not a level number: " + line});

    const std::vector<int> levels = ListLevelFiles(dir);
    if (levels.empty()) report.problems.push_back({dir, "no level files (Level<N>.tmj)"});
    int expected = 1;
    for (int level : levels) {
        // With files 1, 2 and 5, expected is 3 on reaching 5, so 3 and 4 are reported missing.
        for (; expected < level; ++expected)
            report.problems.push_back({dir + "/" + LevelFileName(expected), "missing"});
        expected = level + 1;
        const LevelCheckReport one = CheckLevelFile(dir + "/" + LevelFileName(level), level);
        report.files += one.files;
        report.goodFiles += one.goodFiles;
        report.problems.insert(report.problems.end(), one.problems.begin(), one.problems.end());
        report.loaded.insert(report.loaded.end(), one.loaded.begin(), one.loaded.end());
    }
    return report;
}
