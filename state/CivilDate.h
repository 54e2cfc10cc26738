#pragma once
// Calendar dates in whole integers: no time zone, locale or floating point, so every machine counts the
// same days. A day number counts days from 1970-01-01 (day 0).
#include <optional>
#include <string>

struct CivilDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..DaysInMonth
    bool operator==(const CivilDate& o) const { return year == o.year && month == o.month && day == o.day; }
};

namespace Civil {
bool IsLeapYear(int year);
// 28..31; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
// Days since 1970-01-01 (negative before it).
int DayNumber(const CivilDate& date);
CivilDate DateOf(int dayNumber);
// The date of day `dayOfYear` (1..366) of `year`.
CivilDate FromDayOfYear(int year, int dayOfYear);
// 0 for Monday .. 6 for Sunday.
int Weekday(int dayNumber);
// "2028-02-29"; ParseIso takes exactly that form (years 1970..9999) and refuses a day the month lacks.
std::string IsoText(const CivilDate& date);
std::optional<CivilDate> ParseIso(const std::string& text);
// The month's name in English ("February"), one of the game's messages: a label shows it translated.
const char* MonthName(int month);
} // namespace Civil
