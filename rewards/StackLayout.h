#pragma once
// Lays the active children of its element out in a line, every frame after the logic: a vertical
// list from the top (its height follows, so a scroll area's content grows and shrinks as rows are
// shown or hidden) or a horizontal row centred on the element, shrunk to its width when wider.
#include "engine/component.h"

class StackLayout : public eng::Component {
public:
    enum class Axis { Vertical, Horizontal };
    Axis axis = Axis::Vertical;
    float spacing = 20; // canvas units between children
    float padding = 20; // before the first and after the last (vertical)

    void LateUpdate() override;
    // Places the children now.
    void Layout();
};

// Keeps an element upright while its parent turns (prize labels on a spinning wheel stay readable).
class KeepUpright : public eng::Component {
public:
    void LateUpdate() override;
};
