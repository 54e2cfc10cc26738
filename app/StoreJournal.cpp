/*
 * Records a store's commits as JSON lines and can kill the process at a chosen one.
 * StartStoreJournal opens, checks and empties the file, then registers a callback that runs with
 * false before a commit and with true once it is on disk. Both calls share one Journal: the first
 * sets the counters and the second reads them. A failed write is only noted, for
 * StoreJournalProblem to return.
 */
#include "app/StoreJournal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/SaveFiles.h"
#include "engine/store.h"
#include "state/Config.h"

namespace {

std::string& StoreJournalProblemText() {
    static std::string problem;
    return problem;
}

struct Journal {
    int fd = -1;
    long long commits = 0;
    long long intents = 0;
    bool inIntent = false; // the commit under way is a player's action
    ~Journal() {
        if (fd >= 0) ::close(fd);
    }
    std::string path;
    void WriteLine(const std::string& line) {
        const std::string whole = line + "\n";
        // Unbuffered: what the process had written survives its kill.
        const ssize_t written = ::write(fd, whole.data(), whole.size());
        // Only the first failure is kept, since later ones must not overwrite its cause. A short
        // write sets no errno, hence its own text.
        if (written != static_cast<ssize_t>(whole.size()) && StoreJournalProblemText().empty())
            StoreJournalProblemText() = "cannot write the store journal " + path + ": " +
                                        (written < 0 ? std::strerror(errno) : "a line was cut short");
    }
};

nlohmann::json Snapshot(const eng::KeyValueStore& store) {
    nlohmann::json values = nlohmann::json::object();
    for (const std::string& key : store.Keys()) {
        if (store.TypeOf(key) == eng::KeyValueStore::ValueType::Integer)
            values[key] = store.GetInt64(key);
        else
            values[key] = store.GetString(key);
    }
    return values;
}

} // namespace

bool StartStoreJournal(eng::KeyValueStore& store, const std::string& path, const std::string& storePath,
                       IntentKill kill, std::string* error) {
    auto journal = std::make_shared<Journal>();
    journal->path = path;
    // Emptied only once it is known not to be the save's WAL or index, made since the check by name.
    journal->fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (journal->fd < 0) {
        *error = "cannot write the store journal " + path + ": " + std::strerror(errno);
        return false;
    }
    if (std::string p = OpenedOutputIsSave(journal->fd, path, storePath); !p.empty()) {
        *error = "--store-journal " + p;
        return false;
    }
    struct stat opened {};
    // Only a regular file can be truncated; a pipe or a device such as /dev/full would fail here.
    if (::fstat(journal->fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::ftruncate(journal->fd, 0) != 0) {
        *error = "cannot write the store journal " + path + ": " + std::strerror(errno);
        return false;
    }
    eng::KeyValueStore* watched = &store;
    // The captured shared_ptr keeps the descriptor open after this function returns, while the
    // store is held by plain pointer.
    store.WatchCommits([journal, watched, kill](bool onDisk) {
        const bool killedIntent = journal->inIntent && journal->intents == kill.at;
        if (onDisk) {
            journal->WriteLine(nlohmann::json{{"done", journal->commits}}.dump());
            if (killedIntent && kill.after) ::kill(::getpid(), SIGKILL);
            return;
        }
        ++journal->commits;
        nlohmann::json line = {{"commit", journal->commits}};
        const std::string intent = Config::CommittingIntent();
        journal->inIntent = !intent.empty() && (kill.name.empty() || kill.name == intent);
        if (!intent.empty()) line["intent"] = intent;
        // Counts matching actions only. With name "spend" and at 2, the commits setting, spend,
        // other, spend give 0, 1, 1, 2, so the fourth is hit. Counting before comparing means an
        // `at` of 0 never matches.
        if (journal->inIntent) ++journal->intents;
        line["values"] = Snapshot(*watched);
        journal->WriteLine(line.dump());
        // Comes after the write, so the journal ends with a commit that has no "done".
        if (journal->inIntent && journal->intents == kill.at && !kill.after) ::kill(::getpid(), SIGKILL);
    });
    return true;
}

const std::string& StoreJournalProblem() {
    return StoreJournalProblemText();
}
