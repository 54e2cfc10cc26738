// Config's daily challenge record: the days won with their stars, the catch-ups and the install day.
#include <nlohmann/json.hpp>

#include "state/Config.h"
#include "state/ConfigStore.h"

using namespace config_store;

namespace {

constexpr const char* kWon = "daily_won";
constexpr const char* kCatchUps = "daily_catchups";
constexpr const char* kInstall = "install_day";

// Null stands for a missing key, which callers pass over silently. Unparsable text gives a
// discarded value instead, which is neither null nor a container, so callers report it.
nlohmann::json ReadJson(const char* key) {
    if (!HasKey(key)) return nullptr;
    return nlohmann::json::parse(ReadString(key, ""), nullptr, /*allow_exceptions=*/false);
}

std::optional<int> DayOf(const std::string& iso) {
    const std::optional<CivilDate> date = Civil::ParseIso(iso);
    if (!date) return std::nullopt;
    return Civil::DayNumber(*date);
}

std::string Iso(int day) {
    return Civil::IsoText(Civil::DateOf(day));
}

} // namespace

int Config::GetToday() {
    // The stamp is year × 10000 + day of the year: 20270034 splits into 2027 and 34, which is 3
    // February 2027.
    const int stamp = GetCurrDayTime();
    return Civil::DayNumber(Civil::FromDayOfYear(stamp / 10000, stamp % 10000));
}

// Reads the three keys independently, so damage in one leaves the others usable. Within a list, a
// bad entry costs only itself. Days after today are still in the result; GetDailyCalendar deals
// with those.
DailyBook Config::GetDailyBook() {
    DailyBook book;
    const nlohmann::json won = ReadJson(kWon);
    if (won.is_object()) {
        for (const auto& [iso, stars] : won.items()) {
            const std::optional<int> day = DayOf(iso);
            // The range test runs on long long before the value is narrowed to int. Zero stars is
            // accepted as a won day, while 4 is reported and left out.
            if (day && stars.is_number_integer() && stars.get<long long>() >= 0 &&
                stars.get<long long>() <= 3)
                book.wonStars[*day] = stars.get<int>();
            else
                ReportOnce(kWon,
                           "holds \"" + iso + "\": " + stars.dump() + ", not a day and its stars; left out");
        }
    } else if (!won.is_null()) {
        ReportOnce(kWon, "holds \"" + ReadString(kWon, "") + "\", not the won days; read as none");
    }
    const nlohmann::json catchUps = ReadJson(kCatchUps);
    if (catchUps.is_array()) {
        for (const nlohmann::json& entry : catchUps) {
            // The string test must come first, because get<std::string>() throws on an entry of
            // another type, such as a number.
            const std::optional<int> day = entry.is_string() ? DayOf(entry.get<std::string>()) : std::nullopt;
            if (day)
                book.catchUps.insert(*day);
            else
                ReportOnce(kCatchUps, "holds " + entry.dump() + ", not a day; left out");
        }
    } else if (!catchUps.is_null()) {
        ReportOnce(kCatchUps,
                   "holds \"" + ReadString(kCatchUps, "") + "\", not a list of days; read as none");
    }
    const std::string install = ReadString(kInstall, "");
    const std::optional<int> installDay = DayOf(install);
    if (installDay)
        book.installDay = *installDay;
    else {
        // A missing install day is normal before EnsureInstallDay has run, so only a value that is
        // present but unreadable is logged. Both cases use today, and nothing is written here.
        if (HasKey(kInstall)) ReportOnce(kInstall, "holds \"" + install + "\", not a date; using today");
        book.installDay = GetToday();
    }
    return book;
}

// Only reads and reports: a day in the future stays in the store, so it can count again once the
// clock has passed it.
DailyCalendar Config::GetDailyCalendar() {
    const int today = GetToday();
    DailyBook book = GetDailyBook();
    if (book.installDay > today)
        ReportOnce(kInstall,
                   "holds " + Iso(book.installDay) + ", after today (" + Iso(today) + "); read as today");
    // The book is moved away here, so the install day check above has to come before it.
    DailyCalendar calendar(std::move(book), today);
    for (int day : calendar.IgnoredFutureDays())
        ReportOnce(kWon, "holds " + Iso(day) + ", after today (" + Iso(today) + "); left out until then");
    for (int day : calendar.IgnoredFutureCatchUps())
        ReportOnce(kCatchUps,
                   "holds " + Iso(day) + ", after today (" + Iso(today) + "); left out until then");
    return calendar;
}

// A missing, unreadable or future install day is replaced by today; a valid one is never moved
// later. With today 2027-01-05, a stored 2027-01-03 stays and a stored 2027-01-09 becomes
// 2027-01-05.
void Config::EnsureInstallDay() {
    const int today = GetToday();
    const std::optional<int> stored = DayOf(ReadString(kInstall, ""));
    if (stored && *stored <= today) return;
    // One after today is a clock set back: the game was here already, so today is the truest day.
    if (stored)
        ReportOnce(kInstall, "holds " + Iso(*stored) + ", after today (" + Iso(today) + "); set to today");
    WriteString(kInstall, Iso(today));
}

namespace config_store {

// The book's days as stored (the ledger's intents write them inside their commit).
void WriteDailyBook(const DailyBook& book) {
    // Starting from an explicit object makes an empty book store "{}"; a default json value would
    // be written as "null".
    nlohmann::json won = nlohmann::json::object();
    for (const auto& [day, stars] : book.wonStars)
        won[Iso(day)] = stars;
    // Each write replaces the whole value, so entries missing from the book disappear from the
    // store. The install day is not written here; EnsureInstallDay keeps it.
    WriteString(kWon, won.dump());
    nlohmann::json catchUps = nlohmann::json::array();
    for (int day : book.catchUps)
        catchUps.push_back(Iso(day));
    WriteString(kCatchUps, catchUps.dump());
}

} // namespace config_store
