/*
 * Draws the frames and boards of the interface: tile, tile shadow, slot bar, button and panel.
 * They share one method: rounded boxes are painted from back to front, and a small vertical shift
 * between layers leaves a lip or border showing. The fill order is therefore part of the shape.
 */
#include "Paint.h"
#include "VectorParts.h"

namespace assetgen {

Image DrawTile(int size) {
    Image img(size, size);
    // Coordinates are written for a 256-pixel tile and scaled by s.
    float s = size / 256.0f;
    // A cream face over a deeper lip at the bottom, so the tile reads as a raised block.
    Fill(img, RoundBox(128 * s, 134 * s, 118 * s, 116 * s, 34 * s), Hex(0x9C7A4B));
    // Sits 6 pixels above the lip, so the lip shows only from 244 to 250 at the bottom.
    Fill(img, RoundBox(128 * s, 128 * s, 118 * s, 116 * s, 34 * s), Hex(0xE9D9B8));
    Fill(img, RoundBox(128 * s, 124 * s, 110 * s, 106 * s, 28 * s),
         Vertical(Hex(0xFFFDF6), Hex(0xFBF1DC), 18 * s, 230 * s));
    return img;
}

Image DrawTileShadow(int size) {
    Image img(size, size);
    float s = size / 256.0f;
    Fill(img, RoundBox(128 * s, 128 * s, 112 * s, 112 * s, 34 * s), Hex(0x000000, 0.45f));
    // The radius is truncated to whole pixels: 5 at size 256, 2 at size 128.
    Blur(img, static_cast<int>(5 * s));
    return img;
}

Image DrawSlotBar(int w, int h) {
    Image img(w, h);
    float cx = w / 2.0f, cy = h / 2.0f;
    float hw = w / 2.0f - 8, hh = h / 2.0f - 10;
    DrawShadow(img, RoundBox(cx, cy, hw, hh, 40), 6, 0.3f, 4);
    Fill(img, RoundBox(cx, cy, hw, hh, 40), Vertical(Hex(0x8D5A2B), Hex(0x5E3A1A), 0, static_cast<float>(h)));
    // Smaller by 12 and raised by 2, this leaves 10 pixels of wood above and 14 below.
    Fill(img, RoundBox(cx, cy - 2, hw - 12, hh - 12, 30),
         Vertical(Hex(0xF3DDB5), Hex(0xE2C490), 0, static_cast<float>(h)));
    // Seven wells, one per slot.
    const int slots = 7;
    // At a width of 1000, the wells share 936 pixels, about 133.7 each, with a 12-pixel gap
    // between them.
    float step = (2 * (hw - 24)) / slots;
    for (int k = 0; k < slots; ++k) {
        float x = cx - (hw - 24) + step * (k + 0.5f);
        Fill(img, RoundBox(x, cy, step / 2 - 6, hh - 26, 18), Hex(0xC9A36A, 0.55f));
    }
    return img;
}

Image DrawButton(int w, int h, unsigned colour) {
    Image img(w, h);
    Color base = Hex(colour);
    float cx = w / 2.0f, r = h * 0.32f;
    float hw = w / 2.0f - 6, hh = h / 2.0f - 12;
    Fill(img, RoundBox(cx, h / 2.0f + 6, hw, hh, r), Mix(base, Hex(0x000000), 0.35f));
    // Centred 8 pixels above the darkened body, which stays visible as the button's lower edge.
    Fill(img, RoundBox(cx, h / 2.0f - 2, hw, hh, r),
         Vertical(Mix(base, Hex(0xFFFFFF), 0.3f), base, 6, h - 12.0f));
    // A soft highlight on the upper half.
    Fill(img, RoundBox(cx, h * 0.3f, hw - 14, h * 0.12f, h * 0.12f), Hex(0xFFFFFF, 0.28f));
    return img;
}

Image DrawPanel(int size) {
    Image img(size, size);
    float c = size / 2.0f, half = size / 2.0f - 12;
    DrawShadow(img, RoundBox(c, c, half, half, 64), 8, 0.35f, 5);
    Fill(img, RoundBox(c, c, half, half, 64), Hex(0xB0793F));
    // Raised by 3 and less tall than wide, so the border is 11 pixels at the top, 12 at the sides
    // and 17 at the bottom.
    Fill(img, RoundBox(c, c - 3, half - 12, half - 14, 54),
         Vertical(Hex(0xFFF8EA), Hex(0xFBE9C8), 0, static_cast<float>(size)));
    return img;
}

} // namespace assetgen
