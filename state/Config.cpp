// Config's fields, coins, power-ups, sound, level stars, level, tutorials and rating.
#include "state/Config.h"

#include <algorithm>
#include <climits>

#include "state/Coins.h"

#include "engine/log.h"
#include "state/ConfigItemShopData.h"
#include "state/ConfigStore.h"

using namespace config_store;

namespace {

// Keys whose default is used when the store holds a negative count (the game never writes one).
constexpr int kNoNegative = 0;

// The running game's level, 0 when no play scene has set the source.
int RunningLevel() {
    // An empty source also gives 0, a level that none of the CheckTutorial methods match.
    return Config::runningGameLevel ? Config::runningGameLevel() : 0;
}

} // namespace

// These fields are per thread: a value set or a listener added on one thread is not seen on
// another. They start from the values here, not from the store, until a Get method such as
// GetCurrLevel or GetLevelStar loads them.
thread_local Config::THEME_TYPE Config::currTheme = Config::THEME_TYPE::fruits;
thread_local std::vector<Config::START_MOVE_TYPE> Config::listStartMoveType;
thread_local Config::GAME_STATE Config::gameState = Config::GAME_STATE::START;
thread_local eng::Event<int> Config::OnChangeCoin;
thread_local eng::Event<> Config::OnChangeChestCount;
thread_local eng::Event<> Config::OnChangeCount_ItemHelp;
thread_local int Config::currCoin = 0;
thread_local bool Config::isSound = true;
thread_local bool Config::isMusic = true;
thread_local int Config::SPIN_PRICE = 150;
thread_local eng::Event<> Config::OnChangeSpin_LastTime;
thread_local int Config::CHEST_STAR_MAX = 15;
thread_local LevelStarTable Config::currDic_LevelStars;
thread_local bool Config::isSelectLevel = false;
thread_local int Config::currSelectLevel = 1;
thread_local LevelFrom Config::selectLevelFrom = LevelFrom::CurrentLevel;
thread_local int Config::selectDailyDay = 0;
thread_local int Config::currLevel = 1;
thread_local bool Config::isShowTut2 = false;
thread_local bool Config::isShowTut3 = false;
thread_local bool Config::isShowTut4 = false;
thread_local float Config::AUTO_TIME_TO_SUGGEST_SHUFFLE = 10.0f;
thread_local int Config::COIN_PRICE_ITEM = 100;
thread_local int Config::interstitialAd_countPause = 0;
thread_local int Config::prizeCoinsHeld = 0;
thread_local WallClock Config::wallClock = WallClock::System();
thread_local std::function<int()> Config::runningGameLevel = [] { return 0; };

// Resets the fields in memory and leaves the saved keys alone. A field added above needs its
// starting value here too, or one test's state would leak into the next.
void Config::ResetForTests() {
    // The same values as the definitions above: the state of a freshly started program.
    currTheme = THEME_TYPE::fruits;
    listStartMoveType.clear();
    gameState = GAME_STATE::START;
    systemLanguage = "en";
    languageForRun.clear();
    OnChangeCoin.RemoveAllListeners();
    OnChangeCount_ItemHelp.RemoveAllListeners();
    OnChangeChestCount.RemoveAllListeners();
    currCoin = 0;
    isSound = true;
    isMusic = true;
    SPIN_PRICE = 150;
    OnChangeSpin_LastTime.RemoveAllListeners();
    CHEST_STAR_MAX = 15;
    currDic_LevelStars.Clear();
    isSelectLevel = false;
    currSelectLevel = 1;
    selectLevelFrom = LevelFrom::CurrentLevel;
    selectDailyDay = 0;
    currLevel = 1;
    isShowTut2 = false;
    isShowTut3 = false;
    isShowTut4 = false;
    AUTO_TIME_TO_SUGGEST_SHUFFLE = 10.0f;
    COIN_PRICE_ITEM = 100;
    interstitialAd_countPause = 0;
    prizeCoinsHeld = 0;
    wallClock = WallClock::System();
    runningGameLevel = [] { return 0; };
    ForgetReported();
}

// Coins.

void Config::SetCoin(int coinValue) {
    // The balance is written first and the listeners are told through AfterCommit, not from here.
    // The lambda copies the value because the parameter may be gone by the time it runs. Setting a
    // balance also clears prizeCoinsHeld.
    WriteInt("coin", coinValue);
    currCoin = coinValue;
    prizeCoinsHeld = 0;
    AfterCommit([coinValue] { OnChangeCoin.Invoke(coinValue); });
}

// A store with no balance yet starts the player at 100. This reads the store without touching
// currCoin, which only SetCoin and ResetForTests change here.
int Config::GetCoin() {
    // Every spend checks the balance first, so a negative one is damage, not debt.
    return ReadInt("coin", 100, kNoNegative);
}

// Power-ups.

void Config::SetCount_ItemHelp(ITEMHELP_TYPE itemHelpType, int count) {
    WriteInt(NameOf(itemHelpType), count);
    // The event carries neither the type nor the count, so a listener has to read the counts it
    // shows again.
    AfterCommit([] { OnChangeCount_ItemHelp.Invoke(); });
}

int Config::GetCount_ItemHelp(ITEMHELP_TYPE itemHelpType) {
    // Before anything is saved, undo starts at 3 and the other power-ups at 4.
    return ReadInt(NameOf(itemHelpType), itemHelpType == ITEMHELP_TYPE::UNDO ? 3 : 4, kNoNegative);
}

Config::SHOPITEM Config::ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE itemHelpType) {
    switch (itemHelpType) {
    case ITEMHELP_TYPE::UNDO:
        return SHOPITEM::UNDO;
    case ITEMHELP_TYPE::SUGGEST:
        return SHOPITEM::SUGGEST;
    // Shuffle shares the default branch, so a new power-up type would turn into SHUFFLE without a
    // word until it gets its own case.
    default:
        return SHOPITEM::SHUFFLE;
    }
}

// Sound settings.

void Config::SetSound(bool _isSound) {
    isSound = _isSound;
    WriteInt("sound", _isSound ? 1 : 0);
}

void Config::SetMusic(bool _isMusic) {
    isMusic = _isMusic;
    WriteInt("music", _isMusic ? 1 : 0);
}

// Returns nothing despite its name: it loads the saved setting into isSound, which holds its
// starting value until then. A missing key means on, and any saved number other than 1 means off.
// GetMusic works the same way.
void Config::GetSound() {
    isSound = ReadInt("sound", 1) == 1;
}

void Config::GetMusic() {
    isMusic = ReadInt("music", 1) == 1;
}

// Star chest.

void Config::SetChestCountStar(int _countStar) {
    // Stars over the cap are dropped: with a cap of 15, a count of 17 is saved as 15.
    WriteInt("chest_countStar", _countStar < CHEST_STAR_MAX ? _countStar : CHEST_STAR_MAX);
    AfterCommit([] { OnChangeChestCount.Invoke(); });
}

int Config::GetChestCountStar() {
    int count = ReadInt("chest_countStar", 0, kNoNegative);
    // CHEST_STAR_MAX can change at run time, so a count saved under a higher cap may be over the
    // present one. Only the returned value is lowered; the store keeps its number.
    if (count > CHEST_STAR_MAX) {
        ReportOnce("chest_countStar", "holds " + std::to_string(count) +
                                          ", more than the chest holds; using " +
                                          std::to_string(CHEST_STAR_MAX));
        return CHEST_STAR_MAX;
    }
    return count;
}

// Level stars.

void Config::SetLevelStar(int level, int star) {
    // Keeps the best result: a level held at 3 stars stays at 3 after a replay worth 2. Has is
    // asked first so that a level's first result is recorded even when it is 0 stars.
    if (!currDic_LevelStars.Has(level) || currDic_LevelStars.Stars(level) < star)
        currDic_LevelStars.Set(level, star);
    // The whole table is rewritten even when nothing changed.
    const std::string json = currDic_LevelStars.ToJson();
    eng::Log::Info("config", "levelStar " + json);
    WriteString("levelStar", json);
}

// Run this before the first SetLevelStar. That method saves the whole table from memory, so saving
// from a table that was never loaded would replace all the stored levels with the new one.
void Config::GetLevelStar() {
    // Cleared before the key is looked for, so a store without the key leaves an empty table and
    // not the stars of the save used before.
    currDic_LevelStars.Clear();
    if (!HasKey("levelStar")) return;
    const std::string text = ReadString("levelStar", "[]");
    std::vector<std::string> problems;
    currDic_LevelStars = LevelStarTable::FromJson(text, &problems);
    for (const std::string& problem : problems)
        ReportOnce("levelStar", problem);
}

int Config::LevelStar(int level) {
    return currDic_LevelStars.Stars(level);
}

int Config::GetCountStars() {
    // Summed in 64 bits and held at INT_MAX, so a damaged table with huge values cannot wrap the
    // total to a negative one.
    long long sum = 0;
    for (const LevelStarTable::Entry& e : currDic_LevelStars.entries())
        sum += e.second;
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

// The level to play next.

void Config::RequestLevel(int level, LevelFrom from) {
    // The request waits in these fields until TakeLevelRequest collects it; a second request
    // before then replaces the first.
    isSelectLevel = true;
    currSelectLevel = level;
    selectLevelFrom = from;
    selectDailyDay = 0;
}

void Config::RequestDaily(int day) {
    // RequestLevel sets the day to 0, so the day has to be stored after this call.
    RequestLevel(DailyRules::LevelOfDay(day), LevelFrom::Daily);
    selectDailyDay = day;
}

// Hands over the waiting request once. With none waiting, or on a second call, it falls back to
// the saved current level.
LevelRequest Config::TakeLevelRequest() {
    LevelRequest request{1, LevelFrom::CurrentLevel};
    if (isSelectLevel) {
        request = {currSelectLevel, selectLevelFrom, selectDailyDay};
    } else {
        GetCurrLevel(); // as stored: the play scene does not reload the saved state
        request.level = currLevel;
    }
    // Comes after the fields are copied, since it resets the source and the day. currSelectLevel
    // keeps its old value, which is not read again until a new request sets isSelectLevel.
    ClearLevelRequest();
    // Covers both paths, so the play scene gets a level that exists: 0 becomes 1, and anything
    // past the last becomes LEVEL_COUNT.
    request.level = std::clamp(request.level, 1, LEVEL_COUNT);
    return request;
}

void Config::ClearLevelRequest() {
    isSelectLevel = false;
    selectLevelFrom = LevelFrom::CurrentLevel;
    selectDailyDay = 0;
}

// Current level.

void Config::SetCurrLevel(int _currLevel) {
    // Winning the last level leaves it the current one: there is no level after it.
    if (_currLevel > LEVEL_COUNT) _currLevel = LEVEL_COUNT;
    // Progress only moves forward: with level 12 current, a call with 9 changes and saves nothing.
    // The comparison uses the level in memory, so GetCurrLevel must have loaded it first; from the
    // starting value of 1, a call with 5 would overwrite a saved 12.
    if (_currLevel <= currLevel) return;
    currLevel = _currLevel;
    WriteInt("CURR_LEVEL", _currLevel);
}

void Config::GetCurrLevel() {
    currLevel = ReadInt("CURR_LEVEL", 1, 1);
    if (currLevel > LEVEL_COUNT) {
        ReportOnce("CURR_LEVEL", "holds " + std::to_string(currLevel) + ", past the last level; using " +
                                     std::to_string(LEVEL_COUNT));
        // Corrects the level in memory only; the saved number stays as it was.
        currLevel = LEVEL_COUNT;
    }
}

// Tutorials.

void Config::SetTut_1_Finished() {
    WriteInt("tut_1", 1);
}
void Config::SetTut_2_Finished() {
    WriteInt("tut_2", 1);
}
void Config::SetTut_3_Finished() {
    WriteInt("tut_3", 1);
}
void Config::SetTut_4_Finished() {
    WriteInt("tut_4", 1);
}

bool Config::GetTut_1_Finished() {
    return ReadInt("tut_1", 0) == 1;
}
bool Config::GetTut_2_Finished() {
    return ReadInt("tut_2", 1) == 1;
}
bool Config::GetTut_3_Finished() {
    return ReadInt("tut_3", 0) == 1;
}
bool Config::GetTut_4_Finished() {
    return ReadInt("tut_4", 0) == 1;
}

// A tutorial shows only while its own level is running and its flag is not yet saved as finished.
// Outside a play scene RunningLevel gives 0, so all four checks are false.
bool Config::CheckTutorial_1() {
    return RunningLevel() == 1 && !GetTut_1_Finished();
}
bool Config::CheckTutorial_2() {
    return RunningLevel() == 2 && !GetTut_2_Finished();
}
bool Config::CheckTutorial_3() {
    return RunningLevel() == 3 && !GetTut_3_Finished();
}
bool Config::CheckTutorial_4() {
    return RunningLevel() == 4 && !GetTut_4_Finished();
}

void Config::SetTut_Finished(TUT tut) {
    // The text from NameOf is the save key, so changing it would make finished tutorials read as
    // unfinished.
    WriteInt(NameOf(tut), 1);
}
bool Config::GetTut_Finished(TUT tut) {
    return ReadInt(NameOf(tut), 0) == 1;
}

// Rating.

void Config::SetRate() {
    WriteInt("rate", 1);
}
bool Config::GetRate() {
    // A missing key, or any number but 1, reads as not rated.
    return ReadInt("rate", 0) == 1;
}
