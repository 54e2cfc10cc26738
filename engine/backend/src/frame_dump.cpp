// A drawn frame written out for bench/anchors/bare_scene: every picture as the file the drawer decodes
// for it (or, for pictures made in code and panels, their pixels), at the size it is drawn, and each
// text with its font file, so a bare SDL2 program can draw the same frame without the engine.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "frame_compare.h"
#include "sdl_drawer.h"

namespace eng {
namespace {
// Clamping first keeps colours outside 0 to 1 within a byte; 0.5 gives 127.5, which rounds to 128.
int Byte(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
// Two digits for each byte turn a text into one word, so spaces and line breaks in it cannot split
// a line of the dump: "Hi" becomes 4869.
std::string Hex(const std::string& s) {
    std::string out;
    char b[3];
    // As unsigned char, a UTF-8 byte above 127 stays two digits; sign-extended, it would print as
    // ffffff and more, cut off by the buffer.
    for (unsigned char ch : s) {
        std::snprintf(b, sizeof b, "%02x", ch);
        out += b;
    }
    return out;
}
void Rgba(std::ostream& out, Color c) {
    out << ' ' << Byte(c.r) << ' ' << Byte(c.g) << ' ' << Byte(c.b) << ' ' << Byte(c.a);
}
} // namespace

// Writes one line for each command that draws something, in list order, plus a line that
// introduces each picture before its first use. The picture lambdas write to the same stream, so
// an id must be fetched before the line using it is begun; otherwise the two lines would run into
// each other. The folder must exist already, as opening a file does not create it.
bool SdlDrawer::DumpFrame(const DrawList& list, const std::string& dir) {
    std::ofstream out(dir + "/scene.txt");
    if (!out) {
        Log::Error("render", "cannot write the frame dump in " + dir);
        return false;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    out << "screen " << w << ' ' << h << '\n';
    // File pictures, generated ones and panels share this map, so their ids form one sequence from
    // 0. The prefixes "gen:" and "panel:" mark the keys that are not file paths.
    std::map<std::string, int> pictures; // file or raw name -> id
    auto raw = [&](const std::string& key, const Bitmap& image) {
        auto it = pictures.find(key);
        if (it != pictures.end()) return it->second;
        // The id is the map's size before the insertion, so it has to be read before the new key
        // is added.
        const int id = static_cast<int>(pictures.size());
        const std::string file = dir + "/p" + std::to_string(id) + ".rgba";
        std::ofstream px(file, std::ios::binary);
        px.write(reinterpret_cast<const char*>(image.pixels().data()),
                 static_cast<std::streamsize>(image.pixels().size()));
        out << "raw " << id << ' ' << image.width() << ' ' << image.height() << ' ' << file << '\n';
        return pictures[key] = id;
    };
    // The picture a quad names at pw x ph: the file decoded for it, or a generated picture's pixels.
    auto picture = [&](const std::string& name, int pw, int ph) {
        // A generated picture wins over a file of the same name. An id of -1 means that there is
        // no picture to draw.
        if (auto generated = Sprites::FindGenerated(name)) {
            auto image = Sprites::ImageOf(*generated);
            return image ? raw("gen:" + name, *image) : -1;
        }
        std::string file = Assets::Resolve(name, {".png", ".jpg", ""});
        if (file.empty()) return -1;
        // The key is the file chosen for this size, not the name: one name drawn at two sizes gets
        // two ids if different files are chosen, and one id if the file is the same.
        file = Sprites::BakedCopyFor(file, pw, ph);
        auto it = pictures.find(file);
        if (it != pictures.end()) return it->second;
        const int id = static_cast<int>(pictures.size());
        out << "file " << id << ' ' << file << '\n';
        return pictures[file] = id;
    };
    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
        case DrawCommand::Kind::Quad: {
            // Empty or fully transparent quads leave no line, and no picture is introduced for
            // them.
            if (c.dst.w <= 0 || c.dst.h <= 0 || c.color.a <= 0) break;
            if (c.texture.empty()) {
                out << "fill " << c.dst.x << ' ' << c.dst.y << ' ' << c.dst.w << ' ' << c.dst.h << ' '
                    << c.rotation << ' ' << c.pivot.x << ' ' << c.pivot.y;
                Rgba(out, c.color);
                out << '\n';
                break;
            }
            const PictureCopy at = PlacePicture(c);
            const int id = picture(c.texture, at.pw, at.ph);
            if (id < 0) break;
            // The line holds both the whole-pixel copy from PlacePicture and the exact dst with
            // its rotation, pivot and flips, so a reader can draw upright and turned pictures
            // alike.
            out << "quad " << id << ' ' << at.pw << ' ' << at.ph << ' ' << at.sx << ' ' << at.sy << ' '
                << at.sw << ' ' << at.sh << ' ' << at.x << ' ' << at.y << ' ' << c.dst.x << ' ' << c.dst.y
                << ' ' << c.dst.w << ' ' << c.dst.h << ' ' << c.rotation << ' ' << c.pivot.x << ' '
                << c.pivot.y << ' ' << c.flipX << ' ' << c.flipY;
            Rgba(out, c.color);
            out << '\n';
            break;
        }
        case DrawCommand::Kind::Triangles: {
            if (c.vertices.size() < 3) break;
            // Triangles take their part of the picture by uv and have no drawn size to ask for,
            // hence 0 x 0. Here -1 does not drop the command: the vertices are still written,
            // without a picture.
            const int id = c.texture.empty() ? -1 : picture(c.texture, 0, 0);
            // Rounds down to whole triangles, so 8 vertices are written as 6; the loop below must
            // use the same count as this header.
            out << "triangles " << id << ' ' << c.vertices.size() / 3 * 3;
            for (std::size_t i = 0; i < c.vertices.size() / 3 * 3; ++i) {
                const Vertex& v = c.vertices[i];
                out << ' ' << v.position.x << ' ' << v.position.y;
                // The command's tint is multiplied into each vertex before the rounding to bytes,
                // so the line needs no separate colour.
                Rgba(out, {v.color.r * c.color.r, v.color.g * c.color.g, v.color.b * c.color.b,
                           v.color.a * c.color.a});
                out << ' ' << v.uv.x << ' ' << v.uv.y;
            }
            out << '\n';
            break;
        }
        case DrawCommand::Kind::RoundedRect: {
            // The panel as the picture the drawer makes of it (shadow margin included), faded by alpha.
            RoundedRectStyle s;
            float fade = 0;
            if (!PanelStyle(c, s, fade)) break;
            const Bitmap image = Bitmap::RoundedRect(s);
            // The map grows with each panel, so its size makes a new key every time: two equal
            // panels are written as two pictures.
            const int id = raw("panel:" + std::to_string(pictures.size()), image);
            // Half of what the image has beyond the panel is the margin on each side. An image 120
            // wide for a panel of 100 gives mx 10, so a panel at x 40 is drawn from x 30.
            const int mx = (image.width() - s.width) / 2, my = (image.height() - s.height) / 2;
            const int x = static_cast<int>(std::lround(c.dst.x)) - mx,
                      y = static_cast<int>(std::lround(c.dst.y)) - my;
            // Uses the same fields as a picture quad: the whole image is copied from 0 0, with no
            // rotation, a centred pivot and no flips.
            out << "quad " << id << ' ' << image.width() << ' ' << image.height() << " 0 0 " << image.width()
                << ' ' << image.height() << ' ' << x << ' ' << y << ' ' << x << ' ' << y << ' '
                << image.width() << ' ' << image.height() << " 0 0.5 0.5 0 0";
            // The panel's colours are in its pixels already, so the tint is white and only the
            // fade is left to apply.
            Rgba(out, {1, 1, 1, fade});
            out << '\n';
            break;
        }
        case DrawCommand::Kind::Text: {
            if (c.text.empty() || c.color.a <= 0) break;
            const std::string font = FontFile(c.font);
            if (font.empty()) break;
            // The dump keeps drawn sizes (a scaled label as its drawn size).
            const float scale = c.textScale > 0 && c.textScale < 1 ? c.textScale : 1.0f;
            const int size = std::max(1, static_cast<int>(std::lround(c.fontSize * scale)));
            // A wanted outline never rounds away: width 1 at scale 0.25 rounds to 0 and is raised
            // to 1, while 0 stays reserved for no outline.
            const int outline =
                c.outlineText > 0 ? std::max(1, static_cast<int>(std::lround(c.outlineText * scale))) : 0;
            // Here 0 means no wrapping, so a wrapped text in a box without width gets 1 instead.
            const int wrap = c.wrap ? std::max(1, static_cast<int>(std::lround(c.dst.w))) : 0;
            out << "text " << size << ' ' << outline << ' ' << wrap << ' ' << static_cast<int>(c.alignH)
                << ' ' << static_cast<int>(c.alignV) << ' ' << c.dst.x << ' ' << c.dst.y << ' ' << c.dst.w
                << ' ' << c.dst.h;
            Rgba(out, c.color);
            // The font path ends the line as it is, so spaces in it can still be read by taking
            // the rest of the line.
            out << ' ' << Hex(c.text) << ' ' << font << '\n';
            break;
        }
        case DrawCommand::Kind::PushClip:
            out << "clip " << c.dst.x << ' ' << c.dst.y << ' ' << c.dst.w << ' ' << c.dst.h << '\n';
            break;
        case DrawCommand::Kind::PopClip:
            out << "unclip\n";
            break;
        }
    }
    // A stream that has failed stays failed, so this one test also reports errors from earlier
    // writes to scene.txt.
    return static_cast<bool>(out);
}

} // namespace eng
