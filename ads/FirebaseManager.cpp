/*
 * Turns the game's analytics hooks into rows of the store's event table. The first instance claims
 * the slot and registers itself as the gateway; from then on each hook picks an event name, a
 * level and sometimes an argument, and passes them to Record, which alone decides whether anything
 * is written.
 */
#include "ads/FirebaseManager.h"

#include "ads/AdsSettings.h"
#include "ads/AnalyticsEvents.h"
#include "engine/single_instance.h"
#include "engine/store.h"
#include "state/Config.h"

thread_local eng::Current<FirebaseManager> FirebaseManager::instance;

void FirebaseManager::Awake() {
    // A second instance is left alone: the hooks keep the first.
    if (!instance.ClaimIfFree(this)) return;
    // Reached only by the instance that holds the claim, so the one that outlives scene loads is
    // also the one registered.
    eng::DontDestroyOnLoad(gameObject());
    AnalyticsGateway::Register(this);
}

void FirebaseManager::OnDestroy() {
    // An instance that never got the claim must not unregister the one that did.
    if (instance != this) return;
    AnalyticsGateway::Register(nullptr);
    instance.Release(this);
}

void FirebaseManager::Record(const std::string& name, int level, const std::string& argument) {
    // Checked at each event, so switching analytics on or off during a run takes effect from the
    // next hook.
    if (!AdsSettings::current().analytics) return;
    eng::Store::Current().AppendEvent({Config::GetTimeStamp(), name, level, argument});
}

namespace {
// The level being played, else the player's current level.
int LevelNow() {
    // The hook may be unset, and 0 or less means no level is running: with 0 and a currLevel of 7
    // the row gets 7, with 12 running it gets 12.
    const int running = Config::runningGameLevel ? Config::runningGameLevel() : 0;
    return running > 0 ? running : Config::currLevel;
}
} // namespace

void FirebaseManager::LogLevelStart(int level) {
    Record(AnalyticsEvents::LEVEL_START, level);
}
void FirebaseManager::LogLevelLose(int level) {
    Record(AnalyticsEvents::LEVEL_LOSE, level);
}
void FirebaseManager::LogLevelWin(int level) {
    Record(AnalyticsEvents::LEVEL_WIN, level);
}
// AdmobManager calls this right after Show, so an interstitial that then fails to show has its row
// too.
void FirebaseManager::LogShowInter(int curentLevel) {
    Record(AnalyticsEvents::SHOW_INTER, curentLevel);
}
void FirebaseManager::LogShowReward(const std::string& type) {
    Record(AnalyticsEvents::SHOW_REWARD, LevelNow(), type);
}
// AdmobManager runs the reward callback before this, so the level recorded is the one in force
// once the screen has handled its reward.
void FirebaseManager::LogRewarded() {
    Record(AnalyticsEvents::REWARDED, LevelNow());
}
void FirebaseManager::LogUsePowerUp(const std::string& type, int curentLevel) {
    Record(AnalyticsEvents::USE_POWERUP, curentLevel, type);
}
void FirebaseManager::LogShowTheWay(int level) {
    Record(AnalyticsEvents::SHOW_WAY, level);
}
void FirebaseManager::LogDailyStart(const std::string& date, int level) {
    Record(AnalyticsEvents::DAILY_START, level, date);
}
void FirebaseManager::LogDailyWin(const std::string& date, int level) {
    Record(AnalyticsEvents::DAILY_WIN, level, date);
}
void FirebaseManager::LogDailyLose(const std::string& date, int level) {
    Record(AnalyticsEvents::DAILY_LOSE, level, date);
}
void FirebaseManager::LogDailyCatchUp(const std::string& date, int level, const std::string& paidWith) {
    // The space is added here: paidWith comes as the bare word, and "2027-01-05" with "video" is
    // stored as "2027-01-05 video".
    Record(AnalyticsEvents::DAILY_CATCH_UP, level, date + " " + paidWith);
}
