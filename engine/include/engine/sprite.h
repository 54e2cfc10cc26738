#pragma once
// Sprites: a picture by asset path ("Sprite/fruits/7") or made in code, with its size and pivot.
// Loading reads only the PNG header; the backend decodes and uploads the pixels when first drawn.
#include <functional>
#include <memory>
#include <string>

#include "engine/bitmap.h"
#include "engine/math.h"

namespace eng {

struct Sprite {
    std::string name;                    // asset path or generated name; what draw commands name as texture
    std::string file;                    // resolved file (empty for generated pictures)
    int width = 0, height = 0;           // pixels
    float pixelsPerUnit = 100;           // pixels per world unit
    Vec2 pivot{0.5f, 0.5f};              // fraction of the picture, origin bottom left
    std::shared_ptr<const Bitmap> image; // generated pictures only (or `generate`)
    std::function<Bitmap()> generate;    // a generated picture made only when drawn
    unsigned version = 0;                // bumped when a generated picture of this name is replaced

    // Size in world units at scale 1.
    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

class Sprites {
public:
    // The sprite at an asset path (".png" added); cached. nullptr and one log line when missing.
    static std::shared_ptr<const Sprite> Load(const std::string& path);
    // The same, but also nullptr (and one log line) when the file's data does not decode to the end,
    // for a caller that has something better to show than a picture that would draw nothing.
    static std::shared_ptr<const Sprite> LoadIfDecodes(const std::string& path);
    // Registers a picture made in code under `name` (replacing an earlier one of that name).
    static std::shared_ptr<const Sprite> CreateGenerated(const std::string& name, Bitmap image,
                                                         float pixelsPerUnit = 100);
    // The same for a picture kept elsewhere (made once per process and shared by every engine).
    static std::shared_ptr<const Sprite>
    CreateGenerated(const std::string& name, std::shared_ptr<const Bitmap> image, float pixelsPerUnit = 100);
    // The same, drawn by `make` only when the picture is drawn (and again whenever the drawer needs
    // its pixels), so pictures of screens not shown cost neither time nor memory. `make` must give a
    // width × height picture.
    static std::shared_ptr<const Sprite> CreateGenerated(const std::string& name, int width, int height,
                                                         std::function<Bitmap()> make,
                                                         float pixelsPerUnit = 100);
    // A generated sprite's pixels (made now when it is drawn lazily); nullptr for a file sprite.
    static std::shared_ptr<const Bitmap> ImageOf(const Sprite& sprite);
    // A generated sprite by name, or nullptr.
    static std::shared_ptr<const Sprite> FindGenerated(const std::string& name);
    // Width and height from a PNG file's header; false when it is not a readable PNG.
    static bool ReadPngSize(const std::string& file, int& width, int& height);
    // Tells whether a PNG file decodes to its last row, and else why (the backend's decoder).
    using DecodeCheck = bool (*)(const std::string& file, std::string& why);
    // Set by the drawing backend when it is made, for the whole process; without one only the
    // header is read.
    static void SetDecodeCheck(DecodeCheck check);
    // Whether `file` decodes to its last row (`why` gets the fault); checked once per file.
    static bool Decodes(const std::string& file, std::string* why = nullptr);
    // The file to decode for drawing the PNG `file` at w × h: its smallest copy baked at build time
    // that is still at least that big (engine/rgba_scale.h), else `file` itself. A copy older than
    // the picture or of the wrong size is ignored.
    static std::string BakedCopyFor(const std::string& file, int w, int h);
    // Moves whenever a generated picture is made, replaced or forgotten, to a value no engine of the
    // process had before (0 only while none was made): a frame's list may name the same picture and
    // still draw other pixels when this moved, and the drawer trusts its pictures while it stays.
    static unsigned GeneratedChanges();
    // Forgets every cached and generated sprite (tests).
    static void Clear();
};

} // namespace eng
