#pragma once
// The level the next play scene plays and where the choice came from: handed over by whoever loads
// "Play" (the level list, a replay, the command line), taken once by the play scene. Without a request
// the play scene plays the player's current level.
enum class LevelFrom : int {
    CurrentLevel = 0, // the player's level (Play on the menu, Next Level after a win)
    LevelList = 1,    // picked in the menu's level list
    Replay = 2,       // the level just played, again (retry, restart)
    Start = 3,        // asked for at start (--level, tests)
    Daily = 4,        // a day of the daily challenge (its level and deal come from the date)
};

struct LevelRequest {
    int level = 1;
    LevelFrom from = LevelFrom::CurrentLevel;
    int day = 0; // Daily: the day played (a day number, state/CivilDate.h)
};
