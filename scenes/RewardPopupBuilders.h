#pragma once
// One builder per reward screen, used by BuildRewardPopups.
namespace eng {
class Transform;
}
class SpinPopup;
class ChestPopup;
class RewardPopup;
class ShopPopup2;
class TalUIButton;

namespace RewardBuild {
SpinPopup* Spin(eng::Transform* parent);
ChestPopup* Chest(eng::Transform* parent);
RewardPopup* Reward(eng::Transform* parent);
ShopPopup2* Shop(eng::Transform* parent);
// The countdown and attention animation of the play screen's wheel button.
void SpinButton(TalUIButton* button);
// Template paths of the wheel's prizes and the reward rows' items.
const char* SpinItemPath(int shopItem);
const char* RewardItemPath(int shopItem);
void RegisterTemplates();
} // namespace RewardBuild
