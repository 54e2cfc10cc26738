/*
 * Brings the advert side of a run into being and publishes its state for reading by name. The
 * analytics manager is made first and in each mode; the advert manager and its consent panel
 * follow only when adverts are on.
 */
#include "ads/AdManagers.h"

#include "ads/AdmobManager.h"
#include "ads/AdsSettings.h"
#include "ads/FirebaseManager.h"
#include "ads/GDPR.h"
#include "engine/game_object.h"
#include "engine/named_values.h"

namespace {
void RegisterValues() {
    eng::NamedValues::Register(
        "ads.mode", [] { return nlohmann::json(AdsSettings::ModeName(AdsSettings::current().mode)); });
    eng::NamedValues::Register("ads.npa", [] { return nlohmann::json(AdsGateway::GetNpa()); });
    eng::NamedValues::Register("ads.interstitialAvailable", [] {
        // Looked up at each read, not captured, so the value follows a manager that is made later
        // or destroyed; with none it reads false.
        AdmobManager* m = AdmobManager::instance;
        return nlohmann::json(m && m->interstitialAd && m->interstitialAd->IsLoaded());
    });
    eng::NamedValues::Register("ads.rewardedAvailable", [] {
        AdmobManager* m = AdmobManager::instance;
        return nlohmann::json(m && m->rewardedAd && m->isRewardAd_Loaded);
    });
    eng::NamedValues::Register("ads.consentOpen", [] {
        AdmobManager* m = AdmobManager::instance;
        return nlohmann::json(m && m->GDPR && m->GDPR->activeSelf());
    });
}
} // namespace

void EnsureAdManagers() {
    if (!FirebaseManager::instance) {
        eng::ConstructionScope scope;
        eng::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    }
    RegisterValues();
    if (AdmobManager::instance || AdsSettings::current().mode == AdsMode::off) return;
    eng::ConstructionScope scope;
    eng::GameObject* go = eng::GameObject::Create("AdmobManager");
    auto* manager = go->AddComponent<AdmobManager>();
    // OnInitialisationComplete takes a null GDPR to mean there is nothing to ask and requests the
    // banner at once, so the panel must be attached before then.
    manager->GDPR = GDPR::Build()->gameObject();
}
