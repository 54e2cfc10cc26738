#include "state/DailyChallenge.h"

#include <algorithm>

namespace DailyRules {

namespace {
// Levels by figure, in the generator's order (rect, diamond, ellipse, ring, frame, cross, x, heart,
// triangle, hourglass, stripes, columns, checker, letter), from the band 230..420.
constexpr int kLevels[SHAPE_COUNT][LEVELS_PER_SHAPE] = {
    {230, 257, 297, 333, 373, 401}, {234, 258, 306, 345, 377, 408}, {247, 277, 313, 341, 389, 418},
    {243, 273, 312, 339, 384, 410}, {233, 254, 302, 343, 369, 415}, {244, 270, 303, 338, 368, 398},
    {236, 255, 300, 330, 371, 395}, {248, 275, 307, 340, 372, 393}, {239, 271, 310, 350, 382, 412},
    {235, 265, 299, 324, 374, 402}, {238, 263, 298, 344, 365, 414}, {232, 261, 308, 334, 370, 394},
    {237, 262, 296, 323, 367, 396}, {231, 266, 304, 325, 378, 397},
};

constexpr std::uint64_t kShapeSalt = 0x5348415045ULL; // "SHAPE"
constexpr std::uint64_t kLevelSalt = 0x4C4556454CULL; // "LEVEL"
constexpr std::uint64_t kDealSalt = 0x4445414CULL;    // "DEAL"

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The figures of a fortnight in an order of its own (a shuffle seeded by the fortnight).
std::vector<int> FortnightShapes(int block) {
    std::vector<int> order(SHAPE_COUNT);
    for (int i = 0; i < SHAPE_COUNT; ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::uint64_t state = Mix(kShapeSalt ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(block)));
    for (int i = SHAPE_COUNT - 1; i > 0; --i) {
        state = Mix(state);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(state % (i + 1))]);
    }
    return order;
}
} // namespace

std::uint64_t Mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int ShapeOfDay(int day) {
    // Every figure once a fortnight, so no figure two days running inside one; across the seam the
    // new fortnight's first two swap when its first is the last one's last (only those two move, so
    // the old fortnight's last is its own).
    const int block = FloorDiv(day, SHAPE_COUNT);
    const int at = day - block * SHAPE_COUNT;
    std::vector<int> order = FortnightShapes(block);
    if (order.front() == FortnightShapes(block - 1).back()) std::swap(order[0], order[1]);
    return order[static_cast<std::size_t>(at)];
}

int LevelOfShape(int shape, int index) {
    return kLevels[std::clamp(shape, 0, SHAPE_COUNT - 1)][std::clamp(index, 0, LEVELS_PER_SHAPE - 1)];
}

int LevelOfDay(int day) {
    const std::uint64_t pick = Mix(kLevelSalt ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(day)));
    return LevelOfShape(ShapeOfDay(day), static_cast<int>(pick % LEVELS_PER_SHAPE));
}

std::uint64_t DealSeed(int day) {
    return Mix(kDealSalt ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(day)));
}

int CoinsForStars(int stars) {
    switch (stars) {
    case 1:
        return 20;
    case 2:
        return 30;
    case 3:
        return 50;
    default:
        return 10;
    }
}

int StreakBonus(int streak) {
    switch (streak) {
    case 3:
        return 50;
    case 7:
        return 100;
    case 14:
        return 200;
    default:
        return 0;
    }
}

} // namespace DailyRules

DailyCalendar::DailyCalendar(DailyBook book, int today) : book_(std::move(book)), today_(today) {
    for (auto it = book_.wonStars.begin(); it != book_.wonStars.end();)
        if (it->first > today_) {
            ignored_.push_back(it->first);
            it = book_.wonStars.erase(it);
        } else {
            ++it;
        }
    // Catch-ups after today are left out of the days too, but still use their month's allowance.
    for (auto it = book_.catchUps.begin(); it != book_.catchUps.end();)
        if (*it > today_) {
            futureCatchUps_.push_back(*it);
            it = book_.catchUps.erase(it);
        } else {
            ++it;
        }
    // An install day after today is a clock set back too: the game was here already.
    if (book_.installDay > today_) book_.installDay = today_;
}

bool DailyCalendar::Won(int day) const {
    return book_.wonStars.count(day) > 0;
}

int DailyCalendar::StarsOf(int day) const {
    auto it = book_.wonStars.find(day);
    return it == book_.wonStars.end() ? 0 : it->second;
}

DailyDayState DailyCalendar::StateOf(int day) const {
    if (day > today_) return DailyDayState::Future;
    if (Won(day)) return DailyDayState::Won;
    if (day == today_) return DailyDayState::Today;
    if (day < book_.installDay) return DailyDayState::BeforeInstall;
    if (book_.catchUps.count(day)) return DailyDayState::CaughtUp;
    return DailyDayState::Missed;
}

bool DailyCalendar::Playable(int day) const {
    const DailyDayState s = StateOf(day);
    return s == DailyDayState::Today || s == DailyDayState::Won || s == DailyDayState::CaughtUp;
}

bool DailyCalendar::TakesWin(int day) const {
    return Playable(day) || (day == today_ - 1 && StateOf(day) == DailyDayState::Missed);
}

int DailyCalendar::StreakEndingAt(int day) const {
    int streak = 0;
    while (Won(day - streak))
        ++streak;
    return streak;
}

int DailyCalendar::Streak() const {
    return Won(today_) ? StreakEndingAt(today_) : StreakEndingAt(today_ - 1);
}

int DailyCalendar::CatchUpsUsed(int year, int month) const {
    const int first = Civil::DayNumber({year, month, 1});
    const int last = first + Civil::DaysInMonth(year, month) - 1;
    const auto inMonth = [&](int d) { return d >= first && d <= last; };
    return static_cast<int>(std::count_if(book_.catchUps.begin(), book_.catchUps.end(), inMonth) +
                            std::count_if(futureCatchUps_.begin(), futureCatchUps_.end(), inMonth));
}

int DailyCalendar::CatchUpsLeft() const {
    const CivilDate now = Civil::DateOf(today_);
    return std::max(0, DailyRules::CATCH_UPS_PER_MONTH - CatchUpsUsed(now.year, now.month));
}

bool DailyCalendar::CanCatchUp(int day) const {
    const CivilDate now = Civil::DateOf(today_);
    const CivilDate date = Civil::DateOf(day);
    return StateOf(day) == DailyDayState::Missed && date.year == now.year && date.month == now.month &&
           CatchUpsLeft() > 0;
}

bool DailyCalendar::MonthComplete(int year, int month) const {
    const int first = Civil::DayNumber({year, month, 1});
    const int days = Civil::DaysInMonth(year, month);
    for (int d = first; d < first + days; ++d)
        if (!Won(d)) return false;
    return days > 0;
}

std::vector<CivilDate> DailyCalendar::Trophies() const {
    std::vector<CivilDate> months;
    for (const auto& [day, stars] : book_.wonStars) {
        const CivilDate date = Civil::DateOf(day);
        if (date.day != 1) continue;
        if (MonthComplete(date.year, date.month)) months.push_back(date);
    }
    return months;
}

DailyPay DailyCalendar::PayFor(int day, int stars) const {
    DailyPay pay;
    if (Won(day) || !TakesWin(day)) return pay;
    pay.firstWin = true;
    pay.coins = DailyRules::CoinsForStars(stars);
    pay.streak = 1 + StreakEndingAt(day - 1);
    // A bonus is paid when the win makes its run reach a length for the first time: the run through
    // the day (days before and after it) reaches it and neither part it joins had. So filling a gap
    // pays no second bonus for a length either side had already paid.
    const int before = pay.streak - 1;
    int after = 0;
    while (Won(day + 1 + after))
        ++after;
    const int run = before + 1 + after;
    for (int length : {3, 7, 14})
        if (run >= length && before < length && after < length) pay.bonus += DailyRules::StreakBonus(length);
    const CivilDate date = Civil::DateOf(day);
    const int first = Civil::DayNumber({date.year, date.month, 1});
    pay.trophy = true;
    for (int d = first; d < first + Civil::DaysInMonth(date.year, date.month); ++d)
        pay.trophy = pay.trophy && (d == day || Won(d));
    return pay;
}
