// The smaller copies of big pictures (engine/rgba_scale.h), scaled with the drawer's own filter so a
// copy at the drawn size gives the pixels the game would have made at start.
#include "Pictures.h"

#include "engine/rgba_scale.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace assetgen {

namespace {
// Loads one picture and saves a scaled copy for each percentage that BakedCopySize accepts. The
// pixels are converted to RGBA32 first because ScaleRgba is handed raw bytes.
bool WriteCopies(const std::string& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    SDL_Surface* src = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (!src) {
        std::fprintf(stderr, "assetgen: cannot read %s for its smaller copies\n", file.c_str());
        return false;
    }
    bool ok = true;
    for (int percent : eng::kBakedCopyPercents) {
        int w = 0, h = 0;
        // A refused size is skipped and does not count as a failure.
        if (!eng::BakedCopySize(src->w, src->h, percent, w, h)) continue;
        SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!dst) return false;
        eng::ScaleRgba(static_cast<const std::uint8_t*>(src->pixels), src->w, src->h, src->pitch,
                       static_cast<std::uint8_t*>(dst->pixels), w, h, dst->pitch);
        const std::string out = eng::BakedCopyPath(file, percent);
        // A failed save is remembered while the remaining sizes are still tried.
        if (IMG_SavePNG(dst, out.c_str()) != 0) {
            std::fprintf(stderr, "assetgen: cannot write %s: %s\n", out.c_str(), IMG_GetError());
            ok = false;
        }
        SDL_FreeSurface(dst);
    }
    SDL_FreeSurface(src);
    return ok;
}
} // namespace

// A missing Sprite folder makes the iterator throw instead of returning false.
bool WriteSmallerCopies(const std::string& outDir) {
    // The list is completed before anything is written, so copies made in this run cannot join the
    // walk. Names with '~' in the stem are never used as sources.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(outDir + "/Sprite")) {
        const auto& path = entry.path();
        if (entry.is_regular_file() && path.extension() == ".png" &&
            path.stem().string().find('~') == std::string::npos)
            files.push_back(path.string());
    }
    bool ok = true;
    // The call stands left of && so that it still runs after an earlier file has failed.
    for (const std::string& file : files)
        ok = WriteCopies(file) && ok;
    return ok;
}

} // namespace assetgen
