#pragma once
// How the advertising network behaves and what the game asks it for: the mode (--ads), fill rate and
// latency of the simulated network, whether initialisation runs on a thread of its own and the three ad
// unit identifiers. Defaults here, overridden by "Ads/ads.json" and then by the command line. The
// file's privacy-policy address goes to GameLinks, the one place every screen takes it from.
#include <string>

enum class AdsMode {
    normal,       // loads fill at fillRate after latencySeconds
    always_fill,  // every load fills
    no_fill,      // every load fails
    fail_to_show, // loads fill, every show fails
    slow,         // loads fill after slowLatencySeconds
    off,          // no advert manager: no adverts, no consent panel, every availability check false
};

struct AdsSettings {
    // Off unless the program (or a test) asks: tools and tests that build scenes see no adverts.
    AdsMode mode = AdsMode::off;
    double fillRate = 0.9;
    double latencySeconds = 0.8;
    double slowLatencySeconds = 8;
    // Initialisation completes on a thread of the SDK's own (false for builds without threads).
    bool initOnThread = true;
    double interstitialCloseAfterSeconds = 3;
    double rewardedVideoSeconds = 10;
    std::string interstitialUnitId = "sim-app~tiletrio/interstitial";
    std::string rewardedUnitId = "sim-app~tiletrio/rewarded";
    std::string bannerUnitId = "sim-app~tiletrio/banner";
    // Each analytics hook appends a row to the store's event table.
    bool analytics = false;

    static AdsSettings& current();
    // "normal", "always-fill", "no-fill", "fail-to-show", "slow", "off".
    static bool ParseMode(const std::string& name, AdsMode& mode);
    static const char* ModeName(AdsMode mode);
    // Reads the settings file found under the asset roots; a missing or malformed file (or field)
    // keeps the value before it, with one log line.
    static void LoadFile(const std::string& assetPath = "Ads/ads.json");
};
