/*
 * Renders the fruit list as numbered square tile pictures, each emoji fitted into a padded
 * transparent square.
 */
#include "Catalog.h"
#include "Pictures.h"

namespace assetgen {

Image EmojiSquare(Fonts& fonts, const std::string& utf8, int size, int padding) {
    Image out(size, size);
    // Padding counts on both sides: 256 with 14 leaves a 228-pixel box.
    float box = static_cast<float>(size - 2 * padding);
    DrawFitted(out, fonts.Emoji(utf8), size / 2.0f, size / 2.0f, box, box);
    return out;
}

bool WriteFruits(Fonts& fonts, const std::string& outDir) {
    bool ok = true;
    int n = 1;
    for (const FruitEntry& f : Fruits()) {
        // A little padding keeps the fruit clear of the tile's rim.
        ok = SavePng(EmojiSquare(fonts, f.emoji, kTileSize, 14),
                     outDir + "/" + ThemePicturePath("fruits", n)) &&
             ok;
        // Advances even after a failed save, so numbers stay tied to list positions.
        ++n;
    }
    return ok;
}

} // namespace assetgen
