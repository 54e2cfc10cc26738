// Drawers for the interface pictures that are not emoji; each fills a picture of the given size.
#pragma once

#include "Fonts.h"
#include "Image.h"

namespace assetgen {

// Light glyphs with a dark outline: undo, retry, shuffle, pause, play, close, check, plus, gear, shop.
Image DrawGlyphIcon(const std::string& name, int size);
// The coin, and three of them heaped.
Image DrawCoin(int size);
Image DrawCoins(int size);
// Prize wheel pieces: the eight-slot board, its pointer, and the small wheel button icon.
Image DrawWheelBoard(int size);
Image DrawWheelPointer(int size);
Image DrawWheelIcon(int size);
// Treasure chest, closed and open (the open one holds coins).
Image DrawChest(Fonts& fonts, int size, bool open);
// Soft yellow rays behind a reward.
Image DrawLightRays(int size);
// Frames: the tile face, its shadow, the slot bar, glossy buttons and the popup panel.
Image DrawTile(int size);
Image DrawTileShadow(int size);
Image DrawSlotBar(int w, int h);
Image DrawButton(int w, int h, unsigned colour);
Image DrawPanel(int size);

} // namespace assetgen
