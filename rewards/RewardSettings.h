#pragma once
// The designed contents of the reward screens, read from data files at start: the wheel's eight
// prizes, weights and positions ("Rewards/SpinWheel.json") and the shop's rows ("Rewards/ShopRows.json").
// A missing or malformed file is reported with an error line naming the file and the fault, and the
// built-in values are used instead, so the screens always have sound contents.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "state/ConfigItemShopData.h"

struct SpinWheelSettings {
    static constexpr int kSlots = 8;
    std::vector<ConfigItemShopData> prizes; // kSlots records
    std::vector<float> weights;             // kSlots, one per wheel position, none negative
    // Centre of each prize position on the disc, in fractions of its radius (y up). Position k lies
    // 45 × k degrees clockwise of the pointer, so it is under the pointer when the wheel rests at 45 × k.
    std::vector<eng::Vec2> positions;
};

struct ShopRowSettings {
    enum class Kind { Coins, FreeCoin, VideoCoin };
    Kind kind = Kind::Coins;
    ConfigItemShopData data;
    bool loadMore = false; // hidden until the load-more row is pressed
};

namespace RewardSettings {
// The most rows a shop holds: each is a panel built with the shop, so a file of thousands would make
// every shop opening crawl.
constexpr std::size_t kShopRowsMax = 64;

// Parse a file's text; "" when it is sound, else the fault (out is then unspecified).
std::string ParseSpinWheel(const std::string& text, SpinWheelSettings& out);
std::string ParseShopRows(const std::string& text, std::vector<ShopRowSettings>& out);

// Reads both files through the asset roots (again on every call), falling back per file.
void Load();
const SpinWheelSettings& SpinWheel();
const std::vector<ShopRowSettings>& ShopRows();

// The values used when a file cannot be used.
SpinWheelSettings DefaultSpinWheel();
std::vector<ShopRowSettings> DefaultShopRows();
} // namespace RewardSettings
