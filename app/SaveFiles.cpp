/*
 * Checks paths before the program writes or reads them, and answers with a message, or with an
 * empty string when there is nothing to object to. Two checks keep an output off the save and its
 * side files, one by name and one by open descriptor. The other two look at a file before it is
 * used: its kind, then its header or size. Nothing is kept between calls.
 */
#include "app/SaveFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/resolved_path.h"

namespace fs = std::filesystem;

namespace {

// A path that is missing yet (the WAL and index exist only while a copy runs) is compared as the store
// resolves its own path, following symlinks that dangle, so a link to "save.db-shm" is the index.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    // Device and inode decide when both files exist, so a hard link or symlink to the save counts
    // as the save.
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return eng::ResolvedPath(a) == eng::ResolvedPath(b);
}

// The empty suffix stands for the save itself; the messages test for it to leave out "a file of".
const char* const kSaveParts[] = {"", "-wal", "-shm", "-journal", ".lock"};

} // namespace

std::string OutputOverwritesSave(const std::string& output, const std::string& storePath) {
    if (storePath.empty()) return "";
    // Side files may lie beside a link or beside its target. With play.db linking to
    // /data/save.db, both play.db-wal and /data/save.db-wal are tested.
    for (const std::string& base : {storePath, eng::ResolvedPath(storePath)})
        for (const char* part : kSaveParts)
            if (SameFile(output, base + part))
                return output + " is " + (*part ? "a file of " : "") + "the save " + storePath +
                       "; writing it would destroy the save";
    return "";
}

std::string OpenedOutputIsSave(int fd, const std::string& output, const std::string& storePath) {
    struct stat opened {};
    if (storePath.empty() || ::fstat(fd, &opened) != 0) return "";
    for (const std::string& base : {storePath, eng::ResolvedPath(storePath)})
        for (const char* part : kSaveParts) {
            // A part that does not exist cannot be the open file, so a failed stat moves on to the
            // next.
            struct stat file {};
            if (::stat((base + part).c_str(), &file) == 0 && file.st_dev == opened.st_dev &&
                file.st_ino == opened.st_ino)
                return output + " is " + (*part ? "a file of " : "") + "the save " + storePath +
                       "; writing it would destroy the save";
        }
    return "";
}

std::string StoreFileProblem(const std::string& storePath) {
    std::error_code ec;
    const fs::file_status status = fs::status(storePath, ec);
    if (!fs::exists(status)) return "";
    if (!fs::is_regular_file(status))
        return "the save " + storePath + " is not a regular file" +
               (fs::is_directory(status) ? " but a folder" : "");
    // An empty file passes here, as it is too short for the header test below.
    if (fs::file_size(storePath, ec) == 0) return "";
    char header[16] = {};
    std::ifstream in(storePath, std::ios::binary);
    if (!in) return "cannot read the save " + storePath + ": " + std::strerror(errno);
    in.read(header, sizeof header);
    // The header is 15 characters and a zero byte, 16 in all; a shorter file fails on gcount
    // before the compare.
    if (in.gcount() == sizeof header && std::memcmp(header, "SQLite format 3\0", sizeof header) == 0)
        return "";
    return "the save " + storePath + " is not a save file (not an SQLite database); it is left as it is";
}

std::string ReadableFileProblem(const std::string& path, std::uintmax_t maxBytes, const std::string& what) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return "cannot read " + what + " " + path + ": no such file";
    if (fs::is_directory(status)) return what + " " + path + " is a directory, not a file";
    if (!fs::is_regular_file(status)) return what + " " + path + " is not a regular file";
    const std::uintmax_t size = fs::file_size(path, ec);
    // A file of exactly maxBytes passes.
    if (ec || size > maxBytes)
        return what + " " + path + " is larger than " + std::to_string(maxBytes / 1024) + " KB";
    return "";
}
