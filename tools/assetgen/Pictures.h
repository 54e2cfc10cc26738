// The picture generators; each writes its files under the asset folder and returns false on a failure.
#pragma once

#include "Fonts.h"
#include "Image.h"

#include <map>
#include <string>

namespace assetgen {

// Sprite/fruits/1..20.png from colour emoji.
bool WriteFruits(Fonts& fonts, const std::string& outDir);
// Sprite/test/1..20.png: numbered discs and shapes in distinct colours.
bool WriteTestPictures(Fonts& fonts, const std::string& outDir);
// Every interface picture of the catalogue into Sprite/ui/.
bool WriteIcons(Fonts& fonts, const std::string& outDir);
// Sprite/trophies/1..12.png: the daily challenge's monthly trophies, January first.
bool WriteTrophies(Fonts& fonts, const std::string& outDir);
// The page's home-screen icons, AppIcon/icon-192.png and icon-512.png (after WriteFruits).
bool WriteAppIcons(const std::string& outDir);
// Sprite/bg/play_bg.png, Sprite/bg/menu_bg.png and Sprite/logo.png.
bool WriteBackdrops(Fonts& fonts, const std::string& outDir);
// name~75.png, ~50, ~25 beside every big picture under Sprite/ (engine/rgba_scale.h); run last.
bool WriteSmallerCopies(const std::string& outDir);
// contact_sheet.png: every tile picture and icon in a labelled grid.
bool WriteContactSheet(Fonts& fonts, const std::string& outDir);
// One theme's twenty pictures in a row at the slot bar's size: contact_bar_<theme>.png.
bool WriteBarSheet(const std::string& theme, const std::string& outDir);

// An emoji scaled to fit a square picture with the given padding on each side.
Image EmojiSquare(Fonts& fonts, const std::string& utf8, int size, int padding);

} // namespace assetgen
