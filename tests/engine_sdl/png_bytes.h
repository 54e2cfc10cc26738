#pragma once
// PNG files put together byte by byte (zlib for the data, its crc32 for the chunks), so a test can
// write a file that is broken in exactly one way. Also used by the board's tests.
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace png_bytes {

inline std::string BigEndian(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

inline std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return BigEndian(static_cast<std::uint32_t>(data.size())) + body +
           BigEndian(static_cast<std::uint32_t>(crc));
}

inline std::string Deflate(const std::string& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    out.resize(size);
    return out;
}

inline const std::string kSignature = "\x89PNG\r\n\x1a\n";

inline std::string Header(std::uint32_t w, std::uint32_t h, int depth, int colour, int interlace = 0) {
    return Chunk("IHDR",
                 BigEndian(w) + BigEndian(h) + char(depth) + char(colour) + '\0' + '\0' + char(interlace));
}

// A whole file: signature, header, `extra` chunks, the data deflated into one IDAT, the end.
inline std::string File(std::uint32_t w, std::uint32_t h, int depth, int colour, const std::string& raw,
                        const std::string& extra = "", int interlace = 0) {
    return kSignature + Header(w, h, depth, colour, interlace) + extra + Chunk("IDAT", Deflate(raw)) +
           Chunk("IEND", "");
}

// The filtered rows of a w × h picture, `bytes` bytes a row, each byte `value`, filter 0.
inline std::string Rows(int bytes, int h, char value = 0x40) {
    std::string raw;
    for (int y = 0; y < h; ++y)
        raw += '\0' + std::string(static_cast<std::size_t>(bytes), value);
    return raw;
}

// A good w × h grey picture.
inline std::string Grey(int w, int h) {
    return File(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), 8, 0, Rows(w, h));
}

inline void Write(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace png_bytes
