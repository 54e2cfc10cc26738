// The page's home-screen icons (the web app manifest): a fruit tile on the game's orange, drawn to the
// edges so a launcher may cut any shape from it (the tile keeps to the middle 60 %).
#include "Paint.h"
#include "Pictures.h"

#include <cstdio>
#include <filesystem>

namespace assetgen {

bool WriteAppIcons(const std::string& outDir) {
    const Image fruit = LoadPng(outDir + "/Sprite/fruits/2.png");
    if (fruit.w == 0) {
        std::fprintf(stderr, "assetgen: the app icon needs Sprite/fruits/2.png\n");
        return false;
    }
    std::filesystem::create_directories(outDir + "/AppIcon");
    bool ok = true;
    for (int size : {192, 512}) {
        const float s = static_cast<float>(size);
        Image icon(size, size);
        Fill(icon, RoundBox(s / 2, s / 2, s, s, 0), Vertical(Hex(0xffc25c), Hex(0xef7a1a), 0, s));
        Fill(icon, RoundBox(s / 2, s * 0.52f, s * 0.30f, s * 0.30f, s * 0.07f), Hex(0xc9a06a));
        Fill(icon, RoundBox(s / 2, s / 2, s * 0.30f, s * 0.30f, s * 0.07f), Hex(0xfff8ea));
        DrawFitted(icon, fruit, s / 2, s / 2, s * 0.46f, s * 0.46f);
        ok = SavePng(icon, outDir + "/AppIcon/icon-" + std::to_string(size) + ".png") && ok;
    }
    return ok;
}

} // namespace assetgen
