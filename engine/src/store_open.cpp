// Opening the store file: checks, recovery from a damaged file, and the fallback to memory.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "engine/log.h"
#include "engine/resolved_path.h"
#include "store_impl.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

int Exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) *error = std::string(sql) + ": " + (message ? message : sqlite3_errstr(rc));
    sqlite3_free(message);
    return rc;
}

// Reads the whole file through SQLite's own check; a file that is not a database fails here too.
int QuickCheck(sqlite3* db, std::string* error) {
    SqlStatement check;
    int rc = check.Prepare(db, "PRAGMA quick_check(1)");
    if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) {
        *error = std::string("integrity check: ") + sqlite3_errmsg(db);
        return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    }
    const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict && std::string(verdict) == "ok") return SQLITE_OK;
    *error = std::string("integrity check: ") + (verdict ? verdict : "no answer");
    return SQLITE_CORRUPT;
}

int PrepareStatements(detail::StoreConnection* s, std::string* error) {
    struct Entry {
        SqlStatement* statement;
        const char* sql;
    };
    const Entry entries[] = {
        {&s->select, "SELECT value, typeof(value) FROM kv WHERE key = ?1"},
        {&s->upsert, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2"},
        {&s->remove, "DELETE FROM kv WHERE key = ?1"},
        {&s->clear, "DELETE FROM kv"},
        {&s->keys, "SELECT key FROM kv ORDER BY key"},
        {&s->begin, "BEGIN IMMEDIATE"},
        {&s->commit, "COMMIT"},
        {&s->appendEvent, "INSERT INTO events(time, name, level, argument) VALUES(?1, ?2, ?3, ?4)"},
        {&s->events, "SELECT time, name, level, argument FROM events ORDER BY id"},
    };
    for (const Entry& e : entries) {
        int rc = e.statement->Prepare(s->db, e.sql);
        if (rc != SQLITE_OK) {
            *error = std::string("prepare: ") + sqlite3_errmsg(s->db);
            return rc;
        }
    }
    return SQLITE_OK;
}

// Renames the damaged file and its WAL and index, which belong to it, to a free "<path>.damaged-<time>";
// each part that is there moves (a recovery cut short may have left a WAL without its file). False
// only when the file itself is there and cannot be moved.
bool MoveAside(const std::string& path, std::string* movedTo, std::string* error) {
    std::string target = path + ".damaged-" + StoreTimeTag();
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n)
        target = path + ".damaged-" + StoreTimeTag() + "-" + std::to_string(n);
    if (fs::exists(path, ec)) {
        fs::rename(path, target, ec);
        if (ec) {
            *error = "cannot move it aside to " + target + ": " + ec.message();
            return false;
        }
        *movedTo = target;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    }
    return true;
}

void SyncFolderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) parent = ".";
    const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void RemoveWithItsJournal(const std::string& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(path + suffix, ec);
}

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Whether the store could write the file: the file itself, and its folder (the WAL and its index live
// beside it).
bool CanWrite(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) parent = ".";
    if (::access(parent.c_str(), W_OK | X_OK) != 0) return false;
    return ::access(path.c_str(), F_OK) != 0 || ::access(path.c_str(), W_OK) == 0;
}

// "file:" URI of a path for SQLite, with the characters a URI gives a meaning escaped.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    const std::string absolute = fs::absolute(path).string();
    for (unsigned char c : absolute) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + query;
}

// Opens path for reading only and checks it; the file and its folder are never written.
int OpenForReading(const std::string& path, sqlite3** db, std::string* error) {
    // Without a WAL beside it the main file holds everything: read it as it is (immutable: no locks,
    // no index file made beside it). A WAL left by a crash holds the last saves: read through it if
    // SQLite can, else the main file alone.
    std::error_code ec;
    std::vector<const char*> queries{"?immutable=1"};
    if (fs::exists(path + "-wal", ec)) queries.insert(queries.begin(), "?mode=ro");
    for (const char* query : queries) {
        int rc = sqlite3_open_v2(FileUri(path, query).c_str(), db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK)
            rc = QuickCheck(*db, error);
        else
            *error = std::string("open: ") + (*db ? sqlite3_errmsg(*db) : sqlite3_errstr(rc));
        if (rc == SQLITE_OK) return rc;
        sqlite3_close_v2(*db);
        *db = nullptr;
        if (IsDamage(rc)) return rc;
    }
    return SQLITE_CANTOPEN;
}

// Copies the rows `select` reads from `file` into `out` through `insert` (same columns in order). A
// table the file does not have (an older or never-written file) has nothing to copy.
int CopyRows(sqlite3* file, const char* select, const SqlStatement& insert, sqlite3* out,
             std::string* error) {
    SqlStatement rows;
    int rc = rows.Prepare(file, select);
    if (rc != SQLITE_OK) {
        if (std::string(sqlite3_errmsg(file)).find("no such table") != std::string::npos) return SQLITE_OK;
        *error = std::string("reading: ") + sqlite3_errmsg(file);
        return rc;
    }
    const int columns = sqlite3_column_count(rows.get());
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        insert.Reset();
        for (int i = 0; i < columns; ++i)
            sqlite3_bind_value(insert.get(), i + 1, sqlite3_column_value(rows.get(), i));
        if (sqlite3_step(insert.get()) != SQLITE_DONE) {
            *error = std::string("copying: ") + sqlite3_errmsg(out);
            insert.Reset();
            return SQLITE_ERROR;
        }
    }
    insert.Reset();
    if (rc == SQLITE_DONE) return SQLITE_OK;
    *error = std::string("reading: ") + sqlite3_errmsg(file);
    return rc;
}

// One key-value row read back from a damaged file.
struct SalvagedRow {
    std::string key;
    bool isText = false;
    std::int64_t number = 0;
    std::string text;
};

// Reads every key-value row of a damaged file that can still be read: the table in key order up to
// the first damaged page, then in reverse order up to it from the other end. Nothing is written.
std::map<std::string, SalvagedRow> SalvageRows(const std::string& path) {
    std::map<std::string, SalvagedRow> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(FileUri(path, "?mode=ro").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK) {
        for (const char* sql :
             {"SELECT key, value FROM kv ORDER BY key", "SELECT key, value FROM kv ORDER BY key DESC"}) {
            SqlStatement scan;
            if (scan.Prepare(db, sql) != SQLITE_OK) break;
            while (sqlite3_step(scan.get()) == SQLITE_ROW) {
                sqlite3_stmt* r = scan.get();
                const unsigned char* key = sqlite3_column_text(r, 0);
                if (!key) continue;
                SalvagedRow row;
                row.key.assign(reinterpret_cast<const char*>(key),
                               static_cast<size_t>(sqlite3_column_bytes(r, 0)));
                if (sqlite3_column_type(r, 1) == SQLITE_INTEGER) {
                    row.number = sqlite3_column_int64(r, 1);
                } else if (sqlite3_column_type(r, 1) == SQLITE_TEXT) {
                    row.isText = true;
                    row.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(r, 1)),
                                    static_cast<size_t>(sqlite3_column_bytes(r, 1)));
                } else {
                    continue;
                }
                rows[row.key] = std::move(row);
            }
        }
    }
    sqlite3_close_v2(db);
    return rows;
}

enum class LockResult { Taken, Held, Failed, Unavailable };

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
LockResult Flock(const std::string& file, int flags, int* fd, std::string* why) {
    *fd = ::open(file.c_str(), flags | O_CLOEXEC, 0644);
    if (*fd < 0) {
        *why = "cannot open its lock " + file + ": " + std::strerror(errno);
        return LockResult::Failed;
    }
    if (::flock(*fd, LOCK_EX | LOCK_NB) == 0) return LockResult::Taken;
    const bool held = errno == EWOULDBLOCK;
    *why = held ? "the save is in use by another copy of the game"
                : "cannot lock " + file + ": " + std::strerror(errno);
    ::close(*fd);
    *fd = -1;
    return held ? LockResult::Held : LockResult::Failed;
}
#endif

// Takes "<resolved path>.lock" for this process; it stays put while the file is moved aside and made
// anew. Held: another process has it. Failed: it cannot be had (its path is a folder, or not ours):
// the store must not write either. Unavailable (no flock, e.g. a browser's file system): the platform
// keeps other copies away by its own means.
LockResult TakeWriteLock(const std::string& path, int* fd, std::string* why) {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    return Flock(ResolvedPath(path) + ".lock", O_RDWR | O_CREAT, fd, why);
#else
    (void)path;
    (void)why;
    *fd = -1;
    return LockResult::Unavailable;
#endif
}

// Locks the database file itself, which every other name of it (a hard link) shares. An empty file
// made here is what SQLite makes of a new database anyway.
LockResult LockTheFile(const std::string& path, int* fd, std::string* why) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    return Flock(path, O_RDWR | O_CREAT, fd, why);
#else
    (void)path;
    (void)why;
    return LockResult::Unavailable;
#endif
}

// A recovery happens beside the save: the salvaged rows go into "<path>.salvaging", which becomes
// "<path>.salvaged" once complete and on disk; only then is the damaged file moved aside and the
// salvaged one put in its place. A kill at any point leaves either the damaged file (the next start
// salvages again) or a complete "<path>.salvaged" (the next start finishes the move).
bool WriteSalvagedFile(const std::string& path, const std::map<std::string, SalvagedRow>& rows,
                       std::string* error) {
    const std::string building = path + ".salvaging", done = path + ".salvaged";
    RemoveWithItsJournal(building);
    {
        detail::StoreConnection c;
        if (OpenStoreDatabase(building, false, &c, error) != SQLITE_OK) {
            RemoveWithItsJournal(building);
            return false;
        }
        bool ok = Exec(c.db, "BEGIN IMMEDIATE", error) == SQLITE_OK;
        for (auto it = rows.begin(); ok && it != rows.end(); ++it) {
            const SalvagedRow& row = it->second;
            c.upsert.Reset();
            sqlite3_bind_text(c.upsert.get(), 1, row.key.data(), static_cast<int>(row.key.size()),
                              SQLITE_TRANSIENT);
            if (row.isText)
                sqlite3_bind_text(c.upsert.get(), 2, row.text.data(), static_cast<int>(row.text.size()),
                                  SQLITE_TRANSIENT);
            else
                sqlite3_bind_int64(c.upsert.get(), 2, row.number);
            ok = sqlite3_step(c.upsert.get()) == SQLITE_DONE;
            if (!ok) *error = std::string("writing the salvaged rows: ") + sqlite3_errmsg(c.db);
            c.upsert.Reset();
        }
        if (ok) ok = Exec(c.db, "COMMIT", error) == SQLITE_OK;
        // The last connection's close copies the WAL into the file and syncs it.
        c.Close();
        std::error_code ec;
        if (ok && fs::exists(building + "-wal", ec)) {
            *error = "the salvaged rows did not reach " + building;
            ok = false;
        }
        if (!ok) {
            RemoveWithItsJournal(building);
            return false;
        }
    }
    const int fd = ::open(building.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    std::error_code ec;
    if (synced) fs::rename(building, done, ec);
    if (!synced || ec) {
        *error = "cannot keep the salvaged rows in " + done + (ec ? ": " + ec.message() : "");
        RemoveWithItsJournal(building);
        return false;
    }
    SyncFolderOf(done);
    return true;
}

// A database file that opens and passes SQLite's check; an empty file counts as none.
bool HealthyDatabase(const std::string& file) {
    std::error_code ec;
    if (!fs::exists(file, ec) || fs::file_size(file, ec) == 0 || ec) return false;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string error;
    if (rc == SQLITE_OK) rc = QuickCheck(db, &error);
    sqlite3_close_v2(db);
    return rc == SQLITE_OK;
}

// Moves whatever is at path aside and puts the complete "<path>.salvaged" in its place.
bool PutSalvagedInPlace(const std::string& path, std::string* movedTo, std::string* error) {
    if (!MoveAside(path, movedTo, error)) return false;
    std::error_code ec;
    fs::rename(path + ".salvaged", path, ec);
    if (ec) {
        *error = "cannot put the salvaged rows in place: " + ec.message();
        return false;
    }
    SyncFolderOf(path);
    return true;
}

} // namespace

std::string StoreLocalTime(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

// Local time as 20260314-093000, for the name of a copy kept aside.
std::string StoreTimeTag() {
    return StoreLocalTime("%Y%m%d-%H%M%S");
}

int CopyIntoMemory(const std::string& path, detail::StoreConnection* out, std::string* error) {
    sqlite3* file = nullptr;
    int rc = OpenForReading(path, &file, error);
    if (rc != SQLITE_OK) return rc;
    rc = CopyRows(file, "SELECT key, value FROM kv", out->upsert, out->db, error);
    if (rc == SQLITE_OK)
        rc = CopyRows(file, "SELECT time, name, level, argument FROM events ORDER BY id", out->appendEvent,
                      out->db, error);
    sqlite3_close_v2(file);
    return rc;
}

int OpenStoreDatabase(const std::string& path, bool checkIntegrity, detail::StoreConnection* out,
                      std::string* error) {
    const bool memory = path == KeyValueStore::kMemoryPath;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &out->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        *error = std::string("open: ") + (out->db ? sqlite3_errmsg(out->db) : sqlite3_errstr(rc));
        out->Close();
        return rc;
    }
    sqlite3_extended_result_codes(out->db, 1);
    if (!memory && sqlite3_db_readonly(out->db, "main") == 1) {
        *error = "the file is read-only";
        out->Close();
        return SQLITE_READONLY;
    }
    // Another copy of the game may hold the file for a moment.
    sqlite3_busy_timeout(out->db, 2000);
    rc = SQLITE_OK;
    if (!memory && checkIntegrity) rc = QuickCheck(out->db, error);
    // FULL: in WAL mode every commit syncs the WAL, so a returned Save() survives a power loss too.
    if (rc == SQLITE_OK && !memory) rc = Exec(out->db, "PRAGMA journal_mode=WAL", error);
    if (rc == SQLITE_OK && !memory) rc = Exec(out->db, "PRAGMA synchronous=FULL", error);
    if (rc == SQLITE_OK)
        rc =
            Exec(out->db,
                 "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
                 error);
    if (rc == SQLITE_OK)
        rc = Exec(out->db,
                  "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, time INTEGER NOT NULL, "
                  "name TEXT NOT NULL, level INTEGER NOT NULL, argument TEXT NOT NULL)",
                  error);
    if (rc == SQLITE_OK) rc = PrepareStatements(out, error);
    if (rc != SQLITE_OK) out->Close();
    return rc;
}

KeyValueStore::KeyValueStore(const std::string& path)
    : impl_(std::make_unique<detail::StoreConnection>()), unsaved_(std::make_unique<detail::UnsavedWrites>()),
      path_(path) {
    std::string error;
    if (path == kMemoryPath) {
        int rc = OpenStoreDatabase(path, false, impl_.get(), &error);
        if (rc != SQLITE_OK) Log::Error("store", "cannot open a store in memory: " + error);
        openResult_ = OpenResult::Memory;
        return;
    }
    auto fallBack = [&](const std::string& why) {
        Log::Error("store", "cannot use " + (path.empty() ? std::string("an empty path") : path) + " (" +
                                why + "); keeping this run's values in memory only");
        std::string memoryError;
        OpenStoreDatabase(kMemoryPath, false, impl_.get(), &memoryError);
        openResult_ = OpenResult::MemoryFallback;
    };
    if (path.empty()) {
        fallBack("no data directory: neither XDG_DATA_HOME nor HOME is set");
        return;
    }
    // Whatever is written there would not outlive the run; an old save read later must not be replaced.
    if (folderAccess() == FolderAccess::NotKept) {
        fallBack("its folder is not kept across runs here");
        return;
    }

    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) {
        failedToWrite_ = true;
        fallBack("cannot create its directory: " + ec.message());
        return;
    }

    // A file the game may read but not write still shows the player's progress.
    // (Read by its resolved path: a WAL beside a symlink's target is the save's own.)
    auto readOnly = [&](const std::string& why) {
        std::string copyError;
        impl_->Close();
        if (OpenStoreDatabase(kMemoryPath, false, impl_.get(), &copyError) != SQLITE_OK ||
            CopyIntoMemory(ResolvedPath(path), impl_.get(), &copyError) != SQLITE_OK) {
            impl_->Close();
            fallBack(why + "; reading it failed too: " + copyError);
            return;
        }
        Log::Error("store", "cannot write " + path + " (" + why +
                                "); its values are shown, and this run's changes are kept in memory only");
        openResult_ = OpenResult::ReadOnly;
    };

    const bool existed = fs::exists(path, ec);
    if (existed && !CanWrite(path)) {
        readOnly("the file or its folder is read-only");
        return;
    }
    std::string lockProblem = "the save is in use by another copy of the game";
    LockResult lock = folderAccess() == FolderAccess::InUseElsewhere
                          ? LockResult::Held
                          : TakeWriteLock(path, &lockFd_, &lockProblem);
    // A recovery cut short by a kill: its salvaged rows are complete, only the move is left.
    bool resumed = false;
    bool leftover =
        (lock == LockResult::Taken || lock == LockResult::Unavailable) && fs::exists(path + ".salvaged", ec);
    if (leftover) {
        // Only a save that is gone or damaged is replaced, and only by rows that pass the check; a
        // stale leftover beside a healthy save is set aside, never put in its place.
        const bool saveHealthy = HealthyDatabase(path), salvagedHealthy = HealthyDatabase(path + ".salvaged");
        if (saveHealthy || !salvagedHealthy) {
            leftover = false;
            const std::string aside = path + ".salvaged.stale-" + StoreTimeTag();
            fs::rename(path + ".salvaged", aside, ec);
            Log::Error("store", "a leftover " + path + ".salvaged was not used (" +
                                    (saveHealthy ? "the save is healthy" : "it fails the integrity check") +
                                    "); " +
                                    (ec ? "it could not be moved: " + ec.message() : "kept as " + aside));
        }
    }
    if (leftover) {
        std::string resumeError;
        resumed = PutSalvagedInPlace(path, &damagedCopyPath_, &resumeError);
        if (!resumed) {
            failedToWrite_ = true;
            fallBack("a recovery was cut short and cannot be finished: " + resumeError);
            return;
        }
    }
    if (lock == LockResult::Taken) lock = LockTheFile(path, &fileLockFd_, &lockProblem);
    if (lock == LockResult::Held || lock == LockResult::Failed) {
        // A copy that cannot make sure it writes alone behaves as the second copy it may be.
        inUseElsewhere_ = true;
        if (existed)
            readOnly(lockProblem);
        else
            fallBack(lockProblem);
        return;
    }
    RemoveWithItsJournal(path + ".salvaging"); // a recovery killed before its rows were complete
    int rc = OpenStoreDatabase(path, existed && !resumed, impl_.get(), &error);
    if (rc == SQLITE_OK) {
        openResult_ = resumed ? OpenResult::Recovered : OpenResult::Opened;
        if (resumed) {
            salvagedRowCount_ = static_cast<int>(Keys().size());
            Log::Error(
                "store",
                "finished the recovery of " + path +
                    " that was cut short: " + std::to_string(salvagedRowCount_) + " key-value rows salvaged" +
                    (damagedCopyPath_.empty() ? "" : ", the damaged file kept as " + damagedCopyPath_));
            RunAfterCommit();
        }
        return;
    }
    if (!IsDamage(rc)) {
        // The file could not be made ready (a full disk, an I/O error): this run's writes will be lost.
        failedToWrite_ = true;
        if (existed)
            readOnly(error);
        else
            fallBack(error);
        return;
    }

    // Before starting afresh: every row that can still be read goes into a complete file beside it.
    const std::map<std::string, SalvagedRow> salvaged = SalvageRows(path);
    std::string moveError;
    if (!WriteSalvagedFile(path, salvaged, &moveError)) {
        failedToWrite_ = true;
        fallBack("damaged (" + error + "), " + moveError);
        return;
    }
    if (!PutSalvagedInPlace(path, &damagedCopyPath_, &moveError)) {
        RemoveWithItsJournal(path + ".salvaged");
        failedToWrite_ = true;
        fallBack("damaged (" + error + "), " + moveError);
        return;
    }
    Log::Error("store", "the store " + path + " is damaged (" + error + "); kept it as " + damagedCopyPath_ +
                            " and started a fresh store");
    if (lock == LockResult::Taken && LockTheFile(path, &fileLockFd_, &lockProblem) != LockResult::Taken)
        Log::Warning("store", lockProblem);
    rc = OpenStoreDatabase(path, false, impl_.get(), &error);
    if (rc != SQLITE_OK) {
        failedToWrite_ = true;
        fallBack(error);
        return;
    }
    openResult_ = OpenResult::Recovered;
    salvagedRowCount_ = static_cast<int>(salvaged.size());
    RunAfterCommit(); // the fresh file, salvaged rows and all, is on disk
    Log::Error("store",
               "salvaged " + std::to_string(salvagedRowCount_) + " key-value rows from the damaged store");
}

std::string KeyValueStore::DefaultPath() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "tiletrio" / "tiletrio.db").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0')
        return (fs::path(home) / ".local" / "share" / "tiletrio" / "tiletrio.db").string();
    return "";
}

} // namespace eng
