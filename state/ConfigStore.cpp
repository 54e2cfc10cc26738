#include "state/ConfigStore.h"

#include <set>

#include "engine/log.h"
#include "engine/store.h"

namespace config_store {
namespace {
std::set<std::string>& Reported() {
    thread_local std::set<std::string> reported;
    return reported;
}
} // namespace

void WriteInt(const std::string& key, int value) {
    eng::KeyValueStore& store = eng::Store::Current();
    store.SetInt(key, value);
    store.Save();
}

void WriteString(const std::string& key, const std::string& value) {
    eng::KeyValueStore& store = eng::Store::Current();
    store.SetString(key, value);
    store.Save();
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
    if (Reported().insert(line).second) eng::Log::Error("config", line);
}

void ForgetReported() {
    Reported().clear();
}

} // namespace config_store
