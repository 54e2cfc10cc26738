// The "Language" setting.
#include "engine/lang.h"
#include "state/Config.h"
#include "state/ConfigStore.h"

thread_local std::string Config::systemLanguage = "en";
// Overrides the stored language while it is non-empty; SetLanguage clears it.
thread_local std::string Config::languageForRun;

namespace {
constexpr const char* kKey = "language";

bool Known(const std::string& code) {
    for (const eng::Lang::Language& l : eng::Lang::Languages())
        if (code == l.code) return true;
    return false;
}
} // namespace

void Config::SetLanguage(const std::string& code) {
    // An unknown code is stored as empty text, which GetLanguage hands back unchanged and
    // ApplyLanguage takes as "follow systemLanguage".
    config_store::WriteString(kKey, Known(code) ? code : "");
    languageForRun.clear(); // the player's choice from now on
    ApplyLanguage();
}

std::string Config::GetLanguage() {
    const std::string stored = config_store::ReadString(kKey, "");
    if (stored.empty() || Known(stored)) return stored;
    config_store::ReportOnce(kKey,
                             "\"" + stored + "\" is not a language of the game; following the system's");
    return "";
}

void Config::ApplyLanguage() {
    // The first non-empty code wins: this run's, then the stored one, then the system's. If Set
    // refuses it, "en" is set instead.
    std::string code = languageForRun;
    if (code.empty()) code = GetLanguage();
    if (code.empty()) code = systemLanguage;
    if (!eng::Lang::Set(code)) eng::Lang::Set("en");
}
