// The two fonts the pictures are drawn with: colour emoji and the game's rounded text font.
#pragma once

#include "Image.h"
#include "Paint.h"

#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

// Look of a text label: gradient fill, outline and drop shadow.
struct TextStyle {
    Color top = Hex(0xFFFFFF);
    Color bottom = Hex(0xFFFFFF);
    Color outline = Hex(0x2A3558);
    int outlineWidth = 0; // pixels at the rendered size
    float shadowOffset = 0;
    float shadowOpacity = 0.35f;
};

class Fonts {
public:
    // Opens the emoji font and the text font; false (and a log line) when either is missing.
    bool Open(const std::string& emojiPath, const std::string& textPath);
    ~Fonts();
    // One emoji (UTF-8, may be a sequence) in colour, trimmed to its visible pixels; cached.
    const Image& Emoji(const std::string& utf8);
    // A text label in the text font at the given pixel size.
    Image Text(const std::string& utf8, int size, const TextStyle& style);

private:
    TTF_Font* emoji_ = nullptr;
    std::string textPath_;
    std::map<int, TTF_Font*> text_;
    std::map<std::string, Image> emojiCache_;
    TTF_Font* TextFont(int size);
};

} // namespace assetgen
