#pragma once
// The board for the key focus (ui/FocusBoard): the tiles a tap would take now and their own tap entry.
// Lives beside the play controller; registers while it is awake.
#include "engine/component.h"
#include "ui/FocusBoard.h"

class BoardFocus : public eng::Component, public FocusBoard {
public:
    void Awake() override { FocusBoard::Register(this); }
    void OnDestroy() override { FocusBoard::Unregister(this); }

    bool Playing() const override;
    void TakeableTiles(std::vector<eng::GameObject*>& out) const override;
    void Take(eng::GameObject* tile) override;
};
