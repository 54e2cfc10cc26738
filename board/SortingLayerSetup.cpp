#include "board/SortingLayerSetup.h"

#include <string>
#include <vector>

#include "engine/sorting_layers.h"

namespace {
constexpr int kFloorLayers = 12;
}

void SetupSortingLayers() {
    // "Default" (the slot bar's background) sits under every tile, so tiles flying onto the bar stay
    // visible. During the first level's guide the bar goes to "TutUI", above the dimming panel but
    // under the guided tiles' layers, which land on it.
    std::vector<std::string> layers = {"Default"};
    for (int i = 1; i <= kFloorLayers; ++i)
        layers.push_back("Floor" + std::to_string(i));
    // "Effects" (a match's burst and glow) over everything, guided tiles included.
    for (const char* name : {"Hover", "Move", "TutDim", "TutUI", "Tut", "TutHover", "TutMove", "Effects"})
        layers.push_back(name);
    eng::SortingLayers::Set(std::move(layers));
}
