#include "rewards/RewardSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/log.h"

namespace {
using nlohmann::json;
constexpr const char* kLog = "rewards";
constexpr const char* kSpinFile = "Rewards/SpinWheel.json";
constexpr const char* kShopFile = "Rewards/ShopRows.json";

SpinWheelSettings& spinWheel() {
    static SpinWheelSettings s = RewardSettings::DefaultSpinWheel();
    return s;
}
std::vector<ShopRowSettings>& shopRows() {
    static std::vector<ShopRowSettings> rows = RewardSettings::DefaultShopRows();
    return rows;
}

ConfigItemShopData Item(Config::SHOPITEM type, int count, int price = 0) {
    ConfigItemShopData d;
    d.shopItemType = type;
    d.countItem = count;
    d.price = price;
    return d;
}

// Reads {"item", "count", "price"?} into `out`; "" or the fault.
std::string ReadItem(const json& j, const std::string& where, ConfigItemShopData& out, bool withPrice) {
    if (!j.is_object()) return where + " is not an object";
    if (!j.contains("item") || !j["item"].is_string()) return where + ": \"item\" must be a text";
    const std::string name = j["item"];
    bool known = false;
    for (int v = 0; v <= 3; ++v)
        if (Config::NameOf(static_cast<Config::SHOPITEM>(v)) == name) {
            out.shopItemType = static_cast<Config::SHOPITEM>(v);
            known = true;
        }
    if (!known) return where + ": unknown item \"" + name + "\" (COIN, UNDO, SUGGEST or SHUFFLE)";
    if (!j.contains("count") || !j["count"].is_number_integer() || j["count"].get<long long>() < 1 ||
        j["count"].get<long long>() > 1000000)
        return where + ": \"count\" must be a whole number from 1 to 1000000";
    out.countItem = j["count"].get<int>();
    out.price = 0;
    if (withPrice) {
        if (!j.contains("price") || !j["price"].is_number_integer() || j["price"].get<long long>() < 0 ||
            j["price"].get<long long>() > 1000000)
            return where + ": \"price\" must be a whole number from 0 to 1000000";
        out.price = j["price"].get<int>();
    }
    return "";
}

json ParseJson(const std::string& text, std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded())
        error = "not valid JSON";
    else if (!j.is_object())
        error = "the top level must be an object";
    return j;
}

// Reads one file; on any fault logs it and keeps `fallback`.
template <class T, class Parse> void LoadFile(const char* path, T& target, T fallback, Parse parse) {
    std::string text;
    if (!eng::Assets::ReadText(path, {""}, text)) {
        eng::Log::Error(kLog, std::string(path) + ": missing; using the built-in values");
        target = std::move(fallback);
        return;
    }
    T parsed;
    const std::string error = parse(text, parsed);
    if (!error.empty()) {
        eng::Log::Error(kLog, std::string(path) + ": " + error + "; using the built-in values");
        target = std::move(fallback);
        return;
    }
    target = std::move(parsed);
}
} // namespace

std::string RewardSettings::ParseSpinWheel(const std::string& text, SpinWheelSettings& out) {
    std::string error;
    json j = ParseJson(text, error);
    if (!error.empty()) return error;
    constexpr int n = SpinWheelSettings::kSlots;
    for (const char* key : {"prizes", "weights", "positions"})
        if (!j.contains(key) || !j[key].is_array() || j[key].size() != n)
            return std::string("\"") + key + "\" must list " + std::to_string(n) + " entries, one per slot";
    out = {};
    for (int k = 0; k < n; ++k) {
        ConfigItemShopData d;
        error = ReadItem(j["prizes"][k], "prize " + std::to_string(k), d, false);
        if (!error.empty()) return error;
        out.prizes.push_back(d);

        const json& w = j["weights"][k];
        // Capped so that the eight add up within a float (a huge one would make every draw slot 0).
        if (!w.is_number() || !std::isfinite(w.get<double>()) || w.get<double>() < 0 ||
            w.get<double>() > 1000000)
            return "weight " + std::to_string(k) + " must be a number of at least 0 and at most 1000000";
        out.weights.push_back(w.get<float>());

        const json& p = j["positions"][k];
        if (!p.is_object() || !p.contains("x") || !p.contains("y") || !p["x"].is_number() ||
            !p["y"].is_number())
            return "position " + std::to_string(k) + " must be {\"x\": number, \"y\": number}";
        const eng::Vec2 pos{p["x"].get<float>(), p["y"].get<float>()};
        const float length = std::sqrt(pos.x * pos.x + pos.y * pos.y);
        if (length < 0.1f || length > 1.0f)
            return "position " + std::to_string(k) +
                   " must lie on the disc (0.1 to 1 radius from its centre)";
        // Clockwise degrees from the top, where the pointer stands.
        float clockwise = std::atan2(pos.x, pos.y) * 180.0f / 3.14159265f;
        if (clockwise < 0) clockwise += 360;
        float off = std::fabs(clockwise - 45.0f * k);
        off = std::fmin(off, 360 - off);
        if (off > 1.0f)
            return "position " + std::to_string(k) + " must lie " + std::to_string(45 * k) +
                   " degrees clockwise of the pointer, so its slot stops under it";
        out.positions.push_back(pos);
    }
    return "";
}

std::string RewardSettings::ParseShopRows(const std::string& text, std::vector<ShopRowSettings>& out) {
    std::string error;
    json j = ParseJson(text, error);
    if (!error.empty()) return error;
    if (!j.contains("rows") || !j["rows"].is_array() || j["rows"].empty())
        return "\"rows\" must list the rows";
    if (j["rows"].size() > kShopRowsMax)
        return "\"rows\" lists " + std::to_string(j["rows"].size()) + " rows; a shop has at most " +
               std::to_string(kShopRowsMax);
    out.clear();
    for (std::size_t i = 0; i < j["rows"].size(); ++i) {
        const json& r = j["rows"][i];
        const std::string where = "row " + std::to_string(i);
        if (!r.is_object() || !r.contains("kind") || !r["kind"].is_string())
            return where + ": \"kind\" must be \"coins\", \"free\" or \"video\"";
        ShopRowSettings row;
        const std::string kind = r["kind"];
        if (kind == "coins")
            row.kind = ShopRowSettings::Kind::Coins;
        else if (kind == "free")
            row.kind = ShopRowSettings::Kind::FreeCoin;
        else if (kind == "video")
            row.kind = ShopRowSettings::Kind::VideoCoin;
        else
            return where + ": unknown kind \"" + kind + "\" (coins, free or video)";
        error = ReadItem(r, where, row.data, row.kind == ShopRowSettings::Kind::Coins);
        if (!error.empty()) return error;
        if (r.contains("loadMore")) {
            if (!r["loadMore"].is_boolean()) return where + ": \"loadMore\" must be true or false";
            row.loadMore = r["loadMore"];
        }
        out.push_back(row);
    }
    return "";
}

void RewardSettings::Load() {
    LoadFile(kSpinFile, spinWheel(), DefaultSpinWheel(), ParseSpinWheel);
    LoadFile(kShopFile, shopRows(), DefaultShopRows(), ParseShopRows);
}

const SpinWheelSettings& RewardSettings::SpinWheel() {
    return spinWheel();
}

const std::vector<ShopRowSettings>& RewardSettings::ShopRows() {
    return shopRows();
}

SpinWheelSettings RewardSettings::DefaultSpinWheel() {
    using S = Config::SHOPITEM;
    SpinWheelSettings s;
    s.prizes = {Item(S::COIN, 50),  Item(S::UNDO, 1),    Item(S::COIN, 100), Item(S::SUGGEST, 1),
                Item(S::COIN, 200), Item(S::SHUFFLE, 1), Item(S::COIN, 300), Item(S::SUGGEST, 2)};
    s.weights.assign(SpinWheelSettings::kSlots, 12.5f);
    for (int k = 0; k < SpinWheelSettings::kSlots; ++k) {
        const float a = 45.0f * k * 3.14159265f / 180.0f;
        s.positions.push_back({0.64f * std::sin(a), 0.64f * std::cos(a)});
    }
    return s;
}

std::vector<ShopRowSettings> RewardSettings::DefaultShopRows() {
    using S = Config::SHOPITEM;
    using K = ShopRowSettings::Kind;
    return {{K::FreeCoin, Item(S::COIN, 50), false},     {K::VideoCoin, Item(S::COIN, 40), false},
            {K::Coins, Item(S::SUGGEST, 1, 100), false}, {K::Coins, Item(S::UNDO, 1, 100), false},
            {K::Coins, Item(S::SHUFFLE, 1, 100), false}, {K::Coins, Item(S::SUGGEST, 3, 270), true},
            {K::Coins, Item(S::UNDO, 3, 270), true},     {K::Coins, Item(S::SHUFFLE, 3, 270), true},
            {K::Coins, Item(S::SUGGEST, 10, 800), true}};
}
