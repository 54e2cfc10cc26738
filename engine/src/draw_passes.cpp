#include <algorithm>
#include <tuple>

#include "engine/draw_list.h"

namespace eng {
namespace {
struct Entry {
    int order;
    int id;
    DrawPasses::Pass pass;
};
std::vector<Entry>& Passes() {
    static std::vector<Entry> passes;
    return passes;
}
int g_nextId = 1;
} // namespace

int DrawPasses::Add(int order, Pass pass) {
    int id = g_nextId++;
    auto& list = Passes();
    list.push_back({order, id, std::move(pass)});
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return id;
}

void DrawPasses::Remove(int id) {
    auto& list = Passes();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; }), list.end());
}

void DrawPasses::Build(DrawList& out) {
    out.Clear();
    auto copy = Passes(); // a pass may add or remove passes
    for (auto& e : copy) e.pass(out);
}

void DrawPasses::Clear() { Passes().clear(); }

} // namespace eng
