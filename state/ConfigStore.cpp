/*
 * Groups writes to the engine's store into commits and checks what is read back. The write
 * functions change the store at once, but save only when no OneCommit is alive; otherwise the save
 * waits for the outermost one to end. Actions passed to AfterCommit wait in the same per-thread
 * batch and run after that save. Reads check the stored type, and for integers the range, and fall
 * back to the caller's default with one log line for each distinct problem.
 */
#include "state/ConfigStore.h"

#include <set>
#include <vector>

#include "engine/log.h"
#include "engine/store.h"

namespace config_store {
namespace {
std::set<std::string>& Reported() {
    thread_local std::set<std::string> reported;
    return reported;
}

// depth counts the OneCommit objects alive on this thread. Spend makes it 1, each
// BuySucces_ItemShop inside takes it to 2 and back, and the save comes when it returns to 0.
struct Batch {
    int depth = 0;
    const char* name = "";
    std::vector<std::function<void()>> afterCommit;
};
Batch& Current() {
    thread_local Batch batch;
    return batch;
}

void SaveUnlessBatched() {
    if (Current().depth == 0) eng::Store::Current().Save();
}
} // namespace

OneCommit::OneCommit(const char* name) {
    Batch& b = Current();
    if (b.depth++ == 0) b.name = name;
}

OneCommit::~OneCommit() {
    Batch& b = Current();
    if (--b.depth > 0) return;
    eng::Store::Current().Save();
    // Depth and name are both reset before the actions run, so a write made by an action saves by
    // itself or under its own intent's name.
    b.name = "";
    // An action may start an intent of its own: take the list first.
    std::vector<std::function<void()>> actions;
    actions.swap(b.afterCommit);
    for (const auto& action : actions)
        action();
}

const char* CurrentIntent() {
    return Current().name;
}

void AfterCommit(std::function<void()> action) {
    if (Current().depth == 0)
        action();
    else
        Current().afterCommit.push_back(std::move(action));
}

void WriteInt(const std::string& key, int value) {
    eng::Store::Current().SetInt(key, value);
    SaveUnlessBatched();
}

void WriteString(const std::string& key, const std::string& value) {
    eng::Store::Current().SetString(key, value);
    SaveUnlessBatched();
}

void RemoveKey(const std::string& key) {
    eng::Store::Current().DeleteKey(key);
    SaveUnlessBatched();
}

int ReadInt(const std::string& key, int defaultValue, int lowest) {
    const eng::KeyValueStore& store = eng::Store::Current();
    switch (store.TypeOf(key)) {
    case eng::KeyValueStore::ValueType::None:
        return defaultValue;
    case eng::KeyValueStore::ValueType::Text:
        ReportOnce(key, "holds the text \"" + store.GetString(key) + "\" instead of a number; using " +
                            std::to_string(defaultValue));
        return defaultValue;
    case eng::KeyValueStore::ValueType::Integer:
        break;
    }
    // Read as 64 bits so that a number too large for an int is noticed and not cut: 3000000000 is
    // reported and the default returned. The range test makes the cast below lossless.
    const long long value = store.GetInt64(key);
    if (value < lowest || value > INT_MAX) {
        ReportOnce(key, "holds " + std::to_string(value) + ", which the game never writes; using " +
                            std::to_string(defaultValue));
        return defaultValue;
    }
    return static_cast<int>(value);
}

std::string ReadString(const std::string& key, const std::string& defaultValue) {
    const eng::KeyValueStore& store = eng::Store::Current();
    switch (store.TypeOf(key)) {
    case eng::KeyValueStore::ValueType::None:
        return defaultValue;
    case eng::KeyValueStore::ValueType::Integer:
        ReportOnce(key, "holds the number " + std::to_string(store.GetInt64(key)) +
                            " instead of text; using \"" + defaultValue + "\"");
        return defaultValue;
    case eng::KeyValueStore::ValueType::Text:
        break;
    }
    return store.GetString(key, defaultValue);
}

bool HasKey(const std::string& key) {
    return eng::Store::Current().HasKey(key);
}

void ReportOnce(const std::string& key, const std::string& problem) {
    std::string line = "stored \"" + key + "\" " + problem;
    // The whole line is the set's key, so a second bad value under the same key is logged too.
    if (Reported().insert(line).second) eng::Log::Error("config", line);
}

void ForgetReported() {
    Reported().clear();
}

} // namespace config_store
