/*
 * Runs a popup from opening to closing: the message is stored and written to the label, then the
 * panel and buttons appear in stages. Each button's completed click leads to a handler that closes
 * the popup, and buying also posts a notification first.
 */
#include "ui/GalleryPopup.h"

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "ui/NotificationPopup.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

void GalleryPopup::Awake() {
    PopupBase::Awake();
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchClose(); });
    if (btnOk) btnOk->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchOk(); });
    if (btnBuy) btnBuy->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchBuy(); });
}

void GalleryPopup::OpenGalleryPopup(const std::string& message) {
    message_ = message;
    InitViews();
}

void GalleryPopup::InitViews() {
    if (txtMessage) txtMessage->text = message_;
    InitView_ShowView();
}

void GalleryPopup::InitView_ShowView() {
    // Each wait counts from the step before, hence the differences: 0.1, 0.2, 0.1 and 0.2 seconds
    // put the steps at 0.1, 0.3, 0.4 and 0.6.
    BeginOpen({popup, btnOk, btnBuy, btnClose})
        .Wait(TIME_SHOW_PANEL)
        .Show(popup)
        .Wait(TIME_SHOW_OK - TIME_SHOW_PANEL)
        .Show(btnOk)
        .Wait(TIME_SHOW_BUY - TIME_SHOW_OK)
        .Show(btnBuy)
        .Wait(TIME_SHOW_CLOSE - TIME_SHOW_BUY)
        .Show(btnClose);
}

void GalleryPopup::TouchClose() {
    ClosePopup();
}

void GalleryPopup::TouchOk() {
    ClosePopup();
}

void GalleryPopup::TouchBuy() {
    // Without a notification popup the message is skipped, but the popup still closes.
    if (NotificationPopup::instance) NotificationPopup::instance->AddNotification("Buy Success!");
    ClosePopup();
}
