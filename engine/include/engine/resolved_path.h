#pragma once
#include <string>

namespace eng {

// The file a path names, whatever name it was reached by: symlinks (of the file or of a folder on the
// way) followed to the end, even when the last target does not exist yet, and "." or ".." resolved.
// A missing file resolves as far as its folders exist.
std::string ResolvedPath(const std::string& path);

} // namespace eng
