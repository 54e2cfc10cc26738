#pragma once
// What a killed game's save must hold: the journal it wrote (--store-journal) says which commit was
// last acknowledged and which one may have reached the disk just before the kill.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct JournalRead {
    std::optional<nlohmann::json> acknowledged; // the values of the last commit that returned
    std::optional<nlohmann::json> previous;     // those of the one that returned before it
    std::optional<nlohmann::json> pending;      // a later commit that had begun
    int acknowledgedCommits = 0;
};

// Reads the journal's whole lines (a line cut short by the kill is dropped).
JournalRead ReadJournal(const std::string& path);

struct SaveRead {
    bool opened = false;
    std::string integrity; // "ok" when PRAGMA integrity_check passes, else what it said
    nlohmann::json values = nlohmann::json::object();
};

// Opens the save as the game would (replaying its WAL), checks it and reads every key.
SaveRead ReadSave(const std::string& path);

// Acknowledged keys whose value the save does not hold (0 when it holds them all).
int LostWrites(const nlohmann::json& acknowledged, const nlohmann::json& held);

// Damages the save as a bad sector would, where the recovery can bring every key-value row back: its
// WAL is copied into the file and the event table's first page is overwritten. False when the save has
// no event table to damage.
bool DamageEventPage(const std::string& path);

// Writes keys into the save (between runs): numbers as integers, the rest as text.
bool SetSaveValues(const std::string& path, const nlohmann::json& values);

// The player's action named by the journal's last commit line ("" for a single setting or none).
std::string LastIntent(const std::string& journalPath);

// What a save killed in a player's action shows of a half-made purchase, "" when it holds none of the
// action or all of it: a spin's price without its use or its prize, goods without their price.
std::string BrokenPurchase(const std::string& intent, const nlohmann::json& before,
                           const nlohmann::json& held);
