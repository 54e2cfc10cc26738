// Scene content only: the splash, pre-load and loading scenes; behaviour lives in menu/.
#include "scenes/FlowScenes.h"

#include "ads/AdManagers.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "menu/LoadSceneManager.h"
#include "menu/PreLoadScenManager.h"
#include "menu/SplashManager.h"
#include "scenes/GameSetup.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PlayHud.h"
#include "ui/BackgroundFitAll.h"

namespace {
using eng::Color;
using eng::GameObject;

// Half the height of the menu camera: the 9:16 background fills a 9:16 screen exactly.
constexpr float kCameraSize = 13.87f;
constexpr float kBackgroundWidth = 15.6f, kBackgroundHeight = 27.74f;

// The logo at the centre, in a canvas group that the splash fades.
eng::CanvasGroup* BuildLogo(eng::Transform* root, eng::Vec2 position, float width) {
    GameObject* logo = PlayHud::Element("Logo", root, {0.5f, 0.5f}, {width, width * 0.5f}, position);
    auto* group = logo->AddComponent<eng::CanvasGroup>();
    PlayHud::Picture("Image", logo->transform(), "Sprite/logo", {width, width * 0.5f});
    return group;
}

void BuildSplash() {
    eng::ConstructionScope scope;
    BuildMenuBackdrop();
    eng::Transform* root = MenuWidgets::CanvasRoot();
    eng::CanvasGroup* logo = BuildLogo(root, {0, 80}, 900);
    GameObject* go = GameObject::Create("SplashManager");
    go->AddComponent<SplashManager>()->CanvasGroup = logo->ref<eng::CanvasGroup>();
}

void BuildPreLoad() {
    eng::ConstructionScope scope;
    BuildMenuBackdrop();
    GameObject::Create("PreLoadScenManager")->AddComponent<PreLoadScenManager>();
}

void BuildLoadScene() {
    eng::ConstructionScope scope;
    // The long-lived managers come to life here on a normal start (a run started straight into a later
    // scene has them from the set-up already).
    EnsureLongLivedManagers();
    EnsureAdManagers();
    BuildMenuBackdrop();
    eng::Transform* root = MenuWidgets::CanvasRoot();
    BuildLogo(root, {0, 80}, 900);
    // Under the logo, not at the screen's foot: the consent panel, asked over this scene, then covers
    // it on a tall phone too.
    GameObject* label = PlayHud::Element("txtLoading", root, {0.5f, 0.5f}, {800, 100}, {0, -300});
    PlayHud::Label(label->transform(), "Text", N_("Loading..."), 60, Color::Hex(0x8a4b1c));
    GameObject::Create("LoadSceneManager")->AddComponent<LoadSceneManager>();
}
} // namespace

void BuildMenuBackdrop() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = Color::Hex(0xffd9b8);
    GameObject* bg = GameObject::Create("Background");
    auto* r = bg->AddComponent<eng::SpriteRenderer>();
    r->SetSprite("Sprite/bg/menu_bg");
    r->size = {kBackgroundWidth, kBackgroundHeight};
    r->sortingLayerName = "Default";
    r->sortingOrder = -1000;
    bg->AddComponent<BackgroundFitAll>()->cameraBG = camera->ref<eng::Camera>();
}

void BuildSplashScene() {
    BuildSplash();
}

void BuildPreLoadScene() {
    BuildPreLoad();
}

void BuildLoadingScene() {
    BuildLoadScene();
}
