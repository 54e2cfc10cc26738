#include "app/StoreJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/store.h"

namespace {

struct Journal {
    int fd = -1;
    long long commits = 0;
    ~Journal() {
        if (fd >= 0) ::close(fd);
    }
    void WriteLine(const std::string& line) {
        const std::string whole = line + "\n";
        // Unbuffered: what the process had written survives its kill.
        const ssize_t written = ::write(fd, whole.data(), whole.size());
        (void)written; // a journal that cannot be written shows as missing lines to its reader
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

bool StartStoreJournal(eng::KeyValueStore& store, const std::string& path, std::string* error) {
    auto journal = std::make_shared<Journal>();
    journal->fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (journal->fd < 0) {
        *error = "cannot write the store journal " + path + ": " + std::strerror(errno);
        return false;
    }
    eng::KeyValueStore* watched = &store;
    store.WatchCommits([journal, watched](bool onDisk) {
        if (onDisk) {
            journal->WriteLine(nlohmann::json{{"done", journal->commits}}.dump());
            return;
        }
        ++journal->commits;
        journal->WriteLine(
            nlohmann::json{{"commit", journal->commits}, {"values", Snapshot(*watched)}}.dump());
    });
    return true;
}
