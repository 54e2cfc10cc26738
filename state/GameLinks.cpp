/*
 * Holds the privacy address in one function-local static string, built from the default on first
 * use and overwritten by the setter for every later reader.
 */
#include "state/GameLinks.h"

namespace {
std::string& Privacy() {
    static std::string url = GameLinks::DEFAULT_PRIVACY_POLICY;
    return url;
}
} // namespace

const std::string& GameLinks::PrivacyPolicy() {
    return Privacy();
}

void GameLinks::SetPrivacyPolicy(const std::string& url) {
    Privacy() = url;
}
