/*
 * Converts between dates, day numbers and ISO text. DayNumber and DateOf are inverses and carry
 * the calendar arithmetic; FromDayOfYear goes through both. DayNumber takes its month and day as
 * given, so text from outside should come through ParseIso, which checks them.
 */
#include "state/CivilDate.h"

#include <cstdio>

#include "engine/lang.h"

namespace Civil {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from civil and back in the proleptic Gregorian calendar, counted in eras of 400 years (146097
// days) from 0000-03-01, so a leap day ends its year.
int DayNumber(const CivilDate& date) {
    // January and February belong to the year before. For 1970-01-01, y is 1969, era 4, yearOfEra
    // 369, dayOfYear 306 and dayOfEra 135080; 584388 + 135080 - 719468 gives 0.
    const int y = date.year - (date.month <= 2 ? 1 : 0);
    // Division truncates towards zero, so negative years are shifted first: -1 becomes -400 / 400,
    // era -1.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // Months count from March as 0, and 153 is the length of five months from there: April gives
    // (153 + 2) / 5 = 31.
    const int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate DateOf(int dayNumber) {
    const int z = dayNumber + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing. On the era's last day, 146096, it is (146096 - 100
    // + 4 - 1) / 365 = 399; without the last term it would be 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int mp = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.day = dayOfYear - (153 * mp + 2) / 5 + 1;
    date.month = mp < 10 ? mp + 3 : mp - 9;
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

CivilDate FromDayOfYear(int year, int dayOfYear) {
    // A day past the year's end runs on: 366 in 2027 gives 2028-01-01.
    return DateOf(DayNumber({year, 1, 1}) + dayOfYear - 1);
}

int Weekday(int dayNumber) {
    // 1970-01-01 was a Thursday (3 counting from Monday).
    const int w = (dayNumber + 3) % 7;
    // The remainder keeps the sign of a negative day: -4 gives -1, then 6, a Sunday.
    return w < 0 ? w + 7 : w;
}

std::string IsoText(const CivilDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<CivilDate> ParseIso(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // A non-digit gives -1, which the range checks below refuse.
    auto digits = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const CivilDate date{digits(0, 4), digits(5, 2), digits(8, 2)};
    if (date.year < 1970 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

const char* MonthName(int month) {
    static const char* const kNames[12] = {N_("January"),   N_("February"), N_("March"),    N_("April"),
                                           N_("May"),       N_("June"),     N_("July"),     N_("August"),
                                           N_("September"), N_("October"),  N_("November"), N_("December")};
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

} // namespace Civil
