/*
 * Maps names to reader functions in the engine context and returns their current values as JSON.
 * Read runs one reader and Snapshot runs them all; both go through Call, which logs a reader's
 * exception and gives null instead.
 */
#include "engine/named_values.h"

#include <exception>
#include <map>

#include "engine/log.h"
#include "engine_context.h"

namespace eng {
namespace {
std::map<std::string, NamedValues::Reader>& Registry() {
    return Context().namedValues;
}

nlohmann::json Call(const std::string& name, const NamedValues::Reader& read) {
    try {
        return read();
    } catch (const std::exception& e) {
        // The error ends here, so one failing reader leaves a null under its name and Snapshot
        // goes on with the rest.
        Log::Error("values", "reading \"" + name + "\" failed: " + e.what());
    }
    return nullptr;
}
} // namespace

void NamedValues::Register(std::string name, Reader read) {
    // Registering a name again replaces its reader.
    Registry()[std::move(name)] = std::move(read);
}

void NamedValues::Unregister(const std::string& name) {
    Registry().erase(name);
}

bool NamedValues::IsRegistered(const std::string& name) {
    return Registry().count(name) > 0;
}

nlohmann::json NamedValues::Read(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("values", "no value is named \"" + name + "\"");
        return nullptr;
    }
    return Call(name, it->second);
}

nlohmann::json NamedValues::Snapshot() {
    nlohmann::json all = nlohmann::json::object();
    // Copy: a reader may register or unregister names.
    auto registry = Registry();
    for (const auto& [name, read] : registry)
        all[name] = Call(name, read);
    return all;
}

void NamedValues::Clear() {
    Registry().clear();
}

} // namespace eng
