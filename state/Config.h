#pragma once
// The whole player state, the game-wide settings and the shared enumerations, as static members.
//
// Every Set... writes its key to eng::Store::Current() and saves at once. The in-memory copies (currCoin,
// isSound, isMusic, currLevel, currDic_LevelStars) are filled by the Get... loads that the scene
// controllers run at scene start. Stored values the game never writes (wrong kind, unparsable text,
// negative counts) fall back to the key's default, with one "config" log line per bad value.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "state/DailyChallenge.h"
#include "state/LevelRequest.h"
#include "state/LevelStarTable.h"
#include "state/WallClock.h"

struct ConfigItemShopData;

class Config {
public:
    Config() = delete;

    // Enumerations: 32-bit values; static_cast converts to and from int, NameOf gives the value's name.
    enum class THEME_TYPE : std::int32_t { fruits = 0, test = 1 };
    enum class ITEM_TYPE : std::int32_t {
        ITEM_1 = 1,
        ITEM_2,
        ITEM_3,
        ITEM_4,
        ITEM_5,
        ITEM_6,
        ITEM_7,
        ITEM_8,
        ITEM_9,
        ITEM_10,
        ITEM_11,
        ITEM_12,
        ITEM_13,
        ITEM_14,
        ITEM_15,
        ITEM_16,
        ITEM_17,
        ITEM_18,
        ITEM_19,
        ITEM_20
    };
    enum class START_MOVE_TYPE : std::int32_t { TOP = 0, LEFT = 1, RIGHT = 2, BOTTOM = 3 };
    enum class ITEMTILE_STATE : std::int32_t {
        START = 0,
        START_TO_FLOOR = 1,
        FLOOR = 2,
        HOVER = 3,
        MOVE_TO_SLOT = 4,
        SLOT = 5
    };
    enum class GAME_STATE : std::int32_t {
        START = 0,
        PLAYING = 1,
        SHOP = 2,
        PAUSE = 3,
        END = 4,
        WIN = 5,
        LOSE = 6,
        REWARD = 7
    };
    enum class ITEMHELP_TYPE : std::int32_t { UNDO = 0, SUGGEST = 1, SHUFFLE = 2 };
    enum class SHOPITEM : std::int32_t { COIN = 0, UNDO = 1, SUGGEST = 2, SHUFFLE = 3 };
    enum class COUNTDOWN_TIME_TYPE : std::int32_t { END = 0 };
    enum class TUT : std::int32_t { TUT_NEXTLEVEL_LEVEL1 = 0, TUT_TOUCHSPIN_LEVEL5 = 1 };

    // The value's name ("fruits", "ITEM_7", "UNDO", "TUT_NEXTLEVEL_LEVEL1"); the decimal number for a
    // value without a name. Used for store keys and asset paths.
    static std::string NameOf(THEME_TYPE value);
    static std::string NameOf(ITEM_TYPE value);
    static std::string NameOf(START_MOVE_TYPE value);
    static std::string NameOf(ITEMTILE_STATE value);
    static std::string NameOf(GAME_STATE value);
    static std::string NameOf(ITEMHELP_TYPE value);
    static std::string NameOf(SHOPITEM value);
    static std::string NameOf(COUNTDOWN_TIME_TYPE value);
    static std::string NameOf(TUT value);

    // Static fields, in the design's order. Thread-local: a thread is one run of the game (the level
    // tool plays a game on each of its worker threads, each with its own engine).
    static thread_local THEME_TYPE currTheme;
    static thread_local std::vector<START_MOVE_TYPE> listStartMoveType;
    static thread_local GAME_STATE gameState;
    static thread_local eng::Event<int> OnChangeCoin; // the new balance
    // A power-up count changed (after its commit): screens showing counts read them again.
    static thread_local eng::Event<> OnChangeCount_ItemHelp;
    // The chest's star count changed (after its commit), or the save was read again.
    static thread_local eng::Event<> OnChangeChestCount;
    static thread_local int currCoin;
    static thread_local bool isSound;
    static thread_local bool isMusic;
    static thread_local int SPIN_PRICE;
    static thread_local eng::Event<> OnChangeSpin_LastTime;
    static thread_local int CHEST_STAR_MAX;
    static thread_local LevelStarTable currDic_LevelStars;
    // The pending level request (RequestLevel): there is one, its level, where it came from.
    static thread_local bool isSelectLevel;
    static thread_local int currSelectLevel;
    static thread_local LevelFrom selectLevelFrom;
    static thread_local int selectDailyDay; // the day of a Daily request
    static thread_local int currLevel;
    // The game's levels are 1 to LEVEL_COUNT.
    static constexpr int LEVEL_COUNT = 1000;
    static thread_local bool isShowTut2;
    static thread_local bool isShowTut3;
    static thread_local bool isShowTut4;
    static thread_local float AUTO_TIME_TO_SUGGEST_SHUFFLE; // seconds
    static thread_local int COIN_PRICE_ITEM;
    static thread_local int interstitialAd_countPause; // pause popups opened this run

    // Where "now" comes from for GetTimeStamp and GetCurrDayTime; tests put a fixed clock here.
    static thread_local WallClock wallClock;
    // The level of the running game, for CheckTutorial_1..4; the play scene controller sets it while it
    // exists. The default (no game running) returns 0, so no tutorial is due.
    static thread_local std::function<int()> runningGameLevel;

    // Coins.
    // Stores "coin", saves, sets currCoin, then raises OnChangeCoin(coinValue). No bound. Within an
    // intent, the event waits for its commit.
    static void SetCoin(int coinValue);
    // The stored "coin" (default 100); does not touch currCoin.
    static int GetCoin();

    // Power-ups.
    // Stores count under the value's name ("UNDO", "SUGGEST", "SHUFFLE"), saves, then raises
    // OnChangeCount_ItemHelp (within an intent, after its commit). No bound.
    static void SetCount_ItemHelp(ITEMHELP_TYPE itemHelpType, int count);
    // The stored count; default 3 for UNDO, 4 for SUGGEST and SHUFFLE.
    static int GetCount_ItemHelp(ITEMHELP_TYPE itemHelpType);
    // UNDO → UNDO, SUGGEST → SUGGEST, anything else → SHUFFLE.
    static SHOPITEM ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE itemHelpType);
    // Grants the goods of an offer or reward (never takes the price): coins or power-up units.
    static void BuySucces_ItemShop(const ConfigItemShopData& itemShopData);

    // Intents: each player action is one commit of the store (all of it or none of it is on disk after
    // a kill), made of the Set... writes above; the change events follow the commit. Coin sums go
    // through Coins::Add.
    // A purchase: takes `price` coins and grants the goods. False, and nothing written, when currCoin
    // is short.
    static bool Spend(int price, const std::vector<ConfigItemShopData>& grants);
    // A price with no goods (a paid revive). An overload, since the record is only declared here.
    static bool Spend(int price);
    // Coins earned (a won level's claim).
    static void Earn(int coins);
    // Rewards without a price (a prize, the chest, a video's coins).
    static void Grant(const std::vector<ConfigItemShopData>& rewards);
    // The daily free coins with today's claim; false (nothing written) when taken today already.
    static bool ClaimDaily_FreeCoin(const ConfigItemShopData& reward);
    // One of today's video claims with its coins; false when none is left.
    static bool ClaimDaily_VideoCoin(const ConfigItemShopData& reward);
    // A new local day's video claims: the day and `count` claims.
    static void RenewDaily_VideoCoin(int count);
    // A full chest's rewards and the stars they cost (CHEST_STAR_MAX, never below none); its kept
    // roll ("CHEST_ROLL") goes with them.
    static void OpenChest(const std::vector<ConfigItemShopData>& rewards);
    // A won level: its stars (the better of old and new), the chest's share of the stars gained over
    // the level's best (never below an empty chest) and the next level unlocked. Returns the stars
    // gained, negative for a worse replay.
    static int WinLevel(int level, int stars);
    // Uses one power-up; false (nothing written) when none is owned.
    static bool UsePowerUp(ITEMHELP_TYPE type);
    // A spin of the wheel: its price (0 for the spin by video), the wheel's timer and the prize. The
    // prize's coins stay out of currCoin, the balance on screen, until the player collects it
    // (RevealPrize). False, and nothing written, when currCoin is short.
    static bool Spin(int price, const ConfigItemShopData& prize);
    static void RevealPrize();
    // Coins of a spin's prize stored but not yet collected on screen.
    static thread_local int prizeCoinsHeld;
    // The intent being committed, "" for a single write (the store's journal names it).
    static const char* CommittingIntent();

    // Sound settings.
    // Sets isSound, stores "sound" 1/0 and saves; starts or stops nothing.
    static void SetSound(bool _isSound);
    // Sets isMusic, stores "music" 1/0 and saves; starts or stops nothing.
    static void SetMusic(bool _isMusic);
    // isSound = stored "sound" (default 1) == 1.
    static void GetSound();
    // isMusic = stored "music" (default 1) == 1.
    static void GetMusic();

    // Time.
    // Whole seconds since 2020-01-01 00:00:00 UTC.
    static std::int64_t GetTimeStamp();
    // Today's local date as year × 10000 + day of the year (1..366).
    static int GetCurrDayTime();
    // Seconds as "HH:MM:SS", each part at least two digits (3725 → "01:02:05", 360000 → "100:00:00").
    static std::string FormatTime(int time);

    // Prize wheel timer.
    // Stores "spin_lastTime" = GetTimeStamp() as decimal text, saves, raises OnChangeSpin_LastTime.
    static void SetSpin_LastTime();
    // The stored "spin_lastTime" (default "0") as a time stamp in seconds.
    static std::int64_t GetSpinLastTime();
    // True when more than 86 400 s have passed since the last spin.
    static bool CheckSpinAvaiable();

    // Star chest.
    // Stores "chest_countStar" = min(_countStar, CHEST_STAR_MAX) and saves.
    static void SetChestCountStar(int _countStar);
    // The stored chest count (default 0).
    static int GetChestCountStar();
    // The full chest's rolled rewards, kept under "CHEST_ROLL" from its first opening until OpenChest
    // pays them, so closing and reopening (also after a restart) cannot fish for a better roll. The
    // value is JSON, one [SHOPITEM number, units] pair per reward: "[[0,73],[2,2]]".
    static void SetChestRoll(const std::vector<ConfigItemShopData>& rewards);
    // The kept roll; empty when there is none, or (logged once) when the value is damaged.
    static std::vector<ConfigItemShopData> GetChestRoll();

    // Level stars.
    // Keeps the better of the old and new stars of level, then stores the whole table as "levelStar".
    static void SetLevelStar(int level, int star);
    // Reloads currDic_LevelStars from "levelStar" (bad elements are skipped).
    static void GetLevelStar();
    // Stars recorded for level, 0 when none.
    static int LevelStar(int level);
    // Sum of the stars of every level.
    static int GetCountStars();

    // The level to play next. RequestLevel hands one to the next play scene; TakeLevelRequest (the play
    // scene, once) returns it, within 1..LEVEL_COUNT, and clears it; without one, the stored current
    // level (GetCurrLevel).
    static void RequestLevel(int level, LevelFrom from);
    // A day of the daily challenge: its level (DailyRules::LevelOfDay), from Daily, with the day.
    static void RequestDaily(int day);
    static LevelRequest TakeLevelRequest();
    static void ClearLevelRequest();

    // Current level.
    // Raises currLevel and "CURR_LEVEL" to _currLevel (at most LEVEL_COUNT) when it is higher;
    // otherwise does nothing.
    static void SetCurrLevel(int _currLevel);
    // currLevel = stored "CURR_LEVEL" (default 1; above LEVEL_COUNT, logged and LEVEL_COUNT).
    static void GetCurrLevel();

    // Tutorials.
    static void SetTut_1_Finished();
    static void SetTut_2_Finished();
    static void SetTut_3_Finished();
    static void SetTut_4_Finished();
    // Stored "tut_N" == 1; the default is 0 except for tutorial 2, whose default is 1.
    static bool GetTut_1_Finished();
    static bool GetTut_2_Finished();
    static bool GetTut_3_Finished();
    static bool GetTut_4_Finished();
    // Tutorial N is due: the running game's level is N and tutorial N is not finished.
    static bool CheckTutorial_1();
    static bool CheckTutorial_2();
    static bool CheckTutorial_3();
    static bool CheckTutorial_4();
    // Stores the guide's name (e.g. "TUT_NEXTLEVEL_LEVEL1") = 1 and saves.
    static void SetTut_Finished(TUT tut);
    // The guide's stored value (default 0) == 1.
    static bool GetTut_Finished(TUT tut);

    // Picture set of the tiles (the settings' "Clear pictures").
    // Sets currTheme, stores "theme" (the value's number) and saves; boards built afterwards use it.
    static void SetTheme(THEME_TYPE theme);
    // currTheme = stored "theme" (default fruits; an unknown number reads as fruits).
    static void GetTheme();

    // "Always winnable deals": a level's deal that the solver proves unwinnable is drawn again.
    // Stores "fairDeals" 1/0 and saves.
    static void SetFairDeals(bool on);
    // Stored "fairDeals" (default 1) == 1.
    static bool GetFairDeals();

    // "Reduce motion": decorations stand still, big flights are quick. Stores "reduceMotion" 1/0, saves
    // and applies it.
    static void SetReduceMotion(bool on);
    // Stored "reduceMotion"; until it is stored, whether the system asks for less motion.
    static bool GetReduceMotion();
    // "Large text": every label one step larger. Stores "largeText" 1/0, saves and applies it.
    static void SetLargeText(bool on);
    // Stored "largeText" (default 0) == 1.
    static bool GetLargeText();
    // Hands both stored settings to the toolkit (the saved state is read).
    static void ApplyComfort();
    // The language (engine/lang.h). Stores "language" (a code of eng::Lang::Languages(); "" follows
    // the system) and shows it at once.
    static void SetLanguage(const std::string& code);
    // The stored choice; "" when none, or when the stored value is not one of ours (logged).
    static std::string GetLanguage();
    // Shows the language of the run: languageForRun, else the stored choice, else the system's.
    static void ApplyLanguage();
    static thread_local std::string systemLanguage; // the platform's preference, set by the program
    static thread_local std::string languageForRun; // --lang: wins over the stored choice this run

    // Rating.
    // Stores "rate" = 1 and saves.
    static void SetRate();
    // Stored "rate" (default 0) == 1.
    static bool GetRate();

    // Daily allowances (day numbers, see GetCurrDayTime).
    static void SetDaily_FreeCoin();
    static int GetDaily_FreeCoin();
    // True when a new local day has begun since the free coins were taken.
    static bool CheckDaily_FreeCoin();
    static void SetDaily_VideoCoin();
    static int GetDaily_VideoCoin();
    // True when a new local day has begun since the video-coin allowance was renewed.
    static bool CheckDaily_VideoCoin();
    // Video-coin claims left today (default 10).
    static int GetDaily_VideoCoin_Count();
    static void SetDaily_VideoCoin_Count(int count);
    // Uses up one claim; with none left it stores nothing.
    static void SetDaily_VideoCoin_AddCount();
    // Stores "daily_freerevive" = today's day number and saves.
    static void SetDaily_FreeRevive();
    // Always true: the revive by video is offered every time.
    static bool CheckDaily_FreeRevive();

    // Daily challenge (state/DailyChallenge.h); days are day numbers (state/CivilDate.h).
    // Today's local date as a day number.
    static int GetToday();
    // The stored book: "daily_won" ({"2027-01-05": 3, ...}), "daily_catchups" (["2027-01-03", ...]) and
    // "install_day" ("2027-01-05"). A damaged value or entry is logged once and left out.
    static DailyBook GetDailyBook();
    // The book as of today; won days after today (a clock set back) are logged once and left out.
    static DailyCalendar GetDailyCalendar();
    // Stores today as "install_day" when none is stored (with the first win, daily game or opening of
    // the calendar): a save from before the daily challenge starts its calendar on the first day it is
    // played with this version. Until then the install day reads as today.
    static void EnsureInstallDay();
    // Intents. A won daily game: the day's stars (the better of old and new) and, on its first win, the
    // coins by stars and the streak bonus, in one commit. Nothing for a day that is not playable.
    static DailyPay WinDaily(int day, int stars);
    // A missed day opened for `price` coins (0 after a video), in one commit; false, and nothing
    // written, when the day cannot be caught up or currCoin is short.
    static bool CatchUpDaily(int day, int price);

    // Publishes the state under "config.*" names for the harness's dump.
    static void RegisterNamedValues();
    // Restores every static field to its value at program start, removes every event listener,
    // puts back the system clock and forgets which bad values were logged. The store is left alone.
    static void ResetForTests();
};
