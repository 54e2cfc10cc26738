#pragma once
// One offer or reward: what it gives, how many units, and its price in coins.
#include "state/Config.h"

struct ConfigItemShopData {
    Config::SHOPITEM shopItemType = Config::SHOPITEM::COIN;
    int countItem = 0; // units
    int price = 0;     // coins
};
