// PNG pictures on the desktop, with libpng itself.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/resolved_path.h"
#include "engine/rgba_scale.h"
#include "png_file.h"

namespace eng {
namespace {
namespace fs = std::filesystem;
// libpng reports a fault by jumping back to the setjmp of the call that met it, so each call below
// that can fail has its own and holds nothing that needs destroying (the C++ objects live in callers).
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    SDL_SetError("%s", message);
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {} // a known-incorrect sRGB profile and such: drawn anyway

struct Reader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::uintmax_t fileSize = 0;
    std::size_t rowBytes = 0;
    int w = 0, h = 0, passes = 1;
    ~Reader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

// A header is only a promise: a file of a few bytes can claim 16000 × 16000 pixels, and the whole
// decode would make a 1 GB surface before reading a row. Deflate packs at most 1032 bytes into one,
// so the rows the header promises (at the file's own depth, a filter byte each) must fit in the file.
bool Plausible(const Reader& r, png_uint_32 w, png_uint_32 h, int depth, int channels) {
    constexpr std::uint64_t kMaxPixels = 4096ull * 4096; // 64 MB decoded; the game's largest is 3.4 M
    constexpr std::uint64_t kMaxRatio = 1100;
    const std::uint64_t rowBytes = (std::uint64_t(w) * channels * depth + 7) / 8 + 1;
    if (std::uint64_t(w) * h > kMaxPixels || w > 16384 || h > 16384) {
        SDL_SetError("PNG header promises %ux%u pixels, over the limit of 16384 a side and %llu in all",
                     unsigned(w), unsigned(h), static_cast<unsigned long long>(kMaxPixels));
        return false;
    }
    if (rowBytes * h > kMaxRatio * r.fileSize) {
        SDL_SetError("PNG header promises %ux%u pixels, more than its %llu bytes can hold", unsigned(w),
                     unsigned(h), static_cast<unsigned long long>(r.fileSize));
        return false;
    }
    return true;
}

// Reads the header and asks for 8-bit RGBA whatever the file holds (else for the rows as stored).
bool ReadHeader(Reader& r, bool rgba) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_init_io(r.png, r.file);
    png_read_info(r.png, r.info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, color = 0;
    png_get_IHDR(r.png, r.info, &w, &h, &depth, &color, nullptr, nullptr, nullptr);
    if (!Plausible(r, w, h, depth, png_get_channels(r.png, r.info))) return false;
    if (!rgba) {
        r.passes = png_set_interlace_handling(r.png);
        png_read_update_info(r.png, r.info);
        r.rowBytes = png_get_rowbytes(r.png, r.info);
        r.h = static_cast<int>(h);
        return true;
    }
    png_set_expand(r.png); // palette, grey below 8 bits and a transparent colour: 8-bit channels, alpha
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    if (!(color & PNG_COLOR_MASK_ALPHA) && !png_get_valid(r.png, r.info, PNG_INFO_tRNS))
        png_set_add_alpha(r.png, 0xff, PNG_FILLER_AFTER);
    r.passes = png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != w * 4) {
        SDL_SetError("unsupported PNG layout");
        return false;
    }
    r.w = static_cast<int>(w);
    r.h = static_cast<int>(h);
    r.rowBytes = std::size_t(w) * 4;
    return true;
}

bool Open(Reader& r, const std::string& file, bool rgba = true) {
    std::error_code ec;
    r.fileSize = std::filesystem::file_size(file, ec);
    r.file = ec ? nullptr : std::fopen(file.c_str(), "rb");
    if (!r.file) {
        SDL_SetError("cannot open %s", file.c_str());
        return false;
    }
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    r.info = r.png ? png_create_info_struct(r.png) : nullptr;
    return r.info && ReadHeader(r, rgba);
}

bool ReadRow(Reader& r, png_bytep row) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_read_row(r.png, row, nullptr);
    return true;
}

bool ReadImage(Reader& r, png_bytepp rows) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_read_image(r.png, rows); // every pass of an interlaced picture
    return true;
}

SDL_Surface* ReadWhole(Reader& r) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    std::vector<png_bytep> rows(static_cast<std::size_t>(r.h));
    for (int y = 0; y < r.h; ++y)
        rows[static_cast<std::size_t>(y)] =
            static_cast<png_bytep>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    if (ReadImage(r, rows.data())) return s;
    SDL_FreeSurface(s);
    return nullptr;
}

bool Write(png_structp png, png_infop info, std::FILE* file, SDL_Surface* s) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < s->h; ++y)
        png_write_row(png, static_cast<png_bytep>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    png_write_end(png, nullptr);
    return true;
}
} // namespace

SDL_Surface* LoadPng(const std::string& file) {
    Reader r;
    return Open(r, file) ? ReadWhole(r) : nullptr;
}

bool LoadPngScaled(const std::string& file, int w, int h, std::uint8_t* dst, int dstPitch) {
    Reader r;
    if (!Open(r, file)) return false;
    if (r.passes > 1) { // an interlaced picture comes whole
        SDL_Surface* src = ReadWhole(r);
        if (!src) return false;
        ScaleRgba(static_cast<const std::uint8_t*>(src->pixels), src->w, src->h, src->pitch, dst, w, h,
                  dstPitch);
        SDL_FreeSurface(src);
        return true;
    }
    std::vector<png_byte> row(static_cast<std::size_t>(r.w) * 4);
    int next = 0;
    bool ok = true;
    // A row that fails to read ends the scaling: nothing after it can be drawn.
    return ScaleRgbaRows(
        [&](int y) -> const std::uint8_t* {
            for (; ok && next <= y; ++next)
                ok = ReadRow(r, row.data());
            return ok ? row.data() : nullptr;
        },
        r.w, r.h, dst, w, h, dstPitch);
}

bool PngDecodes(const std::string& file, std::string& why) {
    Reader r;
    bool ok = Open(r, file, false); // rows as stored: the same data read, without making RGBA of it
    // Every row of every pass into one buffer: nothing of the picture is kept.
    std::vector<png_byte> row(ok ? r.rowBytes : 0);
    for (int pass = 0; ok && pass < r.passes; ++pass)
        for (int y = 0; ok && y < r.h; ++y)
            ok = ReadRow(r, row.data());
    if (!ok) why = SDL_GetError();
    return ok;
}

bool SavePng(SDL_Surface* rgba, const std::string& file) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_SetError("a screenshot needs RGBA32 pixels");
        return false;
    }
    // A regular file (or none) is written beside and renamed into place, so a failed write (a full disk)
    // leaves the picture that was there; a device or FIFO is written as it is and never removed.
    const std::string target = ResolvedPath(file);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    const bool direct = fs::exists(status) && !fs::is_regular_file(status);
    const std::string written = direct ? target : target + ".part";
    std::FILE* out = std::fopen(written.c_str(), "wb");
    if (!out) {
        SDL_SetError("cannot write %s", file.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && Write(png, info, out, rgba);
    png_destroy_write_struct(&png, &info);
    ok = std::fclose(out) == 0 && ok;
    if (direct) return ok;
    if (ok && std::rename(written.c_str(), target.c_str()) != 0) {
        SDL_SetError("cannot write %s", file.c_str());
        ok = false;
    }
    if (!ok) std::remove(written.c_str()); // only the half-written copy
    return ok;
}

} // namespace eng
