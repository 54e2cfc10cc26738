#pragma once
// The play board as the key focus sees it: the tiles a tap would take now, and the take itself. The
// board's layer implements it and registers while the board lives; with none registered the focus
// moves among buttons only.
#include <vector>

namespace eng {
class GameObject;
}

class FocusBoard {
public:
    virtual ~FocusBoard() = default;
    static thread_local FocusBoard* instance;
    static void Register(FocusBoard* board) { instance = board; }
    static void Unregister(FocusBoard* board) {
        if (instance == board) instance = nullptr;
    }

    // Whether the board is being played (taps on its tiles count).
    virtual bool Playing() const = 0;
    // The objects (with a world collider) of the tiles a tap would take now, in any order.
    virtual void TakeableTiles(std::vector<eng::GameObject*>& out) const = 0;
    // Takes the tile as a tap would.
    virtual void Take(eng::GameObject* tile) = 0;
};
