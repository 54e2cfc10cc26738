#include "rewards/SpinItem.h"

#include <string>

#include "engine/ui/text.h"

void SpinItem::InitSpinItem(std::shared_ptr<ConfigItemShopData> _configItemShopData) {
    configItemShopData = std::move(_configItemShopData);
    if (txtCountItem && configItemShopData)
        txtCountItem->text = "+" + std::to_string(configItemShopData->countItem);
}
