// Power loss, the step beyond a kill: a kill keeps what the process had written (the system still
// writes it out), a power loss does not. An SQLite VFS shim, as SQLite's own crash tests use, keeps an
// undo record of every write not yet synced; at a random I/O step the power goes (every later step
// fails) and each unsynced write is kept, dropped or torn sector by sector. The save must then open,
// pass PRAGMA integrity_check and hold every commit whose Save() had returned.
//
// The suite runs 150 losses; more: TT_POWER_LOSSES=5000 build/ci/tests/engine_tests
// --gtest_filter='StorePowerLoss*' (scripts/powerloss.sh).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "engine/store.h"

namespace fs = std::filesystem;

namespace {

// ---- the shim ----

struct UnsyncedWrite {
    sqlite3_int64 offset = 0;
    std::string before; // the bytes the write replaced (zeros past the old end)
};

struct FileRecord {
    std::vector<UnsyncedWrite> unsynced; // oldest first
    sqlite3_int64 syncedSize = 0;
};

struct PowerState {
    sqlite3_vfs* real = nullptr;
    long long steps = 0;  // writes, syncs, truncations and deletions so far
    long long cutAt = -1; // the step at which the power goes (-1: never)
    bool off = false;
    std::map<std::string, FileRecord> files; // by path: every connection to a file shares one record
};
PowerState g_power;

// A step of I/O that reaches the disk; false once the power is off.
bool Step() {
    if (g_power.off) return false;
    if (++g_power.steps == g_power.cutAt) g_power.off = true;
    return !g_power.off;
}

struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
    std::string path; // "" for files without a name
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<ShimFile*>(f)->real;
}
FileRecord* Record(sqlite3_file* f) {
    const std::string& path = reinterpret_cast<ShimFile*>(f)->path;
    return path.empty() ? nullptr : &g_power.files[path];
}

int ShimClose(sqlite3_file* f) {
    ShimFile* s = reinterpret_cast<ShimFile*>(f);
    const int rc = s->real->pMethods ? s->real->pMethods->xClose(s->real) : SQLITE_OK;
    s->path.~basic_string();
    return rc;
}
int ShimRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int ShimWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (!Step()) return SQLITE_IOERR_WRITE;
    if (FileRecord* r = Record(f)) {
        UnsyncedWrite w;
        w.offset = offset;
        w.before.assign(static_cast<std::size_t>(amount), '\0');
        const int rc = Real(f)->pMethods->xRead(Real(f), w.before.data(), amount, offset);
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return rc;
        r->unsynced.push_back(std::move(w));
    }
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int ShimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (!Step()) return SQLITE_IOERR_TRUNCATE;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int ShimSync(sqlite3_file* f, int flags) {
    (void)flags;
    if (!Step()) return SQLITE_IOERR_FSYNC;
    // What a sync makes lasting is the shim's record; the disk itself need not wait.
    if (FileRecord* r = Record(f)) {
        r->unsynced.clear();
        Real(f)->pMethods->xFileSize(Real(f), &r->syncedSize);
    }
    return SQLITE_OK;
}
int ShimFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int ShimLock(sqlite3_file* f, int lock) {
    return Real(f)->pMethods->xLock(Real(f), lock);
}
int ShimUnlock(sqlite3_file* f, int lock) {
    return Real(f)->pMethods->xUnlock(Real(f), lock);
}
int ShimCheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int ShimFileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int ShimSectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int ShimDeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// The WAL index lives in shared memory: never synced, and rebuilt from the WAL by the first connection
// after a restart, so it passes through.
int ShimShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShimShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShimShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShimShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

const sqlite3_io_methods kShimMethods = {2,
                                         ShimClose,
                                         ShimRead,
                                         ShimWrite,
                                         ShimTruncate,
                                         ShimSync,
                                         ShimFileSize,
                                         ShimLock,
                                         ShimUnlock,
                                         ShimCheckReservedLock,
                                         ShimFileControl,
                                         ShimSectorSize,
                                         ShimDeviceCharacteristics,
                                         ShimShmMap,
                                         ShimShmLock,
                                         ShimShmBarrier,
                                         ShimShmUnmap,
                                         nullptr,
                                         nullptr};

int ShimOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    ShimFile* s = reinterpret_cast<ShimFile*>(f);
    s->base.pMethods = nullptr;
    s->real = reinterpret_cast<sqlite3_file*>(s + 1);
    new (&s->path) std::string(name ? name : "");
    const int rc = g_power.real->xOpen(g_power.real, name, s->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        s->path.~basic_string();
        return rc;
    }
    if (!s->path.empty() && !g_power.files.count(s->path)) {
        FileRecord& r = g_power.files[s->path];
        s->real->pMethods->xFileSize(s->real, &r.syncedSize);
    }
    s->base.pMethods = &kShimMethods;
    return SQLITE_OK;
}

int ShimDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (!Step()) return SQLITE_IOERR_DELETE;
    g_power.files.erase(name);
    return g_power.real->xDelete(g_power.real, name, syncDir);
}

// The shim as the default VFS while it lives.
class PowerShim {
public:
    PowerShim() {
        g_power = PowerState{};
        g_power.real = sqlite3_vfs_find(nullptr);
        vfs_ = *g_power.real;
        vfs_.iVersion = 2;
        vfs_.zName = "tt-power-loss";
        vfs_.pNext = nullptr;
        vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_power.real->szOsFile;
        vfs_.xOpen = ShimOpen;
        vfs_.xDelete = ShimDelete;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~PowerShim() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(g_power.real, 1);
    }
    PowerShim(const PowerShim&) = delete;
    PowerShim& operator=(const PowerShim&) = delete;

private:
    sqlite3_vfs vfs_{};
};

// What the disk holds after the power went: each write not synced is kept, dropped or torn (some of its
// 512-byte sectors written, the others as before), newest first so overlapping writes undo in order.
void LosePower(std::mt19937& random) {
    for (auto& [path, record] : g_power.files) {
        if (record.unsynced.empty()) continue;
        const int fd = ::open(path.c_str(), O_RDWR);
        if (fd < 0) continue;
        sqlite3_int64 end = record.syncedSize;
        for (auto it = record.unsynced.rbegin(); it != record.unsynced.rend(); ++it) {
            const int fate = std::uniform_int_distribution<int>(0, 2)(random); // keep, drop, tear
            const sqlite3_int64 length = static_cast<sqlite3_int64>(it->before.size());
            if (fate == 0) {
                end = std::max(end, it->offset + length);
                continue;
            }
            bool anyKept = false;
            for (sqlite3_int64 at = 0; at < length; at += 512) {
                const sqlite3_int64 n = std::min<sqlite3_int64>(512, length - at);
                if (fate == 2 && std::uniform_int_distribution<int>(0, 1)(random)) {
                    anyKept = true;
                    continue;
                }
                (void)!::pwrite(fd, it->before.data() + at, static_cast<std::size_t>(n), it->offset + at);
            }
            if (anyKept) end = std::max(end, it->offset + length);
        }
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > end) (void)!::ftruncate(fd, end);
        ::close(fd);
    }
}

// ---- the save's life ----

using Values = std::map<std::string, std::string>; // key -> value as text

struct Life {
    Values acknowledged; // after the last Save() that returned true
    Values pending;      // the commit under way when the power went
    long long steps = 0;
    int commits = 0;
};

// A player's sessions: coins, a level, a growing star list and an event per commit; a second
// connection checkpoints now and then (the main file is written then), and the game restarts once.
Life Play(const std::string& path) {
    Life life;
    Values now;
    auto store = std::make_unique<eng::KeyValueStore>(path);
    for (int i = 1; i <= 36 && !g_power.off; ++i) {
        std::string stars;
        for (int level = 1; level <= i * 3; ++level)
            stars += std::to_string(level) + "_3,";
        store->SetInt("coin", 1000 + i);
        store->SetInt("CURR_LEVEL", i / 3 + 1);
        store->SetString("levelStar", stars);
        store->AppendEvent({i, "level_win", i, std::string(200, 'e')});
        now["coin"] = std::to_string(1000 + i);
        now["CURR_LEVEL"] = std::to_string(i / 3 + 1);
        now["levelStar"] = stars;
        life.pending = now;
        if (store->Save() && !store->SavesFailing()) {
            life.acknowledged = now;
            ++life.commits;
        }
        if (i % 9 == 0) {
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
                sqlite3_exec(db, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        if (i == 20) { // the game quits and starts again
            store.reset();
            store = std::make_unique<eng::KeyValueStore>(path);
        }
    }
    store.reset();
    life.steps = g_power.steps;
    return life;
}

struct Verdict {
    bool opened = false;
    std::string integrity;
    Values values;
};

Verdict Check(const std::string& path) {
    Verdict v;
    {
        eng::KeyValueStore store(path);
        v.opened = store.openResult() == eng::KeyValueStore::OpenResult::Opened;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                v.integrity += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        if (sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM kv", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                v.values[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return v;
}

int LossCount() {
    const char* env = std::getenv("TT_POWER_LOSSES");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 150;
}

} // namespace

TEST(StorePowerLoss, EverySavedCommitSurvivesAPowerLossAtAnyStep) {
    const fs::path dir = fs::temp_directory_path() / ("tt-power-loss-" + std::to_string(::getpid()));
    const std::string path = (dir / "tiletrio.db").string();
    long long steps = 0;
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
        PowerShim shim;
        steps = Play(path).steps; // the whole life without a loss: how many steps there are to cut at
    }
    ASSERT_GT(steps, 100);
    std::mt19937 random(27);
    const int losses = LossCount();
    int corrupt = 0, lost = 0, acknowledged = 0;
    for (int n = 0; n < losses; ++n) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        Life life;
        {
            PowerShim shim;
            g_power.cutAt = std::uniform_int_distribution<long long>(1, steps)(random);
            life = Play(path);
            LosePower(random);
        }
        acknowledged += life.commits;
        const Verdict v = Check(path);
        if (!v.opened || v.integrity != "ok") {
            ++corrupt;
            ADD_FAILURE() << "loss " << n << ": the save " << (v.opened ? "opened" : "did not open cleanly")
                          << ", integrity: " << v.integrity;
            continue;
        }
        if (v.values != life.acknowledged && v.values != life.pending) {
            for (const auto& [key, value] : life.acknowledged)
                if (!v.values.count(key) || v.values.at(key) != value) ++lost;
            ADD_FAILURE() << "loss " << n << " at step " << g_power.cutAt
                          << ": the save lacks a commit that returned";
        }
    }
    std::cout << "power loss: " << losses << " losses at random steps of " << steps << ", " << acknowledged
              << " acknowledged commits, " << corrupt << " corrupt, " << lost << " lost writes\n";
    EXPECT_EQ(corrupt, 0);
    EXPECT_EQ(lost, 0);
    fs::remove_all(dir);
}
