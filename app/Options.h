#pragma once
// The program's command line.
#include <optional>
#include <string>

// The longest run --quit-after may ask for, in seconds of game time (about eleven days).
constexpr double QUIT_AFTER_MAX_SECONDS = 1000000;
#include <vector>

struct Options {
    bool headless = false;
    std::optional<unsigned> seed;  // every random draw reproducible
    std::string storePath;         // empty: the per-user default
    std::string scene;             // empty: the first scene
    int level = 0;                 // > 0: start the play scene on this level
    std::string levelFile;         // a level map (.tmj) to play in place of the level's own
    double quitAfter = 0;          // game seconds; 0 = run until closed
    bool fast = false;             // headless only: fixed 1/60 s steps without waiting
    std::string script;            // file, or "-" for standard input
    int width = 540, height = 960; // window or headless surface size in pixels
    std::string ads = "normal";    // advert mode: normal, always-fill, no-fill, fail-to-show, slow, off
    int consent = -1;              // pre-answered consent: 0 accept, 1 decline, -1 ask as usual
    bool adsThread = true;         // the advertising SDK starts on a thread of its own
    bool analytics = false;        // record the analytics hooks in the store's event table
    std::string date;   // "YYYY-MM-DD": the game's calendar stands at noon of this day (tests, screenshots)
    int fairDeals = -1; // "Always winnable deals" stored before the start: 1 on, 0 off, -1 as stored
    int reduceMotion = -1;  // "Reduce motion" stored before the start: 1 on, 0 off, -1 as stored
    int largeText = -1;     // "Large text" stored before the start: 1 on, 0 off, -1 as stored
    std::string lang;       // the language of the run (a code, or "pseudo"); empty: as chosen or the system's
    bool autoplay = false;  // the bot plays, level after level (a demo)
    int autoplayLevels = 0; // > 0: end the run after this many games with a summary
    int autoplayCoins = -1; // >= 0: the save's coins are set to this before the demo starts
    bool autoplaySpins = false; // the demo pays for a spin of the wheel in each level
    int autoplayReport = 100;   // games between two progress lines (with the memory) of the demo
    std::string storeJournal;   // a file that gets a line per commit of the save (the kill test)
    // > 0: the program kills itself with SIGKILL at this commit of a player's action in the run (of
    // the action killIntentName, when given): the kill test's kills inside an action, just before the
    // commit or, with killAfterIntent, once it is on disk.
    long long killAtIntent = 0;
    bool killAfterIntent = false;
    std::string killIntentName;
    bool help = false;
};

struct ParsedOptions {
    Options options;
    std::string error; // empty when the line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
