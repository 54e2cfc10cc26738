/*
 * Turns a list of icon names into PNG files. WriteIcons asks for each name's size, has DrawNamed
 * make the picture, and saves it under Sprite/ui with the name as file name. DrawNamed tries the
 * emoji table first, then the names with their own drawing, and hands what is left to
 * DrawGlyphIcon. The fonts are passed down by reference, since emoji icons and chests are drawn
 * with them.
 */
#include "Catalog.h"
#include "Paint.h"
#include "Pictures.h"
#include "VectorParts.h"

#include <cstdio>
#include <map>

namespace assetgen {

namespace {

// Icons taken straight from one emoji.
const std::map<std::string, const char*>& EmojiIcons() {
    // Built on the first call and shared afterwards, so the reference returned stays valid for the
    // whole run.
    static const std::map<std::string, const char*> table = {
        {"star", "\u2B50"},
        {"lock", "\U0001F512"},
        {"bulb", "\U0001F4A1"},
        {"gift", "\U0001F381"},
        {"sound_on", "\U0001F50A"},
        {"sound_off", "\U0001F507"},
        {"music_on", "\U0001F3B5"},
        {"hand", "\U0001F446"},
        {"heart", "\u2764\uFE0F"},
        {"home", "\U0001F3E0"},
        {"video", "\U0001F3AC"},
        {"trophy", "\U0001F3C6"},
        {"party", "\U0001F389"},
        {"sparkles", "\u2728"},
        {"sad", "\U0001F622"},
        {"snail", "\U0001F40C"},
        {"magnifier", "\U0001F50D"},
        {"globe", "\U0001F310"}, // the Language button, for whoever cannot read the language shown
        {"calendar", "\U0001F4C5"},
        {"flame", "\U0001F525"},
    };
    return table;
}

// A red bar across the icon, for the switched-off state.
void StrikeThrough(Image& img) {
    // These are absolute pixels, not fractions of the picture: the bar's midpoint is (128, 128),
    // the centre of a 256-pixel square.
    Sdf bar = Capsule({58, 58}, {198, 198}, 14);
    // The wider white bar must go first. It has half-width 14 + 8 = 22, so the red one leaves an
    // 8-pixel white rim that separates it from the icon.
    Fill(img, Offset(bar, 8), Hex(0xFFFFFF));
    Fill(img, bar, Hex(0xE53935));
}

Image DrawNamed(Fonts& fonts, const std::string& name, PictureSize size) {
    // A name in the table wins over any branch below, so a specially drawn icon must not be listed
    // there too.
    auto it = EmojiIcons().find(name);
    // The padding follows the size: a 256-pixel icon keeps 16 pixels free on each side.
    if (it != EmojiIcons().end()) return EmojiSquare(fonts, it->second, size.w, size.w / 16);
    if (name == "star_empty") {
        Image img = EmojiSquare(fonts, "\u2B50", size.w, size.w / 16);
        Desaturate(img, 0.95f);
        return img;
    }
    if (name == "music_off") {
        Image img = EmojiSquare(fonts, "\U0001F3B5", size.w, size.w / 16);
        StrikeThrough(img);
        return img;
    }
    if (name == "coin") return DrawCoin(size.w);
    if (name == "coins") return DrawCoins(size.w);
    if (name == "wheel") return DrawWheelIcon(size.w);
    if (name == "wheel_board") return DrawWheelBoard(size.w);
    if (name == "wheel_pointer") return DrawWheelPointer(size.w);
    if (name == "chest") return DrawChest(fonts, size.w, false);
    if (name == "chest_open") return DrawChest(fonts, size.w, true);
    if (name == "light_rays") return DrawLightRays(size.w);
    if (name == "tile") return DrawTile(size.w);
    if (name == "tile_shadow") return DrawTileShadow(size.w);
    if (name == "slot_bar") return DrawSlotBar(size.w, size.h);
    if (name == "button_green") return DrawButton(size.w, size.h, 0x4CAF50);
    if (name == "button_blue") return DrawButton(size.w, size.h, 0x2F8CF0);
    if (name == "button_orange") return DrawButton(size.w, size.h, 0xFF9800);
    if (name == "panel") return DrawPanel(size.w);
    return DrawGlyphIcon(name, size.w);
}

} // namespace

bool WriteIcons(Fonts& fonts, const std::string& outDir) {
    bool ok = true;
    for (const std::string& name : IconNames()) {
        Image img = DrawNamed(fonts, name, IconSize(name));
        // SavePng stands left of && so that it still runs after an earlier failure; one bad file
        // does not stop the rest.
        ok = SavePng(img, outDir + "/Sprite/ui/" + name + ".png") && ok;
    }
    return ok;
}

} // namespace assetgen
