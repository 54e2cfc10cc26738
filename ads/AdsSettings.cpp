/*
 * Holds the one set of advert settings, translates modes to and from their names, and overlays a
 * JSON file on the current values. LoadFile first reads the fields one by one, then puts back
 * those numbers that fall out of range, so one bad field does not spoil the others. The mode
 * itself is not read from the file.
 */
#include "ads/AdsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/log.h"
#include "state/GameLinks.h"

namespace {
// Both ParseMode and ModeName search this table: a mode without a row here could not be parsed and
// would print as "?".
const struct {
    AdsMode mode;
    const char* name;
} kModes[] = {{AdsMode::normal, "normal"},   {AdsMode::always_fill, "always-fill"},
              {AdsMode::no_fill, "no-fill"}, {AdsMode::fail_to_show, "fail-to-show"},
              {AdsMode::slow, "slow"},       {AdsMode::off, "off"}};

template <class T> void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        // Converted into a local first: get throws on the wrong kind, and out must then still hold
        // its old value.
        T value = it->get<T>();
        out = value;
    } catch (const nlohmann::json::exception&) {
        eng::Log::Error("ads",
                        std::string("ads settings: \"") + key + "\" has the wrong kind; kept the default");
    }
}

// A rate outside 0..1 or a negative time is a typing slip: keep what was there.
void KeepInRange(double& value, double before, double lo, double hi, const char* key) {
    // Both ends are allowed: a fillRate of 1 stays, while 1.2 over a previous 0.9 goes back to
    // 0.9.
    if (value >= lo && value <= hi) return;
    eng::Log::Error("ads", std::string("ads settings: \"") + key + "\" is out of range; kept the default");
    value = before;
}
} // namespace

// Built with the header's defaults on first use; callers share this one object, so a change is
// seen by the next reader.
AdsSettings& AdsSettings::current() {
    static AdsSettings s;
    return s;
}

// An unknown name returns false and leaves mode untouched; the match is exact, capitals included.
bool AdsSettings::ParseMode(const std::string& name, AdsMode& mode) {
    for (const auto& m : kModes)
        if (name == m.name) {
            mode = m.mode;
            return true;
        }
    return false;
}

const char* AdsSettings::ModeName(AdsMode mode) {
    for (const auto& m : kModes)
        if (m.mode == mode) return m.name;
    return "?";
}

void AdsSettings::LoadFile(const std::string& assetPath) {
    std::string text;
    if (!eng::Assets::ReadText(assetPath, {"", ".json"}, text)) return;
    // With exceptions switched off, broken text gives a discarded value, which is not an object
    // either, so both cases end in the branch below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        eng::Log::Error("ads", "ads settings: " + assetPath + " is not a JSON object; kept the defaults");
        return;
    }
    AdsSettings& s = current();
    // Copied before the first Read, since KeepInRange needs the values that the file has
    // overwritten.
    const AdsSettings before = s;
    Read(j, "InterstitialAd_Android_ID", s.interstitialUnitId);
    Read(j, "RewardedAd_Android_ID", s.rewardedUnitId);
    Read(j, "Banner_Android_ID", s.bannerUnitId);
    // Starts from the address in use, so a file without this field, or with one of the wrong kind,
    // sets the same address again.
    std::string privacy = GameLinks::PrivacyPolicy();
    Read(j, "privacyPolicyUrl", privacy);
    GameLinks::SetPrivacyPolicy(privacy);
    Read(j, "fillRate", s.fillRate);
    Read(j, "latencySeconds", s.latencySeconds);
    Read(j, "slowLatencySeconds", s.slowLatencySeconds);
    Read(j, "interstitialCloseAfterSeconds", s.interstitialCloseAfterSeconds);
    Read(j, "rewardedVideoSeconds", s.rewardedVideoSeconds);
    Read(j, "initOnThread", s.initOnThread);
    Read(j, "analytics", s.analytics);
    KeepInRange(s.fillRate, before.fillRate, 0, 1, "fillRate");
    KeepInRange(s.latencySeconds, before.latencySeconds, 0, 3600, "latencySeconds");
    KeepInRange(s.slowLatencySeconds, before.slowLatencySeconds, 0, 3600, "slowLatencySeconds");
    KeepInRange(s.interstitialCloseAfterSeconds, before.interstitialCloseAfterSeconds, 0, 600,
                "interstitialCloseAfterSeconds");
    KeepInRange(s.rewardedVideoSeconds, before.rewardedVideoSeconds, 0, 600, "rewardedVideoSeconds");
}
