#pragma once
// Gives one unit of a power-up for a rewarded video; closes itself once the video has paid out.
#include "engine/current.h"
#include "play/ItemOfferPopup.h"

class FreeItemPopup : public ItemOfferPopup {
public:
    static thread_local eng::Current<FreeItemPopup> instance;

    bool isSuccess = false; // the video has paid out

    void OpenFreeItemPopup(Config::ITEMHELP_TYPE itemType);
    void TouchWatchAds();
    void WatchAds_Finished();

    void Awake() override;
    void OnDestroy() override;

protected:
    void TouchAction() override { TouchWatchAds(); }
    // Starts loading a video when none is ready.
    bool ActionAvailable() override;
    // The panel has left: the unit is shown on its button, then play resumes.
    void HideView_Finished() override;
};
