/*
 * Holds one reward and its amount text, prepared hidden by InitSpinItem and brought in later by
 * ShowView.
 */
#include "rewards/RewardItem.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "ui/TalUIView.h"

void RewardItem::InitSpinItem(std::shared_ptr<ConfigItemShopData> _configItemShopData) {
    configItemShopData = std::move(_configItemShopData);
    if (txtCountItem && configItemShopData)
        txtCountItem->text = "+" + std::to_string(configItemShopData->countItem);
    if (view) view->gameObject()->SetActive(false);
}

void RewardItem::ShowView() {
    if (!view) return;
    // Switched on first, because InitSpinItem left this object inactive.
    view->gameObject()->SetActive(true);
    view->ShowView();
}
