#include "engine/ui/sprite_size.h"

#include <fstream>
#include <map>
#include <utility>

#include "engine/assets.h"
#include "engine/log.h"

namespace eng {
namespace {
UISpriteSizes::Lookup& Custom() {
    static UISpriteSizes::Lookup lookup;
    return lookup;
}
// Sprite files do not change while the game runs, so one read per path is enough.
std::map<std::string, std::pair<int, int>>& Cache() {
    static std::map<std::string, std::pair<int, int>> cache;
    return cache;
}
} // namespace

bool UISpriteSizes::ReadPngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != kSig[i]) return false;
    auto be32 = [&](int at) {
        return static_cast<int>((unsigned(h[at]) << 24) | (unsigned(h[at + 1]) << 16) |
                                (unsigned(h[at + 2]) << 8) | unsigned(h[at + 3]));
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

bool UISpriteSizes::Get(const std::string& path, int& width, int& height) {
    if (Custom()) return Custom()(path, width, height);
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) {
        width = it->second.first;
        height = it->second.second;
        return width > 0;
    }
    std::string file = Assets::Resolve(path, {".png", ""});
    bool ok = !file.empty() && ReadPngSize(file, width, height);
    if (!ok) {
        Log::Error("ui", "no sprite size for \"" + path + "\" (missing or not a PNG)");
        width = height = 0;
    }
    cache[path] = {width, height};
    return ok;
}

void UISpriteSizes::SetLookup(Lookup lookup) {
    Custom() = std::move(lookup);
    Cache().clear();
}

} // namespace eng
