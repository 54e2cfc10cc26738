#pragma once
// A tile kind: one shared asset per picture, so two tiles are of one kind when they point at the same
// ItemData (equivalently, the same itemType).
#include "state/Config.h"

struct ItemData {
    Config::ITEM_TYPE itemType = Config::ITEM_TYPE::ITEM_1;

    // The one asset of a picture number (1..20); nullptr (and a log line) for any other number.
    static const ItemData* Get(int itemType);
    static const ItemData* Get(Config::ITEM_TYPE itemType) { return Get(static_cast<int>(itemType)); }
};
