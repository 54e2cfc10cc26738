#pragma once
// What the program must not do to the player's save, and the files it reads: an output (the store
// journal, a script's dump or screenshot) that is the save, its WAL, index or lock is refused; so is a
// --store that is not a regular file or holds something other than a database; a file read as a
// level or a script must be a regular file of bounded size.
#include <cstdint>
#include <string>

// "" when writing `output` leaves the save at `storePath` alone, else why not.
std::string OutputOverwritesSave(const std::string& output, const std::string& storePath);

// The same, for an output already opened as `fd` (not yet truncated): a backstop for a file of the save
// that came to exist between the check by name and the open.
std::string OpenedOutputIsSave(int fd, const std::string& output, const std::string& storePath);

// "" when `storePath` is missing, empty, or an SQLite database; else what it is, named.
std::string StoreFileProblem(const std::string& storePath);

// "" when `path` is a regular file of at most `maxBytes`; else a message naming it as `what`.
std::string ReadableFileProblem(const std::string& path, std::uintmax_t maxBytes, const std::string& what);
