// Starting the store afresh while keeping the old file beside it.
#include <ctime>
#include <filesystem>

#include "engine/log.h"
#include "engine/store.h"
#include "store_impl.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

std::string FreeName(const std::string& base) {
    std::error_code ec;
    std::string name = base;
    for (int n = 2; fs::exists(name, ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}
} // namespace

std::string Store::StartAfresh(const std::string& label) {
    KeyValueStore& current = Current();
    if (!current.IsPersistent()) {
        // Nothing of it is on disk: an empty store is all that is asked.
        current.DeleteAll();
        current.Save();
        return "";
    }
    const std::string path = current.path();
    Close(); // commits what is pending, so the copy is complete
    const std::string target = FreeName(path + "." + label + "-" + StoreTimeTag());
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("store", "cannot move " + path + " aside (" + ec.message() + "); keeping it as it is");
        Open(path);
        return "";
    }
    for (const char* suffix : {"-wal", "-shm"})
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    Log::Info("store", "kept the old store as " + target + "; starting afresh");
    Open(path);
    KeyValueStore::RunAfterCommit();
    return target;
}

} // namespace eng
