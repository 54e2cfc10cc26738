#pragma once
// "Show me the way": after a loss the same deal is dealt again and its winning line is tapped on the
// real board, one tile at a pace a player can follow, a hand pointing at each tile before its tap (Skip
// taps the rest quickly, Stop ends it). A
// watched win gives nothing. The deal goes to the next play scene as a request held in memory, never
// in the save.
#include <cstddef>
#include <optional>
#include <vector>

#include "board/DealRecord.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace eng {
class GameObject;
}
class TalUIButton;

struct WayRequest {
    DealRecord deal;
    bool watch = false; // its line is tapped for the player; else the player tries the same deal
};

namespace WayRequests {
void Request(WayRequest request);
// The request for `level`, once; one for another level is dropped.
std::optional<WayRequest> Take(int level);
} // namespace WayRequests

class WayReplay : public eng::Component {
public:
    static constexpr float TAP_SECONDS = 0.8f;       // between two taps a player can follow
    static constexpr float SKIP_TAP_SECONDS = 0.12f; // after Skip: the rest as fast as the bar takes them
    static constexpr float RETRY_SECONDS = 0.05f;    // the tile was not ready (still covered, bar busy)

    eng::GameObject* bar = nullptr; // what the player sees while the line plays: a label, Skip, Stop
    TalUIButton* btnSkip = nullptr;
    TalUIButton* btnStop = nullptr;

    void Awake() override;
    // Shows the bar and taps `line` (tiles of the board model) from now on.
    void Begin(std::vector<int> line);
    void Skip();
    // Ends the taps; the play controller offers the retry.
    void Stop();
    bool Playing() const { return running_; }
    std::size_t TapsDone() const { return next_; }
    // The hand that points at the tile tapped next (none once Skip hurries the line or it ends).
    eng::GameObject* Hand() const { return hand_.get(); }

private:
    eng::Routine Run();
    void PointAtNext();
    void HideHand();
    std::vector<int> line_;
    eng::Ref<eng::GameObject> hand_;
    std::size_t next_ = 0;
    bool running_ = false;
    bool skipping_ = false;
};
