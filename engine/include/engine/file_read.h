#pragma once
// Reading a whole file with a limit: only a regular file (a FIFO or a device such as /dev/zero would
// hang the reader or fill memory), and no more than maxBytes.
#include <cstdint>
#include <string>

namespace eng {

// The most a text asset (a preset, a settings file, a level map) may hold.
constexpr std::uintmax_t kTextFileMaxBytes = 4u << 20;

// Reads `path` into `out`; false with `error` saying why ("is a directory, not a file", "is not a
// regular file", "is larger than 4096 KB", "cannot open file", ...; without the path).
bool ReadRegularFile(const std::string& path, std::uintmax_t maxBytes, std::string& out, std::string& error);

} // namespace eng
