#pragma once
// A count on a round badge (the label's object carries the disc): a longer number stretches the disc
// into a pill towards the badge's pivot side, up to twice its height, and past that the figures get
// smaller, so no count ever runs over the badge's edge.
#include <string>

namespace eng {
class Text;
}

namespace CountBadge {
// Sets `badge`'s text; its height and the font that a single figure has at that height stay the design.
void Set(eng::Text* badge, const std::string& text);
} // namespace CountBadge
