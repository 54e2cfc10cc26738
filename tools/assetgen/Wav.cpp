/*
 * Builds a whole RIFF/WAVE file in memory from float samples, and takes one apart again by
 * stepping from chunk to chunk. Both directions use the same low-byte-first helpers, so the host's
 * byte order does not matter. The writer lays down a fixed 44-byte header, while the reader skips
 * chunks it does not know but needs the format chunk before the data chunk.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace assetgen {

namespace {
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
uint32_t Get32(const uint8_t* p) {
    // The top byte is widened first because shifting a value of 128 or more by 24 would overflow a
    // signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Get16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
} // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::vector<uint8_t> b;
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first eight bytes: 100 samples give 200 data bytes, a size
    // of 236 and a file of 244.
    Put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, 1); // PCM
    Put16(b, 1); // mono
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate * 2));
    Put16(b, 2);
    Put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, dataBytes);
    for (float s : samples) {
        // Full scale is symmetric: 1 becomes 32767 and -1 becomes -32767, while 0.5 rounds to
        // 16384.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(f);
}

bool ReadWav(const std::string& path, WavInfo& out) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    size_t pos = 12;
    bool haveFormat = false;
    while (pos + 8 <= b.size()) {
        uint32_t size = Get32(&b[pos + 4]);
        const uint8_t* body = &b[pos + 8];
        // Refusing a chunk that claims more bytes than remain keeps the reads from body inside the
        // buffer.
        if (pos + 8 + size > b.size()) return false;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16) {
            if (Get16(body) != 1) return false;
            out.channels = Get16(body + 2);
            out.rate = static_cast<int>(Get32(body + 4));
            out.bits = Get16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (!haveFormat || out.bits != 16 || out.channels < 1) return false;
            // A frame is two bytes per channel, so 400 bytes of stereo make 100 frames; a partial
            // frame at the end is dropped.
            size_t frames = size / (2u * out.channels);
            out.samples.resize(frames);
            for (size_t i = 0; i < frames; ++i)
                out.samples[i] = static_cast<int16_t>(Get16(body + i * 2 * out.channels)) / 32768.0f;
            return true;
        }
        // Chunks are padded to an even length: one of 5 bytes moves the position on by 8 + 5 + 1 =
        // 14.
        pos += 8 + size + (size & 1);
    }
    return false;
}

} // namespace assetgen
