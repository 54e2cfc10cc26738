/*
 * Reads a whole regular file into a string, up to a byte limit. On failure it returns false with
 * out empty and the reason in error; on success error is left as it was.
 */
#include "engine/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

bool ReadRegularFile(const std::string& path, std::uintmax_t maxBytes, std::string& out, std::string& error) {
    out.clear();
    struct stat st {};
    // Looked at before opening: opening a FIFO waits for a writer.
    if (::stat(path.c_str(), &st) != 0) {
        error = "cannot open file";
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        error = "is a directory, not a file";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "is not a regular file";
        return false;
    }
    auto tooLarge = [&] {
        // Whole kilobytes, rounded down: a limit of 1536 bytes is reported as 1 KB.
        error = "is larger than " + std::to_string(maxBytes / 1024) + " KB";
        return false;
    };
    // A file of exactly maxBytes is accepted.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
    // O_NONBLOCK keeps the open from waiting should the path have become a FIFO since the stat.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::string("cannot open file: ") + std::strerror(errno);
        return false;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::string("cannot read file: ") + std::strerror(errno);
            ok = false;
            break;
        }
        if (n == 0) break;
        // A file that grows while it is read stops at the limit all the same.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            ok = tooLarge();
            break;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Drops what was read before the failure, so no caller sees half a file.
    if (!ok) out.clear();
    return ok;
}

} // namespace eng
