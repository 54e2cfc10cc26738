#pragma once
// One reward on the chest or reward popup: its amount as "+N", shown by its own view.
#include <memory>

#include "engine/component.h"
#include "state/ConfigItemShopData.h"

namespace eng {
class Text;
}
class TalUIView;

class RewardItem : public eng::Component {
public:
    eng::Text* txtCountItem = nullptr;
    std::shared_ptr<ConfigItemShopData> configItemShopData;
    TalUIView* view = nullptr; // the visible part

    // Stores the reward, writes "+N" and hides the view until ShowView.
    void InitSpinItem(std::shared_ptr<ConfigItemShopData> _configItemShopData);
    void ShowView();
};
