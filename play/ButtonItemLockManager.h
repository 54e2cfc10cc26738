#pragma once
// The lock look of a power-up button: padlock objects while the level keeps it locked, the open
// objects (icon, count badge) otherwise.
#include <vector>

#include "engine/component.h"

namespace eng {
class GameObject;
}

class ButtonItemLockManager : public eng::Component {
public:
    std::vector<eng::GameObject*> listObj_Opens; // shown while unlocked
    std::vector<eng::GameObject*> listObj_Locks; // shown while locked
    eng::GameObject* addObj = nullptr;           // an alternative "add" icon, hidden

    void Start() override;
    // Padlock on (true) or the open look (false); the add icon goes.
    void ShowButtonItem_Lock(bool isLock);
    // Only the add icon.
    void ShowAddIcon();
};
