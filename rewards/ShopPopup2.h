#pragma once
// The coin shop: a scrolling list of offer rows, some hidden behind a load-more row. The popup only
// opens, closes and reveals; each row does its own work against the player state.
#include <vector>

#include "engine/component.h"
#include "engine/current.h"
#include "engine/routine.h"

namespace eng {
class GameObject;
class ScrollRect;
} // namespace eng
class TalUIButton;
class TalUIView;

class ShopPopup2 : public eng::Component {
public:
    static thread_local eng::Current<ShopPopup2> instance;

    TalUIView* popup = nullptr;
    TalUIButton* btnClose = nullptr;
    eng::GameObject* lockGroup = nullptr;
    eng::ScrollRect* scrollView = nullptr;
    TalUIButton* btnLoadMores = nullptr;
    eng::GameObject* loadMoreObj = nullptr;
    std::vector<eng::GameObject*> listLoadMore_ItemShops;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenPopup();
    void ShowViews();
    void ShowView_Finished();
    void HideView_Finished();
    void TouchClose();
    void TouchLoadMore();
    void InitLoadMores();

private:
    eng::Routine ShowViewsStaged();
    int listeners_[4] = {0, 0, 0, 0};
};
