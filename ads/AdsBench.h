#pragma once
// The advert bench (scene "Ads"): asks for an interstitial or a rewarded video the way the screens
// do, flips the consent choice, and shows what came back, so a person or a script can walk every
// path of every --ads mode.
#include <string>

#include "engine/component.h"

namespace eng {
class Text;
}
class TalUIButton;

class AdsBench : public eng::Component {
public:
    TalUIButton* btnInterstitial = nullptr;
    TalUIButton* btnRewarded = nullptr;
    TalUIButton* btnPersonalised = nullptr;
    eng::Text* txtStatus = nullptr;
    eng::Text* txtResult = nullptr;
    std::string lastResult = "Nothing asked yet";

    void TouchInterstitial();
    void TouchRewarded();
    void TouchPersonalised();

    void Awake() override;
    void Update() override;
    void Describe(nlohmann::json& entry) const override;
};
