/*
 * Finds sprites by name and caches them in the engine context, either from PNG files, whose header
 * alone gives the size, or from pictures made by code. Load looks in both caches before it goes to
 * disk, and LoadIfDecodes adds a check of the file's content. Generated sprites carry a bitmap or
 * a function that makes one, and ImageOf hides the difference. Registering a generated sprite or
 * clearing the cache moves a change number that users of generated pictures can compare.
 */
#include "engine/sprite.h"

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/rgba_scale.h"
#include "engine_context.h"

namespace eng {
namespace {
SpriteCache& Cache() {
    return Context().sprites;
}
std::atomic<Sprites::DecodeCheck> gDecodeCheck{nullptr};
// The casts come before the shifts, because a first byte of 0x80 or more would not fit a signed
// int. Bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
} // namespace

// Needs just the first 24 bytes and does not look at the pixel data. The outputs are written only
// on success.
bool Sprites::ReadPngSize(const std::string& file, int& width, int& height) {
    // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height (big endian).
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (!std::equal(kSignature, kSignature + 8, head)) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    std::uint32_t w = BigEndian32(head + 16), h = BigEndian32(head + 20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Returns the first baked copy that covers the wanted size in both directions, is no older than
// the source and really has the expected size; otherwise the source itself. For a 400x400 request,
// a 500x300 copy is passed over because its height falls short.
std::string Sprites::BakedCopyFor(const std::string& file, int w, int h) {
    int fw = 0, fh = 0;
    if (w <= 0 || h <= 0 || !ReadPngSize(file, fw, fh)) return file;
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(file, ec);
    if (ec) return file;
    for (int percent : kBakedCopyPercents) {
        int cw = 0, ch = 0, rw = 0, rh = 0;
        if (!BakedCopySize(fw, fh, percent, cw, ch) || cw < w || ch < h) continue;
        const std::string copy = BakedCopyPath(file, percent);
        const auto copyStamp = std::filesystem::last_write_time(copy, ec);
        // The call above resets the error code, so one missing copy does not spoil the test of the
        // next.
        if (!ec && copyStamp >= stamp && ReadPngSize(copy, rw, rh) && rw == cw && rh == ch) return copy;
    }
    return file;
}

// A generated sprite hides a file of the same name that has not been loaded yet. Failures are not
// cached: each call looks on disk again, but the error is logged once per path until Clear.
std::shared_ptr<const Sprite> Sprites::Load(const std::string& path) {
    SpriteCache& c = Cache();
    if (auto it = c.loaded.find(path); it != c.loaded.end()) return it->second;
    if (auto it = c.generated.find(path); it != c.generated.end()) return it->second;
    std::string file = Assets::Resolve(path, {".png", ""});
    auto sprite = std::make_shared<Sprite>();
    if (file.empty() || !ReadPngSize(file, sprite->width, sprite->height)) {
        if (c.reportedMissing.insert(path).second)
            Log::Error("sprite", file.empty() ? "missing sprite \"" + path + "\"" : "not a PNG: " + file);
        return nullptr;
    }
    sprite->name = path;
    sprite->file = file;
    c.loaded[path] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> Sprites::LoadIfDecodes(const std::string& path) {
    auto sprite = Load(path);
    // Generated sprites have no file, so there is nothing to decode.
    if (!sprite || sprite->file.empty()) return sprite;
    std::string why;
    if (Decodes(sprite->file, &why)) return sprite;
    if (Cache().reportedMissing.insert(path).second)
        Log::Error("sprite", "picture does not decode: " + sprite->file + " (" + why + ")");
    return nullptr;
}

void Sprites::SetDecodeCheck(DecodeCheck check) {
    gDecodeCheck = check;
}

// The verdict is cached per file, with an empty text meaning that it decodes. A later change of
// the file or of the check has no effect on it until Clear. With no check set, a readable PNG
// header is enough.
bool Sprites::Decodes(const std::string& file, std::string* why) {
    auto& faults = Cache().decodeFaults;
    auto it = faults.find(file);
    if (it == faults.end()) {
        std::string fault;
        int w = 0, h = 0;
        if (const DecodeCheck check = gDecodeCheck) {
            // A failure without a reason gets a general text, since an empty one would be cached
            // as success.
            if (check(file, fault))
                fault.clear();
            else if (fault.empty())
                fault = "cannot be decoded";
        } else if (!ReadPngSize(file, w, h)) {
            fault = "not a PNG";
        }
        it = faults.emplace(file, fault).first;
    }
    if (why) *why = it->second;
    return it->second.empty();
}

std::shared_ptr<const Sprite> Sprites::CreateGenerated(const std::string& name, Bitmap image,
                                                       float pixelsPerUnit) {
    return CreateGenerated(name, std::make_shared<const Bitmap>(std::move(image)), pixelsPerUnit);
}

// A null picture becomes an empty bitmap, so the stored image is not null. Reusing a name replaces
// the cache entry, while holders of the old sprite keep it.
std::shared_ptr<const Sprite>
Sprites::CreateGenerated(const std::string& name, std::shared_ptr<const Bitmap> image, float pixelsPerUnit) {
    if (!image) image = std::make_shared<const Bitmap>();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->width = image->width();
    sprite->height = image->height();
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->image = std::move(image);
    sprite->version = NextSpriteVersion();
    Cache().generatedChanges = NextSpriteVersion();
    Cache().generated[name] = sprite;
    return sprite;
}

// Registers the size now and leaves the drawing to ImageOf, so the size given must match what the
// function will produce.
std::shared_ptr<const Sprite> Sprites::CreateGenerated(const std::string& name, int width, int height,
                                                       std::function<Bitmap()> make, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->width = width;
    sprite->height = height;
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->generate = std::move(make);
    sprite->version = NextSpriteVersion();
    Cache().generatedChanges = NextSpriteVersion();
    Cache().generated[name] = sprite;
    return sprite;
}

// Null for a sprite loaded from a file. A made picture is not stored in the sprite, so each call
// runs the function again and the caller should keep the result. A wrong size is only logged.
std::shared_ptr<const Bitmap> Sprites::ImageOf(const Sprite& sprite) {
    if (sprite.image || !sprite.generate) return sprite.image;
    auto image = std::make_shared<const Bitmap>(sprite.generate());
    if (image->width() != sprite.width || image->height() != sprite.height)
        Log::Warning("sprite", "generated picture \"" + sprite.name + "\" came out " +
                                   std::to_string(image->width()) + "x" + std::to_string(image->height()) +
                                   ", not the size it was registered with");
    return image;
}

std::shared_ptr<const Sprite> Sprites::FindGenerated(const std::string& name) {
    auto& g = Cache().generated;
    auto it = g.find(name);
    return it == g.end() ? nullptr : it->second;
}

// Sprites still held elsewhere stay alive. The new change number tells users of generated pictures
// that theirs are out of date.
void Sprites::Clear() {
    SpriteCache& c = Cache();
    c.loaded.clear();
    c.generated.clear();
    c.reportedMissing.clear();
    c.decodeFaults.clear();
    c.generatedChanges = NextSpriteVersion();
}

unsigned Sprites::GeneratedChanges() {
    return Cache().generatedChanges;
}

} // namespace eng
