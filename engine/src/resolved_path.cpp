/*
 * Follows links at the path's end by hand, so even a dangling link yields its target's path.
 */
#include "engine/resolved_path.h"

#include <filesystem>

namespace eng {

namespace fs = std::filesystem;

std::string ResolvedPath(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) return path;
    // The hop limit ends link cycles.
    for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        // Relative targets count from the link's own directory.
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    const fs::path resolved = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal().string() : resolved.string();
}

} // namespace eng
