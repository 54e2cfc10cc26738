// Scene content only: which objects the advert bench holds and where; behaviour lives in ads/.
#include "scenes/AdsScene.h"

#include "ads/AdManagers.h"
#include "ads/AdsBench.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/ui.h"
#include "ui/PopupLook.h"
#include "ui/SafeArea.h"
#include "ui/TalCanvasScaler.h"

namespace {
// Builds from the outside in: the camera, the canvas, the safe area, then a popup frame that
// carries the AdsBench component. The advert managers are ensured before any of it, ahead of the
// bench that uses the adverts.
void BuildAds() {
    EnsureAdManagers();
    eng::ConstructionScope scope;
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Hex(0x2b3350);
    eng::GameObject* canvas = eng::UI::CreateCanvas("Canvas");
    canvas->AddComponent<TalCanvasScaler>();
    // The popup frame hangs under this element and not under the canvas itself, so it follows the
    // safe area.
    eng::GameObject* safe = eng::UI::CreateElement("SafeArea", canvas->transform());
    safe->GetComponent<eng::RectTransform>()->StretchToParent();
    safe->AddComponent<SafeArea>();
    PopupLook::Frame f = PopupLook::Build(safe->transform(), "AdsBench", "Adverts", {940, 1400}, false);
    f.root->SetActive(true);
    // The frame is the whole scene here; there is no other screen behind it to dim.
    f.backdrop->SetActive(false);
    auto* bench = f.root->AddComponent<AdsBench>();
    // The bench gets its texts and buttons through these fields. Both texts start empty, and the
    // three buttons stand 190 units apart, at 20, −170 and −360.
    bench->txtStatus = PopupLook::BodyText(f.content, "txtStatus", "", {0, 380}, {820, 260}, 46);
    bench->txtResult = PopupLook::BodyText(f.content, "txtResult", "", {0, 200}, {820, 80}, 50);
    bench->btnInterstitial = PopupLook::BigButton(f.content, "btnInterstitial", {0, 20},
                                                  PopupLook::Tone::Blue, "", "Interstitial");
    bench->btnRewarded = PopupLook::BigButton(f.content, "btnRewarded", {0, -170}, PopupLook::Tone::Orange,
                                              "Sprite/ui/video", "Video");
    bench->btnPersonalised = PopupLook::BigButton(f.content, "btnPersonalised", {0, -360},
                                                  PopupLook::Tone::Purple, "", "Personalised ads");
}
} // namespace

void BuildAdsScene() {
    BuildAds();
}
