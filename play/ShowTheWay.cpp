#include "play/ShowTheWay.h"

#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "play/GamePlayManager.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"

namespace {
thread_local std::optional<WayRequest> pending;

// A tap the board has not taken after this many tries (about 10 s) ends the replay.
constexpr int kMaxTries = 200;

ItemTile* TileOf(GameLevelManager& board, int index) {
    for (ItemTile* tile : board.BoardTiles())
        if (board.ModelTile(tile) == index) return tile;
    return nullptr;
}
} // namespace

void WayRequests::Request(WayRequest request) {
    pending = std::move(request);
}

std::optional<WayRequest> WayRequests::Take(int level) {
    std::optional<WayRequest> taken;
    taken.swap(pending);
    if (taken && taken->deal.level != level) taken.reset();
    return taken;
}

void WayReplay::Awake() {
    if (bar) bar->SetActive(false);
    if (btnSkip) btnSkip->OnPointerClickCallBack_Completed.AddListener(this, [this] { Skip(); });
    if (btnStop) btnStop->OnPointerClickCallBack_Completed.AddListener(this, [this] { Stop(); });
}

void WayReplay::Begin(std::vector<int> line) {
    line_ = std::move(line);
    next_ = 0;
    skipping_ = false;
    running_ = true;
    if (bar) bar->SetActive(true);
    StartCoroutine(Run());
}

void WayReplay::Skip() {
    skipping_ = true;
    HideHand();
}

void WayReplay::Stop() {
    if (!running_) return;
    running_ = false;
    HideHand();
    if (bar) bar->SetActive(false);
    if (GamePlayManager::instance) GamePlayManager::instance->StopWatchingWay();
}

void WayReplay::PointAtNext() {
    GameLevelManager* board = GameLevelManager::instance;
    ItemTile* tile = board && next_ < line_.size() ? TileOf(*board, line_[next_]) : nullptr;
    if (!tile || skipping_) {
        HideHand();
        return;
    }
    board->PointHandAt(hand_, *tile);
}

void WayReplay::HideHand() {
    if (eng::GameObject* h = hand_.get()) h->SetActive(false);
}

eng::Routine WayReplay::Run() {
    while (running_ && next_ < line_.size()) {
        // The tile tapped next is shown for the whole wait, so the eye is there before the tile flies.
        PointAtNext();
        co_await eng::WaitForSeconds(skipping_ ? SKIP_TAP_SECONDS : TAP_SECONDS);
        bool taken = false;
        for (int tries = 0; running_ && !taken; ++tries) {
            GameLevelManager* board = GameLevelManager::instance;
            ItemTile* tile = board ? TileOf(*board, line_[next_]) : nullptr;
            if (!tile || tries == kMaxTries) {
                eng::Log::Error("play", "the way's tap " + std::to_string(next_) + " was not taken");
                Stop();
                co_return;
            }
            if (Config::gameState == Config::GAME_STATE::PLAYING && tile->GetTouch_Avaiable())
                tile->OnMouseUpAsButton(); // the board's own tap entry, as a finger's release
            taken = tile->itemTileState != Config::ITEMTILE_STATE::FLOOR;
            if (!taken) co_await eng::WaitForSeconds(RETRY_SECONDS);
        }
        if (taken) ++next_;
    }
    // The last tap made: the board reports the win, which the play controller turns into the way's end.
    HideHand();
    if (running_ && bar) bar->SetActive(false);
    running_ = false;
}
