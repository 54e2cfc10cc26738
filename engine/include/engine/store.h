#pragma once
// The persistent key-value store: integers and strings keyed by text, kept in one SQLite file per user.
//
// Writes collect in an open transaction and reach the disk when Save() commits it. The file runs in WAL
// mode with synchronous=FULL, so once Save() has returned true the write survives a crash of the program
// and a power loss. Destroying the store commits what is still pending, like a save at quit.
//
// A file that is not a database or is damaged is renamed to "<name>.damaged-<time>" (its WAL with it),
// an error is logged and a fresh store starts with every key-value row that could still be read from it
// (salvagedRowCount()). A file that can be read but not written (the file or its
// folder is read-only) is read into memory: its values show, this run's writes stay in memory, and the
// file is never written. Only one process writes a save at a time: a second copy of the game, by any
// path (a symlink, a hard link), finds "<resolved path>.lock" or the file's own lock held, reads the save
// into memory and runs read-only (it never waits on the first); so does a copy that cannot take the
// lock at all. A
// file that cannot be opened at all (no directory, no permission to read)
// leaves everything on disk untouched and the store runs in memory, empty, for this run.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
struct StoreConnection; // the SQLite connection and its statements (engine internals)
struct UnsavedWrites;   // the writes since the last save that reached the file
} // namespace detail

// One row of the store's event table (the game's own analytics, kept beside the keys).
struct StoreEvent {
    std::int64_t time = 0; // seconds, as the game counts them
    std::string name;
    int level = 0;
    std::string argument;
};

class KeyValueStore {
public:
    // The path that gives a store living only as long as the object (tests).
    static constexpr const char* kMemoryPath = ":memory:";

    // How opening went.
    enum class OpenResult {
        Memory,         // asked for kMemoryPath
        Opened,         // the file was opened or created
        Recovered,      // the file was damaged, moved aside (damagedCopyPath()) and a fresh file started
        ReadOnly,       // the file could be read, not written: its values were copied into memory; writes
                        // are kept for this run only and the file is never written
        MemoryFallback, // the file could not be used; nothing on disk was changed; writes are lost at exit
    };
    // What a key holds.
    enum class ValueType { None, Integer, Text };

    // Opens or creates the store at path (parent directories are created), or kMemoryPath.
    explicit KeyValueStore(const std::string& path = kMemoryPath);
    // Commits pending writes.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // $XDG_DATA_HOME/tiletrio/tiletrio.db, else $HOME/.local/share/tiletrio/tiletrio.db; "" when neither is
    // set.
    static std::string DefaultPath();

    bool HasKey(const std::string& key) const;
    // The kind of value under key (None when absent).
    ValueType TypeOf(const std::string& key) const;
    // All keys, sorted.
    std::vector<std::string> Keys() const;

    // The integer under key; defaultValue when absent, not an integer, or outside 32 bits.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    // The integer under key in full 64 bits; defaultValue when absent or not an integer.
    std::int64_t GetInt64(const std::string& key, std::int64_t defaultValue = 0) const;
    void SetInt64(const std::string& key, std::int64_t value);
    // The text under key; defaultValue when absent or not a text.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);

    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Appends a row to the event table; like every write it reaches the disk with the next Save().
    void AppendEvent(const StoreEvent& event);
    // Every row of the event table, oldest first.
    std::vector<StoreEvent> Events() const;

    // Commits every write since the last save; true when it is on disk (always true for kMemoryPath;
    // false when the file could not be written, though the writes are kept for this run).
    bool Save();
    // Called after every commit that reached a file, and after a file was moved aside: the browser
    // build copies the save folder to the page's lasting storage then. Process-wide; set once at start.
    static void SetAfterCommit(std::function<void()> hook);
    static void RunAfterCommit();
    // What the platform learnt of the save folder before a store opens there: the browser's lasting
    // storage may be unreadable (private modes, blocked site data) or held by another tab of the game.
    // Process-wide; the default, Kept, changes nothing.
    enum class FolderAccess { Kept, InUseElsewhere, NotKept };
    static void SetFolderAccess(FolderAccess access);
    static FolderAccess folderAccess();

    // Called around each commit to the file: just before it (false; reads see what it will hold) and
    // once it is on disk (true). The kill test learns from it which values the game may count on.
    void WatchCommits(std::function<void(bool onDisk)> watch) { watchCommits_ = std::move(watch); }

    const std::string& path() const { return path_; }
    OpenResult openResult() const { return openResult_; }
    // Key-value rows read back from a damaged file into the fresh store (OpenResult::Recovered).
    int salvagedRowCount() const { return salvagedRowCount_; }
    // Where a damaged file was moved (OpenResult::Recovered), else "".
    const std::string& damagedCopyPath() const { return damagedCopyPath_; }
    // True when values outlive the process.
    bool IsPersistent() const {
        return openResult_ == OpenResult::Opened || openResult_ == OpenResult::Recovered;
    }
    // True when a file was asked for but this run's values cannot be kept in it (the player should be
    // told that progress is not saved): it could not be written from the start, or a save failed (disk
    // full, I/O error) and has not succeeded since.
    bool CannotSave() const {
        return openResult_ == OpenResult::ReadOnly || openResult_ == OpenResult::MemoryFallback || detached_;
    }
    // True when writes of this run cannot reach the file for a fault of the disk, not of the player's
    // choosing (a read-only save, a second copy): a save failed and has not succeeded since, or the file
    // could not be made ready at all (a full disk, an I/O error).
    bool SavesFailing() const { return detached_ || failedToWrite_; }
    // Writes of this run that have not reached the file while SavesFailing().
    std::size_t UnsavedWriteCount() const;
    // Local time of this run's last commit that reached the file ("2026-03-14 09:30:00"), "" if none.
    const std::string& lastSaveOnDisk() const { return lastSaveOnDisk_; }
    // True when another process (a second copy of the game) holds this save: this one runs read-only.
    bool InUseElsewhere() const { return inUseElsewhere_; }
    // True the first time it is asked when CannotSave(): the game tells the player once per run.
    bool CannotSaveNoticeDue() const { return CannotSave() && !cannotSaveNoticeTaken_; }
    bool TakeCannotSaveNotice() {
        if (!CannotSave() || cannotSaveNoticeTaken_) return false;
        cannotSaveNoticeTaken_ = true;
        return true;
    }

private:
    // Runs one write on the active connection and remembers it until a save reaches the file.
    template <typename Op> void Write(Op op);
    // A write or save to the file failed: the values move into memory (the last saved file plus every
    // unsaved write), so what the game reads follows every change; each later Save() retries the file.
    void DetachToMemory(const std::string& why);
    // Writes every unsaved change to the file in one transaction; true when it is on disk again.
    bool SaveDetached();

    std::unique_ptr<detail::StoreConnection> impl_;
    std::unique_ptr<detail::UnsavedWrites> unsaved_;
    bool detached_ = false;
    bool failedToWrite_ = false; // opening the file failed for a fault of the disk
    std::size_t writesLost_ = 0; // writes of this run while failedToWrite_
    bool inUseElsewhere_ = false;
    int salvagedRowCount_ = 0;
    int lockFd_ = -1;     // "<resolved path>.lock", held while this store may write the file
    int fileLockFd_ = -1; // the database file itself, locked too (closed only after SQLite is done)
    std::string path_;
    OpenResult openResult_ = OpenResult::Memory;
    std::string damagedCopyPath_;
    bool cannotSaveNoticeTaken_ = false;
    std::string lastSaveOnDisk_;
    std::function<void(bool onDisk)> watchCommits_;
};

// The store of the running program, kept by its engine (one per thread) and closed with it. The program
// opens it at start with Store::Open(path) (KeyValueStore::DefaultPath() or the --store option); tests
// call Store::UseInMemory(). Game code only calls Store::Current().
class Store {
public:
    // The active store; if none was opened, an in-memory one (with a warning, since nothing is kept).
    static KeyValueStore& Current();
    // Saves and closes the active store and opens the one at path.
    static KeyValueStore& Open(const std::string& path);
    // Replaces the active store with a fresh, empty in-memory one.
    static KeyValueStore& UseInMemory();
    // Saves and closes the active store (Current() afterwards makes an in-memory one).
    static void Close();
    // Starts the active store afresh without losing the old one: its file (with its WAL) is renamed to
    // a free "<path>.<label>-<time>" and an empty store opens at the same path. A store that is not
    // kept on disk is emptied instead. Returns where the old file went ("" when nothing was moved).
    static std::string StartAfresh(const std::string& label);
};

} // namespace eng
