#pragma once
// A scratch folder that the user "nobody" can enter, for the tests that give up root to see what a
// player sees. It is made in a system temporary folder, not under TMPDIR (the test presets put that in
// the build tree): a checkout in root's home (0700 on Debian) must not shut the unprivileged part out.
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

class UnprivilegedFolder {
public:
    explicit UnprivilegedFolder(const std::string& name) {
        namespace fs = std::filesystem;
        for (const char* base : {"/tmp", "/var/tmp", "/dev/shm"}) {
            if (!EveryoneCanEnter(base)) continue;
            std::string pattern = std::string(base) + "/" + name + "-XXXXXX";
            if (const char* made = ::mkdtemp(pattern.data())) {
                path_ = made;
                break;
            }
        }
        if (!path_.empty()) MakeReadable(path_);
    }
    ~UnprivilegedFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    UnprivilegedFolder(const UnprivilegedFolder&) = delete;
    UnprivilegedFolder& operator=(const UnprivilegedFolder&) = delete;

    bool made() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

    // Every folder on the way to `dir` lets others through.
    static bool EveryoneCanEnter(const std::filesystem::path& dir) {
        std::filesystem::path at;
        for (const auto& part : dir) {
            at /= part;
            struct stat st {};
            if (::stat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !(st.st_mode & S_IXOTH)) return false;
        }
        return true;
    }

    // Lets others read `p` and everything under it, enter its folders and run its programs.
    static void MakeReadable(const std::filesystem::path& p) {
        namespace fs = std::filesystem;
        const auto open = [](const fs::path& q) {
            const fs::perms read = fs::perms::group_read | fs::perms::others_read;
            const fs::perms run = fs::perms::group_exec | fs::perms::others_exec;
            const bool runnable = (fs::status(q).permissions() & fs::perms::owner_exec) != fs::perms::none;
            fs::permissions(q, runnable ? read | run : read, fs::perm_options::add);
        };
        open(p);
        if (fs::is_directory(p))
            for (const auto& e : fs::recursive_directory_iterator(p))
                open(e.path());
    }

private:
    std::filesystem::path path_;
};
