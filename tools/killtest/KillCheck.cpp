/*
 * Compares what a killed game's journal promised with what its SQLite save holds. The journal is
 * replayed into sets of values, the save is read into a JSON object of the same key-to-value
 * shape, and the comparisons work on those objects alone. Other routines change a save in place,
 * either damaging a page or setting keys. Each routine that uses the database opens and closes its
 * own connection, so none may assume one is left open.
 */
#include "KillCheck.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

// Holds at most one begun commit and closes it only when a done line carries the same number. For
// commit 7, done 7, commit 8 and then the kill, acknowledged holds the values of 7, pending those
// of 8, and the count is 1.
JournalRead ReadJournal(const std::string& path) {
    JournalRead read;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<nlohmann::json> begun;
    long long begunSeq = -1;
    std::size_t start = 0;
    // Searching for the newline itself leaves out an unfinished tail, which std::getline would
    // hand back as a line.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        // With exceptions turned off, a malformed line yields a discarded value and is skipped.
        const nlohmann::json line = nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
        if (line.is_discarded() || !line.is_object()) continue;
        if (line.contains("commit")) {
            begunSeq = line["commit"].get<long long>();
            begun = line["values"];
        } else if (line.contains("done") && line["done"].get<long long>() == begunSeq && begun) {
            // The older values move down before being replaced; after a single acknowledged
            // commit, previous is still empty.
            read.previous = read.acknowledged;
            read.acknowledged = begun;
            ++read.acknowledgedCommits;
            begun.reset();
        }
    }
    read.pending = begun;
    return read;
}

SaveRead ReadSave(const std::string& path) {
    SaveRead save;
    if (!std::filesystem::exists(path)) {
        save.opened = true; // killed before the store was made: it holds nothing
        save.integrity = "ok";
        return save;
    }
    sqlite3* db = nullptr;
    // Without the create flag SQLite does not make a missing file, and write access lets it
    // recover the WAL.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually gives back a handle even when opening fails; it carries the message and
        // must still be closed.
        save.integrity = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return save;
    }
    save.opened = true;
    sqlite3_stmt* s = nullptr;
    save.integrity.clear();
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK) {
        // A sound database gives the single row "ok"; otherwise the rows describing the problems
        // are run together into one string.
        while (sqlite3_step(s) == SQLITE_ROW)
            save.integrity += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    } else {
        save.integrity = sqlite3_errmsg(db);
    }
    sqlite3_finalize(s);
    // A save killed before its table was made holds nothing yet.
    if (sqlite3_prepare_v2(db, "SELECT key, value, typeof(value) FROM kv", -1, &s, nullptr) == SQLITE_OK) {
        // The stored type decides the JSON type, which matters to LostWrites: the number 5 and the
        // text "5" are not equal.
        while (sqlite3_step(s) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            if (type == "integer")
                save.values[key] = static_cast<long long>(sqlite3_column_int64(s, 1));
            else
                save.values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return save;
}

// Keys found only in the save are ignored. If coin 100 and UNDO 2 were acknowledged and the save
// holds coin 100 and UNDO 1, the result is 1.
int LostWrites(const nlohmann::json& acknowledged, const nlohmann::json& held) {
    int lost = 0;
    for (auto it = acknowledged.begin(); it != acknowledged.end(); ++it)
        if (!held.contains(it.key()) || held[it.key()] != it.value()) ++lost;
    return lost;
}

bool DamageEventPage(const std::string& path) {
    sqlite3* db = nullptr;
    long long root = 0, pageSize = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // Emptying the WAL into the file matters because a newer copy of the page left there would
        // hide the damage.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                               "WHERE name = 'events'",
                               -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            root = sqlite3_column_int64(s, 0);
            pageSize = sqlite3_column_int64(s, 1);
        }
        sqlite3_finalize(s);
    }
    // The connection is closed before the file is changed directly, beneath SQLite.
    sqlite3_close(db);
    // A root of 0 means the table was not found, and page 1 is ruled out because it holds the file
    // header and the schema.
    if (root < 2 || pageSize <= 0) return false;
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f) return false;
    // Pages count from 1, so root 5 with 4096-byte pages starts at offset 16384. The bytes land on
    // the page's b-tree header, so it no longer reads as a table page.
    const bool ok = std::fseek(f, static_cast<long>((root - 1) * pageSize), SEEK_SET) == 0 &&
                    std::fwrite("\x55\x55\x55\x55", 1, 4, f) == 4;
    // Closing comes first in the expression so that it happens even after a failed write, and its
    // own failure to flush counts too.
    return std::fclose(f) == 0 && ok;
}

// There is no surrounding transaction, so each row is committed by itself and a failure part way
// leaves the earlier keys written.
bool SetSaveValues(const std::string& path, const nlohmann::json& values) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_stmt* s = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", -1, &s,
                                  nullptr) == SQLITE_OK;
    for (auto it = values.begin(); ok && it != values.end(); ++it) {
        sqlite3_reset(s);
        // SQLITE_TRANSIENT makes SQLite take its own copy; the text bound below comes from a
        // temporary that is gone before the step.
        sqlite3_bind_text(s, 1, it.key().c_str(), -1, SQLITE_TRANSIENT);
        if (it.value().is_number())
            sqlite3_bind_int64(s, 2, it.value().get<long long>());
        else
            sqlite3_bind_text(s, 2, it.value().get<std::string>().c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(s) == SQLITE_DONE;
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return ok;
}

std::string LastIntent(const std::string& journalPath) {
    std::ifstream in(journalPath, std::ios::binary);
    std::string line, intent;
    while (std::getline(in, line)) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        // Commits count whether or not they were acknowledged. One without an intent sets the
        // result back to "", so an older action is not credited with it.
        if (j.is_object() && j.contains("commit")) intent = j.value("intent", "");
    }
    return intent;
}

std::string BrokenPurchase(const std::string& intent, const nlohmann::json& before,
                           const nlohmann::json& held) {
    if (held == before) return ""; // none of it
    // A missing counter reads as -1, so a power-up that first appears with 0 or more counts as
    // gained.
    auto number = [](const nlohmann::json& v, const char* key) {
        return v.contains(key) && v[key].is_number() ? v[key].get<long long>() : -1;
    };
    const long long coins = number(held, "coin") - number(before, "coin");
    const bool powerUp = number(held, "UNDO") > number(before, "UNDO") ||
                         number(held, "SUGGEST") > number(before, "SUGGEST") ||
                         number(held, "SHUFFLE") > number(before, "SHUFFLE");
    // Something has changed by this point, so an unchanged spin time means the spin's effects
    // arrived without its use. Going from 500 coins to 450 with a new time passes: 150 paid and
    // 100 won.
    if (intent == "spin") {
        // The demo's spins cost 150; a coin prize may well make up for that.
        if (held.value("spin_lastTime", std::string()) == before.value("spin_lastTime", std::string()))
            return "the spin's coins or prize are there but the spin is not used";
        if (coins == -150 && !powerUp) return "the spin was paid for without its prize";
        if (coins == 0 && !powerUp) return "the spin is used but neither paid for nor won";
    }
    // Coins must fall for a spend: UNDO going from 1 to 2 while coins stay at 300 is reported.
    // Other intents are not judged.
    if (intent == "spend" && coins >= 0) return "the goods came without their price";
    return "";
}
