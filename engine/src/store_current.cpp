// The engine's active store.
#include <memory>

#include "engine/log.h"
#include "engine/store.h"
#include "engine_context.h"

namespace eng {
namespace {
std::unique_ptr<KeyValueStore>& Active() {
    return Context().store;
}
} // namespace

KeyValueStore& Store::Current() {
    auto& store = Active();
    if (!store) {
        Log::Warning("store", "no store was opened; using one in memory, so nothing is kept after this run");
        store = std::make_unique<KeyValueStore>(KeyValueStore::kMemoryPath);
    }
    return *store;
}

KeyValueStore& Store::Open(const std::string& path) {
    // Close the old one first: it may be the same file.
    Active().reset();
    Active() = std::make_unique<KeyValueStore>(path);
    return *Active();
}

KeyValueStore& Store::UseInMemory() {
    return Open(KeyValueStore::kMemoryPath);
}

void Store::Close() {
    Active().reset();
}

} // namespace eng
