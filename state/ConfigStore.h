#pragma once
// Config's access to the store: writes that save at once, and reads that treat a value the game never
// writes as absent, with one "config" log line per distinct bad value.
#include <climits>
#include <string>

namespace config_store {

// Writes key and saves.
void WriteInt(const std::string& key, int value);
void WriteString(const std::string& key, const std::string& value);

// The int under key; defaultValue when absent, or (logged once) when it is text, beyond 32 bits or
// below lowest.
int ReadInt(const std::string& key, int defaultValue, int lowest = INT_MIN);
// The text under key; defaultValue when absent, or (logged once) when it is not text.
std::string ReadString(const std::string& key, const std::string& defaultValue);
bool HasKey(const std::string& key);

// Logs "key: problem" unless the same line was logged before.
void ReportOnce(const std::string& key, const std::string& problem);
// Forgets what was logged (tests).
void ForgetReported();

} // namespace config_store
