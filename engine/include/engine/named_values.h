#pragma once
// Named values that game code publishes for the test harness's dump ("config.currCoin" → 100).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class NamedValues {
public:
    using Reader = std::function<nlohmann::json()>;

    // Publishes a value under name; a second registration under the same name replaces the first.
    static void Register(std::string name, Reader read);
    static void Unregister(const std::string& name);
    static bool IsRegistered(const std::string& name);
    // The current value of one name; null (and an error line) when it is not registered.
    static nlohmann::json Read(const std::string& name);
    // A JSON object of every name and its current value; a reader that throws gives null.
    static nlohmann::json Snapshot();
    // Forgets every name (tests).
    static void Clear();
};

} // namespace eng
