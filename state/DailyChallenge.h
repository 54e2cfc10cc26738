#pragma once
// The daily challenge's rules as plain data: which level a date plays and the seed of its deal, what a
// won day pays, the streak, the catch-ups a month allows and the monthly trophies. No engine object and
// no clock: "today" is handed in as a day number (state/CivilDate.h), so every machine and every test
// counts the same days.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "state/CivilDate.h"

// What the save holds about the daily challenge.
struct DailyBook {
    std::map<int, int> wonStars; // won days (day numbers) and their best stars; a won day has been paid
    std::set<int> catchUps;      // missed days opened for a video or coins
    int installDay = 0;          // the first day the game ran with the daily challenge
};

enum class DailyDayState {
    BeforeInstall, // the game was not there yet: cannot be caught up
    Future,        // not yet
    Today,         // open to play
    Won,           // done, with its stars; may be played again for nothing
    CaughtUp,      // a missed day opened by a catch-up, not won yet
    Missed,        // a past day not played; may be caught up
};

// What a win of a day pays.
struct DailyPay {
    bool firstWin = false; // the day had not been won: it is paid now
    int coins = 0;         // by stars
    int bonus = 0;         // streak bonus
    int streak = 0;        // the streak ending at the day, the day included
    bool trophy = false;   // the day was the last of its month still to win: the month's trophy
    int total() const { return coins + bonus; }
};

namespace DailyRules {
constexpr int CATCH_UPS_PER_MONTH = 3;
constexpr int CATCH_UP_PRICE = 100; // coins, when no video is offered or wanted

// The levels a day may play: mid-curve (the bot wins about four deals in five), in the generator's
// figures (tools/leveltool/level_shapes.h), six levels of each.
constexpr int SHAPE_COUNT = 14;
constexpr int LEVELS_PER_SHAPE = 6;
int ShapeOfDay(int day);
int LevelOfDay(int day);
// The index-th level (0..LEVELS_PER_SHAPE-1) of a figure.
int LevelOfShape(int shape, int index);
// The seed of the day's deal (board/DailyDeal draws with it).
std::uint64_t DealSeed(int day);
// A well-mixed 64 bits from 64 (the splitmix finaliser); DailyDeal's draws use it too.
std::uint64_t Mix(std::uint64_t value);

int CoinsForStars(int stars);
// The bonus for a streak of exactly 3, 7 or 14 days; 0 otherwise (PayFor says when a win earns it).
int StreakBonus(int streak);
} // namespace DailyRules

// The book seen from a given today. Won days after today (a clock set back) are left out of every
// answer, kept in the book, and listed by IgnoredFutureDays so the caller can log them.
class DailyCalendar {
public:
    DailyCalendar(DailyBook book, int today);

    int today() const { return today_; }
    const DailyBook& book() const { return book_; }
    DailyDayState StateOf(int day) const;
    // Today, a won day (again, for nothing) or a caught-up day.
    bool Playable(int day) const;
    // A win of `day` counts: a playable day, or yesterday (a game begun before midnight, won after).
    bool TakesWin(int day) const;
    bool Won(int day) const;
    int StarsOf(int day) const; // 0 when not won
    // Consecutive won days ending at `day` (0 when it is not won).
    int StreakEndingAt(int day) const;
    // The running streak: ending today, or yesterday while today is still open.
    int Streak() const;
    int CatchUpsUsed(int year, int month) const;
    int CatchUpsLeft() const; // in today's month
    // A missed day of today's month, with the allowance not used up.
    bool CanCatchUp(int day) const;
    // Every day of the month won (so never a month still running).
    bool MonthComplete(int year, int month) const;
    // The first day of each complete month, oldest first.
    std::vector<CivilDate> Trophies() const;
    // What a win of `day` with `stars` pays now: nothing for a day won before or one that takes no win.
    DailyPay PayFor(int day, int stars) const;
    const std::vector<int>& IgnoredFutureDays() const { return ignored_; }
    // Catch-ups after today: left out like won days, yet counted in their month's allowance.
    const std::vector<int>& IgnoredFutureCatchUps() const { return futureCatchUps_; }

private:
    DailyBook book_;
    int today_;
    std::vector<int> ignored_;
    std::vector<int> futureCatchUps_;
};
