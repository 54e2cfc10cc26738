// The star chest's kept roll: what a full chest holds until it is paid.
#include <nlohmann/json.hpp>

#include "state/Config.h"
#include "state/ConfigItemShopData.h"
#include "state/ConfigStore.h"

using namespace config_store;

namespace {

constexpr const char* kKey = "CHEST_ROLL";

// SHOPITEM runs without gaps from COIN (0) to SHUFFLE (3), so two bounds are enough; goods added
// after SHUFFLE need the upper bound moved, or their rolls are refused on reading.
bool IsGoods(int type) {
    return type >= static_cast<int>(Config::SHOPITEM::COIN) &&
           type <= static_cast<int>(Config::SHOPITEM::SHUFFLE);
}

} // namespace

// Prices are not kept, so a roll read back has price 0. GetChestRoll refuses an empty list or
// units outside 1 to 1000000, so rewards must hold neither.
void Config::SetChestRoll(const std::vector<ConfigItemShopData>& rewards) {
    nlohmann::json array = nlohmann::json::array();
    for (const ConfigItemShopData& r : rewards)
        array.push_back({static_cast<int>(r.shopItemType), r.countItem});
    WriteString(kKey, array.dump());
}

std::vector<ConfigItemShopData> Config::GetChestRoll() {
    if (!HasKey(kKey)) return {};
    const std::string text = ReadString(kKey, "");
    const nlohmann::json array = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    std::vector<ConfigItemShopData> rewards;
    bool sound = array.is_array() && !array.empty();
    for (std::size_t i = 0; sound && i < array.size(); ++i) {
        const nlohmann::json& pair = array[i];
        // The shape is tested before the elements are read. Units are compared as long long, so a
        // number too big for int fails the limit before line-by-line narrowing could hide it.
        sound = pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() &&
                pair[1].is_number_integer() && IsGoods(pair[0].get<int>()) && pair[1].get<long long>() >= 1 &&
                pair[1].get<long long>() <= 1000000;
        if (!sound) break;
        ConfigItemShopData goods;
        goods.shopItemType = static_cast<SHOPITEM>(pair[0].get<int>());
        goods.countItem = pair[1].get<int>();
        rewards.push_back(goods);
    }
    // One bad pair, such as [2,0], drops the whole roll, including the good pairs already
    // gathered.
    if (sound) return rewards;
    ReportOnce(kKey, "holds \"" + text + "\", not a chest's rewards; rolling the chest anew");
    return {};
}
