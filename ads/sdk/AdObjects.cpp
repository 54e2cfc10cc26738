/*
 * Hands the advert objects' calls on to the network. Loading and showing create the network when
 * there is none, while destroying, hiding and the destructor only reach one that exists, so
 * tear-down does not build one. A destroyed advert ignores further loads and shows.
 */
#include "ads/sdk/AdObjects.h"

#include "ads/sdk/MobileAds.h"
#include "ads/sdk/SimulatedNetwork.h"

namespace adsdk {

AdBase::~AdBase() {
    // The network holds weak references only; it drops this advert's view when it notices.
    if (auto* net = SimulatedNetwork::Existing()) net->Forget(this);
}

void AdBase::LoadAd(const AdRequest& request) {
    if (state_ == State::Destroyed) return;
    SimulatedNetwork::Get().Load(shared_from_this(), request);
}

void AdBase::Destroy() {
    if (state_ == State::Destroyed) return;
    state_ = State::Destroyed;
    if (auto* net = SimulatedNetwork::Existing()) net->Forget(this);
}

void AdBase::ShowFullScreen() {
    if (state_ == State::Destroyed) return;
    SimulatedNetwork::Get().Show(shared_from_this());
}

void BannerView::SetHidden(bool hidden) {
    hidden_ = hidden;
    if (auto* net = SimulatedNetwork::Existing()) net->SetBannerHidden(this, hidden);
}

} // namespace adsdk
