#pragma once
// One prize on the wheel: its amount as "+N".
#include <memory>

#include "engine/component.h"
#include "state/ConfigItemShopData.h"

namespace eng {
class Text;
}

class SpinItem : public eng::Component {
public:
    eng::Text* txtCountItem = nullptr;
    std::shared_ptr<ConfigItemShopData> configItemShopData;

    void InitSpinItem(std::shared_ptr<ConfigItemShopData> _configItemShopData);
};
