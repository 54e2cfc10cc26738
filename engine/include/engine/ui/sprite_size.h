#pragma once
// Pixel size of a sprite by asset path, for Image.SetNativeSize and sliced borders. The default reads
// the PNG header of the asset file; the renderer can install its own lookup (e.g. Sprites::Load).
#include <functional>
#include <string>

namespace eng {

class UISpriteSizes {
public:
    using Lookup = std::function<bool(const std::string& path, int& width, int& height)>;
    // False (and a log line) when the sprite is unknown.
    static bool Get(const std::string& path, int& width, int& height);
    // Replaces the lookup; an empty function restores the PNG-header reader.
    static void SetLookup(Lookup lookup);
    // Reads width and height from a PNG file's header.
    static bool ReadPngSize(const std::string& file, int& width, int& height);
};

} // namespace eng
