/*
 * Runs a demo player through the game and decides after each frame whether the run goes on.
 * Start() puts the player on an object that outlives scene loads; Check() then reads its running
 * statistics, prints progress to standard error and the closing summary to standard output.
 */
#include "app/AutoPlayRun.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "ads/GDPR.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "play/AutoPlayer.h"
#include "play/GamePlayManager.h"
#include "state/Config.h"

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // From a line like "VmRSS:   5120 kB" stol skips the blanks and stops at the unit, giving
    // 5120.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void AutoPlayRun::Start(bool fast, int levelLimit, bool spins, int reportEvery) {
    limit_ = levelLimit;
    reportEvery_ = reportEvery;
    eng::GameObject* go = eng::GameObject::Create("AutoPlayer");
    eng::DontDestroyOnLoad(go);
    player_ = go->AddComponent<AutoPlayer>();
    player_->spinsForCoins = spins;
    if (fast) {
        // As fast as the fixed step allows; a screenshot of a fast run still shows a readable board.
        player_->moveInterval = 0;
        player_->popupDelay = 0.1f;
    }
}

std::string AutoPlayRun::Summary() const {
    const AutoPlayStats& s = player_->stats();
    return "autoplay: " + std::to_string(s.games()) + " levels played, " + std::to_string(s.won) + " won, " +
           std::to_string(s.lost) + " lost, next level " + std::to_string(Config::currLevel) + ", " +
           std::to_string(std::lround(eng::Time::unscaledTime())) + " s of game time";
}

bool AutoPlayRun::Check(bool headless, bool* failed) {
    // Without --autoplay nothing has called Start(), so the run just goes on.
    if (!player_) return true;
    const GDPR* consent = headless ? GDPR::Existing() : nullptr;
    if (consent && consent->gameObject()->activeInHierarchy()) {
        std::cerr << "tiletrio: autoplay does not answer the consent question; pass --consent accept|decline "
                     "or --ads off\n";
        *failed = true;
        return false;
    }
    const AutoPlayStats& s = player_->stats();
    if (s.games() >= reported_ + reportEvery_) {
        // Rounded down to a multiple: with 100, a count of 205 stores 200, so the next line comes
        // at 300.
        reported_ = s.games() / reportEvery_ * reportEvery_;
        std::cerr << Summary() << ", rss " << ResidentKilobytes() << " kB\n";
    }
    // Only a win counts: after losing the last level the demo plays on, unless the limit ends it.
    const bool allWon = s.lastWon && s.lastLevel >= GamePlayManager::LEVEL_MAX;
    if ((limit_ > 0 && s.games() >= limit_) || allWon) {
        std::cout << Summary() << std::endl;
        return false;
    }
    return true;
}
