#include "play/PlayExit.h"

#include "engine/component.h"
#include "engine/scene.h"
#include "state/AdsGateway.h"

namespace PlayExit {

void AfterInterstitial(eng::Component* owner, std::function<void()> step, bool advertAllowed) {
    AdsGateway& ads = AdsGateway::instance();
    if (advertAllowed && ads.isInterstititalAds_Avaiable())
        ads.ShowInterstitialAd_CallBack(owner, [step](AdsGateway::ADS_CALLBACK_STATE) { step(); });
    else
        step();
}

void LoadMenu() {
    eng::SceneManager::LoadScene("Menu");
}

} // namespace PlayExit
