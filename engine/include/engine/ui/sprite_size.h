#pragma once
// Pixel size of a sprite by asset path or generated name, for Image.SetNativeSize, preserveAspect and
// sliced borders. By default it asks Sprites; tests can install their own lookup.
#include <functional>
#include <string>

namespace eng {

class UISpriteSizes {
public:
    using Lookup = std::function<bool(const std::string& path, int& width, int& height)>;
    // False when the sprite is unknown (Sprites logs the missing file once).
    static bool Get(const std::string& path, int& width, int& height);
    // Replaces the lookup; an empty function restores the Sprites lookup.
    static void SetLookup(Lookup lookup);
};

} // namespace eng
