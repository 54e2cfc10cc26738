// Anchor: a bare SQLite WAL commit (not linked to the engine): one key upserted and committed with
// synchronous=FULL, as a saved setting is. Usage: bare_store DB_PATH COMMITS; prints the median µs of
// COMMITS timed commits after one untimed (the first creates the WAL file).
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[1], &db) != SQLITE_OK) return 1;
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                       -1, &upsert, nullptr);
    const int commits = std::max(1, std::atoi(argv[2]));
    std::vector<double> times;
    for (int i = -1; i < commits; ++i) {
        auto start = std::chrono::steady_clock::now();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(upsert, 1, "Coins", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, i);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (i >= 0)
            times.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%.1f\n", times[times.size() / 2]);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    return 0;
}
