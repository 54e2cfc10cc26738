#pragma once
// The names of the analytics rows in the store's event table (written by FirebaseManager, read by
// `tiletrio-levels report`).
namespace AnalyticsEvents {
constexpr const char* LEVEL_START = "level_start";
constexpr const char* LEVEL_WIN = "level_win";
constexpr const char* LEVEL_LOSE = "level_lose";
constexpr const char* SHOW_INTER = "show_inter";
constexpr const char* SHOW_REWARD = "show_reward";
constexpr const char* REWARDED = "rewarded";
constexpr const char* USE_POWERUP = "use_powerup";
constexpr const char* SHOW_WAY = "show_way"; // a lost deal's winning line watched
// The daily challenge: the argument is the day ("2027-01-05"; a catch-up adds " video" or " coins").
constexpr const char* DAILY_START = "daily_start";
constexpr const char* DAILY_WIN = "daily_win";
constexpr const char* DAILY_LOSE = "daily_lose";
constexpr const char* DAILY_CATCH_UP = "daily_catchup";
} // namespace AnalyticsEvents
