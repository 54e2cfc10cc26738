#include "play/GamePlayManager.h"
#include "engine/lang.h"
#include "play/MatchFeedback.h"

#include "menu/RatePopup.h"

#include <algorithm>
#include <string>

#include "board/DailyDeal.h"
#include "board/FairDeal.h"
#include "board/GameLevelManager.h"
#include "engine/app_focus.h"
#include "engine/assets.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/owner_link.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/DailyPopup.h"
#include "menu/SoundManager.h"
#include "play/LosePopup2.h"
#include "play/PausePopup2.h"
#include "play/PlayExit.h"
#include "play/ShowTheWay.h"
#include "play/StarGroup.h"
#include "play/WinPopup2.h"
#include "state/AdsGateway.h"
#include "ui/NotificationPopup.h"
#include "ui/RewardScreens.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<GamePlayManager> GamePlayManager::instance;

namespace {
constexpr const char* kLog = "play";
constexpr float kBackToMenuSeconds = 2.0f;
constexpr const char* kAllLevelsDone = N_("All levels done!");

std::string DailyDate(int day) {
    return Civil::IsoText(Civil::DateOf(day));
}

// The object that enters with the element's view: its own, or its parent's for a label inside a panel.
eng::GameObject* ViewObject(eng::Component* element) {
    eng::GameObject* go = element->gameObject();
    if (go->GetComponent<TalUIView>()) return go;
    eng::Transform* parent = go->transform()->parent();
    return parent && parent->gameObject()->GetComponent<TalUIView>() ? parent->gameObject() : go;
}

// Activates the element and plays its entry animation.
void ActivateAndShow(eng::Component* element) {
    if (!element) return;
    eng::GameObject* go = ViewObject(element);
    go->SetActive(true);
    element->gameObject()->SetActive(true);
    if (auto* view = go->GetComponent<TalUIView>()) view->ShowView();
}

void SetObjectActive(eng::Component* element, bool active) {
    if (element) ViewObject(element)->SetActive(active);
}
} // namespace

void GamePlayManager::Awake() {
    instance.Claim(this);
    BoardHost::Register(this);
    Config::runningGameLevel = [] { return instance ? instance->level : 0; };
    eng::AppFocus::OnChange().AddListener(this, [this](bool away) {
        if (away) PutAway();
    });
    // The badges follow the stored counts, whoever changed them (a prize, the chest, the shop).
    Config::OnChangeCount_ItemHelp.AddListener(this, [this] { SetUpdate_CountItem(); });
}

void GamePlayManager::PutAway() {
    // As if the player had pressed pause; a popup already in front (a video among them) keeps play held.
    TouchPause();
}

void GamePlayManager::OnDestroy() {
    BoardHost::Unregister(this);
    if (instance != this) return;
    instance.Release(this);
    Config::runningGameLevel = nullptr;
}

void GamePlayManager::Start() {
    if (lockGroup) lockGroup->SetActive(true);
    isRevive = false;
    if (btnPause) btnPause->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchPause(); });
    if (btnUndo) btnUndo->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchUndo(); });
    if (btnSuggest)
        btnSuggest->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchSuggest(); });
    if (btnShuffle)
        btnShuffle->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchShuffle(); });
    if (btnWatchVideo)
        btnWatchVideo->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchWatchVideo(); });
    if (!isTest) {
        // A level picked in the list (or replayed) is played once; the next game goes back to the
        // player's level.
        const LevelRequest request = Config::TakeLevelRequest();
        level = request.level;
        levelFrom = request.from;
        daily = request.from == LevelFrom::Daily;
        dailyDay = request.day;
    }
    if (daily) level = DailyRules::LevelOfDay(dailyDay);
    level = std::clamp(level, 1, LEVEL_MAX);
    // Back on the menu after a daily game (home, a loss given up, the win's Calendar) the calendar opens.
    DailyPopup::openAtMenuStart = daily;
    const std::optional<WayRequest> way = WayRequests::Take(level);
    watchingWay = way && way->watch;
    if (txtLevel) {
        const CivilDate date = Civil::DateOf(dailyDay);
        txtLevel->text = daily ? eng::Lang::Format("Daily: %s %d", {Civil::MonthName(date.month), date.day})
                               : eng::Lang::Format("Level: %d", {level});
    }
    Config::gameState = Config::GAME_STATE::START;
    if (!LoadLevelGame()) return;
    if (auto* board = levelGame->GetComponent<GameLevelManager>()) {
        if (way) {
            board->dealToRepeat = way->deal;
        } else if (daily) {
            // The day's deal, the same for every player on this date, with its winning line.
            DailyDeal deal = DealOfDay(dailyDay);
            if (deal.error.empty()) board->dealToRepeat = std::move(deal.deal);
        }
    }
    InitViews();
    if (watchingWay) return;
    if (daily)
        AnalyticsGateway::instance().LogDailyStart(DailyDate(dailyDay), level);
    else
        AnalyticsGateway::instance().LogLevelStart(level);
}

eng::Vec3 GamePlayManager::SlotAnchor() const {
    if (!slotBGTranform) return {};
    // A UI anchor stands on the screen: its centre is taken through the main camera into the world.
    if (auto* rect = slotBGTranform->gameObject()->GetComponent<eng::RectTransform>()) {
        eng::Camera* cam = eng::Camera::main();
        if (!cam) return {};
        eng::Rect r = rect->ScreenRect();
        return cam->ScreenToWorldPoint(r.Center());
    }
    return slotBGTranform->position();
}

bool GamePlayManager::LoadLevelGame() {
    if (level == 0) level = 1;
    levelGame = eng::Assets::Instantiate("NewLevel/Level" + std::to_string(level));
    auto* board = levelGame ? levelGame->GetComponent<GameLevelManager>() : nullptr;
    if (!board) {
        // The file's own error is logged by the loader; the player only needs to know and get out.
        const std::string message = eng::Lang::Format("Level %d could not be loaded", {level});
        eng::Log::Error(kLog, message);
        eng::Engine::Get().ReportFailure(message);
        levelLoadFailed = true;
        SetHudButtonsInteractable(false);
        if (NotificationPopup::instance) NotificationPopup::instance->AddNotification(message);
        StartCoroutine(BackToMenu_Later());
        return false;
    }
    board->InitSlotPosition(SlotAnchor());
    if (starGroup) starGroup->InitStarGroup(board->configLevelGame);
    // The screen layout settles after the first frame; the bar is placed again then.
    StartCoroutine(InitSlotPosition_Later());
    return true;
}

eng::Routine GamePlayManager::BackToMenu_Later() {
    // Long enough to read the toast.
    co_await eng::WaitForSeconds(kBackToMenuSeconds);
    eng::SceneManager::LoadScene("Menu");
}

eng::Routine GamePlayManager::InitSlotPosition_Later() {
    co_await eng::WaitForSeconds(0.02f);
    if (levelGame)
        if (auto* board = levelGame->GetComponent<GameLevelManager>()) board->InitSlotPosition(SlotAnchor());
}

void GamePlayManager::InitViews() {
    for (eng::Component* c : std::initializer_list<eng::Component*>{
             btnPause, btnUndo, btnSuggest, btnShuffle, starGroup, btnWatchVideo, txtLevel, coinGroup})
        SetObjectActive(c, false);
    for (eng::GameObject* bg : {objUndoBG, objSuggestBG, objShuffleBG})
        if (bg) bg->SetActive(true);
    LockButtonsForLevel();
    SetUpdate_CountItem();
    InitViews_ShowView();
}

void GamePlayManager::InitViews_ShowView() {
    showViews_ = eng::Tweens::NewSequence(this);
    if (watchingWay) {
        // Only the level and its stars: the way uses no power-up.
        showViews_.InsertCallback(0.5f, [this] {
            ActivateAndShow(txtLevel);
            ActivateAndShow(starGroup);
        });
        return;
    }
    showViews_.InsertCallback(0.2f, [this] {
        if (SoundManager::instance) SoundManager::instance->PlaySound_ShowView();
        ActivateAndShow(btnUndo);
    });
    showViews_.InsertCallback(0.5f, [this] {
        ActivateAndShow(txtLevel);
        ActivateAndShow(coinGroup);
        ActivateAndShow(starGroup);
        ActivateAndShow(btnSuggest);
    });
    showViews_.InsertCallback(0.7f, [this] {
        ActivateAndShow(btnPause);
        ActivateAndShow(btnWatchVideo);
        ActivateAndShow(btnShuffle);
    });
    showViews_.InsertCallback(1.5f, [] {});
}

void GamePlayManager::SetStartPlayingGame() {
    Config::gameState = Config::GAME_STATE::PLAYING;
    if (watchingWay) {
        // The blocker stays: the player watches, the taps are the line's.
        SetHudButtonsInteractable(false);
        auto* board = GameLevelManager::instance.get();
        if (wayReplay && board) wayReplay->Begin(board->dealWinningLine);
        return;
    }
    if (Config::CheckTutorial_1()) ShowTut1();
    if (Config::CheckTutorial_3()) ShowTut3();
    if (Config::CheckTutorial_4()) ShowTut4();
    if (level == 5 && !Config::GetTut_Finished(Config::TUT::TUT_TOUCHSPIN_LEVEL5) &&
        Config::CheckSpinAvaiable()) {
        Config::SetTut_Finished(Config::TUT::TUT_TOUCHSPIN_LEVEL5);
        OpenSpinPopup();
    }
    if (lockGroup) lockGroup->SetActive(false);
}

void GamePlayManager::SetGameWin() {
    if (Config::gameState == Config::GAME_STATE::WIN) return;
    if (watchingWay) {
        // A watched win earns nothing and stores nothing: the way's end and the retry offer.
        SetFinishedGame();
        Config::gameState = Config::GAME_STATE::WIN;
        if (losePopup) losePopup->ShowWayEnd(level, true);
        return;
    }
    if (daily) {
        AnalyticsGateway::instance().LogDailyWin(DailyDate(dailyDay), level);
        SetFinishedGame();
        Config::gameState = Config::GAME_STATE::WIN;
        const int stars = starGroup ? starGroup->currStar : 0;
        eng::Log::Info(kLog, "SetGameWin daily " + DailyDate(dailyDay) + " stars " + std::to_string(stars));
        // The popup pays the day (its stars, coins and streak bonus: one commit) as it opens.
        if (winPopup)
            winPopup->ShowDailyWin(dailyDay, stars);
        else
            Config::WinDaily(dailyDay, stars);
        return;
    }
    AnalyticsGateway::instance().LogLevelWin(level);
    SetFinishedGame();
    Config::gameState = Config::GAME_STATE::WIN;
    const int stars = starGroup ? starGroup->currStar : 0;
    int coins = 0;
    if (GameLevelManager::instance) {
        const auto& values = GameLevelManager::instance->configLevelGame.listRewards_CoinValue;
        if (stars >= 0 && stars < static_cast<int>(values.size())) coins = values[stars];
    }
    eng::Log::Info(kLog, "SetGameWin level " + std::to_string(level) + " stars " + std::to_string(stars) +
                             " coins " + std::to_string(coins));
    // The popup records the win (stars, chest, next level: one commit) as it opens.
    if (winPopup)
        winPopup->ShowWinPopup(level, stars, coins);
    else
        Config::WinLevel(level, stars);
    Config::currSelectLevel = Config::currLevel; // a later request starts from the level now unlocked
    // Next Level replays the last one from here on; the player should know why.
    if (level == LEVEL_MAX && NotificationPopup::instance)
        NotificationPopup::instance->AddNotification(kAllLevelsDone);
    if (level >= 15 && level % 5 == 0 && !Config::GetRate()) StartCoroutine(OpenRatePopup_Later());
}

void GamePlayManager::SetGameLose() {
    if (Config::gameState == Config::GAME_STATE::LOSE) return;
    if (watchingWay) {
        eng::Log::Error(kLog, "the way of level " + std::to_string(level) + " lost");
        StopWatchingWay();
        return;
    }
    if (daily)
        AnalyticsGateway::instance().LogDailyLose(DailyDate(dailyDay), level);
    else
        AnalyticsGateway::instance().LogLevelLose(level);
    SetFinishedGame();
    Config::gameState = Config::GAME_STATE::LOSE;
    eng::Log::Info(kLog, "SetGameLose level " + std::to_string(level) +
                             (isRevive ? " revived" : " revive offered"));
    // The revive is offered only while this game has not used it.
    if (losePopup) losePopup->ShowLosePopup(level, isRevive);
}

void GamePlayManager::SetHudButtonsInteractable(bool interactable) {
    for (TalUIButton* b : {btnPause, btnWatchVideo, btnShuffle, btnUndo, btnSuggest})
        if (b) b->SetInteractable(interactable);
}

void GamePlayManager::SetFinishedGame() {
    SetHudButtonsInteractable(false);
}

void GamePlayManager::SetRevive_Success() {
    isRevive = true;
    if (starGroup) starGroup->Revive_InitStarGroup();
    Config::gameState = Config::GAME_STATE::PLAYING;
    SetHudButtonsInteractable(true);
    KeepLevelLocks();
}

void GamePlayManager::SetNextGame() {
    if (daily) {
        PlayExit::LoadMenu();
        return;
    }
    eng::SceneManager::LoadScene("Play");
}

// The game being played once more: the level, also one picked in the list (the game after it goes back
// to the stored one), or the same day.
static void RequestAgain(const GamePlayManager& game) {
    if (game.daily)
        Config::RequestDaily(game.dailyDay);
    else
        Config::RequestLevel(game.level, LevelFrom::Replay);
}

void GamePlayManager::SetReplayGame() {
    RequestAgain(*this);
    eng::SceneManager::LoadScene("Play");
}

const DealRecord& GamePlayManager::WayOfDeal() {
    static const DealRecord none;
    auto* board = GameLevelManager::instance.get();
    if (!board) return none;
    DealRecord& deal = board->dealAsDealt;
    if (deal.line.empty() && !waySolved_) {
        waySolved_ = true;
        deal.line = SolveRecordedDeal(*board, deal, FairDealOptions{}.nodesPerDeal);
    }
    return deal;
}

void GamePlayManager::ReloadWithDeal(bool watch) {
    WayRequests::Request({WayOfDeal(), watch});
    RequestAgain(*this);
    eng::SceneManager::LoadScene("Play");
}

void GamePlayManager::WatchWay() {
    ReloadWithDeal(true);
}

void GamePlayManager::RetrySameDeal() {
    ReloadWithDeal(false);
}

void GamePlayManager::StopWatchingWay() {
    if (Config::gameState == Config::GAME_STATE::WIN || Config::gameState == Config::GAME_STATE::LOSE) return;
    SetFinishedGame();
    Config::gameState = Config::GAME_STATE::LOSE;
    if (losePopup) losePopup->ShowWayEnd(level, false);
}

// A pause or shop popup that closes after the board was decided (a pause tapped in the half
// second before the win) must not put a finished game back into play behind its popup.
static bool GameDecided() {
    return Config::gameState == Config::GAME_STATE::WIN || Config::gameState == Config::GAME_STATE::LOSE;
}

// The state a closing wheel or reward popup hands back: the one it found (SHOP of the wheel behind a
// reward popup), or play when it opened before play began.
static Config::GAME_STATE HandBack(Config::GAME_STATE found) {
    return found == Config::GAME_STATE::START ? Config::GAME_STATE::PLAYING : found;
}

void GamePlayManager::SetUnPause() {
    if (GameDecided()) return;
    Config::gameState = Config::GAME_STATE::PLAYING;
}

bool GamePlayManager::EndOfLevelPending() const {
    // The last tile was taken (the win comes 0.5 s after its match) or the bar is full without a
    // triple (the loss comes 1 s later): a popup opened now would end up over the end popup.
    GameLevelManager* board = GameLevelManager::instance;
    return board && (board->CheckGameFinished() || board->CheckGameOver());
}

bool GamePlayManager::HudButtonsAct() const {
    return Config::gameState == Config::GAME_STATE::PLAYING && !watchingWay && !EndOfLevelPending();
}

void GamePlayManager::TouchPause() {
    if (!HudButtonsAct()) return;
    Config::gameState = Config::GAME_STATE::PAUSE;
    if (pausePopup)
        pausePopup->OpenPausePopup(level);
    else
        SetUnPause(); // no pause popup in this scene: play goes on
    HideTut_HandGuide();
}

void GamePlayManager::TouchWatchVideo() {
    if (!HudButtonsAct()) return;
    OpenSpinPopup();
    HideTut_HandGuide();
}

void GamePlayManager::OpenSpinPopup() {
    stateBeforeSpin_ = Config::gameState;
    Config::gameState = Config::GAME_STATE::SHOP;
    eng::OwnerLink self(this);
    RewardScreens::instance().OpenSpinPopup(
        [this, self] {
            if (self.Alive()) CloseShopSucces();
        },
        [this, self](const std::vector<std::shared_ptr<ConfigItemShopData>>& list, bool isShowCollectx2,
                     std::function<void(bool)> onCollected) {
            if (self.Alive()) OpenRewardPopup(list, isShowCollectx2, std::move(onCollected));
        });
}

void GamePlayManager::CloseShopSucces() {
    if (GameDecided()) return;
    Config::gameState = HandBack(stateBeforeSpin_);
}

void GamePlayManager::OpenRewardPopup(const std::vector<std::shared_ptr<ConfigItemShopData>>& list,
                                      bool isShowCollectx2, std::function<void(bool twice)> onCollected) {
    stateBeforeReward_ = Config::gameState;
    Config::gameState = Config::GAME_STATE::WIN;
    eng::OwnerLink self(this);
    RewardScreens::instance().OpenRewardPopup(list, isShowCollectx2, {std::move(onCollected), [this, self] {
                                                                          if (self.Alive())
                                                                              SetRewardPpopup_Finished();
                                                                      }});
}

void GamePlayManager::SetRewardPpopup_Finished() {
    // Not into play while the wheel behind it is still open.
    Config::gameState = HandBack(stateBeforeReward_);
}

void GamePlayManager::OpenChestPopup(bool isFullStar) {
    eng::OwnerLink self(this);
    RewardScreens::instance().OpenChestPopup(isFullStar, [this, self] {
        if (self.Alive() && isActiveAndEnabled()) CloseChestPopup();
    });
}

void GamePlayManager::CloseChestPopup() {}

void GamePlayManager::OpenShopPopup() {
    RewardScreens::instance().OpenShopPopup();
}

void GamePlayManager::OpenRatePopup() {
    StartCoroutine(OpenRatePopup_Later());
}

eng::Routine GamePlayManager::OpenRatePopup_Later() {
    co_await eng::WaitForSeconds(0.5f);
    eng::Log::Info(kLog, "OpenRatePopup");
    if (RatePopup::instance) RatePopup::instance->OpenRatePopup();
}

void GamePlayManager::SetAddScore() {
    if (starGroup) starGroup->AddScore();
}

void GamePlayManager::ShowMatch(eng::Vec3 where, bool lastMatch) {
    if (MatchFeedback::instance) MatchFeedback::instance->ShowMatch(where, lastMatch);
}

void GamePlayManager::ShowBarCount(int entries) {
    if (MatchFeedback::instance) MatchFeedback::instance->ShowBarCount(entries);
}
