// Config's values as the harness reads them ("config.currCoin", "config.count.UNDO", ...).
#include "engine/named_values.h"
#include "state/Config.h"

using nlohmann::json;

// The lambdas capture nothing and read Config when they are called, so a value is as current as
// the moment it is asked for.
void Config::RegisterNamedValues() {
    using eng::NamedValues;
    // In memory.
    NamedValues::Register("config.currTheme", [] { return json(NameOf(currTheme)); });
    NamedValues::Register("config.gameState", [] { return json(NameOf(gameState)); });
    NamedValues::Register("config.currCoin", [] { return json(currCoin); });
    NamedValues::Register("config.isSound", [] { return json(isSound); });
    NamedValues::Register("config.isMusic", [] { return json(isMusic); });
    NamedValues::Register("config.currLevel", [] { return json(currLevel); });
    NamedValues::Register("config.currSelectLevel", [] { return json(currSelectLevel); });
    NamedValues::Register("config.isSelectLevel", [] { return json(isSelectLevel); });
    NamedValues::Register("config.isShowTut", [] {
        // Each inner pair begins with a string, so nlohmann::json builds an object here and not an
        // array of arrays.
        return json{{"2", isShowTut2}, {"3", isShowTut3}, {"4", isShowTut4}};
    });
    NamedValues::Register("config.listStartMoveType", [] {
        // Typed as an array from the start, so an empty list reads as [] and not as null.
        json sides = json::array();
        for (START_MOVE_TYPE side : listStartMoveType)
            sides.push_back(NameOf(side));
        return sides;
    });
    // Level → stars, keyed by the level's decimal text.
    NamedValues::Register("config.levelStars", [] {
        json stars = json::object();
        for (const LevelStarTable::Entry& e : currDic_LevelStars.entries())
            stars[std::to_string(e.first)] = e.second;
        return stars;
    });
    NamedValues::Register("config.countStars", [] { return json(GetCountStars()); });
    // The daily calendar as of today: won days with their stars, catch-ups, the streak, trophies.
    NamedValues::Register("config.dailyChallenge", [] {
        // One calendar serves all the fields, so they agree on today even if midnight passes
        // meanwhile. Its book leaves out won days and catch-ups after today.
        const DailyCalendar calendar = GetDailyCalendar();
        json won = json::object(), catchUps = json::array(), trophies = json::array();
        for (const auto& [day, stars] : calendar.book().wonStars)
            won[Civil::IsoText(Civil::DateOf(day))] = stars;
        for (int day : calendar.book().catchUps)
            catchUps.push_back(Civil::IsoText(Civil::DateOf(day)));
        for (const CivilDate& month : calendar.Trophies())
            trophies.push_back(Civil::IsoText(month));
        // catchUpsLeft can be lower than the catchUps list suggests, because catch-ups after today
        // still use their month's allowance: with one listed and one later this month, 3 - 2
        // leaves 1.
        return json{{"today", Civil::IsoText(Civil::DateOf(calendar.today()))},
                    {"streak", calendar.Streak()},
                    {"won", won},
                    {"catchUps", catchUps},
                    {"catchUpsLeft", calendar.CatchUpsLeft()},
                    {"installDay", Civil::IsoText(Civil::DateOf(calendar.book().installDay))},
                    {"trophies", trophies}};
    });

    // From the store.
    NamedValues::Register("config.count", [] {
        json counts = json::object();
        for (ITEMHELP_TYPE t : {ITEMHELP_TYPE::UNDO, ITEMHELP_TYPE::SUGGEST, ITEMHELP_TYPE::SHUFFLE})
            counts[NameOf(t)] = GetCount_ItemHelp(t);
        return counts;
    });
    // Between a coin Spin and RevealPrize the stored balance is higher than config.currCoin by the
    // held prize.
    NamedValues::Register("config.storedCoin", [] { return json(GetCoin()); });
    NamedValues::Register("config.chestCountStar", [] { return json(GetChestCountStar()); });
    NamedValues::Register("config.tutFinished", [] {
        return json{{"tut_1", GetTut_1_Finished()},
                    {"tut_2", GetTut_2_Finished()},
                    {"tut_3", GetTut_3_Finished()},
                    {"tut_4", GetTut_4_Finished()},
                    {NameOf(TUT::TUT_NEXTLEVEL_LEVEL1), GetTut_Finished(TUT::TUT_NEXTLEVEL_LEVEL1)},
                    {NameOf(TUT::TUT_TOUCHSPIN_LEVEL5), GetTut_Finished(TUT::TUT_TOUCHSPIN_LEVEL5)}};
    });
    NamedValues::Register("config.rate", [] { return json(GetRate()); });
    // Reading this can write: GetSpinLastTime replaces a stamp later than now with now. The wheel
    // opens only after more than 86400 seconds: with lastTime 1000 it is still shut at 87400 and
    // open at 87401.
    NamedValues::Register("config.spin", [] {
        return json{
            {"lastTime", GetSpinLastTime()}, {"avaiable", CheckSpinAvaiable()}, {"now", GetTimeStamp()}};
    });
    // The day is year * 10000 + dayOfYear, so day 61 of 2024 reads 20240061. videoCoinAvaiable
    // compares days only and says nothing about videoCoinCount: it can be true while the count is
    // 0, until RenewDaily_VideoCoin stores a new day and count.
    NamedValues::Register("config.daily", [] {
        return json{{"day", GetCurrDayTime()},
                    {"freeCoinAvaiable", CheckDaily_FreeCoin()},
                    {"videoCoinAvaiable", CheckDaily_VideoCoin()},
                    {"videoCoinCount", GetDaily_VideoCoin_Count()}};
    });
}
