/*
 * Keeps the ordered list of sorting layer names and turns a name into its position, falling back
 * to "Default" for unknown names.
 */
#include "engine/sorting_layers.h"

#include <algorithm>

#include "engine/log.h"
#include "engine_context.h"

namespace eng {
namespace {
SortingLayerState& L() {
    return Context().sortingLayers;
}
} // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // Added at the end when absent, so the fallback in IndexOf finds an entry.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.push_back("Default");
    L().names = std::move(names);
    L().reported.clear();
}

const std::vector<std::string>& SortingLayers::names() {
    return L().names;
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& n = L().names;
    if (auto it = std::find(n.begin(), n.end(), name); it != n.end()) return static_cast<int>(it - n.begin());
    // The insert succeeds only the first time, so each unknown name warns once until Set clears
    // the record.
    if (L().reported.insert(name).second)
        Log::Warning("render", "unknown sorting layer \"" + name + "\"; drawn as \"Default\"");
    return static_cast<int>(std::find(n.begin(), n.end(), "Default") - n.begin());
}

} // namespace eng
