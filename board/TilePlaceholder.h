#pragma once
// The picture a tile shows when its kind's picture is missing: the kind's number on a face of its own
// colour, drawn in code, so a level with a lost picture file stays playable (the loader logs the loss).
#include <memory>

namespace eng {
struct Sprite;
}

namespace TilePlaceholder {
// Made once per kind and name ("board/placeholder_<kind>"), drawn when first shown.
std::shared_ptr<const eng::Sprite> For(int kind);
} // namespace TilePlaceholder
