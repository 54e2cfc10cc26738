/*
 * Chooses a rectangle by its centre and returns its index in the caller's list, or -1 when there
 * is none to choose. Step searches in a direction, Nearest around a point, and InReadingOrder
 * sorts a list of indices into rows and walks along it. No state is kept between calls, and the
 * caller's rectangles are not reordered.
 */
#include "ui/SpatialNav.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace SpatialNav {
namespace {
eng::Vec2 Centre(const eng::Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// tan(60 degrees): how far sideways a rectangle ahead may lie and still be in the cone.
constexpr float kCone = 1.732f;
// With 2, a centre 100 ahead and 60 aside scores 220 and loses to one 200 straight ahead, which
// scores 200.
constexpr float kSideWeight = 2;
} // namespace

int Step(const eng::Rect& from, const std::vector<eng::Rect>& rects, Direction direction) {
    const eng::Vec2 c = Centre(from);
    // A centre must be ahead by an eighth of the focused rectangle, so a neighbour in the same row
    // (a pixel higher) is never "up".
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const float minAhead = (vertical ? from.h : from.w) / 8;
    // One pass keeps two winners, inside the cone and outside it. An index of -1 means none yet,
    // so the starting scores of 0 are never compared.
    int best = -1, bestOutside = -1;
    float bestScore = 0, bestOutsideScore = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const eng::Vec2 q = Centre(rects[i]);
        float ahead = 0, side = 0;
        switch (direction) {
        case Direction::Up:
            ahead = c.y - q.y;
            side = q.x - c.x;
            break;
        case Direction::Down:
            ahead = q.y - c.y;
            side = q.x - c.x;
            break;
        case Direction::Left:
            ahead = c.x - q.x;
            side = q.y - c.y;
            break;
        case Direction::Right:
            ahead = q.x - c.x;
            side = q.y - c.y;
            break;
        }
        // The focused rectangle may be in the list itself: it is 0 ahead and drops out here. The
        // half pixel floor keeps nearly level centres out when `from` is tiny or empty.
        if (ahead <= std::max(minAhead, 0.5f)) continue;
        side = std::fabs(side);
        const float score = ahead + kSideWeight * side;
        const int index = static_cast<int>(i);
        // At 100 ahead the cone reaches about 173 to either side.
        if (side <= ahead * kCone) {
            if (best < 0 || score < bestScore) {
                best = index;
                bestScore = score;
            }
        } else if (bestOutside < 0 || score < bestOutsideScore) {
            bestOutside = index;
            bestOutsideScore = score;
        }
    }
    return best >= 0 ? best : bestOutside;
}

int Nearest(eng::Vec2 point, const std::vector<eng::Rect>& rects) {
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const eng::Vec2 q = Centre(rects[i]);
        // The squared distance gives the same order as the distance, so no root is needed. On a
        // tie the earlier index stays.
        const float d = (q.x - point.x) * (q.x - point.x) + (q.y - point.y) * (q.y - point.y);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

int InReadingOrder(int from, const std::vector<eng::Rect>& rects, int delta) {
    if (rects.empty()) return -1;
    // Top to bottom, then each row (centres within half a height of the row's first) left to right.
    std::vector<int> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting by height first makes each row a run of neighbours, which the loop below cuts off
    // and sorts by x.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return Centre(rects[a]).y < Centre(rects[b]).y; });
    for (std::size_t rowStart = 0; rowStart < order.size();) {
        const eng::Rect& first = rects[order[rowStart]];
        std::size_t rowEnd = rowStart + 1;
        // Measured from the row's first rectangle, not the previous one, so a slanting line cannot
        // chain into one row: with height 100, centres at 0, 40 and 80 give the rows 0, 40 and
        // then 80.
        while (rowEnd < order.size() && Centre(rects[order[rowEnd]]).y - Centre(first).y <= first.h / 2)
            ++rowEnd;
        std::stable_sort(order.begin() + rowStart, order.begin() + rowEnd,
                         [&](int a, int b) { return Centre(rects[a]).x < Centre(rects[b]).x; });
        rowStart = rowEnd;
    }
    const int n = static_cast<int>(order.size());
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) return delta > 0 ? order.front() : order.back();
    const int place = static_cast<int>(at - order.begin());
    // The remainder of a negative number is negative in C++, hence the second step: with n = 5,
    // place 0 and delta -1, it is -1, then 4, the last one.
    return order[((place + delta) % n + n) % n];
}

} // namespace SpatialNav
