#pragma once
// What the board asks of the play scene's controller, which sits above it: the board calls up only
// through this. The play controller implements it and registers itself when it wakes; with none
// registered (the board alone in a test or a tool) the calls are simply not made.
#include "engine/math.h"

class BoardHost {
public:
    virtual ~BoardHost() = default;

    // The live host, or nullptr.
    static thread_local BoardHost* instance;
    static void Register(BoardHost* host) { instance = host; }
    // Unregisters only if `host` is the one registered (a newer scene's host may have replaced it).
    static void Unregister(BoardHost* host) {
        if (instance == host) instance = nullptr;
    }

    int level = 1;           // the level played, 1..1000
    bool isPlayTest = false; // board test mode (fits tall boards)

    // The board has landed: play is on.
    virtual void SetStartPlayingGame() = 0;
    // The board is empty.
    virtual void SetGameWin() = 0;
    // The bar is full without a match.
    virtual void SetGameLose() = 0;
    // One match of three: the star meter gains.
    virtual void SetAddScore() = 0;
    // A hint found tiles (before they move).
    virtual void SetSuggestSuccess() = 0;
    // The first level's guided tiles are used up.
    virtual void HideTut1() = 0;
    // A tile went to the bar while the undo guide is due.
    virtual void ShowTut2() = 0;
    // A tile tap sent a tile to the bar: the pointing hand goes, the idle timer restarts.
    virtual void HideTut_HandGuide() = 0;

    // For the screen's feedback only; the board's rules never wait on these.
    // A triple vanishes from the bar around `where` (world); `lastMatch`: it cleared the board.
    virtual void ShowMatch(eng::Vec3 where, bool lastMatch) {
        (void)where;
        (void)lastMatch;
    }
    // A tile landed without a match, leaving `entries` in the bar.
    virtual void ShowBarCount(int entries) { (void)entries; }
};
