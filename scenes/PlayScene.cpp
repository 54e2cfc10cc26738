// Scene content only: which objects "Play" holds and where; behaviour lives in play/ and board/.
#include "scenes/PlayScene.h"

#include "ads/AdManagers.h"
#include "board/BoardFocus.h"
#include "engine/bitmap.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/named_values.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "menu/CoinGroup.h"
#include "play/BoardFrame.h"
#include "play/CameraFitBoard.h"
#include "play/GamePlayManager.h"
#include "play/StarGroup.h"
#include "scenes/BoardValues.h"
#include "scenes/MenuPopups.h"
#include "scenes/PlayEffects.h"
#include "scenes/PlayHud.h"
#include "scenes/PlayPopups.h"
#include "scenes/RewardPopups.h"
#include "state/CivilDate.h"
#include "ui/BackgroundFitAll.h"
#include "ui/KeyFocus.h"
#include "ui/KeyShortcut.h"
#include "ui/NotificationPopup.h"
#include "ui/SafeArea.h"
#include "ui/SaveWarning.h"
#include "ui/TalCanvasScaler.h"
#include "ui/TalUIButton.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Vec2;

// Orthographic half-height of the play camera on a 9:16 screen (world units).
constexpr float kCameraSize = 11.04f;
// The background picture is 9:16; drawn this size it also covers screens down to 9:20.
constexpr float kBackgroundWidth = 15.6f, kBackgroundHeight = 27.74f;
// Height of the slot bar's centre above the bottom of the screen (reference units).
constexpr float kSlotBarY = 390;
// How far the world origin is drawn above the screen's centre, in world units: the slot bar and the
// board are placed from the heads-up display's rectangles (BoardFrame frames the board in its band),
// so this only keeps the camera where the layout was drawn.
constexpr float kBoardCentreY = 1.84f;
// Height of the power-up buttons' centres above the bottom of the screen (reference units).
constexpr float kItemsY = 175;
// The band the board is framed in (reference units in from the safe area's edges): under the star
// meter (its bottom edge is 290 below the top), over the slot bar (its anchor's top is 480 up), a
// little clear of the sides.
constexpr float kBandTop = 300, kBandBottom = 490, kBandSide = 24;

eng::Camera* BuildCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, -kBoardCentreY, 0});
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = Color::Hex(0xbfe8d0);
    cam->AddComponent<CameraFitBoard>()->initialSize = kCameraSize;
    return camera;
}

void BuildBackground(eng::Camera* camera) {
    GameObject* bg = GameObject::Create("Background");
    bg->transform()->SetPosition({0, -kBoardCentreY, 0}); // centred on the view, not on the board
    auto* r = bg->AddComponent<eng::SpriteRenderer>();
    r->SetSprite("Sprite/bg/play_bg");
    r->size = {kBackgroundWidth, kBackgroundHeight};
    r->sortingLayerName = "Default";
    r->sortingOrder = -1000;
    bg->AddComponent<BackgroundFitAll>()->cameraBG = camera->ref<eng::Camera>();
}

// Tutorial 1's dimming panel: in the world, above the floors and under the guided tiles. A plain fill:
// a picture would be made at its drawn size, far beyond the screen (200 MB at three device pixels).
GameObject* BuildTut1Dim() {
    GameObject* dim = GameObject::Create("tut1Obj");
    auto* r = dim->AddComponent<eng::SpriteRenderer>();
    r->plainFill = true;
    r->size = {60, 80};
    r->color = Color::Hex(0x000000, 0.62f);
    r->sortingLayerName = "TutDim";
    dim->SetActive(false);
    return dim;
}

void RegisterValues() {
    eng::NamedValues::Register("play.level", [] {
        return GamePlayManager::instance ? nlohmann::json(GamePlayManager::instance->level)
                                         : nlohmann::json();
    });
    eng::NamedValues::Register("play.gameState", [] { return eng::NamedValues::Read("config.gameState"); });
    // The day of a daily game ("2027-01-05"), null for a level.
    eng::NamedValues::Register("play.daily", [] {
        auto* g = GamePlayManager::instance.get();
        return g && g->daily ? nlohmann::json(Civil::IsoText(Civil::DateOf(g->dailyDay))) : nlohmann::json();
    });
    eng::NamedValues::Register("play.stars", [] {
        auto* g = GamePlayManager::instance.get();
        return g && g->starGroup ? nlohmann::json(g->starGroup->currStar) : nlohmann::json();
    });
    eng::NamedValues::Register("play.score", [] {
        auto* g = GamePlayManager::instance.get();
        return g && g->starGroup ? nlohmann::json(g->starGroup->score) : nlohmann::json();
    });
    eng::NamedValues::Register("play.isRevive", [] {
        return GamePlayManager::instance ? nlohmann::json(GamePlayManager::instance->isRevive)
                                         : nlohmann::json();
    });
    eng::NamedValues::Register("play.handGuide", [] {
        auto* g = GamePlayManager::instance.get();
        return g ? nlohmann::json(static_cast<bool>(g->handGuild.get())) : nlohmann::json();
    });
    RegisterBoardValues();
}

void BuildPlay() {
    EnsureAdManagers(); // a run started straight into "Play" has its adverts too
    KeyFocus::Ensure();
    eng::ConstructionScope scope;
    eng::Camera* camera = BuildCamera();
    BuildBackground(camera);
    GameObject* tut1 = BuildTut1Dim();

    GameObject* canvas = eng::UI::CreateCanvas("Canvas");
    canvas->AddComponent<TalCanvasScaler>();
    GameObject* safe = eng::UI::CreateElement("SafeArea", canvas->transform());
    safe->GetComponent<eng::RectTransform>()->StretchToParent();
    safe->AddComponent<SafeArea>();
    eng::Transform* root = safe->transform();

    // The controller lives on the canvas, above the buttons, so the hand it places is drawn over them.
    GameObject* top = eng::UI::CreateElement("Top", root);
    top->GetComponent<eng::RectTransform>()->StretchToParent();
    GameObject* items = PlayHud::Element("ItemGroup", root, {0.5f, 0}, {980, 250}, {0, kItemsY - 125});
    GameObject* slot = PlayHud::Element("slotBGTranform", root, {0.5f, 0}, {1000, 180}, {0, kSlotBarY - 90});
    GameObject* band = eng::UI::CreateElement("BoardBand", root);
    band->GetComponent<eng::RectTransform>()->StretchToParent();
    band->GetComponent<eng::RectTransform>()->SetOffsets({kBandSide, kBandBottom}, {-kBandSide, -kBandTop});
    GameObject* control = eng::UI::CreateElement("GamePlayManager", root);
    control->GetComponent<eng::RectTransform>()->StretchToParent();
    auto* gpm = control->AddComponent<GamePlayManager>();
    control->AddComponent<BoardFrame>()->band = band->GetComponent<eng::RectTransform>();
    control->AddComponent<BoardFocus>();

    gpm->txtLevel = PlayHud::LevelLabel(top->transform());
    gpm->starGroup = PlayHud::StarMeter(top->transform());
    CoinGroup* coins = PlayHud::CoinPill(top->transform(), "coinGroup", {0.5f, 1}, {290, 96}, {180, -48});
    PlayHud::AddView(coins->gameObject());
    gpm->coinGroup = coins;
    const Color pauseTop = Color::Hex(0x8fd86a), pauseBottom = Color::Hex(0x3f9f3a);
    gpm->btnPause = PlayHud::IconButton("btnPause", top->transform(), {0, 1}, {36, -36}, 150, pauseTop,
                                        pauseBottom, "Sprite/ui/pause");
    // Escape, back, the pad's B or Start (and P) pause the game.
    KeyShortcut::Keys(gpm->btnPause->gameObject(), 'p', eng::PadButton::Start);
    KeyShortcut::Back(gpm->btnPause->gameObject());
    const Color wheelTop = Color::Hex(0xffb45c), wheelBottom = Color::Hex(0xe8671c);
    gpm->btnWatchVideo = PlayHud::IconButton("btnWatchVideo", top->transform(), {1, 1}, {-36, -36}, 150,
                                             wheelTop, wheelBottom, "Sprite/ui/wheel");
    PlayHud::ItemButtons(items->transform(), gpm, kSlotBarY - kItemsY);
    gpm->slotBGTranform = slot->transform();
    gpm->tut1Obj = tut1;
    BuildMatchFeedback(root, kSlotBarY); // the cue over the bar, where the triple vanishes, off the board

    // Full-screen touch blocker while the game sets itself up.
    GameObject* lock = eng::UI::CreateElement("lockGroup", canvas->transform());
    lock->GetComponent<eng::RectTransform>()->StretchToParent();
    lock->AddComponent<eng::Image>()->color = Color::Clear();
    gpm->lockGroup = lock;

    BuildPlayPopups(canvas->transform(), gpm);
    // The rating popup opens over the win and pause popups.
    BuildRatePopup(canvas->transform());

    // Toasts over everything; the first tells a player whose progress cannot be saved.
    GameObject* toasts = eng::UI::CreateElement("NotificationPopup", canvas->transform());
    toasts->GetComponent<eng::RectTransform>()->StretchToParent();
    toasts->AddComponent<NotificationPopup>();
    SaveWarning::AddTo(toasts);
    BuildRewardPopups(gpm->btnWatchVideo);
}
} // namespace

void BuildPlayScene() {
    BuildPlay();
}

void RegisterPlayValues() {
    RegisterValues();
}
