// Reading and writing keys; every value goes through a bound parameter, never into SQL text.
#include <ctime>
#include <limits>
#include <unistd.h>
#include <utility>

#include "engine/log.h"
#include "store_impl.h"

namespace eng {
namespace {

// Binds the key as parameter 1 of a reset statement.
void BindKey(const SqlStatement& s, const std::string& key) {
    // SQLite refuses to bind to a statement that has been stepped and not reset.
    s.Reset();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the key need not outlive this call.
    sqlite3_bind_text(s.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Call it straight after the failing step: sqlite3_errmsg describes the latest call on the
// connection.
void Report(sqlite3* db, const char* what, const std::string& key) {
    Log::Error("store", std::string(what) + " \"" + key + "\" failed: " + sqlite3_errmsg(db));
}

// Created on first use, so it can be set at any point of startup. One hook serves every store in
// the process.
std::function<void()>& AfterCommit() {
    static std::function<void()> hook;
    return hook;
}

KeyValueStore::FolderAccess& Access() {
    static KeyValueStore::FolderAccess access = KeyValueStore::FolderAccess::Kept;
    return access;
}

} // namespace

void KeyValueStore::SetFolderAccess(FolderAccess access) {
    Access() = access;
}

KeyValueStore::FolderAccess KeyValueStore::folderAccess() {
    return Access();
}

void KeyValueStore::SetAfterCommit(std::function<void()> hook) {
    AfterCommit() = std::move(hook);
}

// Normally the writes queued since the last successful save. Once failedToWrite_ is set, writes
// are counted separately as lost.
std::size_t KeyValueStore::UnsavedWriteCount() const {
    return failedToWrite_ ? writesLost_ : unsaved_->ops.size();
}

namespace {
std::string LocalTimeNow() {
    return StoreLocalTime("%Y-%m-%d %H:%M:%S");
}
} // namespace

void KeyValueStore::RunAfterCommit() {
    if (AfterCommit()) AfterCommit()();
}

KeyValueStore::~KeyValueStore() {
    // Closing a connection with an open transaction rolls it back, so the pending writes are
    // committed first.
    if (impl_->db) Save();
    impl_->Close();
    // Last: the next copy may write once SQLite is done (and closing the file's own descriptor before
    // SQLite's would drop SQLite's locks on it).
    if (fileLockFd_ >= 0) ::close(fileLockFd_);
    if (lockFd_ >= 0) ::close(lockFd_);
}

// A stored value that is neither integer nor text counts as None, so HasKey denies it too.
KeyValueStore::ValueType KeyValueStore::TypeOf(const std::string& key) const {
    if (!impl_->db) return ValueType::None;
    BindKey(impl_->select, key);
    sqlite3_stmt* s = impl_->select.get();
    int rc = sqlite3_step(s);
    ValueType type = ValueType::None;
    if (rc == SQLITE_ROW) {
        int column = sqlite3_column_type(s, 0);
        type = column == SQLITE_INTEGER ? ValueType::Integer
               : column == SQLITE_TEXT  ? ValueType::Text
                                        : ValueType::None;
    } else if (rc != SQLITE_DONE) {
        Report(impl_->db, "reading", key);
    }
    // Without the reset the statement would stay active and keep its read on the database open.
    impl_->select.Reset();
    return type;
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return TypeOf(key) != ValueType::None;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> result;
    if (!impl_->db) return result;
    sqlite3_stmt* s = impl_->keys.get();
    impl_->keys.Reset();
    // The byte count is passed along so that a key containing a zero byte is not cut short.
    while (sqlite3_step(s) == SQLITE_ROW)
        result.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    impl_->keys.Reset();
    return result;
}

// Nothing is converted: a key that holds text gives the default, like a missing key. A read error
// is logged and gives the default as well.
std::int64_t KeyValueStore::GetInt64(const std::string& key, std::int64_t defaultValue) const {
    if (!impl_->db) return defaultValue;
    BindKey(impl_->select, key);
    sqlite3_stmt* s = impl_->select.get();
    std::int64_t value = defaultValue;
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW && sqlite3_column_type(s, 0) == SQLITE_INTEGER) value = sqlite3_column_int64(s, 0);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Report(impl_->db, "reading", key);
    impl_->select.Reset();
    return value;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    // The default travels through the 64-bit read unchanged, so only stored values can be out of range.
    std::int64_t value = GetInt64(key, defaultValue);
    // A stored 3000000000 is above the largest 32-bit int, 2147483647, so the default is returned
    // instead of a cut-off number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(value);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    if (!impl_->db) return defaultValue;
    BindKey(impl_->select, key);
    sqlite3_stmt* s = impl_->select.get();
    std::string value = defaultValue;
    int rc = sqlite3_step(s);
    // Copied before the reset below, which ends the life of SQLite's text pointer.
    if (rc == SQLITE_ROW && sqlite3_column_type(s, 0) == SQLITE_TEXT)
        value.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                     static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Report(impl_->db, "reading", key);
    impl_->select.Reset();
    return value;
}

namespace {

// Opens the write transaction that the next Save() commits.
bool BeginWrite(detail::StoreConnection& impl) {
    // Autocommit is off while a transaction is open, so all writes up to the next Save join the
    // first one's transaction.
    if (!sqlite3_get_autocommit(impl.db)) return true;
    impl.begin.Reset();
    int rc = sqlite3_step(impl.begin.get());
    impl.begin.Reset();
    if (rc != SQLITE_DONE) {
        Log::Error("store", std::string("cannot start a write: ") + sqlite3_errmsg(impl.db));
        return false;
    }
    return true;
}

// Runs a bound writing statement and resets it; false (logged) when it failed.
bool Finish(detail::StoreConnection& impl, const SqlStatement& s, const char* what, const std::string& key) {
    const bool ok = sqlite3_step(s.get()) == SQLITE_DONE;
    // Reported before the reset, while the error message still belongs to this step.
    if (!ok) Report(impl.db, what, key);
    s.Reset();
    return ok;
}

// The writes themselves, on any connection (the file's, or the memory copy after a failed save).
bool ApplyUpsert(detail::StoreConnection& c, const std::string& key, std::int64_t value) {
    BindKey(c.upsert, key);
    sqlite3_bind_int64(c.upsert.get(), 2, value);
    return Finish(c, c.upsert, "writing", key);
}

bool ApplyUpsert(detail::StoreConnection& c, const std::string& key, const std::string& value) {
    BindKey(c.upsert, key);
    sqlite3_bind_text(c.upsert.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return Finish(c, c.upsert, "writing", key);
}

bool ApplyEvent(detail::StoreConnection& c, const StoreEvent& event) {
    const SqlStatement& s = c.appendEvent;
    s.Reset();
    sqlite3_bind_int64(s.get(), 1, event.time);
    sqlite3_bind_text(s.get(), 2, event.name.data(), static_cast<int>(event.name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s.get(), 3, event.level);
    sqlite3_bind_text(s.get(), 4, event.argument.data(), static_cast<int>(event.argument.size()),
                      SQLITE_TRANSIENT);
    return Finish(c, s, "appending the event", event.name);
}

} // namespace

// Every change passes through here as an operation that can run on any connection. It is applied
// at once, so reads see it before it is saved, and for a store with a file it is also queued to be
// replayed if the file fails.
template <typename Op> void KeyValueStore::Write(Op op) {
    if (!impl_->db) return;
    const bool file = openResult_ == OpenResult::Opened || openResult_ == OpenResult::Recovered;
    // Queued before it runs: if it fails below, DetachToMemory replays the queue with this write
    // included.
    if (file) unsaved_->ops.push_back(op);
    if (failedToWrite_) ++writesLost_;
    // No transaction is opened here, so on a memory connection each write takes effect by itself
    // and Save finds nothing to commit.
    if (detached_ || !file) {
        op(*impl_);
        return;
    }
    if (!BeginWrite(*impl_) || !op(*impl_)) DetachToMemory("a write failed");
}

void KeyValueStore::SetInt64(const std::string& key, std::int64_t value) {
    // Key and value are captured by copy, because the operation may be replayed long after the
    // caller's strings are gone.
    Write([key, value](detail::StoreConnection& c) { return ApplyUpsert(c, key, value); });
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    SetInt64(key, value);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Write([key, value](detail::StoreConnection& c) { return ApplyUpsert(c, key, value); });
}

void KeyValueStore::DeleteKey(const std::string& key) {
    Write([key](detail::StoreConnection& c) {
        BindKey(c.remove, key);
        return Finish(c, c.remove, "deleting", key);
    });
}

void KeyValueStore::DeleteAll() {
    // Queued like other writes, so a replay keeps the order: keys set before it vanish, keys set
    // after it stay.
    Write([](detail::StoreConnection& c) {
        c.clear.Reset();
        return Finish(c, c.clear, "deleting", "every key");
    });
}

void KeyValueStore::AppendEvent(const StoreEvent& event) {
    Write([event](detail::StoreConnection& c) { return ApplyEvent(c, event); });
}

std::vector<StoreEvent> KeyValueStore::Events() const {
    std::vector<StoreEvent> rows;
    if (!impl_->db) return rows;
    sqlite3_stmt* s = impl_->events.get();
    impl_->events.Reset();
    auto text = [s](int column) {
        const unsigned char* t = sqlite3_column_text(s, column);
        // SQLite returns a null pointer for a NULL column, which becomes an empty string.
        return t ? std::string(reinterpret_cast<const char*>(t),
                               static_cast<size_t>(sqlite3_column_bytes(s, column)))
                 : std::string();
    };
    while (sqlite3_step(s) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int64(s, 0), text(1), sqlite3_column_int(s, 2), text(3)});
    impl_->events.Reset();
    return rows;
}

// Commits the transaction that the writes since the last save opened. The queue is emptied only
// once the commit succeeded; on failure a store with a file moves to memory and keeps its queue
// for the next attempt.
bool KeyValueStore::Save() {
    if (!impl_->db) return false;
    if (detached_) return SaveDetached();
    const bool file = openResult_ == OpenResult::Opened || openResult_ == OpenResult::Recovered;
    // No open transaction means that nothing was written since the last commit.
    if (sqlite3_get_autocommit(impl_->db)) return !CannotSave();
    // Commit watching is switched off around the store's own commit and on again after it
    // succeeded.
    if (watchCommits_ && file) watchCommits_(false);
    impl_->commit.Reset();
    int rc = sqlite3_step(impl_->commit.get());
    impl_->commit.Reset();
    if (rc == SQLITE_DONE) {
        unsaved_->ops.clear();
        if (file) lastSaveOnDisk_ = LocalTimeNow();
        if (watchCommits_ && file) watchCommits_(true);
        if (file) RunAfterCommit();
        return !CannotSave();
    }
    Log::Error("store", std::string("saving failed: ") + sqlite3_errmsg(impl_->db));
    if (file) DetachToMemory("saving failed");
    return false;
}

// Rebuilds the current values in memory and carries on there. If the file's last save holds 5 for
// a key and later writes set 6 and then 7, the copy starts with 5 and the replay ends at 7.
void KeyValueStore::DetachToMemory(const std::string& why) {
    // The file keeps its last save; the memory copy is that save plus every write since.
    if (!sqlite3_get_autocommit(impl_->db)) sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    auto memory = std::make_unique<detail::StoreConnection>();
    std::string error;
    // Opened before the file connection is closed, so a failure here leaves the store on its old
    // connection.
    if (OpenStoreDatabase(kMemoryPath, false, memory.get(), &error) != SQLITE_OK) {
        Log::Error("store", "cannot keep the values in memory: " + error);
        return;
    }
    impl_->Close();
    if (CopyIntoMemory(path_, memory.get(), &error) != SQLITE_OK)
        Log::Error("store",
                   "cannot read the last save back (" + error + "); only this run's changes are kept");
    // The queue is not emptied, because the file still lacks these writes; SaveDetached needs
    // them.
    for (const StoreWriteOp& op : unsaved_->ops)
        op(*memory);
    impl_ = std::move(memory);
    detached_ = true;
    Log::Error("store", "cannot save to " + path_ + " (" + why +
                            "); the values are kept in memory and every save tries the file again");
}

// Opens the file anew and replays the whole queue in one transaction, so the file gets all of the
// writes or none. On failure the queue and the memory copy stay as they were, and the next save
// tries again.
bool KeyValueStore::SaveDetached() {
    detail::StoreConnection file;
    std::string error;
    if (OpenStoreDatabase(path_, false, &file, &error) != SQLITE_OK) return false;
    bool ok = BeginWrite(file);
    for (std::size_t i = 0; ok && i < unsaved_->ops.size(); ++i)
        ok = unsaved_->ops[i](file);
    // The memory copy holds what the file is about to.
    if (ok && watchCommits_) watchCommits_(false);
    if (ok) {
        file.commit.Reset();
        ok = sqlite3_step(file.commit.get()) == SQLITE_DONE;
        file.commit.Reset();
    }
    if (!ok) {
        // SQLite ends the transaction itself on some errors, and a ROLLBACK without one would
        // fail.
        if (!sqlite3_get_autocommit(file.db)) sqlite3_exec(file.db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    // The file holds everything again: go back to it.
    unsaved_->ops.clear();
    lastSaveOnDisk_ = LocalTimeNow();
    if (watchCommits_) watchCommits_(true);
    RunAfterCommit();
    auto reopened = std::make_unique<detail::StoreConnection>();
    file.Close();
    // If the reopening fails, the data is saved all the same. The queue is empty by now, so the
    // next detached save replays only the writes made after this one.
    if (OpenStoreDatabase(path_, false, reopened.get(), &error) != SQLITE_OK)
        return true; // saved; stay in memory
    // Replaces the memory copy, whose content the file now matches; later writes go straight to
    // the file again.
    impl_ = std::move(reopened);
    detached_ = false;
    Log::Info("store", "saving to " + path_ + " works again; every change is on disk");
    return true;
}

} // namespace eng
