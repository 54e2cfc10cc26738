/*
 * Keeps the functions that fill the draw list sorted by order, and runs them into a cleared list.
 */
#include <algorithm>

#include "engine/draw_list.h"
#include "engine_context.h"

namespace eng {
namespace {
using Entry = DrawPassState::Entry;
} // namespace

int DrawPasses::Add(int order, Pass pass) {
    DrawPassState& state = Context().drawPasses;
    // Ids start at 1, so Camera can use 0 for having no pass.
    int id = state.nextId++;
    auto& list = state.passes;
    list.push_back({order, id, std::move(pass)});
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return id;
}

void DrawPasses::Remove(int id) {
    auto& list = Context().drawPasses.passes;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; }),
               list.end());
}

void DrawPasses::Build(DrawList& out) {
    out.Clear();
    // A pass removed during this Build still runs in it; one added waits for the next.
    auto copy = Context().drawPasses.passes; // a pass may add or remove passes
    for (auto& e : copy)
        e.pass(out);
}

} // namespace eng
