// The tiles' picture set, chosen in the settings.
#include "state/Config.h"
#include "state/ConfigStore.h"

void Config::SetTheme(THEME_TYPE theme) {
    currTheme = theme;
    config_store::WriteInt("theme", static_cast<int>(theme));
}

void Config::GetTheme() {
    int stored = config_store::ReadInt("theme", static_cast<int>(THEME_TYPE::fruits));
    // Checked before the cast, so currTheme cannot take a number outside these two sets.
    if (stored != static_cast<int>(THEME_TYPE::test) && stored != static_cast<int>(THEME_TYPE::fruits)) {
        config_store::ReportOnce("theme", "unknown picture set " + std::to_string(stored) + "; using fruits");
        // The fallback is only in memory; the store keeps the unknown number until SetTheme
        // writes.
        stored = static_cast<int>(THEME_TYPE::fruits);
    }
    currTheme = static_cast<THEME_TYPE>(stored);
}
