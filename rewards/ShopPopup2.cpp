#include "rewards/ShopPopup2.h"

#include "engine/game_object.h"
#include "engine/single_instance.h"
#include "engine/ui/scroll_rect.h"
#include "menu/SoundManager.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<ShopPopup2> ShopPopup2::instance;

void ShopPopup2::Awake() {
    eng::ClaimSingleInstance(instance, this, false);
}

void ShopPopup2::Start() {
    if (popup) {
        listeners_[0] = popup->ShowBehavior.onCallback_Completed.AddListener([this] { ShowView_Finished(); });
        listeners_[1] = popup->HideBehavior.onCallback_Completed.AddListener([this] { HideView_Finished(); });
    }
    if (btnClose)
        listeners_[2] = btnClose->OnPointerClickCallBack_Completed.AddListener([this] { TouchClose(); });
    if (btnLoadMores)
        listeners_[3] =
            btnLoadMores->OnPointerClickCallBack_Completed.AddListener([this] { TouchLoadMore(); });
}

void ShopPopup2::OnDestroy() {
    // Only this popup's own listeners: the views and buttons may outlive it within the frame.
    if (popup) {
        popup->ShowBehavior.onCallback_Completed.RemoveListener(listeners_[0]);
        popup->HideBehavior.onCallback_Completed.RemoveListener(listeners_[1]);
    }
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.RemoveListener(listeners_[2]);
    if (btnLoadMores) btnLoadMores->OnPointerClickCallBack_Completed.RemoveListener(listeners_[3]);
    eng::ReleaseSingleInstance(instance, this);
}

void ShopPopup2::OpenPopup() {
    if (lockGroup) lockGroup->SetActive(true);
    gameObject()->SetActive(true);
    InitLoadMores();
    if (scrollView) scrollView->SetVerticalNormalizedPosition(1);
    ShowViews();
}

void ShopPopup2::InitLoadMores() {
    if (loadMoreObj) loadMoreObj->SetActive(true);
    for (eng::GameObject* row : listLoadMore_ItemShops)
        row->SetActive(false);
}

void ShopPopup2::ShowViews() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Popup();
    if (lockGroup) lockGroup->SetActive(true);
    StartCoroutine(ShowViewsStaged());
}

eng::Routine ShopPopup2::ShowViewsStaged() {
    if (popup) popup->gameObject()->SetActive(false);
    if (btnClose) btnClose->gameObject()->SetActive(false);
    co_await eng::WaitForSeconds(0.1f);
    if (popup) {
        popup->gameObject()->SetActive(true);
        popup->ShowView();
    }
    co_await eng::WaitForSeconds(0.1f);
    if (btnClose) {
        btnClose->gameObject()->SetActive(true);
        if (TalUIView* v = btnClose->gameObject()->GetComponent<TalUIView>()) v->ShowView();
    }
}

void ShopPopup2::ShowView_Finished() {
    if (lockGroup) lockGroup->SetActive(false);
}

void ShopPopup2::TouchLoadMore() {
    for (eng::GameObject* row : listLoadMore_ItemShops)
        row->SetActive(true);
    if (loadMoreObj) loadMoreObj->SetActive(false);
}

void ShopPopup2::TouchClose() {
    if (lockGroup) lockGroup->SetActive(true);
    if (popup) popup->HideView();
}

void ShopPopup2::HideView_Finished() {
    gameObject()->SetActive(false);
}
