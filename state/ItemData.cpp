/*
 * Builds a table of twenty shared kinds on the first call and then hands out pointers into it, so
 * equal numbers give equal pointers.
 */
#include "state/ItemData.h"

#include <array>

#include "engine/log.h"

const ItemData* ItemData::Get(int itemType) {
    static const std::array<ItemData, 20> assets = [] {
        std::array<ItemData, 20> a{};
        for (int i = 0; i < 20; ++i)
            a[i].itemType = static_cast<Config::ITEM_TYPE>(i + 1);
        return a;
    }();
    if (itemType < 1 || itemType > 20) {
        eng::Log::Error("board", "no tile kind " + std::to_string(itemType) + " (kinds are 1 to 20)");
        return nullptr;
    }
    // Kinds count from 1 and the array from 0: kind 20 is assets[19].
    return &assets[itemType - 1];
}
