#pragma once
// Internals of KeyValueStore shared by its source files: the connection and its prepared statements.
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/store.h"

namespace eng {

// Owns one prepared statement; Reset() makes it ready for the next binding.
class SqlStatement {
public:
    SqlStatement() = default;
    ~SqlStatement() { Finalize(); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Returns the SQLite result code.
    int Prepare(sqlite3* db, const char* sql) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    void Finalize() {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    sqlite3_stmt* get() const { return stmt_; }
    void Reset() const {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

struct detail::StoreConnection {
    sqlite3* db = nullptr;
    SqlStatement select;      // value, typeof(value) by key
    SqlStatement upsert;      // key, value
    SqlStatement remove;      // by key
    SqlStatement clear;       // every row
    SqlStatement keys;        // every key, sorted
    SqlStatement begin;       // BEGIN IMMEDIATE
    SqlStatement commit;      // COMMIT
    SqlStatement appendEvent; // time, name, level, argument
    SqlStatement events;      // every event row, oldest first

    ~StoreConnection() { Close(); }
    // Finalises the statements before the connection closes.
    void Close() {
        for (SqlStatement* s :
             {&select, &upsert, &remove, &clear, &keys, &begin, &commit, &appendEvent, &events})
            s->Finalize();
        sqlite3_close_v2(db);
        db = nullptr;
    }
};

// One write, as it can be run again on another connection; false when SQLite refused it.
using StoreWriteOp = std::function<bool(detail::StoreConnection&)>;

struct detail::UnsavedWrites {
    std::vector<StoreWriteOp> ops; // in order, since the last save that reached the file
};

// Local time as 20260314-093000, for the name of a save moved aside (damaged or reset).
// The local time in strftime `format` (at most 31 characters).
std::string StoreLocalTime(const char* format);
std::string StoreTimeTag();

// Copies every key and event of the file at path into the (memory) store `out`.
int CopyIntoMemory(const std::string& path, detail::StoreConnection* out, std::string* error);

// Opens path (or ":memory:") and makes it ready: integrity check of an existing file, WAL, the table and
// the statements. Returns the SQLite result code; on failure *error says why and *out is closed.
int OpenStoreDatabase(const std::string& path, bool checkIntegrity, detail::StoreConnection* out,
                      std::string* error);

} // namespace eng
