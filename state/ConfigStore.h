#pragma once
// Config's access to the store: writes that save at once (or with the intent they belong to), and reads
// that treat a value the game never writes as absent, with one "config" log line per distinct bad value.
#include <climits>
#include <functional>
#include <string>

struct DailyBook;

namespace config_store {

// Every write while one lives reaches the disk in one commit, when the outermost one ends: a kill leaves
// all of them or none. Inner ones join the outer one (an intent made of other intents is still one
// commit). `name` names the player's action for the log and the store's journal.
class OneCommit {
public:
    explicit OneCommit(const char* name);
    ~OneCommit();
    OneCommit(const OneCommit&) = delete;
    OneCommit& operator=(const OneCommit&) = delete;
};
// The outermost intent being written or committed, "" outside one.
const char* CurrentIntent();
// Runs `action` once the current commit has been made (at once outside an intent): change events are
// raised after the save, so a listener never sees a value that is not on its way to disk.
void AfterCommit(std::function<void()> action);

// Writes key and saves (with the current intent, if any).
void WriteInt(const std::string& key, int value);
void WriteString(const std::string& key, const std::string& value);
// Removes key and saves (with the current intent, if any).
void RemoveKey(const std::string& key);

// The int under key; defaultValue when absent, or (logged once) when it is text, beyond 32 bits or
// below lowest.
int ReadInt(const std::string& key, int defaultValue, int lowest = INT_MIN);
// The text under key; defaultValue when absent, or (logged once) when it is not text.
std::string ReadString(const std::string& key, const std::string& defaultValue);
bool HasKey(const std::string& key);

// Writes the daily challenge's won days and catch-ups (state/ConfigDaily.cpp), for the ledger's intents.
void WriteDailyBook(const DailyBook& book);

// Logs "key: problem" unless the same line was logged before.
void ReportOnce(const std::string& key, const std::string& problem);
// Forgets what was logged (tests).
void ForgetReported();

} // namespace config_store
