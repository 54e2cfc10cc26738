#pragma once
// --autoplay from the program's side: puts the demo player into the run, reports progress every
// hundred games or --autoplay-report N (with the process's resident memory, for the soak) and ends the run
// after
// --autoplay-levels games or once the last level is won, with a one-line summary.
#include <string>

class AutoPlayer;

class AutoPlayRun {
public:
    // Games between two progress lines, unless the command line says otherwise.
    static constexpr int kReportEvery = 100;

    // Creates the demo player (a surviving object) for a window (watchable pace) or a fast run.
    void Start(bool fast, int levelLimit, bool spins = false, int reportEvery = kReportEvery);
    // After each frame: false once the run should end (the summary has been printed). A headless run
    // that meets the consent question ends with `*failed` set: the demo never answers it for the player.
    bool Check(bool headless, bool* failed);
    // "autoplay: 3 levels played, 3 won, 0 lost, next level 4".
    std::string Summary() const;

private:
    AutoPlayer* player_ = nullptr;
    int limit_ = 0;
    int reportEvery_ = kReportEvery;
    int reported_ = 0;
};

// VmRSS of this process in kB (Linux); -1 where it cannot be read.
long ResidentKilobytes();
