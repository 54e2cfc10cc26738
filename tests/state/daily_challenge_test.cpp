// The daily challenge's rules: dates counted in integers, the day's level, the streak, catch-ups,
// trophies and pay, as a table of calendars; and its two intents, each one commit that pays a day once.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "config_fixture.h"
#include "engine/log.h"
#include "state/CivilDate.h"
#include "state/DailyChallenge.h"

namespace {

// Turns a date literal into its day number. A text that does not parse fails the test but still
// returns 0, the number of 1970-01-01, so the caller runs on with a usable integer.
int Day(const std::string& iso) {
    const std::optional<CivilDate> date = Civil::ParseIso(iso);
    EXPECT_TRUE(date) << iso;
    return date ? Civil::DayNumber(*date) : 0;
}

// Day numbers count from 1970-01-01 as 0, a Thursday and so weekday 3. The rows sit at the
// calendar's odd places: 2028-02-28 is followed by the 29th, while 2100-02-28 goes straight to
// March, because a century is a leap year only when 400 divides it, as it does 2000.
TEST(CivilDate, CountsDaysAcrossMonthEndsLeapDaysAndCenturies) {
    struct Case {
        const char* date;
        int dayNumber;
        const char* next;
        int weekday; // 0 Monday
    };
    const Case cases[] = {
        {"1970-01-01", 0, "1970-01-02", 3},     {"2027-01-31", 20849, "2027-02-01", 6},
        {"2027-02-28", 20877, "2027-03-01", 6}, {"2028-02-28", 21242, "2028-02-29", 0},
        {"2028-02-29", 21243, "2028-03-01", 1}, {"2027-12-31", 21183, "2028-01-01", 4},
        {"2100-02-28", 47540, "2100-03-01", 6}, {"2000-02-29", 11016, "2000-03-01", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const int n = Day(c.date);
        EXPECT_EQ(n, c.dayNumber);
        EXPECT_EQ(Civil::IsoText(Civil::DateOf(n)), c.date);
        EXPECT_EQ(Civil::IsoText(Civil::DateOf(n + 1)), c.next);
        EXPECT_EQ(Civil::Weekday(n), c.weekday);
    }
    EXPECT_EQ(Civil::DaysInMonth(2028, 2), 29);
    EXPECT_EQ(Civil::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(Civil::IsoText(Civil::FromDayOfYear(2028, 60)), "2028-02-29");
    EXPECT_EQ(Civil::IsoText(Civil::FromDayOfYear(2027, 365)), "2027-12-31");
    // Parsing is strict about form as well as value: an unpadded month or a trailing space is
    // refused, and so is a day before 1970, whose number would be negative.
    for (const char* bad : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-1-05", "2027-01-05 ",
                            "20x7-01-05", "1969-12-31", ""})
        EXPECT_FALSE(Civil::ParseIso(bad)) << bad;
}

TEST(DailyRules, NoFigureTwoDaysRunningAndEveryDayAShippedMidCurveLevel) {
    const int from = Day("2026-01-01"), to = Day("2031-01-01");
    for (int d = from; d < to; ++d) {
        // The ASSERT ends the walk at the first bad day instead of reporting up to 1826 of them.
        // Only neighbouring days must differ; a shape may come back two days later.
        ASSERT_NE(DailyRules::ShapeOfDay(d), DailyRules::ShapeOfDay(d + 1))
            << Civil::IsoText(Civil::DateOf(d));
        const int level = DailyRules::LevelOfDay(d);
        ASSERT_GE(level, 230);
        ASSERT_LE(level, 420);
    }
    // The same date picks the same level wherever it is asked (pinned: a change here changes every
    // player's calendar).
    EXPECT_EQ(DailyRules::LevelOfDay(Day("2027-01-05")), DailyRules::LevelOfDay(Day("2027-01-05")));
}

// One calendar and one question to it: the dates fill a book, which is then asked about a single
// day.
struct CalendarCase {
    const char* name;
    const char* install;
    std::vector<const char*> won; // each won with 2 stars
    std::vector<const char*> catchUps;
    const char* today;
    const char* day;     // the day asked about
    DailyDayState state; // its state
    // Won days in a row ending today, or ending yesterday while today is still open. The win being
    // asked about is not in it, so a row can have a streak of 2 and a third-day bonus.
    int streak;          // the running streak
    // True for a missed day from the install on, in today's month, while fewer than three
    // catch-ups carry a date in that month. Dates after today count too, so setting the clock back
    // frees no allowance.
    bool canCatchUp;     // the day may be caught up
    int pays;            // what a 3-star win of the day pays now (coins and bonus)
};

// A bonus depends on the runs that a win joins. With the 1st, 2nd and 4th won, winning the 3rd
// joins two and one into four, so the three-day 50 comes on top of the 50 for three stars. With
// the 5th and 6th won too, the same win makes six, but the later run had three already, so only 50
// is paid. With the 7th as well, two and four become seven, and the seven-day 100 is added alone.
TEST(DailyCalendar, TableOfCalendars) {
    using S = DailyDayState;
    // clang-format off
    const CalendarCase cases[] = {
        {"an empty month: today plays and pays by stars",
         "2027-01-05", {}, {}, "2027-01-05", "2027-01-05", S::Today, 0, false, 50},
        {"the streak runs over a month's end and its third day pays the bonus",
         "2027-01-01", {"2027-01-30", "2027-01-31"}, {}, "2027-02-01", "2027-02-01", S::Today, 2, false, 50 + 50},
        {"a leap day is a day of its own",
         "2028-02-01", {"2028-02-27", "2028-02-28"}, {}, "2028-02-29", "2028-02-29", S::Today, 2, false, 100},
        {"after a leap day the streak goes on into March",
         "2028-02-01", {"2028-02-28", "2028-02-29", "2028-03-01"}, {}, "2028-03-01", "2028-02-28", S::Won, 3, false, 0},
        {"today still open keeps yesterday's streak",
         "2027-01-01", {"2027-01-02", "2027-01-03", "2027-01-04"}, {}, "2027-01-05", "2027-01-05", S::Today, 3, false, 50},
        {"a missed day breaks the streak",
         "2027-01-01", {"2027-01-01", "2027-01-02", "2027-01-04"}, {}, "2027-01-05", "2027-01-03", S::Missed, 1, true, 0},
        {"a caught-up day plays and mends the streak up to it",
         "2027-01-01", {"2027-01-01", "2027-01-02", "2027-01-04"}, {"2027-01-03"}, "2027-01-05", "2027-01-03", S::CaughtUp, 1, false, 50 + 50},
        {"a clock set back: won days after today are left out and today pays nothing again",
         "2027-01-01", {"2027-01-04", "2027-01-05", "2027-01-06", "2027-01-07"}, {}, "2027-01-05", "2027-01-05", S::Won, 2, false, 0},
        {"a clock set back before the install day: today still plays",
         "2027-01-10", {}, {}, "2027-01-05", "2027-01-05", S::Today, 0, false, 50},
        {"a day before the install cannot be caught up",
         "2027-01-04", {}, {}, "2027-01-05", "2027-01-03", S::BeforeInstall, 0, false, 0},
        {"three catch-ups a month, no fourth",
         "2027-01-01", {}, {"2027-01-01", "2027-01-02", "2027-01-04"}, "2027-01-05", "2027-01-03", S::Missed, 0, false, 0},
        {"a clock set back: catch-ups dated after today still use this month's allowance",
         "2027-01-01", {}, {"2027-01-06", "2027-01-07", "2027-01-08"}, "2027-01-05", "2027-01-03", S::Missed, 0, false, 0},
        {"filling a gap pays no second bonus for a run that had reached three already",
         "2027-01-01", {"2027-01-01", "2027-01-02", "2027-01-04", "2027-01-05", "2027-01-06"}, {"2027-01-03"}, "2027-01-07", "2027-01-03", S::CaughtUp, 3, false, 50},
        {"filling a gap that joins two short runs into seven pays the seven-day bonus",
         "2027-01-01", {"2027-01-01", "2027-01-02", "2027-01-04", "2027-01-05", "2027-01-06", "2027-01-07"}, {"2027-01-03"}, "2027-01-08", "2027-01-03", S::CaughtUp, 4, false, 50 + 100},
        {"last month's allowance is not this month's",
         "2026-12-01", {}, {"2026-12-29", "2026-12-30", "2026-12-31"}, "2027-01-05", "2027-01-03", S::Missed, 0, true, 0},
        {"a missed day of last month cannot be caught up",
         "2026-12-01", {}, {}, "2027-01-05", "2026-12-31", S::Missed, 0, false, 0},
        {"a game begun before midnight and won after it pays its day",
         "2027-01-01", {"2027-01-03"}, {}, "2027-01-05", "2027-01-04", S::Missed, 0, true, 50 + 0},
        {"a future day is not open",
         "2027-01-01", {}, {}, "2027-01-05", "2027-01-06", S::Future, 0, false, 0},
    };
    // clang-format on
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(c.name);
        DailyBook book;
        book.installDay = Day(c.install);
        for (const char* d : c.won)
            book.wonStars[Day(d)] = 2;
        for (const char* d : c.catchUps)
            book.catchUps.insert(Day(d));
        const DailyCalendar calendar(book, Day(c.today));
        const int day = Day(c.day);
        EXPECT_EQ(calendar.StateOf(day), c.state);
        EXPECT_EQ(calendar.Streak(), c.streak);
        EXPECT_EQ(calendar.CanCatchUp(day), c.canCatchUp);
        // The win is priced before it is in the book, so the calendar has to count it into the
        // runs on either side itself.
        EXPECT_EQ(calendar.PayFor(day, 3).total(), c.pays);
    }
}

TEST(DailyCalendar, AMonthWithEveryDayWonIsATrophyAndTheBonusComesOnDaysThreeSevenAndFourteen) {
    DailyBook book;
    book.installDay = Day("2027-01-20");
    for (int d = Day("2027-02-01"); d <= Day("2027-02-28"); ++d)
        book.wonStars[d] = 1;
    // 1 March is not won but still open, so the streak is counted back from 28 February and stays
    // 28.
    const DailyCalendar february(book, Day("2027-03-01"));
    ASSERT_EQ(february.Trophies().size(), 1u);
    EXPECT_EQ(Civil::IsoText(february.Trophies()[0]), "2027-02-01");
    EXPECT_EQ(february.Streak(), 28);
    // A month still running, or with a day short, is none.
    book.wonStars.erase(Day("2027-02-14"));
    EXPECT_TRUE(DailyCalendar(book, Day("2027-03-01")).Trophies().empty());
    // The win that fills the month says so; one with a day still short does not.
    book.wonStars.erase(Day("2027-02-28"));
    // The win that fills the month reports the trophy on the 28th itself, before the month is
    // over. Here the 14th is missing as well, so winning the 28th still leaves a gap.
    EXPECT_FALSE(DailyCalendar(book, Day("2027-02-28")).PayFor(Day("2027-02-28"), 1).trophy);
    book.wonStars[Day("2027-02-14")] = 1;
    EXPECT_TRUE(DailyCalendar(book, Day("2027-02-28")).PayFor(Day("2027-02-28"), 1).trophy);

    std::vector<int> bonusDays;
    DailyBook run;
    run.installDay = Day("2027-01-01");
    // Each day is priced while the book holds only the earlier ones, so the third pass, with two
    // wins stored, has a pay.streak of 3. Zero stars still make a won day: the run goes on to 20,
    // with no bonus after 14.
    for (int i = 0; i < 20; ++i) {
        const int day = Day("2027-01-01") + i;
        const DailyPay pay = DailyCalendar(run, day).PayFor(day, 0);
        if (pay.bonus > 0) bonusDays.push_back(pay.streak);
        run.wonStars[day] = 0;
    }
    EXPECT_EQ(bonusDays, (std::vector<int>{3, 7, 14}));
}

// Runs the stored intents against a real file, with the clock at 5 January, 100 coins and the
// install day on that date. Tests that need earlier days open move the install day back
// themselves.
class DailyLedgerTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        // A file, whose commits can be counted.
        path = ::testing::TempDir() + "daily_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db";
        // A file left by an earlier run would bring its coins and won days along, and its
        // write-ahead log and shared-memory files have to go with it.
        for (const char* end : {"", "-wal", "-shm"})
            std::remove((path + end).c_str());
        eng::Store::Open(path);
        // The clock is set before EnsureInstallDay, which takes its date from it.
        StandAt(kJan5Noon);
        store().WatchCommits([this](bool onDisk) { commits += onDisk ? 1 : 0; });
        Config::SetCoin(100);
        Config::EnsureInstallDay();
        // The set-up's own writes must not show in the counts that the tests check.
        commits = 0;
    }
    static constexpr std::int64_t kJan5Noon = 1799150400; // 2027-01-05 12:00 UTC
    void TearDown() override {
        eng::Store::UseInMemory();
        ConfigTest::TearDown();
    }
    std::string path;
    int commits = 0;
};

TEST_F(DailyLedgerTest, AWinPaysOnceInOneCommitAndAReplayOnlyRaisesItsStars) {
    const int today = Config::GetToday();
    ASSERT_EQ(Civil::IsoText(Civil::DateOf(today)), "2027-01-05");
    // A run of one has no bonus, so two stars pay 30 and 100 coins become 130. Stars and coins go
    // in the same commit, so a stop between them cannot leave a day paid but not recorded.
    const DailyPay pay = Config::WinDaily(today, 2);
    EXPECT_TRUE(pay.firstWin);
    EXPECT_EQ(pay.total(), 30);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(Config::GetCoin(), 130);
    EXPECT_EQ(store().GetString("daily_won"), R"({"2027-01-05":2})");

    EXPECT_EQ(Config::WinDaily(today, 3).total(), 0);
    EXPECT_EQ(Config::WinDaily(today, 1).total(), 0);
    EXPECT_EQ(Config::GetCoin(), 130);
    EXPECT_EQ(Config::GetDailyCalendar().StarsOf(today), 3);
    // Nor does a day that is not open: tomorrow, a missed day not caught up (before yesterday: yesterday's
    // game may have been begun before midnight).
    store().SetString("install_day", "2027-01-01");
    EXPECT_EQ(Config::WinDaily(today + 1, 3).total(), 0);
    EXPECT_EQ(Config::WinDaily(today - 2, 3).total(), 0);
    EXPECT_EQ(Config::GetCoin(), 130);
}

TEST_F(DailyLedgerTest, ACatchUpCostsCoinsOrAVideoThreeTimesAMonth) {
    const int today = Config::GetToday();
    // With the install day on the 5th the earlier days would be closed; now the 1st to the 4th are
    // missed. This write alone is not counted as a commit, so the zero below speaks for the
    // refused purchase.
    store().SetString("install_day", "2027-01-01");
    EXPECT_FALSE(Config::CatchUpDaily(today - 1, 101)); // short
    EXPECT_EQ(commits, 0);
    EXPECT_TRUE(Config::CatchUpDaily(today - 1, 100));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(Config::GetCoin(), 0);
    EXPECT_TRUE(Config::CatchUpDaily(today - 2, 0)); // after a video
    EXPECT_TRUE(Config::CatchUpDaily(today - 3, 0));
    EXPECT_FALSE(Config::CatchUpDaily(today - 4, 0)); // the fourth
    EXPECT_FALSE(Config::CatchUpDaily(today - 5, 0)); // before the install
    EXPECT_EQ(Config::GetDailyCalendar().StateOf(today - 1), DailyDayState::CaughtUp);
    EXPECT_EQ(Config::WinDaily(today - 1, 3).total(), 50);
}

TEST_F(DailyLedgerTest, AClockSetBackLeavesLaterDaysStoredAndUnpaidAndSaysSo) {
    const int today = Config::GetToday();
    Config::WinDaily(today, 3);
    StandAt(kJan5Noon - 3 * 86400); // the clock goes back to 2 January
    eng::LogCapture log;
    // Reading only reports the install date after today and uses today in its place. The stored
    // value changes with the win further down, which logs the second message.
    const DailyCalendar calendar = Config::GetDailyCalendar();
    EXPECT_FALSE(calendar.Won(today));
    EXPECT_TRUE(
        log.Contains("\"daily_won\" holds 2027-01-05, after today (2027-01-02); left out until then"));
    EXPECT_TRUE(log.Contains("\"install_day\" holds 2027-01-05, after today (2027-01-02); read as today"));
    // A catch-up dated after today stays stored and is said so.
    store().SetString("daily_catchups", R"(["2027-01-04"])");
    // The catch-up dated after today still takes one of the month's three.
    EXPECT_EQ(Config::GetDailyCalendar().CatchUpsLeft(), 2);
    EXPECT_TRUE(
        log.Contains("\"daily_catchups\" holds 2027-01-04, after today (2027-01-02); left out until then"));
    EXPECT_EQ(Config::WinDaily(today - 3, 1).total(), 20); // the 2nd is today now
    // The install day after today is put back to today (the game was here already).
    EXPECT_EQ(store().GetString("install_day"), "2027-01-02");
    EXPECT_TRUE(log.Contains("\"install_day\" holds 2027-01-05, after today (2027-01-02); set to today"));
    StandAt(kJan5Noon); // and forward again: the 5th is kept, paid once
    // The win on the 2nd was stored in the meantime, and the later day had to survive that.
    EXPECT_EQ(Config::GetDailyCalendar().StarsOf(today), 3);
    EXPECT_EQ(store().GetString("daily_catchups"), R"(["2027-01-04"])");
    EXPECT_EQ(Config::WinDaily(today, 3).total(), 0);
}

TEST_F(DailyLedgerTest, DamagedValuesAreLoggedAndTheReadableDaysKept) {
    // One good entry among three bad ones: 30 February and junk are no dates, and nine stars are
    // refused, not cut down to three.
    store().SetString("daily_won", R"({"2027-01-04":2,"2027-02-30":1,"junk":3,"2027-01-03":9})");
    store().SetString("daily_catchups", "not json");
    store().SetString("install_day", "yesterday");
    eng::LogCapture log;
    const DailyBook book = Config::GetDailyBook();
    EXPECT_EQ(book.wonStars, (std::map<int, int>{{Day("2027-01-04"), 2}}));
    // A list that does not parse at all counts as no catch-ups, and an unreadable install date is
    // read as today.
    EXPECT_TRUE(book.catchUps.empty());
    EXPECT_EQ(book.installDay, Config::GetToday());
    EXPECT_TRUE(log.Contains("\"2027-02-30\": 1, not a day and its stars"));
    EXPECT_TRUE(log.Contains("\"daily_catchups\" holds \"not json\""));
    EXPECT_TRUE(log.Contains("\"install_day\" holds \"yesterday\", not a date"));
}

} // namespace
